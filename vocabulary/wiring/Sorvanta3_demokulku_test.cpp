// Sorvanta3 on its demo data, from the program's own wiring and its start
// window: the splash and the hand-over, the fast start through the wait
// window, every tile of the main menu opened at every level and topic
// choice with no message box, and the demo run: every exercise type
// answered wrong and right, closed, and its result in the report.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/forms/commondialog.h"
#include "platform/testsupport/testprinters.h"
#include "vocabulary/dictionary/Tarmelo.h"
#include "vocabulary/frame/Näyttöteemat.h"
#include "vocabulary/frame/Ohjeformi.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "platform/files/paths.h"
#include "platform/text/vbnumbers.h"

#include <QAbstractButton>
#include <QFile>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Contrast as the accessibility guidelines count it: 1 (none) to 21.
double Kontrasti(QColor a, QColor b) {
  const auto luminanssi = [](QColor c) {
    const auto lineaari = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaari(c.redF()) + 0.7152 * lineaari(c.greenF()) + 0.0722 * lineaari(c.blueF());
  };
  const double x = luminanssi(a), y = luminanssi(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The weakest contrast of a praise label's text over the bubble picture
// behind it, sampled over the label's box.
double Heikoin_kontrasti(const Ohjeformi& k, const platform::Label& teksti) {
  const QImage kuva = k.Kupla_Kuva.Picture();
  if (kuva.isNull()) return 0;
  const std::int32_t c = teksti.ForeColor();
  const QColor väri(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  double heikoin = 21;
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      const double x = (teksti.Left() + teksti.Width() * i / 10.0 - k.Kupla_Kuva.Left()) / k.Kupla_Kuva.Width();
      const double y = (teksti.Top() + teksti.Height() * j / 10.0 - k.Kupla_Kuva.Top()) / k.Kupla_Kuva.Height();
      const QPoint p(std::clamp(int(x * kuva.width()), 0, kuva.width() - 1),
                     std::clamp(int(y * kuva.height()), 0, kuva.height() - 1));
      heikoin = std::min(heikoin, Kontrasti(kuva.pixelColor(p), väri));
    }
  }
  return heikoin;
}

TEST_F(Sorvanta3n_demokulku, aloitusikkuna_näyttää_version_ja_luovuttaa_kirjautumiseen) {
  auto& alku = platform::forms::Load<Startti::Ikkuna>();
  EXPECT_EQ(alku.Label2.Caption(), u"Versio 1.0 NET");
  EXPECT_EQ(alku.Caption(), u"Orvi-sorvanta, ruotsi 3");
  EXPECT_TRUE(alku.Visible());
  EXPECT_FALSE(alku.Startti_kuva.Picture().isNull());
  int enter = 13, a = 'a';
  alku.Form_KeyPress(enter);
  alku.Form_KeyPress(a);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(a, 'a');
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  platform::forms::collectUnloaded();
  EXPECT_EQ(platform::forms::Loaded<Startti::Ikkuna>(), nullptr);
}

// The login box's picture is plain between the password box and the level
// panel, so nothing there looks like a control.
TEST_F(Sorvanta3n_demokulku, kirjautumislaatikon_kuva_on_tyhjä_salasanan_alla) {
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<FA>() != nullptr; }));
  auto& fa = *platform::forms::Loaded<FA>();
  const QImage kuva = fa.Im_kirj_tausta.Picture();
  ASSERT_FALSE(kuva.isNull());
  const auto& t = fa.Im_kirj_tausta;
  const auto px = [&](double x, double y) {
    return kuva.pixel(static_cast<int>((x - t.Left()) / t.Width() * (kuva.width() - 1)),
                      static_cast<int>((y - t.Top()) / t.Height() * (kuva.height() - 1)));
  };
  const double W = fa.Oppilaslaatikko.Width();
  const double ylä = fa.Salasana.Top() + fa.Salasana.Height(), ala = fa.Panel_tasovalinta.Top();
  const QRgb pohja = px(0.1 * W, ylä);
  for (double y = ylä; y < ala; y += (ala - ylä) / 8)
    for (double x = 0.1 * W; x < 0.7 * W; x += 0.05 * W) EXPECT_EQ(px(x, y), pohja) << x << "," << y;
}

