// The bounds a file gives an array: its upper bound (one below the lower
// when empty) must fit in 32 bits, or the file is refused before the array
// is used.
#include "engine/gapfill/Tietuetaulukko.h"

#include "engine/gapfill/Tietuelähde.h"

#include <QJsonArray>
#include <QJsonObject>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The upper bound is lower bound plus count minus 1. An empty array from -2147483648 would end at
// -2147483649 and two elements from 2147483647 at 2147483648, so both are refused, while the rows
// that just touch a limit pass.
TEST(Tietuetaulukko, BoundsThatDoNotFitAreADamagedFile) {
  struct Tapaus {
    const char* mikä;
    std::int32_t määrä, alaraja;
    bool kelpaa;
  };
  const Tapaus tapaukset[] = {
      {"empty from the lowest number", 0, INT32_MIN, false},
      {"one from the lowest number", 1, INT32_MIN, true},
      {"one at the highest number", 1, INT32_MAX, true},
      {"two from the highest number", 2, INT32_MAX, false},
      {"empty from 1", 0, 1, true},
  };
  for (const Tapaus& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.mikä);
    platform::RecordWriter w;
    w.writeArrayHeader({{tapaus.määrä, tapaus.alaraja}});
    // The elements are written for the refused rows too, so a count of 2 has its four bytes and
    // the refusal comes from the bounds.
    for (std::int32_t i = 0; i < tapaus.määrä; ++i) w.writeInt16(7);
    platform::RecordReader r(w.bytes());
    const auto lue = [&r] { return Tietuetaulukot::Lue<std::int16_t>(r, 2, [](platform::RecordReader& l) { return l.readInt16(); }); };
    if (!tapaus.kelpaa) {
      EXPECT_THROW(lue(), platform::RecordFormatError);
      continue;
    }
    const Tietuetaulukko<std::int16_t> t = lue();
    // Summed in 64 bits, because 2147483647 + 1 would overflow before the 1 is taken off.
    EXPECT_EQ(std::int64_t{t.Yläraja()}, std::int64_t{tapaus.alaraja} + tapaus.määrä - 1);
    EXPECT_EQ(t.Onko(tapaus.alaraja), tapaus.määrä > 0);
  }
}

TEST(Tietuetaulukko, ASourceWhoseBoundsDoNotFitIsRefused) {
  Tietuetaulukko<std::int32_t> t;
  const QJsonObject tyhjä{{QStringLiteral("alaraja"), double(INT32_MIN)}, {QStringLiteral("alkiot"), QJsonArray()}};
  EXPECT_THROW(Tietuelähde::Lue(QJsonValue(tyhjä), t), platform::RecordFormatError);
  // One element ends the array at its own lower bound, which fits where the empty array above did
  // not.
  const QJsonObject yksi{{QStringLiteral("alaraja"), double(INT32_MIN)}, {QStringLiteral("alkiot"), QJsonArray{5}}};
  Tietuelähde::Lue(QJsonValue(yksi), t);
  EXPECT_EQ(t.Yläraja(), INT32_MIN);
}

}  // namespace
