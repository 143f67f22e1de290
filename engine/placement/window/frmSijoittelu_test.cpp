// The placement window offscreen, driven by its events: the page it builds,
// words dragged into slots, Enter's checks with their score events, pauses
// and sounds, the word placement's insertion, and the demo exercise.
#include "engine/compare/matching/window/Harjoitusikkunatesti.h"
#include "engine/placement/Sijoittelutesti.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/frmSijoittelu.h"

#include "engine/shell/basAukko_leikkeet.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/mSounds.h"
#include "platform/cipher/textcipher.h"
#include "platform/forms/twips.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace {

using namespace Qt::StringLiterals;
using namespace harjoitusikkunatesti;
using platform::formtesting::log;
using sijoittelutesti::Harjoitus;
using sijoittelutesti::Kohta;

Kohta Hund() { return {u"Jag har en hund."_s, {{u"Jag"_s, 0, u"11"_s}, {u"har"_s, 0, u"12"_s}, {u"en hund"_s}, {u"."_s}}, {}, {}, 0, 1, u"30"_s}; }
Kohta Katt() { return {u"Du har en katt."_s, {{u"Du"_s}, {u"har"_s}, {u"en katt"_s}, {u"."_s}}, {}, {}, 0, 1, u"31"_s}; }

class Sijoitteluikkuna_test : public Harjoitusikkunatesti {
protected:
  void SetUp() override {
    Harjoitusikkunatesti::SetUp();
    mSijoittelu::Nollaa();
    mSijoittelu::Odotuksen_kuuntelija = [](std::int32_t ms) { log() << u"odota %1"_s.arg(ms); };
    std::uint32_t* kello = &tikit;
    mSijoittelu::Tikkilaskuri = [kello] { return *kello += 1000; };
  }
  void TearDown() override {
    platform::formtesting::reset();
    mSijoittelu::Nollaa();
    Harjoitusikkunatesti::TearDown();
  }

  frmSijoittelu& Avaa(const HarjoitusTiedostoTietue& h) {
    mHarjoitukset::Ladattu_harjoitus = h;
    mSijoittelu::Harjoitusnumero = 6;
    Aloita_harjoitus(Harjoitustyyppi::Järjestys);
    frmSijoittelu& f = platform::forms::Load<frmSijoittelu>();
    f.Pisteytä = [this](std::int16_t k, std::int16_t t, float p) { pisteet.push_back({k, t, p}); };
    f.Show();
    platform::DoEvents();
    log().clear();
    return f;
  }

  // The bank label and the slot of entry k of row r.
  static platform::Label& Pankki(frmSijoittelu& f, int r, int k) { return f.Sanalappu(mSijoittelu::Rivit[std::size_t(r)], k); }
  static platform::Label& Paikka(frmSijoittelu& f, int r, int k) { return f.Paikka(mSijoittelu::Rivit[std::size_t(r)], k); }
  // The bank entry of row r that holds the word.
  static int Sana(int r, const QString& teksti) {
    const auto& R = mSijoittelu::Rivit[std::size_t(r)];
    for (int k = 1; k <= R.Sanamäärä; ++k)
      if (R.Sanat[std::size_t(k)].Teksti == teksti) return k;
    return 0;
  }
  void Aseta(frmSijoittelu& f, int r, const QStringList& sanat) {
    for (int k = 0; k < sanat.size(); ++k) Vedä(Pankki(f, r, Sana(r, sanat[k])), Paikka(f, r, k + 1));
  }
  static void Enter(frmSijoittelu& f) {
    int koodi = 13;
    f.Form_KeyDown(koodi, 0);
  }

  std::uint32_t tikit = 0;
};