// Every instruction bubble and hint the windows show has its text in the
// demo's message file.
TEST_F(Sorvanta3n_demokulku, jokaisella_ohjeella_ja_vihjeellä_on_teksti) {
  ASSERT_NE(Käynnistä_ja_kirjaudu(), nullptr);
  const std::vector<std::pair<int, int>> välit{
      {2, 2},     {4, 10},    {21, 35},   {41, 59},   {71, 78},   {81, 85},   {101, 104}, {111, 116},
      {121, 121}, {123, 124}, {131, 131}, {141, 146}, {151, 154}, {161, 178}, {181, 184}, {191, 197},
      {201, 208}, {211, 215}, {221, 224}, {231, 236}, {241, 244}, {251, 257}, {259, 259}};
  for (const auto& [alku, loppu] : välit)
    for (int n = alku; n <= loppu; ++n) {
      SCOPED_TRACE(n);
      ASSERT_LT(static_cast<std::size_t>(n), VIESTIT::Viestit.size());
      EXPECT_FALSE(VIESTIT::Viestit[static_cast<std::size_t>(n)].Teksti.trimmed().isEmpty());
    }
}

// The praise table: twelve groups in a row, each of at least two phrases,
// every phrase in Swedish with its Finnish line; the end bubble of every
// score band shows one phrase of each of its three groups.
TEST_F(Sorvanta3n_demokulku, loppukupla_näyttää_kolme_lausetta_joka_tasolla) {
  ASSERT_NE(Käynnistä_ja_kirjaudu(), nullptr);
  const auto& lauseet = GLOBAL::Palautelauseet;
  const auto& ryhmät = GLOBAL::Palauteryhmät;
  ASSERT_GT(lauseet.size(), 24u);
  EXPECT_EQ(ryhmät[1].Ensimmäinen, 1);
  for (int g = 1; g <= 12; ++g) {
    SCOPED_TRACE(g);
    EXPECT_GT(ryhmät[g].Viimeinen, ryhmät[g].Ensimmäinen);
    if (g > 1) {
      EXPECT_EQ(ryhmät[g].Ensimmäinen, ryhmät[g - 1].Viimeinen + 1);
    }
  }
  EXPECT_EQ(ryhmät[12].Viimeinen, static_cast<int>(lauseet.size()) - 1);
  for (std::size_t i = 1; i < lauseet.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(lauseet[i].Teksti.trimmed().isEmpty());
    EXPECT_FALSE(lauseet[i].Teksti2.trimmed().isEmpty());
    EXPECT_NE(lauseet[i].Teksti, lauseet[i].Teksti2) << "a Swedish phrase and its Finnish line";
  }
  const auto& r = GLOBAL::Perusasetukset.Palauterajat;
  const std::vector<std::pair<float, int>> tasot{{10000.0f, 1},
                                                 {static_cast<float>((r[1] + r[2]) / 2.0 * 100.0), 2},
                                                 {static_cast<float>((r[0] + r[1]) / 2.0 * 100.0), 3},
                                                 {0.0f, 4}};
  for (const auto& pari : tasot) {
    const float pisteet = pari.first;
    const int taso = pari.second;
    SCOPED_TRACE(taso);
    ASSERT_EQ(Ohjeformi::Kehutaso(pisteet), taso);
    GLOBAL::Harjoitustila.Pisteet = pisteet;
    bool nähty = false;
    testsupport::ModalAnswerer sulkija([] { return platform::forms::Loaded<Ohjeformi>(); },
                                       [&](platform::Form& f) {
                                         auto& k = static_cast<Ohjeformi&>(f);
                                         QStringList ruotsiksi, suomeksi;
                                         for (int p = 0; p < 3; ++p) {
                                           const int osa = k.Osat[static_cast<std::size_t>(p)];
                                           EXPECT_GE(osa, ryhmät[3 * (taso - 1) + p + 1].Ensimmäinen);
                                           EXPECT_LE(osa, ryhmät[3 * (taso - 1) + p + 1].Viimeinen);
                                           ruotsiksi << lauseet[static_cast<std::size_t>(osa)].Teksti;
                                           suomeksi << lauseet[static_cast<std::size_t>(osa)].Teksti2;
                                         }
                                         EXPECT_EQ(k.Kupla_teksti.Caption(), ruotsiksi.join(u' '));
                                         EXPECT_EQ(k.Kupla_Teksti2.Caption(), suomeksi.join(u' '));
                                         // The blue and the green praise are readable on the bubble.
                                         EXPECT_GE(Heikoin_kontrasti(k, k.Kupla_teksti), 4.5);
                                         EXPECT_GE(Heikoin_kontrasti(k, k.Kupla_Teksti2), 4.5);
                                         nähty = true;
                                         int esc = 27;
                                         k.Form_KeyDown(esc, 0);
                                       });
    Puhekupla::Näytä(Ohjeformi::Kehuviesti, 1);
    EXPECT_TRUE(nähty);
  }
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// The instructions of the word choice say the word is typed, those of the
// picture choice that a picture is picked; the help file names the letters
// the Ctrl keys type.
TEST_F(Sorvanta3n_demokulku, valintojen_ohjeet_ja_ohjetiedosto_kertovat_oikean_toimen) {
  ASSERT_NE(Käynnistä_ja_kirjaudu(), nullptr);
  const auto teksti = [](int n) { return VIESTIT::Viestit[static_cast<std::size_t>(n)].Teksti; };
  EXPECT_TRUE(teksti(191).contains(u"Kirjoita"_s)) << teksti(191).toStdString();
  EXPECT_TRUE(teksti(191).contains(u"Enter"_s));
  EXPECT_FALSE(teksti(191).contains(u"napsauta sitä"_s));
  EXPECT_TRUE(teksti(193).contains(u"kuva"_s)) << teksti(193).toStdString();
  EXPECT_TRUE(teksti(193).contains(u"Kuuntele"_s));
  EXPECT_FALSE(teksti(193).contains(u"oikeaa sanaa"_s));
  QFile ohje(platform::resolvePath(GLOBAL::Polut.Ohjetiedosto));
  ASSERT_TRUE(ohje.open(QIODevice::ReadOnly)) << GLOBAL::Polut.Ohjetiedosto.toStdString();
  const QString html = QString::fromUtf8(ohje.readAll());
  EXPECT_TRUE(html.contains(u"Ctrl+S kirjoittaa ß"_s));
  EXPECT_TRUE(html.contains(u"Ctrl+C ç ja Ctrl+Shift+C Ç"_s));
  EXPECT_TRUE(html.contains(u"Ctrl+O œ ja Ctrl+Shift+O Œ"_s));
  EXPECT_FALSE(html.contains(u"Ctrl+O kirjoittavat"_s));
}

TEST_F(Sorvanta3n_demokulku, pikakäynnistys_lataa_odotusikkunan_takana_päävalikkoon) {
  Muuta_asetus(u"Pikalataus = 0"_s, u"Pikalataus = 1"_s);
  platform::forms::Load<Startti::Ikkuna>();
  ASSERT_TRUE(Odota([] { return platform::forms::Loaded<Päävalikko>() != nullptr; }));
  EXPECT_EQ(platform::forms::Loaded<FA>(), nullptr);
  auto* odotus = platform::forms::Loaded<Odotusformi>();
  ASSERT_NE(odotus, nullptr);
  EXPECT_FALSE(odotus->Visible());
  EXPECT_GE(odotus->Width(), odotus->Odota.Width());
  EXPECT_TRUE(MODULE1::Nykyinen_oppilas.Nimi.trimmed().isEmpty());
  EXPECT_NE(GLOBAL::Vieraslause_näkyy, 0);
  EXPECT_NE(GLOBAL::Kotilause_näkyy, 0);
  EXPECT_GT(MODULE1::Sanasto.size(), 300u);
}

// One row a tile: the exercise type and whether its window is in this
// version. A built window is closed with Esc once it shows; an unbuilt one
// says so. Any other box fails the test.
TEST_F(Sorvanta3n_demokulku, jokainen_ruutu_avautuu_kaikilla_sanoilla_ilman_ilmoituksia) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  ASSERT_EQ(MODULE1::Sanavalinta.size(), MODULE1::Sanasto.size()) << "all words selected";
  const QSize valikon_koko = valikko->widget()->size();
  valikko->widget()->resize(valikon_koko / 2);
  EXPECT_EQ(valikko->widget()->size(), valikon_koko) << "the main menu keeps the screen";
  QStringList avatut;
  testsupport::ModalAnswerer sulkija(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        avatut << f.Name();
        // A desktop that shrinks the window is refused: its bands and exit
        // button stay on the screen.
        const QSize koko = f.widget()->size();
        f.widget()->resize(koko / 2);
        EXPECT_EQ(f.widget()->size(), koko) << f.Name().toStdString();
        int esc = 27;
        f.Form_KeyDown(esc, 0);
      });
  for (std::int16_t tyyppi = 1; tyyppi <= 18; ++tyyppi) {
    SCOPED_TRACE(tyyppi);
    const int ennen = sulkija.answered();
    if (On_rakentamaton(tyyppi))
      testsupport::boxes().expect(platform::msgbox::Ok, Päävalikon_tehtävät::Puuttuvan_ikkunan_viesti);
    valikko->Kuva_Click(tyyppi - 1);
    EXPECT_TRUE(testsupport::boxes().allAnswered());
    EXPECT_EQ(sulkija.answered() - ennen, On_rakentamaton(tyyppi) ? 0 : 1) << "the window showed and closed";
    EXPECT_TRUE(valikko->Enabled());
  }
}

