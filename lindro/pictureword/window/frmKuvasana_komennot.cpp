// The picture-word window's typed answers of kind 5, the pronunciation
// timer of kind 3 with its random next word, and the toolbar actions.
#include "lindro/pictureword/window/frmKuvasana.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "lindro/dictation/Sanan_merkintä.h"
#include "lindro/dictation/window/Värillinen_kirjoitus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace lindro {

namespace vb = platform::vb;
namespace ks = mKuvasana;
namespace palvelut = Harjoitusikkunan_palvelut;

// Judges typed answers, paces the spoken questions and carries out the back, listen, dictionary
// and help actions, all on the items and counters shared through ks. Nykyinen_kohta is where these
// paths meet: the timer draws it, and the toolbar actions read it. A right typed answer turns the
// word's label green and calls a mouse handler to open the next item; a wrong one stays in the
// box, marked and selected. Items count from 0 here but from 1 in scoring, hence the + 1 in the
// scoring calls.
void frmKuvasana::Palaute_KeyPress(int& KeyAscii) {
  bool ok = false;
  const int a = Palaute.Tag().toInt(&ok);
  QString T = Palaute.document().Text();
  // The box's Tag holds the index of the item being answered, so a tag that is no number or out of
  // range stops here, before it can index Kohteet. An answer left as it was marked stops here too
  // and is not scored twice.
  if (!ok || a < 0 || a >= ks::Kohteita || T.isEmpty() || !Vastaus_muuttunut || KeyAscii != 13) return;
  // A wrong answer stands in the box with its * marks (hu for hus shows as hu*), so they are taken
  // out before the corrected text is compared.
  T.remove(u'*');
  const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(a)];
  if (vb::Trim(T) == vb::Trim(e.Sana)) {
    platform::Label& sana = LB_sana(a);
    sana.setCaption(Ratkaistu_kuvateksti(a));
    sana.setForeColor(0xFFFFFF);
    sana.setBackStyle(1);
    sana.setBackColor(ks::Vihreä);
    sana.setAlignment(2);
    sana.setVisible(true);
    Palaute.setVisible(false);
    Im_kuva(ks::Nykyinen_kohta).setToolTipText(mViestit::Hae_viesti(446));
    LB_sana(ks::Nykyinen_kohta).setToolTipText(mViestit::Hae_viesti(446));
    ++ks::Oikein;
    ks::Anna_pisteet(a + 1, Pistetapahtuma::Ratkaistu);
    AsetaINFO();
    Mittari(a);
    Soita(a);
    // The Enter that solved the word does not go into a box that is gone.
    KeyAscii = 0;
    if (ks::Oikein >= ks::Kohteita) {
      mSounds::Lopetuskello().Aseta_Enabled(true);
      return;
    }
    const int n = ks::Kohteita;
    // The search starts after the solved item and wraps round: with n = 4 and a = 3 it begins at
    // 0. Comparing j with a ends it after one full round.
    int j = a + 1 == n ? 0 : a + 1;
    while (Vihreä(j) && j != a) j = j + 1 == n ? 0 : j + 1;
    const KuvasanakohdeTietue& seuraava = ks::Kohteet[static_cast<std::size_t>(j)];
    Näytä_info(mYleinen::Muotoilukoodi(99, 0) + seuraava.Suomennos + ks::Muodosta_vihje(seuraava.Sana));
    if (Im_kuva(j).Visible())
      Im_kuva_MouseDown(j, 1, 0, 1.0F, 1.0F);
    else
      LB_sana_MouseDown(j, 1, 0, 1.0F, 1.0F);
    return;
  }
  const Värillinen_teksti näyttö = Merkitse_väärä_sana(e.Sana, T, 3);
  Kirjoita_värein(Palaute.document(), näyttö);
  KeyAscii = 0;
  // Cleared after the marked text is written and before the selection, because Vanha_vastaus takes
  // the text for an old answer only while this flag is false.
  Vastaus_muuttunut = false;
  Valitse_vanha_vastaus();
  ++ks::Väärin;
  ks::Anna_pisteet(a + 1, Pistetapahtuma::Virhe);
  AsetaINFO();
  Mittari(a);
}

bool frmKuvasana::Vanha_vastaus() const {
  return Palaute.Visible() && !Vastaus_muuttunut && !Palaute.document().Text().isEmpty();
}

void frmKuvasana::Valitse_vanha_vastaus() {
  // As every wrong typed answer: the first key replaces it, End or an
  // arrow lets the pupil finish it.
  if (Vanha_vastaus()) Palaute.document().select(0, Palaute.document().length());
}

// Draws at random until it hits a word whose label has text and is not yet solved. Returns 0 once
// as many words have been heard right as there are items.
int frmKuvasana::arvoSeuraavaTehtava() {
  const int n = ks::Kohteita;
  if (Kuultuja_oikein >= n) return 0;
  // An empty label is never found: without an open labelled word the draw
  // would not end, so it keeps the word asked.
  bool avoimia = false;
  for (int i = 0; i < n; ++i) avoimia = avoimia || (!LB_sana(i).Caption().isEmpty() && !Vihreä(i));
  if (!avoimia) return ks::Nykyinen_kohta;
  int i = 0;
  do {
    // Rnd gives at least 0 and less than 1, so with n = 4 a draw of 0.3 gives index 1 and 0.85
    // gives 4.
    i = static_cast<int>(std::floor(double(n + 1) * double(platform::vb::Rnd())));
  } while (i < 0 || i > n || LB_sana(i).Caption().isEmpty() || Vihreä(i));
  return i;
}

