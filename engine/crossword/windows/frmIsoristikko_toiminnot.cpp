// The crossword window's toolbar actions and popup entries: listening, the
// dictionary and the help page for the word at the cursor (each aid charged
// to every letter of the word not yet solved), the grammar topics sent to
// the textbook, leaving the exercise.
#include "engine/crossword/mIsoristikko.h"
#include "engine/crossword/windows/Ristikon_palvelut.h"
#include "engine/crossword/windows/frmIsoristikko.h"

#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/windows/Sanakirjan_avaus.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"

#include <exception>

namespace {

using namespace mIsoristikko;

// The cursor as the action found it, back when the action ends.
class Kursorin_paikka {
public:
  // The position is copied at construction, so the object has to be made before the action touches
  // the cursor. No destructor puts it back: every way out of an action, early returns included,
  // must call Palauta itself.
  explicit Kursorin_paikka(frmIsoristikko& ikkuna) : ikkuna_(ikkuna), sarake_(Kursori_sarake), rivi_(Kursori_rivi) {}
  void Palauta() {
    Kursori_sarake = sarake_;
    Kursori_rivi = rivi_;
    ikkuna_.Piirrä_kursori();
  }

private:
  frmIsoristikko& ikkuna_;
  std::int16_t sarake_, rivi_;
};

// Looks up the source item of a placed word by way of its Lähdeindeksi. An index outside the
// placed words, or a source index outside the word list, gives a shared empty record, so callers
// can read the fields without a check of their own. The range test on w must come first, because
// Ristikkosanat is indexed right after it. The reference points into Sanaluettelo and holds only
// as long as that list is left alone.
const RistikonSanaTietue& Luettelon_sana(std::int16_t w) {
  static const RistikonSanaTietue tyhjä;
  if (w < 0 || w >= Ristikkosanoja) return tyhjä;
  const std::int16_t e = Ristikkosanat[std::size_t(w)].Lähdeindeksi;
  return e >= 0 && std::size_t(e) < Sanaluettelo.size() ? Sanaluettelo[std::size_t(e)] : tyhjä;
}

bool Painike_pois(int numero) { return mVxPalkkiKoodi::Painiketaulu.Painikkeet[numero].Tila == Painiketila::Pois; }

// Loaded items of a menu array go; item 0 stays.
void Tyhjennä(platform::Menu& valikko) {
  while (valikko.items().size() > 1) valikko.Unload(valikko.items().back()->Index());
}

}  // namespace

// Every letter slot of the word at the cursor gets the aid's event.
void frmIsoristikko::Veloita(std::int16_t tapahtuma) {
  // The word is found through the cursor, so the actions charge before they put the cursor back. A
  // word of four letters gives one event for each of its slots.
  for (const std::int16_t paikka : Sanan_kirjainpaikat()) {
    // The try block stands inside the loop so that a slot that fails does not stop the charge for
    // the remaining ones. The two arguments are made anew on each round, so every slot starts from
    // true and 100.
    try {
      bool sakotetaan = true;
      float paino = 100.0f;
      mPisteytys::Päivitä_pisteet(paikka, tapahtuma, sakotetaan, paino);
    } catch (const std::exception&) {
    }
  }
}

// Plays the recording of the word at the cursor. A solved word can be heard in any mode and costs
// nothing; an unsolved one is charged, and in test mode it is not played at all.
void frmIsoristikko::ppKuuntelu() {
  Kursorin_paikka kursori(*this);
  Poista_kursori();
  const std::int16_t w = Kursorin_sana();
  const bool ratkaistu = On_ratkaistu(w);
  // Both refusals leave without a message, but the cursor must still be drawn again.
  if (w == Ei_sanaa || (!ratkaistu && mAsetukset::Tuotevakiot.Testitila != 0)) {
    kursori.Palauta();
    return;
  }
  // Whatever is still playing is stopped first, so that the word does not start on top of it.
  mSounds::Lopeta_äänet();
  mSounds::Soita_ääni(1, Ristikkosanat[std::size_t(w)].Äänenumero, 1);
  if (!ratkaistu) Veloita(Pistetapahtuma::Kuuntelu);
  kursori.Palauta();
  // Focus returns to the grid so that typing can go on, but only if the grid is visible.
  if (pohja.Visible()) pohja.SetFocus();
}