// Tab in the topic window stops only at its buttons, check boxes and option
// buttons, each of which shows the focus: never at the window itself or at
// the panels that hold them, where the focus would vanish from sight.
TEST_F(Sorvanta3n_demokulku, aihevalinnan_sarkain_pysähtyy_vain_näkyviin_kohtiin) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  QStringList pysähdykset, näkymättömät;
  testsupport::ModalAnswerer asetukset([] { return platform::forms::Loaded<Asetus2>(); },
                                       [&](platform::Form& f) {
                                         auto& a = static_cast<Asetus2&>(f);
                                         QWidget* alku = a.Btn_Aloita.widget();
                                         QWidget* w = alku;
                                         do {
                                           w = w->nextInFocusChain();
                                           if (!w->isVisibleTo(f.widget()) || !w->isEnabled() ||
                                               !(w->focusPolicy() & Qt::TabFocus))
                                             continue;
                                           if (auto* b = qobject_cast<QAbstractButton*>(w)) pysähdykset << b->text();
                                           else näkymättömät << QString::fromLatin1(w->metaObject()->className());
                                         } while (w != alku);
                                         a.Btn_Takaisin_Click();
                                       });
  valikko->OL_Asetukset_MouseUp(1, 0, 10, 10);
  ASSERT_EQ(asetukset.answered(), 1);
  EXPECT_TRUE(näkymättömät.isEmpty()) << näkymättömät.join(u", "_s).toStdString();
  EXPECT_TRUE(pysähdykset.contains(u"<= Edellinen"_s) || pysähdykset.contains(u"&Peruuta"_s));
  EXPECT_TRUE(pysähdykset.contains(u"Kaikki sanat valituista"_s));
}