TEST_F(Sijoitteluikkuna_test, sivu_rakennetaan_riveistä) {
  frmSijoittelu& f = Avaa(Harjoitus({Hund(), Katt()}));
  ASSERT_EQ(mSijoittelu::Rivimäärä, 2);
  // Two words of instruction, then 4 bank labels and 4 slots a row.
  EXPECT_EQ(f.lbl_Ohje.UBound(), 2);
  EXPECT_EQ(f.lblSana.UBound(), 16);
  EXPECT_EQ(f.picPikku.UBound(), 2);
  for (int r = 1; r <= 2; ++r) {
    const auto& R = mSijoittelu::Rivit[std::size_t(r)];
    EXPECT_EQ(R.Sanat[2].Sanalappu, R.Sanat[1].Sanalappu + 1);
    // The full stop is given: its slot shows it and its bank label is hidden.
    EXPECT_EQ(Paikka(f, r, 4).Caption(), u" . "_s);
    EXPECT_FALSE(Pankki(f, r, 4).Visible());
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(Pankki(f, r, k).Visible());
      EXPECT_EQ(Pankki(f, r, k).Tag(), u"1"_s);
      EXPECT_EQ(Paikka(f, r, k).Caption(), mSijoittelu::Tyhjä_paikka);
      EXPECT_EQ(Paikka(f, r, k).Tag(), u"0"_s);
      EXPECT_EQ(Paikka(f, r, k).BorderStyle(), 1);
    }
    EXPECT_GT(Paikka(f, r, 1).Top(), Pankki(f, r, 1).Top());
  }
  // The screen's width chooses the words' size: 16, 22 or 30 points.
  const int leveys = platform::Screen::WidthPixels();
  EXPECT_DOUBLE_EQ(f.lblSana(1).Font().Size, leveys < 1024 ? 16 : leveys == 1024 ? 22 : 30);
}

TEST_F(Sijoitteluikkuna_test, oikea_lause_ratkaisee_rivin) {
  frmSijoittelu& f = Avaa(Harjoitus({Hund(), Katt()}));
  Aseta(f, 1, {u"Jag"_s, u"har"_s, u"en hund"_s});
  EXPECT_EQ(mSijoittelu::Rivit[1].Muuttunut, -1);
  EXPECT_EQ(Paikka(f, 1, 2).Caption(), u" har "_s);
  EXPECT_EQ(Paikka(f, 1, 2).Tag(), u"1"_s);
  log().clear();
  Enter(f);
  // Solved slot by slot (no alternatives): the stored model in slot 1, and
  // the sentence heard counts as listening.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 7, 100.0f}, {1, 6, 100.0f}}));
  EXPECT_EQ(mSijoittelu::Rivit[1].Ratkaistu, -1);
  EXPECT_EQ(Paikka(f, 1, 1).Caption(), u"Jag har en hund."_s);
  EXPECT_EQ(Paikka(f, 1, 1).ForeColor(), static_cast<std::int32_t>(mAsetukset::Värisarja[1]));
  EXPECT_FALSE(Paikka(f, 1, 2).Visible());
  // A row solved alone: the short pause, its sentence, then the next row.
  EXPECT_EQ(Rivit(u"odota"_s), QStringList{u"odota 500"_s});
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni 30 1"_s});
  EXPECT_EQ(f.Nykyinen_kohta, 2);
  EXPECT_EQ(f.Oikeita, 1);
  EXPECT_FALSE(mSounds::Lopetuskello().Enabled());

  Aseta(f, 2, {u"Du"_s, u"har"_s, u"en katt"_s});
  Enter(f);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
  EXPECT_EQ(f.Oikeita, 2);
}

TEST_F(Sijoitteluikkuna_test, väärät_sanat_palaavat_pankkiin) {
  frmSijoittelu& f = Avaa(Harjoitus({Hund()}));
  Aseta(f, 1, {u"har"_s, u"Jag"_s, u"en hund"_s});
  log().clear();
  Enter(f);
  // No alternatives: the slots alone decide; one wrong event.
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 3, 100.0f}}));
  EXPECT_EQ(Rivit(u"odota"_s), QStringList{u"odota 3000"_s});
  EXPECT_EQ(f.Vääriä, 1);
  EXPECT_EQ(mSijoittelu::Rivit[1].Ratkaistu, 0);
  // The third word was right and stays, locked; the two others went back.
  EXPECT_EQ(Paikka(f, 1, 3).Caption(), u"en hund"_s);
  EXPECT_EQ(Paikka(f, 1, 3).Tag(), u"0"_s);
  EXPECT_EQ(Paikka(f, 1, 1).Caption(), mSijoittelu::Tyhjä_paikka);
  EXPECT_TRUE(Pankki(f, 1, Sana(1, u"Jag"_s)).Visible());
  EXPECT_TRUE(Pankki(f, 1, Sana(1, u"har"_s)).Visible());
  EXPECT_FALSE(Pankki(f, 1, Sana(1, u"en hund"_s)).Visible());
  // Enter again without a drop scores nothing.
  pisteet.clear();
  Enter(f);
  EXPECT_TRUE(pisteet.empty());
}

