// A key held down in Sorvanta3's exercise windows, from the program's own
// wiring, as the desktop gives it with its key repeats: Return held on a
// wrong answer checks it once, books one answer (the report's count of the
// topic's answers) and takes one deduction, however long it repeats; a
// letter and Backspace held in the gap sentence's box repeat as typing.
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/testsupport/desktopinput.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

// About two thirds of a second of a held key.
constexpr int Toistoja = 20;

// The answers booked this session, over every topic.
int Kirjatut_vastaukset() {
  int n = 0;
  for (const AiheTulosTietue& a : MODULE1::Istunnon_tulokset.Aiheet) n += a.Yrityksiä;
  return n;
}

platform::Form* Harjoitusikkuna() {
  auto* f = dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm()));
  return f && f->isModalRunning() ? f : nullptr;
}

struct Pidetty_enter {
  const char* nimi;
  std::int16_t tyyppi;
  // A wrong answer made ready for Return, the keyboard where Return goes.
  std::function<void(platform::Form&)> väärä_vastaus;
  // The deduction of one wrong answer as the exercise's own numbers give it.
  std::optional<int> vähennys = std::nullopt;
  friend void PrintTo(const Pidetty_enter& p, std::ostream* os) { *os << p.nimi; }
};

class Sorvanta3n_pidetty_enter : public Sorvanta3n_demokulku, public testing::WithParamInterface<Pidetty_enter> {};

TEST_P(Sorvanta3n_pidetty_enter, kirjaa_yhden_vastauksen) {
  const Pidetty_enter& p = GetParam();
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  bool ajettu = false;
  int kirjatut = -1, pisteet = 0, odotettu = 0;
  testsupport::whenModalOpen(Harjoitusikkuna, [&](platform::Form& f) {
    työpöytä::activate(f.widget());
    p.väärä_vastaus(f);
    const auto& tila = GLOBAL::Harjoitustila;
    odotettu = int(std::nearbyint(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)));
    const int ennen = Kirjatut_vastaukset();
    const float pisteet_ennen = tila.Pisteet;
    työpöytä::hold(u'\r', Toistoja);
    kirjatut = Kirjatut_vastaukset() - ennen;
    pisteet = int(std::nearbyint(tila.Pisteet - pisteet_ennen));
    ajettu = true;
    static_cast<Kehysikkuna&>(f).OL_Poistu_MouseUp(1, 0, 1, 1);
  });
  valikko->Kuva_Click(p.tyyppi - 1);
  ASSERT_TRUE(ajettu);
  EXPECT_EQ(kirjatut, 1) << "one answer booked";
  EXPECT_EQ(pisteet, odotettu) << "one wrong answer's deduction";
  if (p.vähennys) EXPECT_EQ(odotettu, *p.vähennys);
}

// The wrong answer's letters typed where the window takes them.
void Kirjoita(const QString& teksti) { työpöytä::type(teksti); }

// A choice of options (sentences, pictures): the selection moved onto a
// wrong one with the arrow key.
void Väärä_vaihtoehto(platform::Form& f) {
  auto& w = static_cast<Monivalinta&>(f);
  const auto& q = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)];
  const QString oikea = w.Tila == 3 ? q.Tekstit[0] : q.Tekstit[1];
  for (int i = 0; i <= w.Vaihtoehtoraja && w.Sana(w.Valittu).Caption() == oikea; ++i) työpöytä::key(Qt::Key_Right);
  ASSERT_NE(w.Sana(w.Valittu).Caption(), oikea);
}

void Sanelussa(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  työpöytä::click(w.Teksti(w.Nykyinen_rivi).widget(), {4, 4});
  Kirjoita(u"xq"_s);
}

const Pidetty_enter Ikkunat[] = {
    // Every gap of the demo's 21 is worth 476, a wrong answer costs 157.
    {"aukkolauseet", 11, [](platform::Form&) { Kirjoita(u"zz"_s); }, -157},
    // The word built wrong in its last letter: the letters before it stay.
    {"sanavalinta", 12,
     [](platform::Form& f) {
       auto& w = static_cast<Monivalinta&>(f);
       Kirjoita(vastaukset::Väärin(Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)].Tekstit[1]));
     },
     -550},
    {"lausevalinta", 13, Väärä_vaihtoehto, -550},
    {"kuvavalinta", 14, Väärä_vaihtoehto, -550},
    {"sananpeitto_kirjoittaen", 10,
     [](platform::Form& f) {
       auto& w = static_cast<Sananpeitto&>(f);
       työpöytä::click(w.Tehtävän_valitsin(0).widget(), {3, 3});
       ASSERT_TRUE(w.Anna_vastaus.Visible());
       Kirjoita(u"qq"_s);
     }},
    {"sanasanelu", 15, Sanelussa},
    {"lausesanelu", 16, Sanelussa},
    {"kuvasanat", 1,
     [](platform::Form& f) {
       auto& w = static_cast<FKT&>(f);
       const int oikea = KUVATAVU::Sanajärjestys[std::size_t(KUVATAVU::Valittu_sana)];
       for (int i = 0; i < 9; ++i)
         if (i != oikea && !KUVATAVU::Kuvasanat[std::size_t(i)].Teksti.isEmpty() &&
             KUVATAVU::Kuvasanat[std::size_t(i)].Teksti != KUVATAVU::Kuvasanat[std::size_t(oikea)].Teksti) {
           w.Osoitin_kuvalle(i);
           return;
         }
       FAIL() << "no other picture";
     }},
    {"ristikko", 7,
     [](platform::Form&) {
       const std::int16_t s = ISO::Kohdistimen_sana();
       ASSERT_NE(s, Ei_sanaa);
       const auto ruudut = ISO::Sanan_ruudut(s);
       Pulmatila::Kohdistin_sarake = std::int16_t(ruudut[0].first);
       Pulmatila::Kohdistin_rivi = std::int16_t(ruudut[0].second);
       Kirjoita(vastaukset::Väärin(ISO::Ristikkosanat[std::size_t(s)].Sana).toLower());
     }},
};
INSTANTIATE_TEST_SUITE_P(Sorvanta3, Sorvanta3n_pidetty_enter, testing::ValuesIn(Ikkunat),
                         [](const testing::TestParamInfo<Pidetty_enter>& i) { return std::string(i.param.nimi); });

// Typing repeats as ever: a letter held in the gap sentence's box types it
// once a repeat, Backspace held takes a letter a repeat.
using Sorvanta3n_pidetty_kirjoitus = Sorvanta3n_demokulku;

TEST_F(Sorvanta3n_pidetty_kirjoitus, kirjain_ja_askelpalautin_toistuvat_aukossa) {
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  QString kirjaimen_jälkeen, askelpalauttimen_jälkeen;
  bool ajettu = false;
  testsupport::whenModalOpen(Harjoitusikkuna, [&](platform::Form& f) {
    auto& w = static_cast<FAU&>(f);
    työpöytä::activate(f.widget());
    Kirjoita(u"z"_s);
    työpöytä::hold(u'x', 5);
    kirjaimen_jälkeen = w.Kursori.Text();
    työpöytä::hold(u'\b', 3);
    askelpalauttimen_jälkeen = w.Kursori.Text();
    ajettu = true;
    w.OL_Poistu_MouseUp(1, 0, 1, 1);
  });
  valikko->Kuva_Click(11 - 1);
  ASSERT_TRUE(ajettu);
  EXPECT_EQ(kirjaimen_jälkeen, u"zxxxxxx"_s);
  EXPECT_EQ(askelpalauttimen_jälkeen, u"zxx"_s);
}

}  // namespace
