// Sorvanta3 from its own wiring, with the pupil's clicks and keys as the
// desktop delivers them: after the help card, the speech bubble and the
// dictionary that the toolbar or a function key opens over a typing
// exercise, and after a click on the toolbar or the sentence bar, the next
// letter lands where the pupil types: the gap sentence's box, the
// dictation's current answer box, the word cover's answer box, the
// crossword's cursor cell. And an answer judged wrong, come back to in any
// of these ways, is the pupil's to replace or to edit.
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/wiring/Sorvanta3n_demokulku.h"

#include "vocabulary/dictionary/skirja.h"
#include "vocabulary/frame/Apuformi.h"
#include "vocabulary/frame/FHelp.h"
#include "vocabulary/frame/Ohjeformi.h"

#include "platform/forms/twips.h"
#include "platform/testsupport/desktopinput.h"

#include <cmath>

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

// ---- an answer judged wrong, and the way back to it

// A window with typed answers, as the pupil meets its items one by one.
struct Vastausikkuna {
  const char* nimi;
  std::int16_t tyyppi;
  // Made ready for the items (the writing mode chosen).
  std::function<void(platform::Form&)> valmista;
  // The item being answered, its right answer and whether it is solved.
  std::function<int(platform::Form&)> kohta;
  std::function<QString(platform::Form&, int)> oikea;
  std::function<bool(platform::Form&, int)> ratkaistu;
  // Whether an item is left to answer.
  std::function<bool(platform::Form&)> avoin;
  // What the item's answer box holds.
  std::function<QString(platform::Form&, int)> laatikko;
  // Where the pupil clicks to come back to the item's answer.
  std::function<void(platform::Form&, int)> napsauta;
  // The item's answer box, whose empty part (right of the answer) she
  // clicks on too.
  std::function<platform::Control&(platform::Form&, int)> laatikko_ohjain;
  // The item's answer typed from where the window leaves the keyboard.
  std::function<void(platform::Form&, const QString&)> kirjoita_väärin;
  // Whether an answer cut short stays as typed (a sentence gets its end mark).
  bool muokattava = true;
  // The start of the program's own that the item's box opens with (the
  // word cover's start hint): the pupil's answer is what follows it, and
  // the start stays through every way back.
  std::function<QString(platform::Form&, int)> alku = [](platform::Form&, int) { return QString(); };
  // A click into the box of another open item of the window (none: no
  // other box to come back from).
  std::function<void(platform::Form&, int)> toiseen;
  friend void PrintTo(const Vastausikkuna& v, std::ostream* os) { *os << v.nimi; }
};

// The empty part of an answer box: at the right end of its middle row,
// where the pupil clicks to come back to the answer in it.
void Napsauta_tyhjään(platform::Control& c) {
  QWidget* w = c.widget();
  testsupport::desktop::click(w, {w->width() - 3, w->height() / 2});
}

std::string Näppäimistö_nyt() {
  QWidget* w = työpöytä::keyboardWidget();
  const platform::Control* c = w ? platform::Control::of(w) : nullptr;
  return std::string("the keyboard on ") + (c ? c->Name().toStdString() : w ? w->metaObject()->className() : "nothing");
}

void Napsauta_keskelle(platform::Control& c) { testsupport::desktop::click(c.widget(), c.widget()->rect().center()); }

