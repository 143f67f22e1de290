// Sorvanta3 on its demo data, from the program's own wiring and its start
// window: the splash and the hand-over, the fast start through the wait
// window, every tile of the main menu opened at every level and topic
// choice with no message box, and the demo run: every exercise type
// answered wrong and right, closed, and its result in the report.
#include "vocabulary/bigpicture/FIK.h"
#include "vocabulary/choice/Monivalinta.h"
#include "vocabulary/choice/Valintakysymykset.h"
#include "vocabulary/cover/Sananpeitto.h"
#include "vocabulary/crossword/GEN_MR.h"
#include "vocabulary/crossword/ISO.h"
#include "vocabulary/crossword/MATO.h"
#include "vocabulary/crossword/PIILO.h"
#include "vocabulary/crossword/Pulmatila.h"
#include "vocabulary/crossword/windows/FIR.h"
#include "vocabulary/crossword/windows/FMR.h"
#include "vocabulary/crossword/windows/FPS.h"
#include "vocabulary/crossword/windows/Pulmaikkuna.h"
#include "vocabulary/dictation/Sanelu.h"
#include "vocabulary/frame/RAPORTTIbas.h"
#include "vocabulary/frame/Raportin_tulostus.h"
#include "vocabulary/gapfill/AUKKO.h"
#include "vocabulary/gapfill/FAU.h"
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/gapfill/KUVATAVU.h"
#include "vocabulary/hunt/Osuma.h"
#include "vocabulary/matching/Yhdistely.h"
#include "vocabulary/frame/Asetus2.h"
#include "vocabulary/frame/Kehysikkuna.h"
#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Odotusformi.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/Tehtäväikkunat.h"
#include "vocabulary/login/FA.h"
#include "vocabulary/login/Startti_ikkuna.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Startti.h"
#include "vocabulary/startup/VIESTIT.h"
#include "vocabulary/wiring/Sorvanta3_kytkentä.h"
#include "vocabulary/wiring/Sorvanta3n_tyypit.h"

#include "platform/forms/commondialog.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/sound/sounddevices.h"
#include "platform/testsupport/demoinstall.h"
#include "platform/testsupport/modalwindows.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/testprinters.h"
#include "platform/text/cp1252.h"
#include "platform/text/random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

