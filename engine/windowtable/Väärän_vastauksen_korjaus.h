#pragma once
// A wrong answer corrected the ways the pupil comes back into it, with the
// desktop's keys and clicks in an exercise window the program's wiring
// opened: End and the missing letters, End and Backspace over the check's
// star and the letters, the first key or Backspace over the old answer shown
// selected (its marks still in their colours), a click on the answer's letters and marks or on the box's empty
// part (a gap's empty underline), Tab and Shift+Tab back from the next box,
// a click into another box and back. The box shows the answer the check
// takes (the check's own marks in it are none of the pupil's), Enter solves
// the item, and its points are its share less the one wrong attempt's
// penalty. Shared by Pelvio3's and Lindro's tables.
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/window/FrmAukko.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "platform/forms/controlarray.h"
#include "platform/drawing/colorvalue.h"
#include "platform/forms/twips.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/desktopinput.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace väärän_vastauksen_korjaus {

namespace työpöytä = testsupport::desktop;

// The answer box of one item in the open window: a dictation box, a gap or
// the one answer box of a window.
struct Laatikko {
  std::function<void()> tule;        // the pupil clicks into it
  std::function<QString()> näkyy;    // the answer it shows
  std::function<void()> tyhjään;     // a click on its empty part, beside the answer
  std::function<void()> merkkeihin;  // a click on the answer's letters and marks
  std::function<void()> toiseen;     // a click into another open box of the window
  // Tab to the next box and Shift+Tab back, or the other way round where
  // Tab from the box would go round to the first.
  std::function<void()> sarkaimella = [] {
    työpöytä::type(QStringLiteral("\t"));
    työpöytä::key(Qt::Key_Backtab, Qt::ShiftModifier);
  };
  std::int16_t pistepaikka = -1;     // the item's score slot
  QString malli;                     // the item's answer, when the window chose the item
  platform::RichTextControl* ohjain = nullptr;  // the text control that shows it
};

// How far a pixel leans to a mark's colour: its channels where the mark is
// strongest over its others. The highlight, the white letters over it and
// every blend of the two lean to blue; a mark's letter, also its softened
// edges on the selection, to the mark's own colour.
inline int Sävy(const QColor& pikseli, const QColor& merkki) {
  const int m[] = {merkki.red(), merkki.green(), merkki.blue()};
  const int p[] = {pikseli.red(), pikseli.green(), pikseli.blue()};
  const int suurin = *std::max_element(std::begin(m), std::end(m));
  int vahvat = 255, muut = -1;
  for (int i = 0; i < 3; ++i) {
    if (m[i] == suurin) vahvat = std::min(vahvat, p[i]);
    else muut = std::max(muut, p[i]);
  }
  return muut < 0 ? 0 : vahvat - muut;
}

// The old answer just checked wrong, as the box shows it selected: every
// colour the check marked its letters with is seen among the pixels of the
// selection, not one highlight colour over all the letters.
inline void Merkit_näkyvät_valittuina(const Laatikko& l) {
  ASSERT_NE(l.ohjain, nullptr);
  const platform::RichDocument& d = l.ohjain->document();
  const int alku = d.selStart(), loppu = d.selStart() + d.selLength();
  ASSERT_GT(loppu, alku) << "the old answer shown selected";
  std::vector<std::int32_t> värit;
  QRectF alue;
  for (int i = alku; i < loppu; ++i) {
    alue |= l.ohjain->PlaceOf(i) | l.ohjain->PlaceOf(i + 1);
    if (d.Text().at(i).isSpace()) continue;
    const std::int32_t v = d.charFormat(i, 1).color.value_or(0);
    if (v != 0 && v != 0xFFFFFF && std::find(värit.begin(), värit.end(), v) == värit.end()) värit.push_back(v);
  }
  ASSERT_FALSE(värit.empty()) << "the check marked letters in colour";
  const QRect pikselit(QPoint(platform::pixelsFromTwipsX(alue.left()), platform::pixelsFromTwipsY(alue.top())),
                       QPoint(platform::pixelsFromTwipsX(alue.right()), platform::pixelsFromTwipsY(alue.bottom())));
  const QImage kuva = l.ohjain->widget()->grab(pikselit & l.ohjain->widget()->rect()).toImage();
  ASSERT_FALSE(kuva.isNull());
  for (const std::int32_t v : värit) {
    const QColor merkki = platform::colorFromRgbValue(v);
    int sävy = 0;
    for (int y = 0; y < kuva.height(); ++y)
      for (int x = 0; x < kuva.width(); ++x) sävy = std::max(sävy, Sävy(kuva.pixelColor(x, y), merkki));
    EXPECT_GT(sävy, 40) << "the mark colour " << merkki.name().toStdString() << " in the selected answer";
  }
}