// A dictation's rows, words or sentences.
Vastausikkuna Sanelun_rivit(const char* nimi, std::int16_t tyyppi, bool muokattava) {
  return {nimi,
          tyyppi,
          Ei_valmistelua,
          [](platform::Form& f) { return int(static_cast<Sanelu&>(f).Nykyinen_rivi); },
          [](platform::Form& f, int i) {
            return static_cast<Sanelu&>(f).Sanelusanat[std::size_t(i)].Malliteksti.trimmed();
          },
          [](platform::Form& f, int i) { return static_cast<Sanelu&>(f).Ratkaistu(i); },
          [](platform::Form& f) {
            auto& w = static_cast<Sanelu&>(f);
            return w.Ratkaistuja < w.Viimeinen_kohta + 1;
          },
          [](platform::Form& f, int i) { return static_cast<Sanelu&>(f).Teksti(i).Text(); },
          [](platform::Form& f, int i) {
            auto& w = static_cast<Sanelu&>(f);
            Napsauta_keskelle(w.Palaute(i).Visible() ? static_cast<platform::Control&>(w.Palaute(i))
                                                     : static_cast<platform::Control&>(w.Teksti(i)));
          },
          [](platform::Form& f, int i) -> platform::Control& { return static_cast<Sanelu&>(f).Teksti(i); },
          [](platform::Form&, const QString& t) { työpöytä::type(t + u"\r"_s); },
          muokattava,
          [](platform::Form&, int) { return QString(); },
          // The next row's box, the one before it for the last row.
          [](platform::Form& f, int i) {
            auto& w = static_cast<Sanelu&>(f);
            const int toinen = w.Teksti.exists(i + 1) && w.Teksti(i + 1).Visible() ? i + 1 : i - 1;
            ASSERT_TRUE(w.Teksti.exists(toinen) && !w.Ratkaistu(toinen));
            Napsauta_keskelle(w.Teksti(toinen));
          }};
}

const Vastausikkuna Vastausikkunat[] = {
    {"aukkolauseet", 11, Ei_valmistelua, [](platform::Form&) { return int(AUKKO::Aktiivinen_aukko); },
     [](platform::Form&, int g) { return AUKKO::Lauseaukot[std::size_t(g)].Vastaukset.section(u';', 0, 0); },
     [](platform::Form&, int g) { return AUKKO::Lauseaukot[std::size_t(g)].Ratkaistu == 1; },
     [](platform::Form& f) {
       const auto& w = static_cast<FAU&>(f);
       return w.Ratkaistut_aukot < AUKKO::Aukkomäärä && w.Kursori.Visible();
     },
     [](platform::Form& f, int) { return static_cast<FAU&>(f).Kursori.Text(); },
     [](platform::Form& f, int) {
       auto& w = static_cast<FAU&>(f);
       Napsauta_keskelle(w.Palaute.Visible() ? static_cast<platform::Control&>(w.Palaute)
                                             : static_cast<platform::Control&>(w.Kursori));
     },
     [](platform::Form& f, int) -> platform::Control& { return static_cast<FAU&>(f).Kursori; },
     // The first letter starts the typing in the gap.
     [](platform::Form&, const QString& t) { työpöytä::type(t + u"\r"_s); }},
    Sanelun_rivit("sanasanelu", 15, true),
    // A sentence cut short gets its end mark back.
    Sanelun_rivit("lausesanelu", 16, false),
    {"sananpeitto_kirjoittaen", 10,
     [](platform::Form& f) {
       auto& w = static_cast<Sananpeitto&>(f);
       if (w.Tehtävätapa.isEmpty()) Napsauta_keskelle(w.Tehtävän_valitsin(0));
       ASSERT_TRUE(w.Anna_vastaus.Visible());
     },
     [](platform::Form& f) { return int(static_cast<Sananpeitto&>(f).Nykyinen_rivi); },
     [](platform::Form& f, int r) {
       return MODULE1::Sanasto[std::size_t(static_cast<Sananpeitto&>(f).Rivin_sanan_numero(r))].Vierassana.trimmed();
     },
     [](platform::Form& f, int r) { return static_cast<Sananpeitto&>(f).Rivi_ratkaistu[std::size_t(r)] != 0; },
     [](platform::Form& f) {
       auto& w = static_cast<Sananpeitto&>(f);
       return w.Ratkaistuja < w.Sanamäärä;
     },
     [](platform::Form& f, int) { return static_cast<Sananpeitto&>(f).Anna_vastaus.Text(); },
     // The row of the foreign column.
     [](platform::Form& f, int r) {
       auto& w = static_cast<Sananpeitto&>(f);
       testsupport::desktop::click(w.Vieras.widget(), {w.Vieras.widget()->width() / 2,
                                                       platform::pixelsFromTwipsY((r + 0.5) * w.Rivin_korkeus)});
     },
     [](platform::Form& f, int) -> platform::Control& { return static_cast<Sananpeitto&>(f).Anna_vastaus; },
     // Behind the start hint the box opens with.
     [](platform::Form&, const QString& t) { työpöytä::type(t + u"\r"_s); }, true,
     [](platform::Form& f, int r) {
       auto& w = static_cast<Sananpeitto&>(f);
       const SanaTietue& s = MODULE1::Sanasto[std::size_t(w.Rivin_sanan_numero(r))];
       return w.Muodosta_alkuvihje(s.Vierassana, s.Suomisana, false);
     }},
};