TEST_F(Sijoitteluikkuna_test, vaihtoehto_hyväksytään_ja_sen_ääni_jää) {
  Kohta k = Hund();
  k.vaihtoehdot = {{u"Har jag en hund?"_s, 44}};
  // An alternative always loses its capital; so does the row's first word.
  k.alkukirjain = 0;
  frmSijoittelu& f = Avaa(Harjoitus({k}, u"muu"_s));
  Aseta(f, 1, {u"har"_s, u"jag"_s, u"en hund"_s});
  Enter(f);
  EXPECT_EQ(pisteet.front(), (Pistetapahtuma_kirjattu{1, 7, 100.0f}));
  EXPECT_EQ(Paikka(f, 1, 1).Caption(), u" Har jag en hund? "_s);
  EXPECT_EQ(mSijoittelu::Rivit[1].Äänitunnus, 44);
}

// The first visit of a line reads the word clips' index first, also in test
// mode, where no word plays.
TEST_F(Sijoitteluikkuna_test, ensikäynti_lukee_sanaleikkeiden_hakemiston) {
  Leikehakemisto h;
  h.Leikkeet.Mitoitettu = true;
  h.Leikkeet.Alkiot = {{}, {11, 0, 400, 1}, {12, 400, 800, 2}};
  kansio.write(u"Aanet/SWE_easy.in2"_s, basAukko::Muodosta_leikehakemisto(h));
  basAukko::Nykyinen_äänikansio = kansio.programPath() + u"Aanet\\"_s;
  // The clip-file list the media locator reads for the other indexes.
  mAsetukset::Kansiot.Data = kansio.programPath() + u"Data\\"_s;
  kansio.write(u"Data/"_s + basAukko::Leiketiedostolistan_nimi(), platform::encipherText(u"SWE_easy.in2"_s));
  frmSijoittelu& f = Avaa(Harjoitus({Hund()}));
  mAsetukset::Tuotevakiot.Testitila = -1;
  mSounds::Timer_Äänisoitto().Tag = u"3"_s;
  f.kuuntele_ekakerran_tehtäväkohdan_sanat(true);
  EXPECT_TRUE(basAukko::Leikehakemisto_kohta(12, 1).Ladattu());
  EXPECT_TRUE(mSounds::Timer_Äänisoitto().Tag.isEmpty());
  mAsetukset::Tuotevakiot.Testitila = 0;
  basAukko::Nollaa_leikkeet();
}

TEST_F(Sijoitteluikkuna_test, sanasijoittelu_lisää_sanat_riviin) {
  Kohta k{u"Jag har en hund."_s, {{u"har"_s}, {u"hund"_s}}, u"Jag (1) en (2)."_s};
  frmSijoittelu& f = Avaa(Harjoitus({k}, u"sanasijoittelu"_s));
  const auto& R = mSijoittelu::Rivit[1];
  ASSERT_EQ(R.Sanamäärä, 4);
  // The given words first, then the empty slots.
  EXPECT_EQ(Paikka(f, 1, 1).Caption(), u" Jag "_s);
  EXPECT_EQ(Paikka(f, 1, 2).Caption(), u" en "_s);
  EXPECT_EQ(Paikka(f, 1, 3).Caption(), mSijoittelu::Tyhjä_paikka);
  // "har" into the gap after "Jag": "en" moves on.
  platform::Label& jag = Paikka(f, 1, 1);
  f.picPohja_DragDrop(Pankki(f, 1, Sana(1, u"har"_s)), float(jag.Left() + jag.Width() + 15), float(jag.Top() + 15));
  EXPECT_EQ(Paikka(f, 1, 2).Caption(), u" har "_s);
  EXPECT_EQ(Paikka(f, 1, 3).Caption(), u" en "_s);
  EXPECT_EQ(Paikka(f, 1, 2).Tag(), u"1"_s);
  EXPECT_FALSE(Pankki(f, 1, Sana(1, u"har"_s)).Visible());
  // "hund" anywhere right of the words goes to the end of the run.
  f.picPohja_DragDrop(Pankki(f, 1, Sana(1, u"hund"_s)), 30000, float(jag.Top() + 15));
  EXPECT_EQ(Paikka(f, 1, 4).Caption(), u" hund "_s);
  Enter(f);
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 7, 100.0f}}));
  EXPECT_EQ(Paikka(f, 1, 1).Caption(), u" Jag har en hund. "_s);
  EXPECT_TRUE(mSounds::Lopetuskello().Enabled());
}

