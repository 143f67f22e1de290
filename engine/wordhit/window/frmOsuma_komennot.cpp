// The word-hit window's toolbar methods: back and exit, the grammar-topic
// popup, the dictionary, the help page, listening, previous and next.
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Naapuriharjoitus.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/windows/mYleinen_ajastin.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/forms/forms.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;

namespace {

// Only a place inside the target table whose item number is from 1 to the last index of Kohdat
// gives a record; entry 0 is never returned. A label without a target has place -1 and so gives
// null, which callers must test for.
const OsumakohtaTietue* Kohta(int paikka) {
  if (paikka < 0 || paikka >= mOsuma::Kohdepaikkoja) return nullptr;
  const std::int16_t k = mOsuma::Osumakohteet[std::size_t(paikka)].Kohta;
  return k >= 1 && std::size_t(k) < mOsuma::Osumaharjoitus.Kohdat.size() ? &mOsuma::Osumaharjoitus.Kohdat[std::size_t(k)]
                                                                          : nullptr;
}

// The menu helpers take a Tietuetaulukko, so the plain vector is copied into one and marked as
// dimensioned.
Tietuetaulukko<TekstipariTietue> Taulukko(const std::vector<TekstipariTietue>& parit) {
  Tietuetaulukko<TekstipariTietue> t;
  t.Mitoitettu = true;
  t.Alkiot = parit;
  return t;
}

}  // namespace

// Timers, sound and recording are stopped before the window goes, so that no tick or sound arrives
// for a closing window. Unload must stay last, because the lines above it still use the window's
// own members.
void frmOsuma::ppPalaa() {
  mYleinen::Pysäytä_ajastin();
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  Lausunta_tauko.setEnabled(false);
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  mYleinen::Pysäytä_ajastin();
  Pysäytä_oma_ajastin();
  platform::forms::Unload(*this);
}

// Makes much the same stops as ppPalaa, but then ends the whole program under this window's name
// instead of unloading the window.
void frmOsuma::ppExit() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  Lausunta_tauko.setEnabled(false);
  mYleinen::Pysäytä_ajastin();
  Pysäytä_oma_ajastin();
  Ikkunan_äänet::Lopeta();
  mYleisetTolp::Harjoitus_päättyi();
  mMain::Lopeta_ohjelma(Name());
}

// Builds the popup from two lists, the exercise's topics and those of the current label's item.
// Both are cleared first, so entries from an earlier opening do not linger.
void frmOsuma::ppTarmelo() {
  Kielioppiaiheet.Tyhjennä();
  platform::Menu& tehtävän = Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet;
  tehtävän.setVisible(Kielioppiaihevalikko::Täytä(tehtävän, Taulukko(mOsuma::Osumaharjoitus.Aiheet), -1));
  // The item's topics are those of the current label's question.
  const int s = Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde;
  if (const OsumakohtaTietue* k = Kohta(s)) {
    platform::Menu& kohdan = Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet;
    if (Kielioppiaihevalikko::Täytä(kohdan, Taulukko(k->Aiheet), static_cast<std::int16_t>(s))) kohdan.setVisible(true);
  }
  Kielioppiaiheet.Näytä();
}

// A given word is looked up as it is. With an empty one, the current label's whole caption is
// used. Outside listening mode, if Etsi_sanakirjasana returns that caption unchanged, the word at
// the last press point replaces it when one is found.
void frmOsuma::ppSanakirja(const QString& strHakusana) {
  if (Peli.Nykyinen < 0) Peli.Nykyinen = 1;
  const platform::Label& l = L1(Peli.Nykyinen);
  QString sana = strHakusana;
  if (sana.isEmpty()) {
    const QString c = l.Caption();
    sana = c;
    if (mOsuma::Ohjetila != mOsuma::Kuuntelutila &&
        mYleinen::Etsi_sanakirjasana(c, static_cast<std::int16_t>(c.size())) == c) {
      const QString alla = palvelut::Hae_sana_sanakirjasta(Painallus_X, Painallus_Y, L1(Peli.Nykyinen));
      if (!alla.isEmpty()) sana = alla;
    }
  }
  // The speaking pause is off during the lookup and then gets its earlier state back, so a round
  // that had already finished is not started again.
  const bool tauko = Lausunta_tauko.Enabled();
  Lausunta_tauko.setEnabled(false);
  palvelut::Avaa_sanakirja(sana, 2, 0, Sanakirja_suomennos, Sanakirja_lisäteksti);
  // The lookup is scored against the current label's item; a label without a target scores
  // nothing.
  const int s = Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde;
  if (s >= 0) Pisteytä(mOsuma::Osumakohteet[std::size_t(s)].Kohta, Pistetapahtuma::Sanakirja);
  Lausunta_tauko.setEnabled(tauko);
}