// A way back to the answer, and the answer the pupil makes of it then.
struct Paluu {
  const char* nimi;
  std::function<void(platform::Form&, const Vastausikkuna&, int)> tie;
  // The wrong answer made of the right one, and what is typed after the
  // way back; by default a wrong last letter and the whole right answer.
  QString (*väärä)(const QString&) = vastaukset::Väärin;
  QString (*korjaus)(const QString&) = [](const QString& t) { return t; };
  // Only in these windows; in every window when empty.
  const char* vain = "";
  // An edit of the old answer: not in a window that changes a cut answer.
  bool muokkaus = false;
};

std::vector<Paluu> Paluut() {
  std::vector<Paluu> p;
  p.push_back({"right after the check", [](platform::Form&, const Vastausikkuna&, int) {}});
  for (const auto& v : Välit)
    p.push_back({v.nimi, [&v](platform::Form& f, const Vastausikkuna&, int) { v.tee(dynamic_cast<Kehysikkuna&>(f)); }});
  p.push_back(
      {"a click on the marked answer", [](platform::Form& f, const Vastausikkuna& v, int k) { v.napsauta(f, k); }});
  p.push_back({"a click on the empty part of the box",
               [](platform::Form& f, const Vastausikkuna& v, int k) { Napsauta_tyhjään(v.laatikko_ohjain(f, k)); }});
  p.push_back({"a click into another box and back",
               [](platform::Form& f, const Vastausikkuna& v, int k) {
                 v.toiseen(f, k);
                 v.napsauta(f, k);
               },
               vastaukset::Väärin, [](const QString& t) { return t; }, "sanasanelu lausesanelu"});
  p.push_back({"Backspace clears it", [](platform::Form&, const Vastausikkuna&, int) { työpöytä::type(u"\b"_s); }});
  p.push_back({"Tab and Shift+Tab back",
               [](platform::Form&, const Vastausikkuna&, int) {
                 työpöytä::type(u"\t"_s);
                 työpöytä::key(Qt::Key_Backtab, Qt::ShiftModifier);
               },
               vastaukset::Väärin, [](const QString& t) { return t; }, "sanasanelu aukkolauseet"});
  p.push_back({"the text scrolled a row down and back",
               [](platform::Form&, const Vastausikkuna&, int) {
                 työpöytä::key(Qt::Key_Down);
                 työpöytä::key(Qt::Key_Up);
               },
               vastaukset::Väärin, [](const QString& t) { return t; }, "aukkolauseet"});
  // An arrow, Home or End: the old answer is edited where the caret goes.
  const auto loppuun = [](Qt::Key näppäin) {
    return [näppäin](platform::Form&, const Vastausikkuna&, int) { työpöytä::key(näppäin); };
  };
  const auto ilman_viimeistä = [](const QString& t) { return t.chopped(1); };
  const auto viimeinen = [](const QString& t) { return t.right(1); };
  const auto ilman_ensimmäistä = [](const QString& t) { return t.mid(1); };
  const auto ensimmäinen = [](const QString& t) { return t.left(1); };
  p.push_back({"End, then the missing last letter", loppuun(Qt::Key_End), ilman_viimeistä, viimeinen, "", true});
  p.push_back({"Right, then the missing last letter", loppuun(Qt::Key_Right), ilman_viimeistä, viimeinen, "", true});
  p.push_back({"Home, then the missing first letter", loppuun(Qt::Key_Home), ilman_ensimmäistä, ensimmäinen, "", true});
  p.push_back({"Left, then the missing first letter", loppuun(Qt::Key_Left), ilman_ensimmäistä, ensimmäinen, "", true});
  return p;
}