// A solved word is looked up by its real answer. For an unsolved one only the letters typed so far
// are searched, so the dictionary does not give the answer away. With no word at the cursor the
// dictionary opens with an empty search and nothing is charged.
void frmIsoristikko::ppSanakirja() {
  Kursorin_paikka kursori(*this);
  const std::int16_t w = Kursorin_sana();
  const RistikonSanaTietue& e = Luettelon_sana(w);
  const bool ratkaistu = On_ratkaistu(w);
  QString haku;
  if (ratkaistu) {
    // These two are shared variables of the dictionary module and not arguments, so they are set
    // before it is opened.
    mSanakirja::Yhteyssana1 = e.Vihje;
    mSanakirja::Yhteyssana2 = e.Sanakirjamuoto;
    haku = e.Sana;
  } else {
    haku = w == Ei_sanaa ? QString() : Kirjoitettu_sana(w);
  }
  mSanakirja::Avaa_sanakirja(haku, 2, 0);
  if (!ratkaistu && w != Ei_sanaa) {
    Veloita(Pistetapahtuma::Sanakirja);
    const auto ruudut = Sanan_ruudut(w);
    if (!ruudut.empty()) {
      const RuutuTietue& c = Ruudukko[ruudut.front().first][ruudut.front().second];
      // A cell where two words cross has a score slot for each direction. The meter follows the
      // current direction: a nonzero Suunta takes the across slot, zero the down slot.
      Päivitä_pistemittari(Suunta != 0 ? c.Vaakapistepaikka : c.Pystypistepaikka);
    }
  }
  kursori.Palauta();
}

// Gathers everything the help page shows into one record and hands it to the service that displays
// it. Unlike listening, it looks neither at test mode nor at whether the word is solved; only a
// cursor with no word stops it.
void frmIsoristikko::ppApunäyttö() {
  Kursorin_paikka kursori(*this);
  Poista_kursori();
  const std::int16_t w = Kursorin_sana();
  if (w == Ei_sanaa) {
    kursori.Palauta();
    return;
  }
  const RistikonSanaTietue& e = Luettelon_sana(w);
  Ristikon_palvelut::Apusivun_tiedot tiedot;
  tiedot.Apukuva = e.Kuvanumero;
  tiedot.Lisävihje = e.Apuvihje;
  // Joins each topic pair with a hash sign: "2.1" and "Adjektiivi" become "2.1#Adjektiivi", while
  // a pair without a second text stays "2.1" with no sign at its end.
  auto aiheet = [](const std::vector<TekstipariTietue>& parit) {
    QStringList tekstit;
    for (const TekstipariTietue& p : parit)
      tekstit << (p.Teksti2.isEmpty() ? p.Teksti1 : p.Teksti1 + QStringLiteral("#") + p.Teksti2);
    return tekstit;
  };
  tiedot.Kohdan_aiheet = aiheet(e.Aiheet);
  tiedot.Tehtävän_aiheet = aiheet(Ristikon_aiheet);
  tiedot.Ratkaisujen_äänet = {e.Äänenumero};
  tiedot.Suomennokset = {e.Vihje};
  // Entry 0 of the item's list is no alternative, whatever it holds.
  tiedot.Vaihtoehdot << QString();
  // Texts and sounds are parallel lists, so the blank first text needs a sound entry too. With
  // "väärä" 5 and "toinen" 7 in the item, the lists become blank and "toinen", and 0 and 7.
  tiedot.Vaihtoehtojen_äänet.push_back(0);
  for (std::size_t i = 1; i < e.Vaihtoehdot.size(); ++i) {
    tiedot.Vaihtoehdot << e.Vaihtoehdot[i].Teksti;
    tiedot.Vaihtoehtojen_äänet.push_back(e.Vaihtoehdot[i].Koodi);
  }
  tiedot.Ratkaisut = {e.Sana};
  Ristikon_palvelut::Näytä_apusivu(tiedot);
  // The help page costs also for a solved word.
  Veloita(Pistetapahtuma::Apu);
  kursori.Palauta();
}

// The topic travels in the entry's Tag, which is filled in when the menu is built, so the same
// handler serves both grammar menus and the word popup.
void frmIsoristikko::Lähetä_aihe(const platform::Menu& kohta) {
  mSendMessage::Lähetä_komento(6, Name(), kohta.Tag);
}

