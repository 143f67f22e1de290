// Sorvanta3 from its own wiring, with the pupil's clicks and keys as the
// desktop delivers them: after the help card, the speech bubble and the
// dictionary that the toolbar or a function key opens over a typing
// exercise, and after a click on the toolbar or the sentence bar, the next
// letter lands where the pupil types: the gap sentence's box, the
// dictation's current answer box, the word cover's answer box, the
// crossword's cursor cell.
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Ohjeformi.h"

#include "platform/testsupport/desktopinput.h"

using namespace Qt::StringLiterals;

namespace {

namespace työpöytä = testsupport::desktop;

template <class F>
platform::Form* Modaalinen() {
  F* f = platform::forms::Loaded<F>();
  return f && f->isModalRunning() ? f : nullptr;
}

// The window has the keyboard once the desktop gave it the focus.
void Escillä(platform::Form& ikkuna) {
  työpöytä::activate(ikkuna.widget());
  työpöytä::type(u"\x1b"_s);
}

// A window opened over the exercise by `avaa` and closed by `sulje`.
template <class F>
std::function<void(Kehysikkuna&)> Ikkuna_väliin(std::function<void(Kehysikkuna&)> avaa,
                                                std::function<void(platform::Form&)> sulje) {
  return [avaa, sulje](Kehysikkuna& f) {
    bool auki = false;
    testsupport::whenModalOpen(Modaalinen<F>, [&auki, sulje](platform::Form& w) {
      auki = true;
      sulje(w);
    });
    avaa(f);
    EXPECT_TRUE(auki) << "the window came up";
  };
}

const struct {
  const char* nimi;
  std::function<void(Kehysikkuna&)> tee;
} Välit[] = {
    {"help card by its button, closed with Esc",
     Ikkuna_väliin<FHelp>([](Kehysikkuna& f) { työpöytä::click(f.OL_Apua.widget(), {5, 5}); }, Escillä)},
    {"help card by F2, closed by its X",
     Ikkuna_väliin<FHelp>([](Kehysikkuna&) { työpöytä::key(Qt::Key_F2); },
                          [](platform::Form& w) { työpöytä::click(static_cast<FHelp&>(w).X.widget(), {3, 3}); })},
    {"speech bubble, closed with Esc",
     Ikkuna_väliin<Ohjeformi>([](Kehysikkuna& f) { työpöytä::click(f.OL_Ohje.widget(), {5, 5}); }, Escillä)},
    {"dictionary, closed with Esc",
     Ikkuna_väliin<skirja>([](Kehysikkuna& f) { työpöytä::click(f.OL_Sanakirja.widget(), {5, 5}); }, Escillä)},
    {"a click on the toolbar", [](Kehysikkuna& f) { työpöytä::click(f.OL_Panel.widget(), {2, 2}); }},
    {"a click on the sentence bar", [](Kehysikkuna& f) { työpöytä::click(f.LK_Panel.widget(), {2, 2}); }},
};

// A letter typed into the text that `teksti` reads, which shows it.
std::function<bool(platform::Form&)> Tekstiin(std::function<QString(platform::Form&)> teksti) {
  return [teksti](platform::Form& f) {
    const qsizetype ennen = teksti(f).count(u'x');
    työpöytä::type(u"x"_s);
    return teksti(f).count(u'x') == ennen + 1;
  };
}

struct Kirjoitusikkuna {
  const char* nimi;
  std::int16_t tyyppi;
  // Made ready for typing, before each window between.
  std::function<void(platform::Form&)> valmista;
  // A letter typed; whether it landed where the pupil types.
  std::function<bool(platform::Form&)> kirjoita;
  friend void PrintTo(const Kirjoitusikkuna& k, std::ostream* os) { *os << k.nimi; }
};

class Sorvanta3n_näppäimistö : public Sorvanta3n_demokulku, public testing::WithParamInterface<Kirjoitusikkuna> {};

TEST_P(Sorvanta3n_näppäimistö, seuraava_kirjain_menee_kirjoitukseen) {
  const Kirjoitusikkuna& k = GetParam();
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  bool ajettu = false;
  testsupport::whenModalOpen(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        auto& ikkuna = dynamic_cast<Kehysikkuna&>(f);
        työpöytä::activate(f.widget());
        for (const auto& v : Välit) {
          SCOPED_TRACE(v.nimi);
          k.valmista(f);
          v.tee(ikkuna);
          // The window under the one that went is active again.
          työpöytä::activate(f.widget());
          EXPECT_TRUE(k.kirjoita(f));
        }
        ajettu = true;
        ikkuna.OL_Poistu_MouseUp(1, 0, 1, 1);
      });
  valikko->Kuva_Click(k.tyyppi - 1);
  EXPECT_TRUE(ajettu);
}