// The demo's background set "Syksy" has its own main-menu picture: choosing
// it in the display themes changes the menu's background, with no message.
TEST_F(Sorvanta3n_demokulku, syksyn_teema_vaihtaa_valikon_taustan) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  const QImage ennen = valikko->Taustakuva.Picture();
  ASSERT_FALSE(ennen.isNull());
  bool valittu = false;
  testsupport::ModalAnswerer sulkija([] { return platform::forms::Loaded<Näyttöteemat>(); },
                                     [&](platform::Form& f) {
                                       auto& t = static_cast<Näyttöteemat&>(f);
                                       for (int i = 0; i < t.Käyttikset.ListCount(); ++i)
                                         if (t.Käyttikset.List(i) == u"Syksy [1]") {
                                           t.Käyttikset.setListIndex(i);
                                           valittu = true;
                                         }
                                       t.Btn_OK_Click();
                                     });
  valikko->Avaa_käyttikset.raiseClick();
  ASSERT_EQ(sulkija.answered(), 1);
  ASSERT_TRUE(valittu);
  EXPECT_EQ(GLOBAL::Ohjelmateema, 1);
  EXPECT_NE(valikko->Taustakuva.Picture(), ennen);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// The book view opens from the main menu with its open book, eyes, order
// button and listening toggles, and no message before it.
TEST_F(Sorvanta3n_demokulku, kirja_avautuu_koristeineen_ilman_ilmoituksia) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  bool nähty = false;
  testsupport::ModalAnswerer sulkija([] { return platform::forms::Loaded<Tarmelo>(); },
                                     [&](platform::Form& f) {
                                       auto& t = static_cast<Tarmelo&>(f);
                                       for (platform::Image* k : {&t.Pohja, &t.Vasen_silmä, &t.Oikea_silmä, &t.Pieni_vasen1,
                                                                  &t.Pieni_vasen2, &t.Pieni_vasen3})
                                         EXPECT_FALSE(k->Picture().isNull()) << k->Name().toStdString();
                                       const QImage auki = t.Oikea_silmä.Picture();
                                       t.Silmä_Click(2);
                                       EXPECT_NE(t.Oikea_silmä.Picture(), auki) << "the closed eye";
                                       nähty = true;
                                       int esc = 27;
                                       t.Form_KeyDown(esc, 0);
                                     });
  valikko->OL_Tarmelo_MouseUp(1, 0, 1, 1);
  EXPECT_TRUE(nähty);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// The levels (1, 2, 3) and topic (0 all) chosen in the main menu's