class Sorvanta3n_demokulku : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    Startti::Nollaa();
    MODULE1::Nollaa_kehystila();
    Sorvanta3_kytkentä::Kytke();
    // A machine with a sound output (the tests' is silent) and no MIDI
    // output or microphone: every exercise is offered, no start tune.
    platform::sound::overrideSoundDeviceCounts(platform::sound::DeviceCounts{1, 0, 0});
  }
  void TearDown() override {
    platform::forms::unloadAll();
    platform::sound::overrideSoundDeviceCounts(std::nullopt);
    Päävalikon_tehtävät::Nollaa();
    MODULE1::Nollaa_kehystila();
    Startti::Nollaa();
  }
  // Events until `valmis` holds, at most ten seconds.
  template <class F>
  static bool Odota(F valmis) {
    QElapsedTimer kello;
    kello.start();
    while (!valmis() && kello.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return valmis();
  }
  void Muuta_asetus(const QString& rivi, const QString& uusi) {
    QString teksti = platform::fromCp1252(asennus.read(u"Orviqor.ini"_s));
    ASSERT_TRUE(teksti.contains(rivi)) << rivi.toStdString();
    asennus.write(u"Orviqor.ini"_s, platform::toCp1252(teksti.replace(rivi, uusi)));
  }
  // The start window, the login with an empty name (no pupil register) and
  // the topic window's "Aloita =>" with what it offers: every word.
  Päävalikko* Käynnistä_ja_kirjaudu() {
    platform::forms::Load<Startti::Ikkuna>();
    if (!Odota([] { return platform::forms::Loaded<FA>() != nullptr; })) return nullptr;
    testsupport::ModalAnswerer aiheet([] { return platform::forms::Loaded<Asetus2>(); },
                                      [](platform::Form& f) { static_cast<Asetus2&>(f).Btn_Aloita_Click(); });
    platform::forms::Loaded<FA>()->Oppilas_OK_Click();
    return platform::forms::Loaded<Päävalikko>();
  }

  testsupport::DemoInstall asennus{QStringLiteral(ORVI_SORVANTA3_DIST), QStringLiteral("sorvanta3"),
                                   {QStringLiteral("Oppilaat/ruotsi")}};
};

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
  QStringList avatut;
  testsupport::ModalAnswerer sulkija(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        avatut << f.Name();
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

// What a pupil does in each exercise window: one wrong answer, then a right
// one, through the window's own events. Every answer is recorded; the two
// together score above nothing, so closing records the exercise.
namespace vastaukset {

void Näppäin(platform::Form& f, int qt, const QString& teksti = {}) { platform::formtesting::typeKey(f.widget(), qt, teksti); }
void Kirjoita(platform::Form& f, const QString& teksti) {
  for (const QChar c : teksti) Näppäin(f, Qt::Key_unknown, QString(c));
}
// The word with its last letter changed.
QString Väärin(const QString& sana) {
  QString v = sana;
  v[v.size() - 1] = v.back().toUpper() == u'Q' ? u'X' : u'Q';
  return v;
}

void Kuvasanat(platform::Form& f) {
  auto& w = static_cast<FKT&>(f);
  const int j = KUVATAVU::Sanajärjestys[std::size_t(KUVATAVU::Valittu_sana)];
  for (int i = 0; i < 9; ++i)
    if (i != j && w.LB_sana(i).Visible() && w.Sana_alueella(i)) {
      w.Im_kuva_DragDrop(i);
      break;
    }
  w.Osoitin_kuvalle(j);
  int enter = 13;
  w.Form_KeyPress(enter);
}

void Sanelu_kirjoittaen(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  for (const QString& t : {u"x"_s, w.Sanelusanat[0].Malliteksti}) {
    w.Teksti(0).setText(QString());
    for (QChar c : t) platform::formtesting::typeKey(w.Teksti(0).widget(), 0, QString(c));
    platform::formtesting::typeKey(w.Teksti(0).widget(), Qt::Key_Return, u"\r"_s);
  }
}

void Kuvasanelu(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  w.OL_Lausu_MouseUp(1, 0, 1, 1);
  w.Lausunta_tauko.fire();
  const int kuultu = w.Lausuttava_rivi;
  ASSERT_GE(kuultu, 0);
  w.Kaiutin_Click((kuultu + 1) % (w.Viimeinen_kohta + 1));
  w.Kaiutin_Click(kuultu);
}

void Osumat(platform::Form& f) {
  auto& w = static_cast<Osuma&>(f);
  if (w.Kuuntelu_pohja.Visible()) {
    w.OL_Lausu_MouseUp(1, 0, 1, 1);
    w.Lausunta_tauko.fire();
  }
  const QString haettu = w.L1(w.Valittu_sana).Tag();
  int oikea = -1, väärä = -1;
  for (int i = 0; i < w.Kuvamäärä; ++i) {
    if (w.P2(i).Tag() == haettu) oikea = i;
    else if (w.P2(i).Enabled() && väärä < 0) väärä = i;
  }
  ASSERT_GE(oikea, 0);
  ASSERT_GE(väärä, 0);
  platform::formtesting::click(w.P2(väärä).widget());
  platform::formtesting::click(w.P2(oikea).widget());
}

void Sanapiilo(platform::Form& f) {
  auto& w = static_cast<FPS&>(f);
  std::pair<int, int> alku{-1, -1}, loppu{-1, -1}, ohi{-1, -1};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
      if (c.Sanat == Täyteruutu) continue;
      if (c.Alkavat & 1) alku = {x, y};
      if (c.Päättyvät & 1) loppu = {x, y};
    }
  for (int y = 0; y < 8 && ohi.first < 0; ++y)
    for (int x = 0; x < 16 && ohi.first < 0; ++x) {
      const PiiloruutuTietue& c = PIILO::Piiloruudukko.Ruutu(x, y);
      if (std::pair{x, y} != alku && std::pair{x, y} != loppu && c.Alkavat == 0 && c.Sanat != 0) ohi = {x, y};
    }
  ASSERT_GE(alku.first, 0);
  ASSERT_GE(ohi.first, 0);
  const auto paina = [&](std::pair<int, int> r) {
    const double R = Pulmatila::Ruudun_koko;
    w.box_MouseDown(1, 0, float((r.first + 0.5) * R), float((r.second + 0.5) * R));
  };
  paina(alku);
  paina(ohi);
  paina(alku);
  paina(loppu);
}

void Ristikko(platform::Form& f) {
  const std::int16_t s = ISO::Kohdistimen_sana();
  ASSERT_NE(s, Ei_sanaa);
  const auto ruudut = ISO::Sanan_ruudut(s);
  const QString sana = ISO::Ristikkosanat[std::size_t(s)].Sana;
  Pulmatila::Kohdistin_sarake = std::int16_t(ruudut[0].first);
  Pulmatila::Kohdistin_rivi = std::int16_t(ruudut[0].second);
  Kirjoita(f, Väärin(sana).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
  // The check leaves the cursor on the wrong letter.
  Kirjoita(f, sana.right(1).toLower());
  Näppäin(f, Qt::Key_Return, u"\r"_s);
}

void Matoristikko(platform::Form& f) {
  auto& w = static_cast<FMR&>(f);
  if (!w.Ruudukko_piirretty) w.Pohja_Paint();
  // A row whose last letter is not given.
  for (int y = 1; y < MATO::Matorivien_määrä; ++y) {
    int alku = -1, loppu = -1;
    for (int x = 0; x < MATO::Ruutuja; ++x)
      if (!MATO::Matoruudukko[x][y].Ratkaisu.isEmpty()) {
        if (alku < 0) alku = x;
        loppu = x;
      }
    if (alku < 0 || MATO::Matoruudukko[loppu][y].Väri == MATO::Madon_oikea_väri) continue;
    const QString sana = MATO::Matoristikon_sanat[y].Sana;
    for (const QString& t : {Väärin(sana), sana}) {
      Pulmatila::Kohdistin_rivi = std::int16_t(y);
      Pulmatila::Kohdistin_sarake = std::int16_t(alku);
      MATO::Pystytila = 0;
      Kirjoita(f, t.toLower());
      Näppäin(f, Qt::Key_Return, u"\r"_s);
    }
    return;
  }
  ADD_FAILURE() << "no row to answer";
}

void Sananpeitto_kirjoittaen(platform::Form& f) {
  auto& w = static_cast<Sananpeitto&>(f);
  platform::formtesting::click(w.Tehtävän_valitsin(0).widget());
  const auto vastaa = [&](const QString& t) {
    w.Anna_vastaus.setText(QString());
    for (QChar c : t) platform::formtesting::typeKey(w.Anna_vastaus.widget(), 0, QString(c));
    platform::formtesting::typeKey(w.Anna_vastaus.widget(), Qt::Key_Return, u"\r"_s);
  };
  vastaa(u"x"_s);
  platform::formtesting::typeKey(w.widget(), Qt::Key_Shift);
  vastaa(MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(0))].Vierassana.trimmed());
  // The first Esc leaves the writing, the second the window.
  Näppäin(f, Qt::Key_Escape);
}

