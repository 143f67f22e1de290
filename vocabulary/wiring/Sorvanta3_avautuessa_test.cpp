// Sorvanta3 from its own wiring: a pupil who starts typing as an exercise
// window opens, while the window still holds its input for a new window's
// moment, finds her letters in the window's first box once the moment has
// passed, whole and in order: the gap sentence's first gap, the word box of
// the word choice, the cursor word of a crossword, the first row of a
// dictation.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "platform/forms/typeahead.h"
#include "platform/testsupport/desktopinput.h"
#include "platform/testsupport/keyburst.h"

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

// What the pupil types as the window opens, what the window's first box
// holds afterwards and what it should hold; made as the window opens,
// before the keys (a crossword types the first letters of its cursor word
// and reads its cells from the cursor's cell).
struct Kirjoitus {
  QString näppäimet;
  std::function<QString()> laatikko;
  QString odotettu;
};

struct Avautuva_ikkuna {
  const char* nimi;
  std::int16_t tyyppi;
  std::function<Kirjoitus(platform::Form&)> kirjoitus;
  friend void PrintTo(const Avautuva_ikkuna& a, std::ostream* os) { *os << a.nimi; }
};

// The first three cells of a crossword's cursor word, from the cursor's
// cell on in the typing direction: their answer typed, the cells read
// (`ruutu`: the cell's answer and what it shows, nullptr off the word).
template <class Ruutu>
Kirjoitus Ristikon_sana(Ruutu ruutu, int dx, int dy) {
  const int x0 = Pulmatila::Kohdistin_sarake, y0 = Pulmatila::Kohdistin_rivi;
  QString sana;
  for (int i = 0, x = x0, y = y0; i < 3 && ruutu(x, y); ++i, x += dx, y += dy) sana += ruutu(x, y)->first;
  return {sana.toLower(),
          [=] {
            QString s;
            for (int i = 0, x = x0, y = y0; i < sana.size() && ruutu(x, y); ++i, x += dx, y += dy)
              s += ruutu(x, y)->second;
            return s;
          },
          sana};
}

Kirjoitus Isoristikon_sana(platform::Form&) {
  const bool vaaka = ISO::Kirjoitussuunta == 1;
  return Ristikon_sana(
      [](int x, int y) -> std::optional<std::pair<QString, QString>> {
        if (x < 0 || y < 0 || x >= ISO::Sarakkeita || y >= ISO::Rivejä) return std::nullopt;
        const RuutuTietue& r = ISO::Ristikkoruudukko[std::size_t(x)][std::size_t(y)];
        if (r.Ratkaisu.isEmpty()) return std::nullopt;
        return std::pair{r.Ratkaisu, r.Näkyvä};
      },
      vaaka ? 1 : 0, vaaka ? 0 : 1);
}

Kirjoitus Kuvaristikon_sana(platform::Form&) {
  const bool pysty = MATO::Pystytila == 1;
  return Ristikon_sana(
      [](int x, int y) -> std::optional<std::pair<QString, QString>> {
        if (x < 0 || y < 0 || x >= MATO::Ruutuja || y >= MATO::Ruutuja) return std::nullopt;
        const MATO::MatoruutuTietue& r = MATO::Matoruudukko[std::size_t(x)][std::size_t(y)];
        if (r.Ratkaisu.isEmpty()) return std::nullopt;
        return std::pair{r.Ratkaisu, r.Kirjain};
      },
      pysty ? 0 : 1, pysty ? 1 : 0);
}

Kirjoitus Sanelun_ensimmäinen_rivi(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  return {u"abcdef"_s, [&w] { return w.Teksti(0).Text(); }, u"abcdef"_s};
}

const Avautuva_ikkuna Avautuvat[] = {
    {"aukkolause", 11,
     [](platform::Form& f) -> Kirjoitus {
       auto& w = static_cast<FAU&>(f);
       return {u"abcdef"_s, [&w] { return w.Kursori.Text(); }, u"abcdef"_s};
     }},
    {"sanavalinta", 12,
     [](platform::Form& f) -> Kirjoitus {
       auto& w = static_cast<Monivalinta&>(f);
       return {u"abcdef"_s, [&w] { return w.OSana.Caption(); }, u"abcdef"_s};
     }},
    {"isoristikko", 7, Isoristikon_sana},
    {"kotiristikko", 8, Isoristikon_sana},
    {"kuvaristikko", 9, Kuvaristikon_sana},
    {"sanasanelu", 15, Sanelun_ensimmäinen_rivi},
    {"lausesanelu", 16, Sanelun_ensimmäinen_rivi},
};

class Avautuessa_kirjoitettu : public Sorvanta3n_demokulku, public testing::WithParamInterface<Avautuva_ikkuna> {
protected:
  void TearDown() override {
    platform::setNewWindowInputHold(0);
    Sorvanta3n_demokulku::TearDown();
  }
};

TEST_P(Avautuessa_kirjoitettu, tulee_ikkunan_ensimmäiseen_laatikkoon) {
  const Avautuva_ikkuna& a = GetParam();
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  bool ajettu = false, piti = false;
  QString laatikossa;
  Kirjoitus kirjoitus;
  // The window holds its input until the test says the moment is over.
  platform::setNewWindowInputHold(60000);
  testsupport::whenModalOpen(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        // The desktop gives the window the keyboard as it comes up.
        työpöytä::activate(f.widget());
        kirjoitus = a.kirjoitus(f);
        testsupport::queueKeys(kirjoitus.näppäimet);
        testsupport::deliverQueuedKeys();
        piti = f.holdsInput();
        platform::setNewWindowInputHold(0);
        Odota([] { return !platform::typeahead::pending(); });
        testsupport::deliverQueuedKeys();
        laatikossa = kirjoitus.laatikko();
        ajettu = true;
        static_cast<Kehysikkuna&>(f).OL_Poistu_MouseUp(1, 0, 1, 1);
      });
  valikko->Kuva_Click(a.tyyppi - 1);
  ASSERT_TRUE(ajettu);
  EXPECT_TRUE(piti) << "the letters came while the window held its input";
  EXPECT_FALSE(kirjoitus.näppäimet.isEmpty());
  EXPECT_EQ(laatikossa, kirjoitus.odotettu);
}
INSTANTIATE_TEST_SUITE_P(Sorvanta3, Avautuessa_kirjoitettu, testing::ValuesIn(Avautuvat),
                         [](const testing::TestParamInfo<Avautuva_ikkuna>& i) { return std::string(i.param.nimi); });

}  // namespace
