// The dictation window's toolbar methods: back and exit, the textbook's
// grammar topics, the dictionary, the help page, listening, and the
// previous and next exercise.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Naapuriharjoitus.h"
#include "engine/dictation/window/frmSanelu.h"

#include "engine/dictation/mSanelu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;
namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// The item's own topics, or the exercise's when its first has no code.
const Tietuetaulukko<TekstipariTietue>& Kohdan_aiheet(const SanelukohtaTietue& kohta) {
  // The emptiness test must come first, since front() on an empty list is undefined. The result is
  // a reference to one of two live tables, never a copy, and ppTarmelo compares its address to
  // learn which one was chosen.
  const auto& omat = kohta.Aiheet;
  return omat.Alkiot.empty() || omat.Alkiot.front().Teksti1.isEmpty() ? mSanelu::Harjoituksen_aiheet : omat;
}

// Does nothing for a field that does not exist or is still disabled, as the fields are until
// Avaa_kentät or the focus timer opens them.
void Kohdista(platform::ControlArray<platform::RichTextControl>& kentät, int k) {
  if (kentät.exists(k) && kentät(k).Enabled()) kentät(k).SetFocus();
}

}  // namespace

void frmSanelu::ppTarmelo() {
  const SanelukohtaTietue* kohta = Kohta(Peli.Nykyinen_kohta);
  Kielioppiaiheet.Tyhjennä();
  Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(false);
  if (Kielioppiaihevalikko::Täytä(Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet, mSanelu::Harjoituksen_aiheet, -1))
    Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(true);
  // The item submenu is never hidden here.
  if (kohta) {
    const auto& aiheet = Kohdan_aiheet(*kohta);
    // When the topics are the exercise's own table, the submenu gets -1, as the exercise menu
    // above does. Otherwise it gets the item number stored in the row, because a field's index is
    // its row and not its item number.
    const std::int16_t numero =
        &aiheet == &mSanelu::Harjoituksen_aiheet ? std::int16_t(-1)
                                                  : mSanelu::Sanelurivit[std::size_t(Peli.Nykyinen_kohta)].Kohta;
    if (Kielioppiaihevalikko::Täytä(Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet, aiheet, numero))
      Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.setVisible(true);
  }
  Kielioppiaiheet.Näytä();
}

void frmSanelu::ppSanakirja() {
  const int k = Peli.Nykyinen_kohta;
  if (!Teksti.exists(k)) return;
  platform::RichTextControl& F = Teksti(k);
  const platform::RichDocument& d = F.document();
  const QString teksti = d.Text();
  QString sana;
  // An empty field leaves the search word empty, but the dictionary still opens and the event is
  // still scored.
  if (vb::Trim(teksti).isEmpty()) {
  } else if (d.selLength() != 0) {
    sana = d.selText();
  } else if (!Peli.Valmis(k) && F.EditMode() == 0) {
    // The word around the caret.
    const int kohdistin = d.selStart();
    // With "Jag heter" and the caret at 5, the space at index 3 gives alku 4, no later space gives
    // loppu 10, and Mid(4, 6) returns " heter", which Trim cuts to "heter". The caret at 0 is
    // handled apart, because lastIndexOf would take -1 as the end of the text.
    const int alku = kohdistin > 0 ? std::max(1, static_cast<int>(teksti.lastIndexOf(u' ', kohdistin - 1)) + 1) : 1;
    const int seuraava = vb::InStr(kohdistin + 1, teksti, QStringLiteral(" "));
    const int loppu = seuraava > 0 ? seuraava : static_cast<int>(teksti.size()) + 1;
    sana = vb::Trim(vb::Mid(teksti, alku, loppu - alku));
  } else if (teksti.contains(u' ')) {
    // A finished or locked field with several words goes by the mouse instead of the caret: the
    // label takes over the field's text, size and font so that the pointer position can be matched
    // to a word.
    lblAPU.setAutoSize(true);
    lblAPU.setCaption(teksti);
    lblAPU.Move(0, lblAPU.Top(), F.Width(), F.Height());
    lblAPU.setFontSize(F.Font().Size);
    lblAPU.setFontName(F.Font().Name);
    lblAPU.Refresh();
    sana = palvelut::Hae_sana_sanakirjasta(Hiiri_X, Hiiri_Y, lblAPU);
  } else {
    sana = teksti;
  }
  palvelut::Avaa_sanakirja(sana, 2, 0, Hakusana, Hakusana2);
  // A field without a row is scored as item -1 instead of reading past the end of the rows.
  const std::int16_t kohta = static_cast<std::size_t>(k) < mSanelu::Sanelurivit.size()
                                 ? mSanelu::Sanelurivit[static_cast<std::size_t>(k)].Kohta
                                 : std::int16_t(-1);
  Peli.Pisteytä(kohta, Pistetapahtuma::Sanakirja, 100);
  for (int i = 0; i <= 1; ++i)
    if (picKuvatausta.exists(i)) picKuvatausta(i).Refresh();
  Kohdista(Teksti, k);
}