void Aukkolauseet(platform::Form& f) {
  auto& w = static_cast<FAU&>(f);
  const QString oikea = AUKKO::Lauseaukot[std::size_t(AUKKO::Aktiivinen_aukko)].Vastaukset.section(u';', 0, 0);
  int k = u'x';
  w.Form_KeyPress(k);
  w.Kursori.setText(Väärin(oikea) + u"xx"_s);
  for (int n = 0; n < 2; ++n) {
    int enter = 13;
    w.Form_KeyDown(enter, 0);
  }
  w.Kursori.setText(oikea);
  int enter = 13;
  w.Form_KeyDown(enter, 0);
}

// Word building: the word's letters as keys, without its last letter (a
// wrong word), then, once the wait restored the right letters, the last one.
void Sanan_rakennus(Monivalinta& w) {
  const QString sana = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)].Tekstit[1];
  ASSERT_FALSE(sana.isEmpty());
  const auto näppäin = [&](QChar c) {
    int k = c.toUpper().unicode();
    if (c == u'å') k = 221;
    if (c == u'ä') k = 222;
    if (c == u'ö') k = 192;
    w.Form_KeyDown(k, 0);
  };
  for (QChar c : sana.chopped(1)) näppäin(c);
  int enter = 13;
  w.Form_KeyPress(enter);
  for (int i = 0; i < 30 && w.OSana_kello.Enabled(); ++i) w.OSana_kello_Timer();
  näppäin(sana.back());
  enter = 13;
  w.Form_KeyPress(enter);
}

void Monivalinnat(platform::Form& f) {
  auto& w = static_cast<Monivalinta&>(f);
  if (w.Tila == 1) return Sanan_rakennus(w);
  const auto& q = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)];
  const QString oikea = w.Tila == 3 ? q.Tekstit[0] : q.Tekstit[1];
  int paikka = -1;
  for (int k = 0; k <= w.Vaihtoehtoraja; ++k)
    if (w.Sana(k).Caption() == oikea) paikka = k;
  ASSERT_GE(paikka, 0);
  for (int valinta : {paikka == 0 ? 1 : 0, paikka}) {
    w.Valittu = valinta;
    int enter = 13;
    w.Form_KeyPress(enter);
  }
}

void Yhdistelyt(platform::Form& f) {
  auto& w = static_cast<Yhdistely&>(f);
  int rivi = -1;
  for (int k = 0; k < 6; ++k)
    if (w.Lausejärjestys[std::size_t(k)] == 0) rivi = k;
  ASSERT_GE(rivi, 0);
  ASSERT_GE(w.Parien_määrä, 2);
  w.Sana_MouseDown(1);
  w.Lause_DragDrop(rivi);
  w.Sana_MouseDown(0);
  w.Lause_DragDrop(rivi);
}

void Isokuva(platform::Form& f) {
  auto& w = static_cast<FIK&>(f);
  for (int kuva : {1, 0}) {
    w.Kuvateksti_MouseDown(0);
    w.Kuvateksti(0).Drag(0);
    w.Im_kuva(kuva).DragDrop(w.Kuvateksti(0), 1, 1);
  }
}

using Teko = void (*)(platform::Form&);
// By exercise type 1..18.
const std::array<Teko, 19> Tyypin_vastaukset{
    nullptr,         Kuvasanat,      Kuvasanelu,   Osumat,       Osumat,     Sanapiilo, Sanapiilo,
    Ristikko,        Ristikko,       Matoristikko, Sananpeitto_kirjoittaen, Aukkolauseet, Monivalinnat,
    Monivalinnat,    Monivalinnat,   Sanelu_kirjoittaen, Sanelu_kirjoittaen, Yhdistelyt, Isokuva};

}  // namespace vastaukset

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
