// Where the hints stand: Aukko2's hint words in the side panel keep inside
// it with their margins, and the hint boxes under the gaps leave the gap's
// line, highlight and all, uncovered.
#include "engine/gapfill/run/Aukkotesti.h"
#include "platform/runtime/textmeasurer.h"

#include <gtest/gtest.h>

namespace {

using namespace aukkotesti;

using Aukkomalli_laput = Aukkoympäristö;

// Hints whose one line ends well inside the panel, in its right margin (as
// wide as the left one) and past its edge: only the first stays one line; each
// keeps both margins and shows its whole text.
TEST_F(Aukkomalli_laput, HintWordsKeepInsideThePanelWithBothMargins) {
  const QString text = u"Ett [ord].\nTvå [ord].\nTre [ord]."_s;
  const auto items = [](const std::vector<QString>& hints) {
    std::vector<Kohta> kohdat;
    for (const QString& hint : hints) {
      Kohta k{u"ord"_s, {1}};
      k.vihje = hint;
      kohdat.push_back(k);
    }
    return kohdat;
  };
  // The labels' font, then hints as long as the three cases ask.
  Aloita(6, 2, items({u"a"_s, u"b"_s, u"c"_s}), text);
  ASSERT_EQ(malli->Tila, 1);
  const platform::TextFont font{malli->Sanat[1].Fontti, malli->Sanat[1].Koko, false, false};
  const double P = malli->Asettelu.Paneelin_leveys, left = 150;
  const QString words = u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"_s;
  const auto end = [&](int n) { return left + platform::textMeasurer().measure(font, words.left(n)).width; };
  int n = 1;
  while ((end(n) <= P - left || words[n - 1] == u' ') && n < words.size()) ++n;
  ASSERT_LE(end(n), P);
  Aloita(6, 2, items({words.left(n - 4), words.left(n), words.left(n + 10)}), text);
  ASSERT_EQ(malli->Sanat.size(), 4u);
  const bool one_line[] = {true, false, false};
  for (std::size_t i = 1; i < malli->Sanat.size(); ++i) {
    const Lappu& l = malli->Sanat[i];
    SCOPED_TRACE(l.Teksti.toStdString());
    EXPECT_EQ(l.Automaattikoko, one_line[i - 1]);
    EXPECT_EQ(l.Vasen, left);
    EXPECT_LE(l.Vasen + l.Leveys, P - left);
    EXPECT_LE(platform::textMeasurer().measure(font, l.Teksti, int(l.Leveys)).height, l.Korkeus);
  }
}

// Under a gap of a text up to 16 points the hint's top lies one line of
// 16 points below the top of the gap's line; under a larger text, whose line
// is taller, it lies below that line. A hint raised by its item is raised
// from there.
TEST_F(Aukkomalli_laput, AHintUnderAGapLeavesTheGapsLineUncovered) {
  struct Case {
    int size;
    std::int32_t raise;
  };
  for (const Case c : {Case{12, 0}, Case{16, 0}, Case{18, 0}, Case{24, 0}, Case{24, 60}}) {
    SCOPED_TRACE(c.size);
    Kohta k{u"bil"_s, {2}};
    k.vihje = u"en -"_s;
    Aloita(7, 1, {k}, u"Jag har en [bil]."_s, c.size);
    mHarjoitukset::Aukkotehtävä.Kohdat[1].Vihjeen_siirto = c.raise;
    malli->Asettele_vihjeet(true);
    ASSERT_EQ(malli->Tila, 2);
    ASSERT_GE(malli->Vihjeet.size(), 2u);
    const Lappu& b = malli->Vihjeet[1];
    ASSERT_TRUE(b.Näkyvä);
    const QRectF line = ikkuna.Kohdan_paikka(Aukko(1).Alku + 1);
    const double top = line.top(), bottom = line.bottom();
    const double line16 = platform::textMeasurer().measure({b.Fontti, 16}, b.Teksti).height;
    EXPECT_DOUBLE_EQ(b.Ylä, std::max(top + line16, bottom) - c.raise);
    if (c.raise == 0) EXPECT_GE(b.Ylä, bottom);
    if (c.size <= 16) EXPECT_DOUBLE_EQ(b.Ylä, top + line16);
  }
}

}  // namespace