class Väärän_vastauksen_paluu : public Sorvanta3n_demokulku, public testing::WithParamInterface<Vastausikkuna> {};

// Whatever came between the check of a wrong answer and the pupil's next
// keys, the answer she types then replaces the wrong one whole, or, after an
// arrow, Home or End, edits it; it is judged right, and the item has cost one
// wrong answer only.
TEST_P(Väärän_vastauksen_paluu, korjattu_vastaus_on_oikein_ja_maksaa_yhden_virheen) {
  const Vastausikkuna& v = GetParam();
  std::vector<Paluu> paluut;
  for (const Paluu& p : Paluut())
    if ((!*p.vain || QString::fromUtf8(p.vain).split(u' ').contains(QString::fromUtf8(v.nimi))) &&
        (v.muokattava || !p.muokkaus))
      paluut.push_back(p);
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  std::size_t seuraava = 0;
  // A new run of the window whenever its items are used up.
  for (int kerta = 0; kerta < 4 && seuraava < paluut.size(); ++kerta) {
    bool ajettu = false;
    testsupport::whenModalOpen(
        [] { return dynamic_cast<platform::Form*>(dynamic_cast<Kehysikkuna*>(platform::forms::activeForm())); },
        [&](platform::Form& f) {
          työpöytä::activate(f.widget());
          v.valmista(f);
          const auto& tila = GLOBAL::Harjoitustila;
          const int oikein = int(std::nearbyint(tila.Tehtäväpisteet));
          const int väärin = int(std::nearbyint(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)));
          const auto pisteitä = [&](float ennen) { return int(std::nearbyint(tila.Pisteet - ennen)); };
          for (; seuraava < paluut.size() && v.avoin(f); ++seuraava) {
            const Paluu& p = paluut[seuraava];
            SCOPED_TRACE(p.nimi);
            const int k = v.kohta(f);
            const QString oikea = v.oikea(f, k);
            // The pupil's part of the answer, behind the program's start.
            const QString alku = v.alku(f, k);
            ASSERT_TRUE(oikea.startsWith(alku)) << alku.toStdString();
            const QString oma = oikea.mid(alku.size());
            float ennen = tila.Pisteet;
            v.kirjoita_väärin(f, p.väärä(oma));
            ASSERT_FALSE(v.ratkaistu(f, k)) << "judged wrong";
            EXPECT_EQ(pisteitä(ennen), väärin) << "the wrong answer";
            // The wrong answer's animation plays over the dictionary button
            // for a moment.
            for (int i = 0; i < 100 && Apuformi::Apu().Anim_Kello.Enabled(); ++i) Apuformi::Apu().Anim_Kello.fire();
            // The help card costs what it costs.
            p.tie(f, v, k);
            ennen = tila.Pisteet;
            // The window under the one that went is active again.
            työpöytä::activate(f.widget());
            työpöytä::type(p.korjaus(oma));
            EXPECT_EQ(v.laatikko(f, k), oikea) << Näppäimistö_nyt();
            työpöytä::type(u"\r"_s);
            EXPECT_TRUE(v.ratkaistu(f, k)) << "judged right";
            EXPECT_EQ(pisteitä(ennen), oikein) << "the right answer, and no second wrong one";
            if (!v.ratkaistu(f, k)) {
              ++seuraava;
              break;
            }
          }
          ajettu = true;
          static_cast<Kehysikkuna&>(f).OL_Poistu_MouseUp(1, 0, 1, 1);
        });
    valikko->Kuva_Click(v.tyyppi - 1);
    ASSERT_TRUE(ajettu);
  }
  EXPECT_EQ(seuraava, paluut.size()) << "every way tried";
}
INSTANTIATE_TEST_SUITE_P(Sorvanta3, Väärän_vastauksen_paluu, testing::ValuesIn(Vastausikkunat),
                         [](const testing::TestParamInfo<Vastausikkuna>& i) { return std::string(i.param.nimi); });

}  // namespace