TEST_F(Sijoitteluikkuna_test, sanasijoittelun_väärä_sana_palaa) {
  Kohta k{u"Jag har en hund."_s, {{u"har"_s}, {u"hund"_s}}, u"Jag (1) en (2)."_s};
  frmSijoittelu& f = Avaa(Harjoitus({k}, u"sanasijoittelu"_s));
  platform::Label& jag = Paikka(f, 1, 1);
  f.picPohja_DragDrop(Pankki(f, 1, Sana(1, u"hund"_s)), float(jag.Left() + jag.Width() + 15), float(jag.Top() + 15));
  Enter(f);
  ASSERT_EQ(pisteet.size(), 1u);
  EXPECT_EQ(pisteet[0].tapahtuma, 3);
  EXPECT_EQ(Rivit(u"odota"_s), QStringList{u"odota 3000"_s});
  EXPECT_TRUE(Pankki(f, 1, Sana(1, u"hund"_s)).Visible());
  EXPECT_EQ(Paikka(f, 1, 2).Caption(), u" en "_s);
}

// The end of a line without given text: a tile dropped behind the last slot
// stays in the bank though the line becomes current and changed; a slot's
// word dropped there moves to the last slot ([A, B, _] gives [B, _, A]).
TEST_F(Sijoitteluikkuna_test, pudotus_viimeisen_paikan_taakse) {
  Kohta k{u"Jag har en hund"_s, {{u"Jag"_s}, {u"har"_s}, {u"en hund"_s}}};
  frmSijoittelu& f = Avaa(Harjoitus({Katt(), k}));
  auto& R = mSijoittelu::Rivit[2];
  ASSERT_EQ(R.Sanamäärä, 3);
  ASSERT_EQ(R.Sanat[3].Kiinteä, 0);
  const platform::Label& viimeinen = Paikka(f, 2, 3);
  const float taakse = float(viimeinen.Left() + viimeinen.Width() + 15), y = float(viimeinen.Top() + 15);
  f.Nykyinen_kohta = 1;
  R.Muuttunut = 0;
  f.picPohja_DragDrop(Pankki(f, 2, Sana(2, u"Jag"_s)), taakse, y);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(Paikka(f, 2, p).Caption(), mSijoittelu::Tyhjä_paikka) << p;
  EXPECT_TRUE(Pankki(f, 2, Sana(2, u"Jag"_s)).Visible());
  EXPECT_EQ(f.Nykyinen_kohta, 2);
  EXPECT_EQ(R.Muuttunut, -1);

  Aseta(f, 2, {u"Jag"_s, u"har"_s});
  ASSERT_EQ(Paikka(f, 2, 1).Caption(), u" Jag "_s);
  f.picPohja_DragDrop(Paikka(f, 2, 1), taakse, y);
  EXPECT_EQ(Paikka(f, 2, 1).Caption(), u" har "_s);
  EXPECT_EQ(Paikka(f, 2, 2).Caption(), mSijoittelu::Tyhjä_paikka);
  EXPECT_EQ(Paikka(f, 2, 3).Caption(), u" Jag "_s);
}

// A word taken out of its line (dropped off every line) leaves its slot as an
// empty slot looks on a new page, and its tile shows again.
TEST_F(Sijoitteluikkuna_test, tyhjennetty_paikka_näyttää_tyhjältä) {
  struct Tapaus {
    QString alityyppi;
    int reuna;
  };
  for (const Tapaus& t : {Tapaus{u"lausesijoittelu"_s, 1}, Tapaus{u"sanasijoittelu"_s, 0}}) {
    SCOPED_TRACE(t.alityyppi.toStdString());
    const bool sanat = t.alityyppi == u"sanasijoittelu"_s;
    Kohta k = sanat ? Kohta{u"Jag har en hund."_s, {{u"har"_s}, {u"hund"_s}}, u"Jag (1) en (2)."_s} : Hund();
    frmSijoittelu& f = Avaa(Harjoitus({k}, t.alityyppi));
    const auto& R = mSijoittelu::Rivit[1];
    const int har = Sana(1, u"har"_s);
    const platform::Label& eka = Paikka(f, 1, 1);
    f.picPohja_DragDrop(Pankki(f, 1, har), float(eka.Left() + (sanat ? eka.Width() + 15 : -15)), float(eka.Top() + 15));
    int paikka = 0;
    for (int p = 1; p <= R.Sanamäärä; ++p)
      if (R.Sanat[std::size_t(p)].Paikan_sana == har) paikka = p;
    ASSERT_NE(paikka, 0);
    EXPECT_EQ(Paikka(f, 1, paikka).Tag(), u"1"_s);
    EXPECT_FALSE(Pankki(f, 1, har).Visible());
    f.picPohja_DragDrop(Paikka(f, 1, paikka), 0, 0);
    for (int p = 1; p <= R.Sanamäärä; ++p) EXPECT_NE(R.Sanat[std::size_t(p)].Paikan_sana, har) << p;
    // The emptied slot looks like one never filled: blank, free, and with
    // the mode's border (fixed punctuation slots aside).
    int tyhjiä = 0;
    for (int p = 1; p <= R.Sanamäärä; ++p) {
      const platform::Label& l = Paikka(f, 1, p);
      if (R.Sanat[std::size_t(p)].Paikan_sana != 0 || l.Caption().trimmed() == u"."_s) continue;
      ++tyhjiä;
      EXPECT_EQ(l.Caption(), mSijoittelu::Tyhjä_paikka) << p;
      EXPECT_EQ(l.Tag(), u"0"_s) << p;
      EXPECT_EQ(l.BorderStyle(), t.reuna) << p;
    }
    EXPECT_GT(tyhjiä, 0);
    EXPECT_TRUE(Pankki(f, 1, har).Visible());
    platform::formtesting::reset();
    mSijoittelu::Nollaa();
  }
}

