#pragma once
// A wrong answer corrected the ways the pupil comes back into it, with the
// desktop's keys and clicks in an exercise window the program's wiring
// opened: End and the missing letters, End and Backspace over the check's
// star and the letters, the first key over the old answer shown selected,
// a click on a gap's empty underline behind the letters. The box shows the
// answer the check takes, Enter solves the item, and its points are its
// share less the one wrong attempt's penalty. Shared by Pelvio3's and
// Lindro's tables.
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "platform/forms/twips.h"
#include "platform/testsupport/desktopinput.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace väärän_vastauksen_korjaus {

namespace työpöytä = testsupport::desktop;

// The answer box of one item in the open window: a dictation box or a gap.
struct Laatikko {
  std::function<void()> tule;           // the pupil clicks into it
  std::function<QString()> näkyy;       // the answer it shows
  std::function<void()> tyhjään;        // a click on its empty underline (gaps only)
  std::int16_t pistepaikka = -1;        // the item's score slot
};

// One item of a demo exercise: its model answer, the beginning the pupil
// types first, the weight that beginning costs as a wrong answer, and how
// its box is found in the window.
struct Kohde {
  const char* nimi;
  int harjoitus;  // Pelvio3's menu number, Lindro's button of section 1
  QString malli;
  QString alku;
  float paino;
  bool aukko;  // a gap, with its empty underline
  std::function<std::optional<Laatikko>(platform::Form&, const QString& malli)> laatikko;
};

// A way back into the answer.
struct Tie {
  const char* nimi;
  bool tarkistettu;   // the beginning was checked with Enter first
  bool koko_vastaus;  // then the whole answer is typed, else the rest of it
  int poistetut;      // letters of the beginning the way back took away
  bool aukoille;      // there only
  std::function<void(Laatikko&)> tie;
};

inline const std::vector<Tie>& Tiet() {
  static const std::vector<Tie> tiet{
      {"End", true, false, 0, false, [](Laatikko&) { työpöytä::key(Qt::Key_End); }},
      // End, then BackSpace over the check's star and the last letter.
      {"BackSpace", true, false, 1, false,
       [](Laatikko&) {
         työpöytä::key(Qt::Key_End);
         työpöytä::type(QStringLiteral("\b\b"));
       }},
      {"ensimmainen_nappain", true, true, 0, false, [](Laatikko&) {}},
      {"napsautus_taytteeseen", true, false, 0, true, [](Laatikko& l) { l.tyhjään(); }},
      // The beginning not checked yet: the filler still pads the gap out.
      {"kesken_napsautus_taytteeseen", false, false, 0, true, [](Laatikko& l) { l.tyhjään(); }},
  };
  return tiet;
}

struct Korjaus {
  Kohde kohde;
  Tie tie;
  friend void PrintTo(const Korjaus& k, std::ostream* os) { *os << k.kohde.nimi << " " << k.tie.nimi; }
};

// Every way back into every item, those of gaps only for gaps.
inline std::vector<Korjaus> Korjaukset(const std::vector<Kohde>& kohteet) {
  std::vector<Korjaus> korjaukset;
  for (const Kohde& k : kohteet)
    for (const Tie& t : Tiet())
      if (k.aukko || !t.aukoille) korjaukset.push_back({k, t});
  return korjaukset;
}
inline std::string Nimi(const testing::TestParamInfo<Korjaus>& i) {
  return std::string(i.param.kohde.nimi) + "_" + i.param.tie.nimi;
}

// The demo's scoring tables take 20, 25 and 30 % of an item's share for a
// wrong attempt at levels 1, 2 and 3.
inline float Virheen_sakko(int taso) { return taso == 3 ? 0.30f : taso == 2 ? 0.25f : 0.20f; }

// The correction in the open window, then the item's score.
inline void Korjaa(platform::Form& ikkuna, const Korjaus& k) {
  const std::optional<Laatikko> laatikko = k.kohde.laatikko(ikkuna, k.kohde.malli);
  ASSERT_TRUE(laatikko) << "the item " << k.kohde.malli.toStdString() << " is in the window";
  Laatikko l = *laatikko;
  ASSERT_TRUE(k.kohde.malli.startsWith(k.kohde.alku));
  l.tule();
  työpöytä::type(k.kohde.alku);
  if (k.tie.tarkistettu) {
    työpöytä::type(QStringLiteral("\r"));
    ASSERT_EQ(mPisteytys::Pistepaikat[std::size_t(l.pistepaikka)].Virheet, 1) << "the beginning is wrong";
  }
  k.tie.tie(l);
  const QString loput = k.kohde.malli.mid(k.kohde.alku.size() - k.tie.poistetut);
  työpöytä::type(k.tie.koko_vastaus ? k.kohde.malli : loput);
  // A star the check wrote is no part of the answer.
  EXPECT_EQ(QString(l.näkyy()).remove(u'*'), k.kohde.malli);
  työpöytä::type(QStringLiteral("\r"));
  const PistePaikkaTietue& paikka = mPisteytys::Pistepaikat[std::size_t(l.pistepaikka)];
  const float osuus = mPisteytys::Pistepaikat[0].Jäljellä;
  const float paino = k.tie.tarkistettu ? k.kohde.paino : 0.0f;
  EXPECT_EQ(paikka.Virheet, k.tie.tarkistettu ? 1 : 0);
  EXPECT_NEAR(paikka.Ansaitut, osuus * (1.0f - Virheen_sakko(mHarjoitukset::Nykyinen_taso) * paino / 100.0f), 1e-3)
      << "a share of " << osuus << " at level " << mHarjoitukset::Nykyinen_taso;
}

// ---- the gap-fill window of both programs

// The point of the text control's pixels at the caret position `kohta`,
// just right of the place's left edge.
inline QPoint Tekstin_pikseli(FrmAukko& f, int kohta) {
  const QRectF paikka = f.TXa.PlaceOf(kohta);
  return {platform::pixelsFromTwipsX(paikka.left()) + 2, platform::pixelsFromTwipsY(paikka.center().y())};
}

// The gap whose model answer is `malli`; the click on its empty underline
// falls on its last character, the filler's end.
inline std::optional<Laatikko> Aukon_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<FrmAukko*>(&lomake);
  if (!f) return std::nullopt;
  Aukkomalli& m = f->Malli();
  for (std::size_t g = 1; g < m.Kentät.size(); ++g) {
    if (m.Kentät[g].Ei_aukko != 0 || !m.Tehtävä.Kohdat.Onko(std::int16_t(g)) ||
        basAukko::Mallivastaus(m.Tehtävä.Kohdat[std::int16_t(g)]) != malli)
      continue;
    const auto kenttä = [f, g]() -> const AukkokenttäTietue& { return f->Malli().Kentät[g]; };
    Laatikko l;
    l.tule = [f, kenttä] { työpöytä::click(f->TXa.widget(), Tekstin_pikseli(*f, kenttä().Alku + 1)); };
    l.näkyy = [f, kenttä] {
      QString t = f->TXa.document().Text().mid(kenttä().Alku, kenttä().Loppu - kenttä().Alku);
      while (t.startsWith(QChar(0xA0))) t.remove(0, 1);
      while (t.endsWith(QChar(0xA0))) t.chop(1);
      return t;
    };
    l.tyhjään = [f, kenttä] { työpöytä::click(f->TXa.widget(), Tekstin_pikseli(*f, kenttä().Loppu - 1)); };
    l.pistepaikka = m.Tehtävä.Kohdat[std::int16_t(g)].Pistenumero;
    return l;
  }
  return std::nullopt;
}

}  // namespace väärän_vastauksen_korjaus