// ---- the word built letter by letter, judged wrong, and the way back to it

namespace {

// After a wrong word the box shows it with its letters coloured, and then
// its right letters kept in place with a blank for each wrong one: the
// pupil fills the blanks. However she comes back to it, the letters she
// types fill them, and the word is judged right at the cost of the one
// wrong answer only.
struct Sanan_paluu {
  const char* nimi;
  std::function<void(Monivalinta&)> tie;
  friend void PrintTo(const Sanan_paluu& p, std::ostream* os) { *os << p.nimi; }
};

void Odota_loppuun(Monivalinta& w) {
  for (int i = 0; i < 40 && w.OSana_kello.Enabled(); ++i) w.OSana_kello.fire();
}

const Sanan_paluu Sanan_paluut[] = {
    {"the wait ends", Odota_loppuun},
    {"the first key at once", [](Monivalinta&) {}},
    {"a click on the letters during the wait",
     [](Monivalinta& w) {
       työpöytä::click(w.OKi(0).widget(), {2, 2});
       Odota_loppuun(w);
     }},
    {"a click on the empty part of the box after the wait",
     [](Monivalinta& w) {
       Odota_loppuun(w);
       QWidget* laatikko = w.OSanan_Tausta.widget();
       työpöytä::click(laatikko, {laatikko->width() - 3, laatikko->height() / 2});
     }},
    {"End after the wait",
     [](Monivalinta& w) {
       Odota_loppuun(w);
       työpöytä::key(Qt::Key_End);
     }},
};

class Sanavalinnan_paluu : public Sorvanta3n_demokulku, public testing::WithParamInterface<Sanan_paluu> {};

TEST_P(Sanavalinnan_paluu, puuttuva_kirjain_täyttää_aukon_ja_sana_on_oikein) {
  const Sanan_paluu& p = GetParam();
  Päävalikko* valikko = Käynnistä_ja_kirjaudu();
  ASSERT_NE(valikko, nullptr);
  bool ajettu = false;
  testsupport::whenModalOpen(
      [] { return dynamic_cast<platform::Form*>(dynamic_cast<Monivalinta*>(platform::forms::activeForm())); },
      [&](platform::Form& f) {
        auto& w = static_cast<Monivalinta&>(f);
        työpöytä::activate(f.widget());
        ASSERT_EQ(w.Tila, 1);
        const auto& tila = GLOBAL::Harjoitustila;
        const int oikein = int(std::nearbyint(tila.Tehtäväpisteet));
        const int väärin = int(std::nearbyint(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)));
        const auto pisteitä = [&](float ennen) { return int(std::nearbyint(tila.Pisteet - ennen)); };
        const int kysymys = w.Nykyinen_kysymys;
        const QString oikea = Monivalintatehtävä::Kysymykset[std::size_t(w.Nykyinen_kysymys)].Tekstit[1];
        float ennen = tila.Pisteet;
        työpöytä::type(vastaukset::Väärin(oikea) + u"\r"_s);
        ASSERT_EQ(w.Nykyinen_kysymys, kysymys) << "judged wrong";
        EXPECT_EQ(pisteitä(ennen), väärin);
        p.tie(w);
        ennen = tila.Pisteet;
        työpöytä::type(oikea.right(1));
        EXPECT_EQ(w.OSana.Caption(), oikea);
        työpöytä::type(u"\r"_s);
        EXPECT_EQ(w.Oikein_vastattuja, 1) << "judged right";
        EXPECT_EQ(pisteitä(ennen), oikein) << "the right answer, and no second wrong one";
        ajettu = true;
        w.OL_Poistu_MouseUp(1, 0, 1, 1);
      });
  valikko->Kuva_Click(12 - 1);
  EXPECT_TRUE(ajettu);
}
INSTANTIATE_TEST_SUITE_P(Sorvanta3, Sanavalinnan_paluu, testing::ValuesIn(Sanan_paluut),
                         [](const testing::TestParamInfo<Sanan_paluu>& i) {
                           std::string n = i.param.nimi;
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

}  // namespace
