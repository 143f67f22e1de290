// The placement window's toolbar methods, its status line, the study of a
// pressed label with its sounds, and the item pointer beside the current
// row.
#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/compare/matching/window/Naapuriharjoitus.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelusivu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSounds.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;
namespace vb = platform::vb;

namespace {

// The kind of help used, given to Pisteytä as its second argument next to the Kohta of the current
// row.
constexpr std::int16_t Apu = 4, Sanakirja = 5, Kuuntelu = 6;

// The flags here hold -1 for true, so the test compares with -1 and not with true.
bool Testitila() { return mAsetukset::Tuotevakiot.Testitila == -1; }

// Rows are numbered from 1. The toolbar methods ask this before Rivi(), because Nykyinen_kohta can
// lie outside the rows of the page.
bool On_rivi(int r) { return r >= 1 && r <= mSijoittelu::Rivimäärä; }
using mSijoittelu::Rivi;

// Two steps: the row on the page gives Kohta, and Kohta is the index into Kohdat. The row number
// must have passed On_rivi first.
const SijoittelukohtaTietue& Kohta(int r) { return mSijoittelu::Kohdat.at(std::size_t(Rivi(r).Kohta)); }

QStringList Aihelista(const Tietuetaulukko<TekstipariTietue>& aiheet) { return Kielioppiaihevalikko::Aihelista(aiheet); }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Kokonaisluku(double x) { return std::nearbyint(x); }

}  // namespace

void frmSijoittelu::AsetaINFO() {
  const mYhdistely::Tilarivin_arvot a = mYhdistely::Tilarivi(mSijoittelu::Harjoitusnumero, Oikeita, Vääriä, mSijoittelu::Aihe);
  palvelut::Muodosta_tilarivi(*this, a.Tulos, a.Paras_tulos, a.Oikein, a.Väärin, a.Aihe);
}

// Playback and recording are stopped before the window is unloaded, and Ikkuna_suljetaan is set
// ahead of them all. Unload stays last because it acts on this very object.
void frmSijoittelu::ppPalaa() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  Ikkunan_äänet::Lopeta();
  mSounds::Pysäytä_äänitys();
  mYleisetTolp::Harjoitus_päättyi();
  platform::forms::Unload(*this);
}

void frmSijoittelu::ppPoistu() { ppPalaa(); }

// Unlike ppPalaa, this ends the whole program and not just the window, so Lopetuskello is disabled
// first and no Unload is made here.
void frmSijoittelu::ppExit() {
  mVxPalkkiKoodi::Ikkuna_suljetaan = true;
  mSounds::Lopetuskello().Aseta_Enabled(false);
  mYleisetTolp::Harjoitus_päättyi();
  mMain::Lopeta_ohjelma(Name());
}

// Rebuilds the topic menus at each call. A menu is made visible when Täytä reports that it filled
// something; its last argument is -1 for the topics of the whole exercise and the Kohta number for
// those of the current row.
void frmSijoittelu::ppTarmelo() {
  Kielioppiaiheet.Tyhjennä();
  Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(false);
  if (Kielioppiaihevalikko::Täytä(Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet, mSijoittelu::Harjoituksen_aiheet, -1))
    Kielioppiaiheet.mnuPOPUP_Tehtävän_kielioppiaiheet.setVisible(true);
  platform::Menu& kohdan = Kielioppiaiheet.mnuPOPUP_Tehtäväkohdan_kielioppiaiheet;
  if (On_rivi(Nykyinen_kohta)) {
    if (Kielioppiaihevalikko::Täytä(kohdan, Kohta(Nykyinen_kohta).Aiheet, Rivi(Nykyinen_kohta).Kohta))
      kohdan.setVisible(true);
  }
  Kielioppiaiheet.Näytä();
}

void frmSijoittelu::ppSanakirja() {
  // Label 0 stands in when the number of the pressed label no longer exists, for instance after
  // the page was rebuilt with fewer words.
  platform::Label& lappu = lblSana(lblSana.exists(Painettu_lappu) ? Painettu_lappu : 0);
  QString sana = vb::Trim(lappu.Caption());
  // In an unsolved row the whole caption is looked up. In a solved row the press point saved by
  // lblSana_MouseDown picks the word out of the label.
  if (On_rivi(Nykyinen_kohta) && Rivi(Nykyinen_kohta).Ratkaistu != 0)
    sana = palvelut::Hae_sana_sanakirjasta(Painallus_X, Painallus_Y, lappu);
  palvelut::Avaa_sanakirja(sana, 2, 0, Sanakirja_suomennos, Sanakirja_lisäteksti);
  if (On_rivi(Nykyinen_kohta)) Pisteytä(Rivi(Nykyinen_kohta).Kohta, Sanakirja, 100.0f);
}