// settings; the selection is built from them.
void Valitse_sanat(Päävalikko& valikko, const std::vector<int>& tasot, int aihe) {
  testsupport::ModalAnswerer asetukset([] { return platform::forms::Loaded<Asetus2>(); },
                                       [&](platform::Form& f) {
                                         auto& a = static_cast<Asetus2&>(f);
                                         for (int t : tasot) a.Ch_taso(t - 1).setValue(1);
                                         for (int i = 0; i < 3; ++i)
                                           if (std::find(tasot.begin(), tasot.end(), i + 1) == tasot.end())
                                             a.Ch_taso(i).setValue(0);
                                         if (aihe) a.AP_Chk(aihe).setValue(1);
                                         for (int b = 1; b <= 8; ++b)
                                           if (b != aihe) a.AP_Chk(b).setValue(0);
                                         a.Btn_Aloita_Click();
                                       });
  valikko.OL_Asetukset_MouseUp(1, 0, 10, 10);
  ASSERT_EQ(asetukset.answered(), 1);
  ASSERT_FALSE(MODULE1::Sanavalinta.empty());
}

// Every tile opened on that selection and closed with Esc. Any box fails
// the test.
void Avaa_ruudut_valinnalla(Päävalikko& valikko, const std::vector<int>& tasot, int aihe) {
  SCOPED_TRACE(::testing::Message() << "aihe " << aihe << " tasot " << tasot.size() << ":" << tasot.front());
  Valitse_sanat(valikko, tasot, aihe);
  // The same draws every run: a puzzle the generator cannot build from a
  // selection fails the same way each time.
  platform::vb::Randomize(1);
  int avattu = 0;
  testsupport::ModalAnswerer sulkija(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        ++avattu;
        int esc = 27;
        f.Form_KeyDown(esc, 0);
      });
  for (std::int16_t tyyppi = 1; tyyppi <= 18; ++tyyppi) {
    const int ennen = avattu;
    valikko.Kuva_Click(tyyppi - 1);
    EXPECT_EQ(avattu - ennen, 1) << "tile " << tyyppi << " did not open";
    EXPECT_TRUE(testsupport::boxes().shown().empty()) << "tile " << tyyppi << ": "
                                                      << testsupport::boxes().lastPrompt().toStdString();
    testsupport::boxes().reset();
  }
}

// By the levels chosen: each alone and all three, every topic alone and all.
class Sorvanta3n_tasot : public Sorvanta3n_demokulku, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(Sorvanta3n_tasot, joka_ruutu_avautuu_joka_aiheella) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  for (int aihe = 0; aihe <= 8; ++aihe) Avaa_ruudut_valinnalla(*valikko, GetParam(), aihe);
}

INSTANTIATE_TEST_SUITE_P(Tasoittain, Sorvanta3n_tasot,
                         ::testing::Values(std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{3},
                                           std::vector<int>{1, 2, 3}));