// Without an item for the help target nothing is opened and nothing is scored, so the help event
// is recorded only when the page has been requested.
void frmOsuma::ppApunäyttö() {
  const int s = Peli.Apukohde();
  const OsumakohtaTietue* e = Kohta(s);
  if (!e) return;
  Apusivun_tiedot apu;
  apu.Kohdan_aihelista = Kielioppiaihevalikko::Aihelista(Taulukko(e->Aiheet));
  apu.Tehtävän_aihelista = Kielioppiaihevalikko::Aihelista(mHarjoitukset::Ladattu_harjoitus.Otsikko.Aiheet);
  // The list fields get a single blank entry each; the solution, translation and sound travel in
  // the single-value fields below.
  apu.Suomennokset = QStringList{QString()};
  apu.Ratkaisujen_äänet = {0};
  apu.Vaihtoehdot = QStringList{QString()};
  apu.Vaihtoehtojen_liput = {0};
  apu.Ratkaisu = e->Teksti;
  apu.Suomennos = e->Suomennos;
  apu.Kuvanumero = e->Kuvanumero;
  apu.Ratkaisun_ääni = e->Äänitunnus;
  apu.Vihjeet = {e->Vihje, e->Vihje};
  apu.Lisävihje = e->Vihje;
  palvelut::Näytä_apusivu(apu);
  Pisteytä(mOsuma::Osumakohteet[std::size_t(s)].Kohta, Pistetapahtuma::Apu);
}

void frmOsuma::ppKuuntelu() {
  const bool loppu = Peli.Peli_päättynyt();
  // Lausuttu counts the speakings of a round, which ends at 3. A new round starts from 0 after an
  // interval of 1, and the timer then picks a word. Otherwise the count starts from 2, so the
  // current word is spoken once more.
  if (mOsuma::Ohjetila == mOsuma::Kuuntelutila && !loppu) {
    if (Peli.Kuuntelu_odottaa) {
      Lausuttu = 0;
      Lausunta_tauko.setInterval(1);
      Lausunta_tauko.setEnabled(true);
      Peli.Kuuntelu_odottaa = false;
    } else {
      Lausuttu = 2;
      Lausunta_tauko.setEnabled(true);
    }
    return;
  }
  if (mOsuma::Ohjetila == mOsuma::Kuuntelutila) Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde = Viimeisin_kohta;
  if (Testitila()) return;
  // During play Nykyinen is a text index. After the end P2_Click stores a picture index in it, so
  // the target is then read from Kuvat.
  if (!loppu) Soita_paikka(Peli.Tekstit[std::size_t(Peli.Nykyinen)].Kohde);
  else if (Peli.Nykyinen > -1) Soita_paikka(Peli.Kuvat[std::size_t(Peli.Nykyinen)].Kohde);
}

void frmOsuma::Vaihda_harjoitus(int suunta) {
  Pysäytä_oma_ajastin();
  // A neighbour is accepted only if it loads and has at least one target; others are passed over.
  const bool löytyi = Naapuriharjoitus::Etsi(mOsuma::Osumanumero, suunta, [] {
    return mOsuma::Lue_osumaharjoitus(false) && mOsuma::Osumakohteita >= 1;
  });
  if (!löytyi) return;
  mVxPalkkiKoodi::Aseta_harjoitusnumero(QString::number(mOsuma::Osumanumero), *this);
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  if (std::size_t(mOsuma::Osumanumero) < kohdat.size())
    mOsuma::Lausetila = mOsuma::Lausetila_lajista(kohdat[std::size_t(mOsuma::Osumanumero)].Alityyppi);
  // The picture count is kept from before the layout is redone and then capped by the new targets:
  // 6 pictures and 4 targets leave 4.
  const int kohdekuvia = Peli.Kohdekuvia;
  Aseta_kuvalaatikot(static_cast<std::int32_t>(std::lrint(Osuma_Pohja.ScaleHeight() - 200)));
  Aseta_Tekstilaatikot();
  Laske_Osuma_Tekstifontti();
  Peli.Osumia = 0;
  Peli.Kuuntelu_odottaa = true;
  // A shorter exercise has fewer pictures to move.
  Peli.Kohdekuvia = std::min<int>(kohdekuvia, mOsuma::Osumakohteita);
  Alusta_osumakohteet();
  mOsuma::Loppupalaute_odottaa = false;
  // One tick source: the window's own timer only while the program's is off.
  if (mYleinen::Ajastimen_tunnus == 0) Käynnistä_timeri();
}

// All scoring in this window passes through here, with the flag true and the weight 100.
void frmOsuma::Pisteytä(int kohta, std::int16_t tapahtuma) {
  bool sakotetaan = true;
  float paino = 100.0f;
  mPisteytys::Päivitä_pisteet(static_cast<std::int16_t>(kohta), tapahtuma, sakotetaan, paino);
}

bool frmOsuma::Testitila() { return mAsetukset::Tuotevakiot.Testitila != 0; }