void frmSijoittelu::ppApunäyttö() {
  // With no current row the first one is taken. On a page without rows the next check still
  // returns.
  if (Nykyinen_kohta < 1) Nykyinen_kohta = 1;
  if (!On_rivi(Nykyinen_kohta)) return;
  const SijoittelukohtaTietue& K = Kohta(Nykyinen_kohta);
  Apusivun_tiedot apu;
  // An item without Paikkarivit gets an empty record, since front() must not be called on an empty
  // list.
  const KohtariviTietue eka = K.Paikkarivit.empty() ? KohtariviTietue{} : K.Paikkarivit.front();
  apu.Lisävihje = K.Vihje;
  apu.Lisävihje2 = eka.Sanavihje;
  apu.Vihjeet = {K.Vihje, eka.Sanavihje};
  apu.Kohdan_aihelista = Aihelista(K.Aiheet);
  apu.Tehtävän_aihelista = Aihelista(mSijoittelu::Harjoituksen_aiheet);
  apu.Suomennos = K.Suomennos;
  apu.Ratkaisu = K.Malli;
  apu.Kuvanumero = K.Kuvanumero;
  apu.Ratkaisun_ääni = K.Äänitunnus;
  // Text and sound number are appended in pairs, so the same index in both lists means the same
  // solution.
  for (const KohtariviTietue& p : K.Paikkarivit) {
    apu.Ratkaisut << p.Teksti;
    apu.Ratkaisujen_äänet.push_back(p.Äänitunnus);
  }
  for (const KohtariviTietue& v : K.Vaihtoehdot) {
    apu.Vaihtoehdot << v.Teksti;
    apu.Vaihtoehtojen_liput.push_back(v.Äänitunnus);
  }
  palvelut::Näytä_apusivu(apu);
  Pisteytä(Rivi(Nykyinen_kohta).Kohta, Apu, 100.0f);
}

void frmSijoittelu::ppKuuntelu() {
  if (!On_rivi(Nykyinen_kohta)) return;
  const SijoitteluriviTietue& R = Rivi(Nykyinen_kohta);
  // In test mode the sentence can be heard only after the row is solved, otherwise at any time. A
  // sound number of 0 or less plays nothing and is not scored either.
  if ((R.Ratkaistu == -1 || !Testitila()) && R.Äänitunnus > 0) {
    Ikkunan_äänet::Lopeta();
    Ikkunan_äänet::Soita_ääni(static_cast<std::int16_t>(R.Äänitunnus), 1);
    Pisteytä(R.Kohta, Kuuntelu, 100.0f);
  }
}

void frmSijoittelu::ppEdellinenharjoitus() { Vaihda_harjoitus(-1); }
void frmSijoittelu::ppSeuraavaharjoitus() { Vaihda_harjoitus(1); }

// The direction is -1 for the previous exercise and 1 for the next. Vaihto_käynnissä blocks a
// second change until this one has finished, so it has to be cleared at the end whether or not a
// neighbour was found.
void frmSijoittelu::Vaihda_harjoitus(int suunta) {
  if (mSijoittelu::Vaihto_käynnissä == -1) return;
  mSijoittelu::Vaihto_käynnissä = -1;
  // The lambda gets no number: it tries to read whatever exercise Harjoitusnumero holds at that
  // moment, and its result tells the search whether that one will do.
  const bool löytyi = Naapuriharjoitus::Etsi(mSijoittelu::Harjoitusnumero, suunta, [] {
    std::int16_t tila = 0;
    return mSijoittelu::Lue_sijoittelutehtävä(mSijoittelu::Harjoitusnumero, tila);
  });
  if (löytyi) {
    Oikeita = 0;
    Vääriä = 0;
    Nykyinen_kohta = 1;
    // The page stays hidden while the old labels are removed and the new ones built, so no
    // half-built page shows.
    picPohja.setVisible(false);
    picPohja.Cls();
    mSijoittelu::Poista_kontrollit();
    mSijoittelu::Rakenna_sivu();
    vslSijainti.setValue(vslSijainti.Min());
    picPohja.setVisible(true);
    // The first row of the new exercise may have the same Top as the old current row. Without the
    // force, Siirrä_kohtaosoitin would return early and leave the cleared page without its
    // background.
    Pakota_kohtaosoitin = true;
    Siirrä_kohtaosoitin(false);
    mVxPalkkiKoodi::Aseta_harjoitusnumero(QString::number(mSijoittelu::Harjoitusnumero), *this);
  }
  AsetaINFO();
  mSijoittelu::Vaihto_käynnissä = 0;
}