// The grammar topics of the exercise and of the word at the cursor, and
// the textbook's contents.
void frmIsoristikko::ppTarmelo() {
  if (mTuote::On_lindro()) return;
  const std::int16_t w = Kursorin_sana();
  const RistikonSanaTietue& e = Luettelon_sana(w);
  // With no word at the cursor there is no source index to read, and 0 is used in its place.
  const std::int16_t lähde = w == Ei_sanaa ? std::int16_t(0) : Ristikkosanat[std::size_t(w)].Lähdeindeksi;
  // Rebuilds a submenu and tells whether any topic was put in it. Each entry has the index of its
  // topic, so an empty topic leaves a gap: with topics 0 and 2 filled and 1 empty, entries 0 and 2
  // are set. Entry 0 always exists and is reused, the others are loaded as needed.
  auto täytä = [this](platform::Menu& valikko, const std::vector<TekstipariTietue>& aiheet, std::int16_t kohta) {
    Tyhjennä(valikko);
    if (valikko.items().empty()) valikko.Add({});
    bool jokin = false;
    for (std::size_t i = 0; i < aiheet.size(); ++i) {
      if (aiheet[i].Teksti1.isEmpty()) continue;
      platform::Menu& kohde = i == 0 ? valikko.item(0) : valikko.Load(static_cast<int>(i));
      const auto t = static_cast<std::int16_t>(i);
      kohde.setCaption(Ristikon_palvelut::Muodosta_aihevalikko(kohta, t));
      kohde.Tag = Ristikon_palvelut::Hae_valittu_aihe(kohta, t);
      kohde.setVisible(true);
      // The handler refers to the very entry that holds it, so entries must stay where they are in
      // memory while the menu is in use.
      kohde.Click = [this, &kohde] { Lähetä_aihe(kohde); };
      jokin = true;
    }
    return jokin;
  };
  // The number -1 asks for the topics of the whole exercise, where the word's submenu passes the
  // index of its source item. This submenu is hidden when no topic was found.
  mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(täytä(mnuPOPUP_Tehtävän_kielioppiaiheet, Ristikon_aiheet, -1));
  // The word's submenu keeps what it showed last when the word has no topic.
  täytä(mnuPOPUP_Tehtäväkohdan_kielioppiaiheet, e.Aiheet, lähde);
  mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.setVisible(true);
  platform::PopupMenu(mnuPOPUP_Kielioppiaiheet);
}

// Builds the word's popup afresh at every opening, since both the word at the cursor and the state
// of the toolbar buttons may have changed since the last time.
void frmIsoristikko::Näytä_sanavalikko() {
  const std::int16_t w = Kursorin_sana();
  const RistikonSanaTietue& e = Luettelon_sana(w);
  const std::int16_t lähde = w == Ei_sanaa ? std::int16_t(0) : Ristikkosanat[std::size_t(w)].Lähdeindeksi;
  mnuPOPUP_Sana_Kuuntele.setCaption(QStringLiteral("&Kuuntele sana"));
  mnuPOPUP_Sana_Sanakirja.setCaption(QStringLiteral("&Sanakirja"));
  platform::Menu& aiheet = mnuPOPUP_Sana_Koppiaiheet;
  const bool lindro = mTuote::On_lindro();
  if (!lindro) {
    Tyhjennä(aiheet);
    if (aiheet.items().empty()) aiheet.Add(QStringLiteral("koppi1"));
    for (std::size_t t = 0; t < e.Aiheet.size(); ++t) {
      platform::Menu& kohde = t == 0 ? aiheet.item(0) : aiheet.Load(static_cast<int>(t));
      if (e.Aiheet[t].Teksti1.isEmpty()) continue;
      const auto i = static_cast<std::int16_t>(t);
      kohde.setCaption(Ristikon_palvelut::Muodosta_aihevalikko(lähde, i));
      kohde.Tag = Ristikon_palvelut::Hae_valittu_aihe(lähde, i);
      kohde.Click = [this, &kohde] { Lähetä_aihe(kohde); };
    }
  }
  // Each entry follows one toolbar button: 6 for listening, 3 for the topics, 4 for the dictionary
  // and 5 for the help page. The topics also need a product other than lindro, for which the
  // submenu was not filled above.
  mnuPOPUP_Sana_Kuuntele.setVisible(!Painike_pois(6));
  mnuPOPUP_Sana_Koppiaiheet.setVisible(!lindro && !Painike_pois(3));
  mnuPOPUP_Sana_Sanakirja.setVisible(!Painike_pois(4));
  mnuPOPUP_Sana_Apunäyttö.setVisible(!Painike_pois(5));
  platform::PopupMenu(mnuPOPUP_Sana);
}

// The closing flag and the bell timer come first, so that the timer does not go off while the
// window is being taken down. Sound and recording are stopped and the end of the exercise is
// reported while the window still exists; unloading is the last step, and nothing may use the
// window after it.
void frmIsoristikko::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  mSounds::Lopeta_äänet();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

// In lindro leaving means the same as going back. Otherwise the whole program is asked to end, so
// the window is not unloaded here.
void frmIsoristikko::ppExit() {
  if (mTuote::On_lindro()) return ppPalaa();
  mSounds::Lopetuskello().Aseta_Enabled(false);
  mYleisetTolp::Harjoitus_päättyi();
  mSounds::Lopeta_äänet();
  mMain::Lopeta_ohjelma(Name());
}