TEST_F(Sijoitteluikkuna_test, napsautus_soittaa_sanan_ja_kuuntelu_lauseen) {
  frmSijoittelu& f = Avaa(Harjoitus({Hund()}));
  Napsauta(Pankki(f, 1, Sana(1, u"har"_s)));
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni 12 1"_s});
  log().clear();
  f.ppKuuntelu();
  EXPECT_EQ(Rivit(u"ääni"_s), QStringList{u"ääni 30 1"_s});
  EXPECT_EQ(pisteet, (std::vector<Pistetapahtuma_kirjattu>{{1, 6, 100.0f}}));
}

TEST_F(Sijoitteluikkuna_test, demoharjoitus_avautuu) {
  Demo(6);
  frmSijoittelu& f = Avaa(mHarjoitukset::Ladattu_harjoitus);
  EXPECT_TRUE(mSijoittelu::Latausvirhe.isEmpty());
  EXPECT_EQ(mSijoittelu::Rivimäärä, 3);
  EXPECT_GT(f.lblSana.UBound(), 20);
  const QImage kuva = Näkymä(f);
  testsupport::toGallery(kuva, u"frmSijoittelu.png"_s);
  // The page's units from its width W (twips): row pictures P = 0.1 W at the
  // left margin 0.02 W in frames 50 twips wider, bands 1.4 P high with a
  // black line under each and a grey shadow a pixel lower.
  const double W = f.picPohja.ScaleWidth();
  const auto R = [](double x) { return std::nearbyint(x); };
  const double P = R(0.1 * W), Ml = R(0.02 * W), D = R(0.2 * P), korkeus = R(1.4 * P);
  for (int rivi = 1; rivi <= mSijoittelu::Rivimäärä; ++rivi) {
    EXPECT_EQ(f.picPikku(rivi).Left(), Ml) << rivi;
    EXPECT_EQ(f.picPikku(rivi).Width(), P) << rivi;
    EXPECT_EQ(f.picPikku(rivi).Height(), P) << rivi;
    EXPECT_EQ(f.picPikkuPohja(rivi).Left(), Ml - 50) << rivi;
    EXPECT_EQ(f.picPikkuPohja(rivi).Width(), P + 100) << rivi;
    EXPECT_TRUE(f.picPikku(rivi).Visible()) << rivi;
  }
  const QImage sivu = f.picPohja.Image();
  const int x = platform::pixelsFromTwipsX(Ml) + 20;
  for (int rivi = 1; rivi <= mSijoittelu::Rivimäärä; ++rivi) {
    const int ala = platform::pixelsFromTwipsY(f.picPikku(rivi).Top() - D + korkeus);
    EXPECT_EQ(sivu.pixelColor(x, ala), QColor(Qt::black)) << rivi;
    EXPECT_EQ(sivu.pixelColor(x + 1, ala + 1), QColor(192, 192, 192)) << rivi;
  }
  // The word labels at 16 points on a screen narrower than 1024 pixels, 22
  // at 1024; the words of the bank in the normal text colour.
  const int leveys = platform::Screen::WidthPixels();
  EXPECT_EQ(f.lblSana(1).Font().Size, leveys < 1024 ? 16 : leveys == 1024 ? 22 : 30);
  EXPECT_GT(testsupport::countPixels(kuva, Ikkunassa(f, f.lblSana(1)), testsupport::nearColour(QColor(0, 0, 192), 16)), 30);
}

}  // namespace