// State 1 draws and plays a new word, state 2 repeats it. The timer stops at the second repeat, so
// it plays a word three times at most.
void frmKuvasana::Lausuntakello_Timer() {
  const auto& jono = mSounds::Äänijono;
  if (Lausuntatila == 1) {
    Lausuntakello.setEnabled(false);
    ks::Nykyinen_kohta = static_cast<std::int16_t>(arvoSeuraavaTehtava());
    Soita(ks::Nykyinen_kohta);
    Aseta_uusi_väli(jono.size() >= 2 ? 5000 + jono[1].Tauko : 5000);
    Lausuntatila = 2;
    Toistokerrat = 0;
  } else if (Lausuntatila == 2 && Toistokerrat < 3) {
    Soita(ks::Nykyinen_kohta);
    ++Toistokerrat;
    if (Toistokerrat == 2) Lausuntakello.setEnabled(false);
  }
  // Runs on every tick in either state, so a wrongly pressed word loses its error colour at the
  // next one.
  for (int i = 0; i <= ks::Kohteita; ++i)
    if (LB_sana(i).ForeColor() == ks::Virheväri) LB_sana(i).setForeColor(0);
}

void frmKuvasana::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  // The timer stops before the sound does, so that no later tick plays the word again.
  Lausuntakello.setEnabled(false);
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

void frmKuvasana::ppKuuntelu() {
  if (!ks::Ikkuna_auki || ks::Kohteita == 0) return;
  Soita(ks::Nykyinen_kohta);
  // In kind 5 with no answer box open the word is played without a scoring event.
  if (!(mHarjoitukset::Nykyinen_alityyppi == 5 && !Palaute.Visible()))
    ks::Anna_pisteet(ks::Nykyinen_kohta + 1, Pistetapahtuma::Kuuntelu);
  Mittari(ks::Nykyinen_kohta);
  if (mHarjoitukset::Nykyinen_alityyppi == 5) {
    if (Palaute.Visible()) Palaute.SetFocus();
  } else if (pohja.Visible()) {
    pohja.SetFocus();
  }
}

void frmKuvasana::ppSanakirja() {
  if (!ks::Ikkuna_auki) return;
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  QString sana;
  const auto kohteen_sana = [](int i) {
    return i >= 0 && i < static_cast<int>(ks::Kohteet.size()) ? ks::Kohteet[static_cast<std::size_t>(i)].Sana : QString();
  };
  if (laji != 4 && laji != 5) {
    // In kind 3 a Klikkauslähde of 1 looks up Viimeksi_kuultu, not the word being asked. Kinds 4
    // and 5 leave sana empty, so the dictionary opens without a word.
    if (laji == 3 && ks::Klikkauslähde == 1)
      sana = kohteen_sana(Viimeksi_kuultu);
    else if (ks::Klikkauslähde == 1 || ks::Klikkauslähde == 0)
      sana = kohteen_sana(ks::Nykyinen_kohta);
  }
  if (palvelut::Avaa_sanakirja) palvelut::Avaa_sanakirja(sana, 2, 0, QString(), QString());
  ks::Anna_pisteet(ks::Nykyinen_kohta + 1, Pistetapahtuma::Sanakirja);
}

void frmKuvasana::ppApunäyttö() {
  if (!ks::Ikkuna_auki || ks::Tarkistus_käynnissä || ks::Kohteita == 0) return;
  const int laji = mHarjoitukset::Nykyinen_alityyppi;
  // Stays -1 where there is nothing to help with, as in kinds 2 and 4 or on a solved item; then no
  // page opens and no points change.
  int h = -1;
  bool kuvaton = false;
  if (laji == 1 || laji == 5) {
    if (!Vihreä(ks::Nykyinen_kohta)) {
      if (laji == 5 && (ks::Klikkauslähde == 1 || ks::Klikkauslähde == 2))
        h = ks::Nykyinen_kohta;
      else if (ks::Klikkauslähde == 1)
        h = ks::Sanajärjestys[static_cast<std::size_t>(ks::Valittu_paikka)];
      else
        h = ks::Kohdekuva;
    }
  } else if (laji == 3) {
    h = ks::Nykyinen_kohta;
    // The help page for a listening item gets picture number 0 instead of the item's own.
    kuvaton = true;
  }
  if (h >= 0 && h < static_cast<int>(ks::Kohteet.size())) {
    const KuvasanakohdeTietue& e = ks::Kohteet[static_cast<std::size_t>(h)];
    const KuvasanakohtaTietue* kohta = ks::Kohteen_kohta(h);
    Apusivun_tiedot apu;
    apu.Lisävihje = e.Kuvateksti;
    apu.Suomennos = e.Suomennos;
    apu.Ratkaisu = e.Sana;
    if (kohta) apu.Vihjeet = {vb::Trim(kohta->Liite), vb::Trim(kohta->Lisätieto)};
    apu.Kuvanumero = kuvaton ? std::int16_t(0) : e.Kuvanumero;
    apu.Ratkaisun_ääni = ks::Ääninumerot[static_cast<std::size_t>(h)];
    apu.Ratkaisut = QStringList{QString()};
    apu.Suomennokset = QStringList{QString()};
    apu.Ratkaisujen_äänet = {0};
    if (palvelut::Näytä_apusivu) palvelut::Näytä_apusivu(apu);
    // Kind 3's listening step can only be heard: on a machine that plays
    // nothing the help page is the pupil's only way to the word, counted as
    // a help but free.
    if (ks::Laji != 3 || mSounds::Ei_toistolaitetta == 0) ks::Anna_pisteet(h + 1, Pistetapahtuma::Apu);
    else ks::Anna_maksutta(h + 1, Pistetapahtuma::Apu);
  }
  if (laji == 5) {
    if (Palaute.Visible()) Palaute.SetFocus();
  } else if (pohja.Visible()) {
    pohja.SetFocus();
  }
}

}  // namespace lindro