void frmSanelu::ppApunäyttö() {
  const int k = Peli.Nykyinen_kohta;
  const SanelukohtaTietue* kohta = Kohta(k);
  if (!kohta) return;
  Apusivun_tiedot apu;
  apu.Kuvanumero = kohta->Kuvanumero;
  apu.Ratkaisu = kohta->Teksti;
  apu.Ratkaisun_ääni = kohta->Ääninumero;
  apu.Ratkaisut = QStringList{QString()};
  apu.Ratkaisujen_äänet = {0};
  apu.Lisävihje = kohta->Vihje;
  apu.Vihjeet = {kohta->Vihje, QString()};
  apu.Suomennos = kohta->Suomennos;
  apu.Suomennokset = QStringList{QString()};
  apu.Kohdan_aihelista = Kielioppiaihevalikko::Aihelista(Kohdan_aiheet(*kohta));
  apu.Tehtävän_aihelista = Kielioppiaihevalikko::Aihelista(mSanelu::Harjoituksen_aiheet);
  // Text and flag are added in the same pass, so the two lists keep matching indexes.
  for (const TekstikoodiTietue& vaihtoehto : kohta->Vaihtoehdot.Alkiot) {
    apu.Vaihtoehdot << vaihtoehto.Teksti;
    apu.Vaihtoehtojen_liput.push_back(vaihtoehto.Koodi);
  }
  palvelut::Näytä_apusivu(apu);
  Peli.Apusivu_näytetty(k);
  Kohdista(Teksti, k);
}

// Listening stops whatever sounds before it plays the clip, and records no score event here.
void frmSanelu::ppKuuntelu() {
  Lopeta_äänet();
  Peli.Soita_kohdan_ääni(Peli.Nykyinen_kohta, 1);
  Kohdista(Teksti, Peli.Nykyinen_kohta);
}

// The closing flag is set before anything is stopped, and Unload comes last so that no member is
// used after the form is gone.
void frmSanelu::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  Lopeta_äänet();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

void frmSanelu::ppPoistu() { ppPalaa(); }

// Ends the whole program rather than this window; the closing bell is switched off first.
void frmSanelu::ppExit() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  Lopeta_äänet();
  mMain::Lopeta_ohjelma(Name());
}

void frmSanelu::ppEdellinenharjoitus() { Vaihda_harjoitus(-1); }
void frmSanelu::ppSeuraavaharjoitus() { Vaihda_harjoitus(1); }

// If no neighbour is found, it returns before any control is touched, and the window stays as it
// was.
void frmSanelu::Vaihda_harjoitus(int suunta) {
  if (!Naapuriharjoitus::Etsi(mSanelu::Harjoitusnumero, suunta,
                              [] { return mSanelu::Lataa_sanelu(mSanelu::Harjoitusnumero, false); }))
    return;
  // Measuring overwrites the label's caption with each candidate, so the outer setCaption must put
  // the widest text back afterwards.
  Apu.setCaption(mSanelu::Levein_teksti([this](const QString& teksti) {
    Apu.setCaption(teksti);
    return static_cast<std::int32_t>(Apu.Width());
  }));
  AsetaINFO();
  mVxPalkkiKoodi::Painiketaulu.Harjoitusnumeroteksti = vb::CStr(mSanelu::Harjoitusnumero);
  // The old controls go before the panels are rebuilt, and Peli is reset only after that, because
  // it needs the new field count, for example 3 after an exercise with 4.
  vapauta_kontrollit();
  Aseta_paneelit(0);
  Peli.Vaihda_harjoitus(Teksti.Count());
  // The new fields are open at once: the focus timer ran at load only.
  Avaa_kentät();
  // Cleared before the focus moves, since the old index may point to a field the new exercise
  // lacks.
  Peli.Edellinen_kohdistus = 0;
  Anna_fokus(0);
  Peli.Soita_kohdan_ääni(0, 1);
}
