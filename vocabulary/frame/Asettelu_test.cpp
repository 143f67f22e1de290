#include "vocabulary/frame/Asettelu.h"

#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystesti.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"

#include "engine/shell/mSounds.h"
#include "platform/forms/qttextmeasurer.h"
#include "platform/runtime/textmeasurer.h"

namespace {

class Tyhjä_ikkuna : public Kehysikkuna {
public:
  Tyhjä_ikkuna() : Kehysikkuna(QStringLiteral("Tyhjä_ikkuna"), QStringLiteral("Tyhjä")) {}
};

class Asettelu : public Kehystesti {
protected:
  void TearDown() override {
    mSounds::Ei_toistolaitetta = 0;
    mSounds::Ei_äänityslaitetta = 0;
    Kehystesti::TearDown();
  }
  Tyhjä_ikkuna& Asettele() {
    auto& w = platform::forms::Load<Tyhjä_ikkuna>();
    SCREENS::Asettele_paneelit(w);
    SCREENS::Asettele_ohjauspalkki(w);
    return w;
  }
};

TEST_F(Asettelu, kaistat_täyttävät_näytön) {
  auto& w = Asettele();
  EXPECT_EQ(w.Otsikkorivi.Height(), 450);
  EXPECT_EQ(w.OL_Panel.Top() + w.OL_Panel.Height(), 9000);
  EXPECT_EQ(w.LK_Panel.Top() + w.LK_Panel.Height(), w.OL_Panel.Top());
  EXPECT_EQ(w.Otsikkorivi.Height() + w.Paneeli.Height() + w.LK_Panel.Height() + w.OL_Panel.Height(), 9000);
  EXPECT_EQ(w.Paneeli.Top(), w.Otsikkorivi.Height());
}

// Both bars' backgrounds stretch their picture over the frame the layout
// gives them (45 twips in, 140 narrower and lower than the bar), whatever
// the picture's own size: no part of a bar is left uncoloured and the
// sentence bar ends inside the screen.
TEST_F(Asettelu, kaistojen_taustat_täyttävät_kehyksensä) {
  auto& w = platform::forms::Load<Tyhjä_ikkuna>();
  GLOBAL::Värimäärä = 257;
  QImage kuva(40, 10, QImage::Format_RGB32);
  kuva.fill(Qt::darkCyan);
  w.OL_Tausta.setPicture(kuva);
  SCREENS::Asettele_paneelit(w);
  SCREENS::Asettele_ohjauspalkki(w);
  EXPECT_EQ(w.OL_Panel.Height(), 900);
  EXPECT_EQ(w.LK_Panel.Height(), 900);
  for (const platform::Image* tausta : {&w.OL_Tausta, &w.LK_tausta}) {
    SCOPED_TRACE(tausta == &w.OL_Tausta ? "OL_Tausta" : "LK_tausta");
    EXPECT_FALSE(tausta->Picture().isNull());
    EXPECT_EQ(tausta->Left(), 45);
    EXPECT_EQ(tausta->Top(), 45);
    EXPECT_EQ(tausta->Width(), 12000 - 140);
    EXPECT_EQ(tausta->Height(), 900 - 140);
  }
}

TEST_F(Asettelu, napit_neliöinä_ja_väleittäin) {
  auto& w = Asettele();
  const double h = std::nearbyint(w.OL.Height() * 0.8);
  EXPECT_EQ(w.OL_Poistu.Height(), h);
  EXPECT_EQ(w.OL_Poistu.Width(), h);
  EXPECT_LT(w.OL_Poistu.Left(), w.OL_Ohje.Left());
  EXPECT_LT(w.OL_Ohje.Left(), w.OL_Apua.Left());
  EXPECT_LT(w.OL_Apua.Left(), w.OL_Sanakirja.Left());
  EXPECT_LT(w.OL_Sanakirja.Left(), w.OL_Lausu.Left());
  EXPECT_LT(w.Play.Left(), w.Rec_Stop.Left());
  EXPECT_NEAR(w.OL_Palaute_Pohja.Width(), h * 1.3425, 1e-6);
  const auto m = SCREENS::Laske_palkki(w.OL.Width(), w.OL.Height(), 1.5, true);
  EXPECT_EQ(m.Leveys, std::nearbyint(h * 1.5));
}

TEST_F(Asettelu, äänettömänä_ääninapit_piiloon) {
  struct Tapaus {
    const char* nimi;
    std::int16_t ääni, ei_toistoa, ei_äänitystä;
    bool lausu, nauhoitus;
  };
  const std::vector<Tapaus> tapaukset{{"kaikki_äänet", -1, 0, 0, true, true},
                                      {"ääni_pois", 0, 0, 0, false, false},
                                      {"ei_mikrofonia", -1, 0, -1, true, false},
                                      {"ei_kaiuttimia", -1, -1, 0, false, false}};
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    GLOBAL::Äänitila = t.ääni;
    mSounds::Ei_toistolaitetta = t.ei_toistoa;
    mSounds::Ei_äänityslaitetta = t.ei_äänitystä;
    auto& w = Asettele();
    w.Show();
    EXPECT_EQ(w.OL_Lausu.Visible(), t.lausu);
    EXPECT_EQ(w.Play.Visible(), t.nauhoitus);
    EXPECT_EQ(w.Rec_Stop.Visible(), t.nauhoitus);
    platform::formtesting::reset();
  }
}