// Makes the row of label p current and, unless silenced, plays what belongs to the label. The code
// from Etsi_lappu is k for word tile k and 100 + k for slot k; a label without a code becomes -1,
// which skips the sound part.
void frmSijoittelu::Tutki_tehtäväkohta(int p, bool bEi_soiteta) {
  int rivi = 0, koodi = 0;
  Etsi_lappu(p, rivi, koodi);
  if (rivi == 0) return;
  if (koodi == 0) koodi = -1;
  Nykyinen_kohta = static_cast<std::int16_t>(rivi);
  Siirrä_kohtaosoitin(false);
  SijoitteluriviTietue& R = Rivi(rivi);
  const bool soita = !bEi_soiteta && !Testitila();
  if (koodi > 0) {
    const int d = koodi > 100 ? koodi - 100 : koodi;
    const int sijoitettu = R.Sanat[std::size_t(d)].Paikan_sana;
    // Code 103 gives d = 3. If slot 3 holds word 5, e is 5 and that word decides the branch below;
    // if it is empty, e stays 3.
    const int e = sijoitettu != 0 ? sijoitettu : d;
    if (R.Ratkaistu != 0) {
      // A solved row plays its whole sentence in test mode too, which is why soita is not used
      // here.
      if (!bEi_soiteta && R.Äänitunnus > 0) {
        Ikkunan_äänet::Lopeta();
        Ikkunan_äänet::Soita_ääni(static_cast<std::int16_t>(R.Äänitunnus), 1);
      }
    } else if (R.Sanat[std::size_t(e)].Siirrettävä == 0) {
      // A given word has no sound of its own here: the words of the row are played instead, if
      // they have not been heard yet.
      if (soita) kuuntele_ekakerran_tehtäväkohdan_sanat(false);
    } else if (lblSana(p).Tag() != QStringLiteral("0") || koodi < 100) {
      // Set in a silent call as well, so after this kuuntele_ekakerran_tehtäväkohdan_sanat(false)
      // leaves the row unplayed.
      R.Kuunneltu = -1;
      // The word that belongs to this position, not the one placed there.
      const int oikea = R.Sanat[std::size_t(d)].Oikea_paikka;
      const std::int32_t leike = oikea >= 1 && oikea <= R.Sanamäärä ? R.Sanat[std::size_t(oikea)].Äänitunnus : 0;
      if (leike != 0 && soita) {
        Ikkunan_äänet::Lopeta();
        Ikkunan_äänet::Soita_ääni(static_cast<std::int16_t>(leike), 1);
      }
    }
  }
  Tutkittu_kohta = static_cast<std::int16_t>(koodi);
}

// Plays the movable words of the current row one after another. With aina false this happens once
// per row, as Kuunneltu remembers it.
void frmSijoittelu::kuuntele_ekakerran_tehtäväkohdan_sanat(bool aina) {
  Siirrä_kohtaosoitin(false);
  if (!On_rivi(Nykyinen_kohta)) return;
  SijoitteluriviTietue& R = Rivi(Nykyinen_kohta);
  if (!aina && R.Kuunneltu != 0) return;
  R.Kuunneltu = -1;
  const int n = R.Sanamäärä;
  // The clip is found through Oikea_paikka: if entry 2 has 4 there, position 2 plays the clip of
  // entry 4. A place outside 1 to n gives 0, no clip.
  const auto leike = [&](int k) {
    const int oikea = R.Sanat[std::size_t(k)].Oikea_paikka;
    return oikea >= 1 && oikea <= n ? R.Sanat[std::size_t(oikea)].Äänitunnus : 0;
  };
  int N = 0;
  for (int k = 1; k <= n; ++k)
    if (R.Sanat[std::size_t(k)].Äänitunnus != 0) ++N;
  // The word clips' index is read before the words are queued, and the
  // queue counts from its first entry again.
  basAukko::Lue_leikehakemisto(1);
  mSounds::Timer_Äänisoitto().Tag.clear();
  int j = 0;
  for (int k = 1; k <= n; ++k) {
    const std::int32_t c = leike(k);
    if (R.Sanat[std::size_t(k)].Siirrettävä == 0 || c == 0) continue;
    ++j;
    // Test mode stays silent, though the row already counts as heard.
    if (Testitila()) continue;
    // Earlier playback is ended before the first word only; doing it for each word would cut off
    // those just queued.
    if (j == 1) Ikkunan_äänet::Lopeta();
    Ikkunan_äänet::Soita_ääni(static_cast<std::int16_t>(c), j == N ? 1 : 0);
  }
}