// The worm crossword draws its key word and rows at random, and one key
// letter without a row fails the whole puzzle: on the demo's words it is
// built from every topic at every level all but very rarely (at most one
// draw in two thousand here).
TEST_F(Sorvanta3n_demokulku, matoristikko_muodostuu_joka_aiheen_ja_tason_sanoista) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  platform::vb::Randomize(2);
  QStringList epäonnistuneet;
  int kertoja = 0;
  for (int taso = 1; taso <= 3; ++taso)
    for (int aihe = 1; aihe <= 8; ++aihe) {
      Valitse_sanat(*valikko, {taso}, aihe);
      for (int kerta = 0; kerta < 200; ++kerta, ++kertoja) {
        Pulmaikkunat::Päivitä_sanasto();
        GEN_MR::Muodosta_matoristikko();
        if (GEN_MR::Matorivien_määrä < 3) epäonnistuneet << u"%1/%2 %3"_s.arg(aihe).arg(taso).arg(GEN_MR::Matosanat[0].Sana);
      }
    }
  EXPECT_LE(epäonnistuneet.size() * 2000, kertoja) << epäonnistuneet.join(u", "_s).toStdString();
}

// A faultless worm crossword from its tile: every row right at its first
// Enter, the key word filling itself. Its L + 1 items of 10000 / (L + 1)
// make the full score: the end bubble praises at the top level and the
// exercise counts 100.
TEST_F(Sorvanta3n_demokulku, virheetön_matoristikko_saa_täydet_ja_ylimmän_kehun) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  platform::vb::Randomize(3);
  int kehutaso = 0;
  testsupport::ModalAnswerer kupla([] { return platform::forms::Loaded<Ohjeformi>(); },
                                   [&](platform::Form& f) {
                                     auto& k = static_cast<Ohjeformi&>(f);
                                     const auto& ryhmät = GLOBAL::Palauteryhmät;
                                     kehutaso = 1;
                                     for (int p = 0; p < 3; ++p) {
                                       const int osa = k.Osat[static_cast<std::size_t>(p)];
                                       const auto& g = ryhmät[static_cast<std::size_t>(p + 1)];
                                       if (osa < g.Ensimmäinen || osa > g.Viimeinen) kehutaso = 0;
                                     }
                                     k.Kupla_Poistu_Click();
                                   });
  float pisteet = -1;
  int L = 0;
  testsupport::ModalAnswerer tekijä(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<FMR*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        auto& w = static_cast<FMR&>(f);
        if (!w.Ruudukko_piirretty) w.Pohja_Paint();
        L = MATO::Matorivien_määrä - 1;
        for (int y = 1; y <= L; ++y) {
          int alku = 0;
          while (MATO::Matoruudukko[std::size_t(alku)][std::size_t(y)].Ratkaisu.isEmpty()) ++alku;
          Pulmatila::Kohdistin_rivi = std::int16_t(y);
          Pulmatila::Kohdistin_sarake = std::int16_t(alku);
          MATO::Pystytila = 0;
          vastaukset::Kirjoita(f, MATO::Matoristikon_sanat[std::size_t(y)].Sana.toLower());
          vastaukset::Näppäin(f, Qt::Key_Return, u"\r"_s);
        }
        pisteet = GLOBAL::Harjoitustila.Pisteet;
        for (int tikki = 0; tikki < 30 && f.Visible(); ++tikki) w.Lopetuskello.fire();
      });
  valikko->Kuva_Click(8);
  ASSERT_EQ(tekijä.answered(), 1);
  ASSERT_GE(L, 2);
  EXPECT_FLOAT_EQ(pisteet, (L + 1) * platform::vb::CInt(10000.0f / (L + 1)));
  EXPECT_EQ(kupla.answered(), 1);
  EXPECT_EQ(kehutaso, 1);
  const auto& tulos = MODULE1::Istunnon_tulokset.Tyypit[8];
  EXPECT_EQ(tulos.Määrä, 1);
  EXPECT_EQ(tulos.Keskiarvo, 100);
  EXPECT_TRUE(testsupport::boxes().allAnswered());
}

// What a pupil does in each exercise window: one wrong answer, then a right
// one, through the window's own events. Every answer is recorded; the two
// together score above nothing, so closing records the exercise.