// One item of a demo exercise: its model answer, the beginning the pupil
// types first, the weight that beginning costs as a wrong answer, and how
// its box is found in the window.
struct Kohde {
  const char* nimi;
  int harjoitus;  // Pelvio3's menu number, Lindro's button of its section
  QString malli;  // empty: the item the window offers first
  QString alku;   // empty: the model less its last two letters
  float paino;
  bool aukko;  // a gap, with its empty underline
  std::function<std::optional<Laatikko>(platform::Form&, const QString& malli)> laatikko;
  int jakso = 1;  // Lindro's section
  // Another open box to go to and back: by a click, by Tab and Shift+Tab.
  bool toinen = true;
  bool sarkain = true;
  // What of the shown text the check takes (a window that writes a wrong
  // answer back without its punctuation).
  QString (*vertailtava)(const QString&) = [](const QString& t) { return t; };
};

// A way back into the answer.
struct Tie {
  const char* nimi;
  bool tarkistettu;   // the beginning was checked with Enter first
  bool koko_vastaus;  // then the whole answer is typed, else the rest of it
  int poistetut;      // letters of the beginning the way back took away
  bool aukoille;      // there only
  std::function<void(Laatikko&)> tie;
  bool toinen = false;   // needs another box
  bool sarkain = false;  // needs Tab between the boxes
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
      // The first key replaces the old answer, which showed its marks.
      {"merkit_valittuina", true, true, 0, false, [](Laatikko& l) { Merkit_näkyvät_valittuina(l); }},
      // BackSpace over the old answer shown selected takes it whole.
      {"BackSpace_tyhjentaa", true, true, 0, false, [](Laatikko&) { työpöytä::type(QStringLiteral("\b")); }},
      {"napsautus_merkkeihin", true, true, 0, false, [](Laatikko& l) { l.merkkeihin(); }},
      {"napsautus_tyhjaan", true, true, 0, false, [](Laatikko& l) { l.tyhjään(); }},
      // The beginning not checked yet: the filler still pads the gap out.
      {"kesken_napsautus_taytteeseen", false, false, 0, true, [](Laatikko& l) { l.tyhjään(); }},
      {"sarkain_takaisin", true, true, 0, false, [](Laatikko& l) { l.sarkaimella(); }, false, true},
      {"napsautus_toisesta", true, true, 0, false,
       [](Laatikko& l) {
         l.toiseen();
         l.tule();
       },
       true},
  };
  return tiet;
}

struct Korjaus {
  Kohde kohde;
  Tie tie;
  friend void PrintTo(const Korjaus& k, std::ostream* os) { *os << k.kohde.nimi << " " << k.tie.nimi; }
};

// Every way back into every item, those of gaps only for gaps, those
// between boxes only where there is another box.
inline std::vector<Korjaus> Korjaukset(const std::vector<Kohde>& kohteet) {
  std::vector<Korjaus> korjaukset;
  for (const Kohde& k : kohteet)
    for (const Tie& t : Tiet())
      if ((k.aukko || !t.aukoille) && (k.toinen || !t.toinen) && (k.sarkain || !t.sarkain))
        korjaukset.push_back({k, t});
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
  const QString malli = l.malli.isEmpty() ? k.kohde.malli : l.malli;
  const QString alku = k.kohde.alku.isEmpty() ? malli.chopped(2) : k.kohde.alku;
  ASSERT_TRUE(malli.startsWith(alku));
  l.tule();
  työpöytä::type(alku);
  if (k.tie.tarkistettu) {
    työpöytä::type(QStringLiteral("\r"));
    ASSERT_EQ(mPisteytys::Pistepaikat[std::size_t(l.pistepaikka)].Virheet, 1) << "the beginning is wrong";
  }
  k.tie.tie(l);
  const QString loput = malli.mid(alku.size() - k.tie.poistetut);
  työpöytä::type(k.tie.koko_vastaus ? malli : loput);
  // A star the check wrote is no part of the answer.
  EXPECT_EQ(k.kohde.vertailtava(QString(l.näkyy()).remove(u'*')), k.kohde.vertailtava(malli));
  työpöytä::type(QStringLiteral("\r"));
  const PistePaikkaTietue& paikka = mPisteytys::Pistepaikat[std::size_t(l.pistepaikka)];
  const float osuus = mPisteytys::Pistepaikat[0].Jäljellä;
  const float paino = k.tie.tarkistettu ? k.kohde.paino : 0.0f;
  EXPECT_EQ(paikka.Virheet, k.tie.tarkistettu ? 1 : 0);
  EXPECT_NEAR(paikka.Ansaitut, osuus * (1.0f - Virheen_sakko(mHarjoitukset::Nykyinen_taso) * paino / 100.0f), 1e-3)
      << "a share of " << osuus << " at level " << mHarjoitukset::Nykyinen_taso;
}

// ---- the places of a text control

// A click on the caret position `kohta` of a text control, just right of
// the place's left edge.
inline void Napsauta_kohtaan(platform::RichTextControl& c, int kohta) {
  const QRectF paikka = c.PlaceOf(kohta);
  työpöytä::click(c.widget(), {platform::pixelsFromTwipsX(paikka.left()) + 2, platform::pixelsFromTwipsY(paikka.center().y())});
}