const auto Ei_valmistelua = [](platform::Form&) {};
QString Sanelun_rivi(platform::Form& f) {
  auto& w = static_cast<Sanelu&>(f);
  return w.Teksti(w.Nykyinen_rivi).Text();
}

const Kirjoitusikkuna Kirjoitusikkunat[] = {
    // The first letter starts the answer in its box.
    {"aukkolauseet", 11,
     [](platform::Form& f) {
       if (AUKKO::Kirjoitus_käynnissä != 1) työpöytä::type(u"x"_s);
       ASSERT_EQ(AUKKO::Kirjoitus_käynnissä, 1);
       ASSERT_TRUE(static_cast<FAU&>(f).Kursori.Visible());
     },
     Tekstiin([](platform::Form& f) { return static_cast<FAU&>(f).Kursori.Text(); })},
    {"sanasanelu", 15, Ei_valmistelua, Tekstiin(Sanelun_rivi)},
    {"lausesanelu", 16, Ei_valmistelua, Tekstiin(Sanelun_rivi)},
    // The writing mode, chosen with its selector.
    {"sananpeitto_kirjoittaen", 10,
     [](platform::Form& f) {
       auto& w = static_cast<Sananpeitto&>(f);
       if (!w.Anna_vastaus.Visible()) työpöytä::click(w.Tehtävän_valitsin(0).widget(), {3, 3});
       ASSERT_TRUE(w.Anna_vastaus.Visible());
     },
     Tekstiin([](platform::Form& f) { return static_cast<Sananpeitto&>(f).Anna_vastaus.Text(); })},
    // The crossword: the letters typed into the cursor cell, in capitals.
    {"ristikko", 7, Ei_valmistelua,
     [](platform::Form&) {
       static int kerta = 0;
       const QString kirjain(QChar(u"klmnoprstuvw"[kerta++ % 12]));
       // The typing moves the cursor on along its word, maybe onto a given
       // letter, which takes none: then to a cell that does.
       const auto avoin = [](std::size_t x, std::size_t y) {
         const RuutuTietue& r = ISO::Ristikkoruudukko[x][y];
         return !r.Ratkaisu.isEmpty() && r.Väri != ISO::Ristikon_oikea_väri;
       };
       auto& sarake = Pulmatila::Kohdistin_sarake;
       auto& rivi = Pulmatila::Kohdistin_rivi;
       for (std::size_t x = 0; x < ISO::Ristikkoruudukko.size() && !avoin(std::size_t(sarake), std::size_t(rivi)); ++x)
         for (std::size_t y = 0; y < ISO::Ristikkoruudukko[x].size(); ++y)
           if (avoin(x, y)) {
             sarake = static_cast<std::remove_reference_t<decltype(sarake)>>(x);
             rivi = static_cast<std::remove_reference_t<decltype(rivi)>>(y);
             break;
           }
       if (!avoin(std::size_t(sarake), std::size_t(rivi))) return false;
       const RuutuTietue& r = ISO::Ristikkoruudukko[std::size_t(sarake)][std::size_t(rivi)];
       työpöytä::type(kirjain);
       return r.Näkyvä == kirjain.toUpper();
     }},
};
INSTANTIATE_TEST_SUITE_P(Sorvanta3, Sorvanta3n_näppäimistö, testing::ValuesIn(Kirjoitusikkunat),
                         [](const testing::TestParamInfo<Kirjoitusikkuna>& i) { return std::string(i.param.nimi); });

}  // namespace