// The demo run: every exercise type from its tile, a wrong and a right
// answer, closed with Esc; the session's results hold one exercise of each
// type and the report shows them.
TEST_F(Sorvanta3n_demokulku, jokainen_tyyppi_väärin_ja_oikein_ja_raportti_näyttää_tuloksen) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  std::int16_t tyyppi = 0;
  QStringList suljetut;
  testsupport::ModalAnswerer tekijä(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        vastaukset::Tyypin_vastaukset[std::size_t(tyyppi)](f);
        vastaukset::Näppäin(f, Qt::Key_Escape);
        if (f.Visible()) ADD_FAILURE() << "Esc left " << f.Name().toStdString() << " open";
        suljetut << f.Name();
      });
  for (tyyppi = 1; tyyppi <= 18; ++tyyppi) {
    SCOPED_TRACE(tyyppi);
    const int ennen = tekijä.answered();
    valikko->Kuva_Click(tyyppi - 1);
    EXPECT_TRUE(testsupport::boxes().allAnswered());
    EXPECT_EQ(tekijä.answered() - ennen, 1) << "the window showed and closed";
    const auto& tulos = MODULE1::Istunnon_tulokset.Tyypit[std::size_t(tyyppi - 1)];
    EXPECT_EQ(tulos.Määrä, 1) << "recorded once";
    EXPECT_GT(tulos.Keskiarvo, 0);
    EXPECT_LT(tulos.Keskiarvo, 100) << "a wrong answer cost something";
  }
  int yrityksiä = 0, virhesanoja = 0;
  for (const auto& aihe : MODULE1::Istunnon_tulokset.Aiheet) {
    yrityksiä += aihe.Yrityksiä;
    for (const auto& v : aihe.Virhesanat) virhesanoja += !v.Sana.isEmpty();
  }
  // Every right answer counts for its word's topic; a miss in the word
  // search has no word.
  EXPECT_GE(yrityksiä, 18);
  EXPECT_GT(virhesanoja, 0);
  // The report's preview draws each type's result as "average/1".
  RAPORTTIbas::Kirjaa_tekstit = true;
  RAPORTTIbas::Piirretyt_tekstit.clear();
  QStringList tulokset;
  // Printed without a printer: a cancel says nothing, then a PDF file of
  // the report's pages that a box names.
  int tulostetut_sivut = -1, raportin_sivut = 0;
  const auto tulosta = [&](Raportin_tulostus& r) {
    auto& laatikot = testsupport::boxes();
    const std::size_t ennen = laatikot.shown().size();
    platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return false; });
    r.Btn_Tulosta.raiseClick();
    EXPECT_EQ(laatikot.shown().size(), ennen);
    platform::CommonDialog::setPrinterDialog([](platform::CommonDialog&) { return true; });
    laatikot.expect(platform::msgbox::Ok, u"Tuloste tallennettiin tiedostoon"_s);
    r.Btn_Tulosta.raiseClick();
    platform::CommonDialog::setPrinterDialog(nullptr);
    tulostetut_sivut = testsupport::pdfPages(testsupport::printedFile(laatikot.lastPrompt()));
    raportin_sivut = r.Sivuja;
  };
  testsupport::ModalAnswerer raportti([] { return platform::forms::Loaded<Raportin_tulostus>(); },
                                      [&](platform::Form& f) {
                                        auto& r = static_cast<Raportin_tulostus&>(f);
                                        r.Selain_Click(3);
                                        for (const QString& t : RAPORTTIbas::Piirretyt_tekstit)
                                          if (t.endsWith(u"/1"_s)) tulokset << t;
                                        tulosta(r);
                                        r.Btn_Peruuta_Click();
                                      });
  valikko->OL_raportti_MouseUp(1, 0, 10, 10);
  RAPORTTIbas::Kirjaa_tekstit = false;
  ASSERT_EQ(raportti.answered(), 1);
  EXPECT_EQ(tulostetut_sivut, raportin_sivut);
  QStringList odotetut;
  for (const auto& t : MODULE1::Istunnon_tulokset.Tyypit)
    if (t.Määrä) odotetut << u"%1/%2"_s.arg(t.Keskiarvo).arg(t.Määrä);
  EXPECT_EQ(odotetut.size(), 18);
  for (const QString& o : odotetut) EXPECT_TRUE(tulokset.contains(o)) << o.toStdString();
}

}  // namespace