void frmSijoittelu::Siirrä_kohtaosoitin(bool vieritä_ei) {
  if (!picPikkuPohja.exists(Nykyinen_kohta) || Nykyinen_kohta < 1) return;
  const platform::PictureBox& F = picPikkuPohja(Nykyinen_kohta);
  platform::Shape& P = kohtaosoitin;
  // A pointer already at the row needs no repaint. The early return skips the scrolling and the
  // score meter too, so callers that change the page set Pakota_kohtaosoitin first.
  if (P.Top() == F.Top() && !Pakota_kohtaosoitin) return;
  Pakota_kohtaosoitin = false;
  const double L = Kokonaisluku(F.Left());
  P.setFillColor(static_cast<std::int32_t>(mAsetukset::Värisarja[6]));
  P.setBorderColor(static_cast<std::int32_t>(mAsetukset::Värisarja[6]));
  P.setVisible(false);
  // The pointer fills the middle of the left margin: with F.Left 1000 it starts at 100 and is 800
  // wide.
  P.Move(L * 0.1, F.Top(), L * 0.8, F.Height());
  P.setTag(QString::number(Nykyinen_kohta));

  // The plain background over the visible page, then the lighter band
  // behind the current row.
  const double ty = platform::TwipsPerPixelY();
  // How far the page has been scrolled up. With the caption bar ending at 600 and the page Top at
  // -1400, u is 2000, and a picture painted there starts at the top of the visible part.
  const double u = std::abs(Kokonaisluku(picPohja.Top() - (picCaptionBar.Height() + picCaptionBar.Top())));
  const double m = Kokonaisluku(picPohja.Width() * 0.1);
  // The band reaches v above and below the row. A page 10000 wide gives m = 1000 and v = 100, so
  // the band is 200 higher than the row.
  const double v = Kokonaisluku(m * 0.2 - 100);
  const QImage tausta = picTausta1.Picture(), korostus = PicTausta2.Picture();
  if (!tausta.isNull()) picPohja.PaintPicture(tausta, 0, u, picTausta1.Width(), picTausta1.Height());
  if (!korostus.isNull()) {
    const double ylä = P.Top() - u - v, korkeus = 2 * v + P.Height();
    // Converts control height to image pixels: 500 pixels over a height of 10000 give 0.05, so ylä
    // 2000 starts the strip at pixel 100. The max keeps a zero height from dividing.
    const double k = korostus.height() / std::max(1.0, PicTausta2.Height());
    const QImage kaista = korostus.copy(0, int(std::max(0.0, ylä * k)), korostus.width(), int(korkeus * k));
    picPohja.PaintPicture(kaista, 0, P.Top() - v, picTausta1.Width(), korkeus);
  }
  picPohja.Refresh();
  (void)ty;

  if (!vieritä_ei) {
    const double näkyvä = P.Top() + picPohja.Top() - (picCaptionBar.Top() + picCaptionBar.Height());
    // Scrolls only when the row's top is above the visible part or its bottom edge is below it.
    if (näkyvä < 0 || näkyvä + P.Height() > vslSijainti.Height()) {
      const double yläraja = picCaptionBar.Top() + picCaptionBar.Height();
      // The page height that does not fit, per scroll step. vslSijainti_Change divides by the same
      // 100, and the two must agree.
      const double alue = std::max(1.0, (picPohja.Height() - vslSijainti.Height()) / 100.0);
      const double B = Kokonaisluku(yläraja - alue * vslSijainti.Max());
      // C would centre the row on the screen; it is capped above by the caption bar height and
      // below by B, the page Top at the end of the scroll range. With yläraja 600, alue 100 and T
      // = -2400, the scroll value becomes 30.
      double C = Kokonaisluku((platform::Screen::Height() - P.Height()) / 2 - P.Top());
      if (picCaptionBar.Height() < C) C = Kokonaisluku(picCaptionBar.Height());
      const double T = std::max(C, B);
      const int V = std::clamp(static_cast<int>(Kokonaisluku(-(T - yläraja) / alue)), vslSijainti.Min(), vslSijainti.Max());
      if (V != vslSijainti.Value()) {
        picPohja.setVisible(false);
        picPohja.setTop(T);
        vslSijainti.setValue(V);
        picPohja.setVisible(true);
      }
    }
  }
  const auto& paikat = mPisteytys::Pistepaikat;
  const std::size_t kohta = std::size_t(Rivi(Nykyinen_kohta).Kohta);
  // Entry 0 can be read without a check of its own, because the list is not empty when kohta is
  // below its size.
  if (kohta < paikat.size()) mVxPalkkiKoodi::Päivitä_pistemittari(*this, paikat[kohta].Jäljellä, paikat[0].Jäljellä);
  piirrä_taustakuva();
}