// An answer box: the pupil comes to it with a click on its corner; its
// letters are clicked in the middle of its text, its empty part at the
// right end of its first line.
inline Laatikko Vastauslaatikko(platform::RichTextControl& c, std::int16_t pistepaikka) {
  platform::RichTextControl* k = &c;
  Laatikko l;
  l.tule = [k] { työpöytä::click(k->widget(), {4, 4}); };
  l.näkyy = [k] { return k->document().Text(); };
  l.merkkeihin = [k] { Napsauta_kohtaan(*k, k->document().length() / 2); };
  l.tyhjään = [k] {
    QWidget* w = k->widget();
    const QRectF loppu = k->PlaceOf(k->document().length());
    työpöytä::click(w, {w->width() - 3, platform::pixelsFromTwipsY(loppu.center().y())});
  };
  l.pistepaikka = pistepaikka;
  l.ohjain = k;
  return l;
}

// Box k of a window's boxes in a row (a dictation's): the other box is
// the one after it, or for the last box the one before it, come to with a
// click on its corner or by Tab and Shift+Tab.
inline void Rivin_laatikko(Laatikko& l, platform::ControlArray<platform::RichTextControl>& kentät, int k,
                           std::function<bool(int)> ratkaistu) {
  const int määrä = kentät.UBound() + 1;
  const int toinen = k + 1 < määrä ? k + 1 : k - 1;
  platform::ControlArray<platform::RichTextControl>* k_ = &kentät;
  l.toiseen = [k_, toinen, ratkaistu] {
    ASSERT_TRUE(k_->exists(toinen) && !ratkaistu(toinen)) << "another open box";
    työpöytä::click((*k_)(toinen).widget(), {4, 4});
  };
  l.sarkaimella = [edelle = toinen > k] {
    if (edelle) {
      työpöytä::type(QStringLiteral("\t"));
      työpöytä::key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      työpöytä::key(Qt::Key_Backtab, Qt::ShiftModifier);
      työpöytä::type(QStringLiteral("\t"));
    }
  };
}

// ---- the gap-fill window of both programs

// The point of the text control's pixels at the caret position `kohta`,
// just right of the place's left edge.
inline QPoint Tekstin_pikseli(FrmAukko& f, int kohta) {
  const QRectF paikka = f.TXa.PlaceOf(kohta);
  return {platform::pixelsFromTwipsX(paikka.left()) + 2, platform::pixelsFromTwipsY(paikka.center().y())};
}

// The gap whose model answer is `malli`; the click on its empty underline
// falls on its last character, the filler's end; another open gap is the
// first other one in the text.
inline std::optional<Laatikko> Aukon_laatikko(platform::Form& lomake, const QString& malli) {
  auto* f = dynamic_cast<FrmAukko*>(&lomake);
  if (!f) return std::nullopt;
  Aukkomalli& m = f->Malli();
  const auto kenttä = [f](std::size_t g) -> const AukkokenttäTietue& { return f->Malli().Kentät[g]; };
  const auto tule = [f, kenttä](std::size_t g) {
    työpöytä::click(f->TXa.widget(), Tekstin_pikseli(*f, kenttä(g).Alku + 1));
  };
  for (std::size_t g = 1; g < m.Kentät.size(); ++g) {
    if (m.Kentät[g].Ei_aukko != 0 || !m.Tehtävä.Kohdat.Onko(std::int16_t(g)) ||
        basAukko::Mallivastaus(m.Tehtävä.Kohdat[std::int16_t(g)]) != malli)
      continue;
    Laatikko l;
    l.tule = [tule, g] { tule(g); };
    l.näkyy = [f, kenttä, g] {
      QString t = f->TXa.document().Text().mid(kenttä(g).Alku, kenttä(g).Loppu - kenttä(g).Alku);
      while (t.startsWith(QChar(0xA0))) t.remove(0, 1);
      while (t.endsWith(QChar(0xA0))) t.chop(1);
      return t;
    };
    l.merkkeihin = [f, kenttä, g] {
      työpöytä::click(f->TXa.widget(), Tekstin_pikseli(*f, (kenttä(g).Alku + f->Malli().Vastauksen_loppu(std::int16_t(g))) / 2));
    };
    l.tyhjään = [f, kenttä, g] { työpöytä::click(f->TXa.widget(), Tekstin_pikseli(*f, kenttä(g).Loppu - 1)); };
    l.toiseen = [f, tule, g] {
      const Aukkomalli& a = f->Malli();
      for (std::size_t h = 1; h < a.Kentät.size(); ++h)
        if (h != g && a.Kentät[h].Ei_aukko == 0 && a.Kentät[h].Ratkaistu == 0) {
          tule(h);
          EXPECT_EQ(a.Aktiivinen_aukko, std::int16_t(h)) << "the other gap is active";
          return;
        }
      ADD_FAILURE() << "no other open gap";
    };
    l.pistepaikka = m.Tehtävä.Kohdat[std::int16_t(g)].Pistenumero;
    l.ohjain = &f->TXa;
    return l;
  }
  return std::nullopt;
}

}  // namespace väärän_vastauksen_korjaus