TEST_F(Asettelu, otsikko_kertoo_harjoituksen) {
  auto& w = Asettele();
  SCREENS::Harjoitusotsikon_alku = GLOBAL::Ohjelman_nimi;
  GLOBAL::Harjoitustila.Tyyppi = 10;
  SCREENS::Piirrä_otsikkorivi(w, QString());
  EXPECT_EQ(w.Caption(), GLOBAL::Ohjelman_nimi);
  EXPECT_EQ(SCREENS::Otsikkorivin_korkeus, 500);
  EXPECT_EQ(w.Otsikkorivi.Height(), 500);
  EXPECT_EQ(w.Otsikkorivi.Font().Size, 18);  // 800 pixels wide
}

TEST_F(Asettelu, apu_kielletty_harmaa_apunappi) {
  GLOBAL::Perusasetukset.Apunäyttö = 0;
  auto& w = Asettele();
  EXPECT_FALSE(w.OL_Apua.Enabled());
}

}  // namespace

namespace {

// The fitting measures on the helper window's bold label: the result is the
// largest size at which the bold text stays narrower than the box, even
// where the regular weight would still fit one size more.
TEST_F(Asettelu, fonttisovitus_mittaa_lihavoituna) {
  // Real font metrics: the tests' fixed measurer gives bold no width of its own.
  const platform::QtTextMeasurer kirjasimet;
  platform::setTextMeasurer(&kirjasimet);
  struct Palautus {
    ~Palautus() { platform::setTextMeasurer(nullptr); }
  } palautus;
  auto& mittari = Apuformi::Apu().Fonttilabel;
  const QString teksti = QStringLiteral("Var är mamman? Missä äiti on?");
  const auto leveys = [&](int koko, bool lihava) {
    mittari.setFontName(QStringLiteral("Arial"));
    mittari.setFontBold(lihava);
    mittari.setFontSize(koko);
    mittari.setCaption(teksti);
    return mittari.Width();
  };
  // A box exactly as wide as the bold text at size k: k is too big bold (a
  // text as wide as the box does not fit), while regular k would fit.
  for (int koko : {13, 21, 28}) {
    SCOPED_TRACE(koko);
    const auto laatikko = static_cast<std::int32_t>(leveys(koko, true));
    ASSERT_LT(leveys(koko, false), laatikko) << "the regular weight would fit";
    mittari.setFontBold(true);
    EXPECT_EQ(SCREENS::Sovita_fonttikoko(teksti, QStringLiteral("Arial"), laatikko, 100000, 8, 48), koko - 1);
  }
}

}  // namespace
