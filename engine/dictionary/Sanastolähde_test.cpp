/*
 * Checks that source text becomes entries and can be written back, with both line endings, skipped
 * lines and left-out trailing fields, and that a bad entry is reported by its line number.
 */
#include "engine/dictionary/Sanastolähde.h"

#include "platform/files/records.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Sanastolähde, FieldsInFileOrderTrailingOnesOptional) {
  const auto sanat = Sanastolähde::Lue(
      u"# ruotsi - suomi\n"
      "gick\tatt gå\timperf.\tmeni\t\t\t31\t0\r\n"
      "\n"
      "en bil\t\tbilen, bilar\tauto\tsubst.\t4\t32\n"
      "hej\t\t\thei\n"_s);
  ASSERT_EQ(sanat.size(), 3u);
  EXPECT_EQ(sanat[0].Perusmuoto, u"att gå"_s);
  EXPECT_EQ(sanat[0].Äänenumero, u"31"_s);
  EXPECT_EQ(sanat[0].Lippu, 0);
  EXPECT_EQ(sanat[1].Taivutus, u"bilen, bilar"_s);
  EXPECT_EQ(sanat[1].Lisätieto, u"subst."_s);
  EXPECT_EQ(sanat[1].Kuvanumero, u"4"_s);
  EXPECT_EQ(sanat[1].Lippu, -1);
  EXPECT_EQ(sanat[2].Suomennos, u"hei"_s);
  EXPECT_EQ(sanat[2].Äänenumero, QString());
  EXPECT_EQ(Sanastolähde::Lue(Sanastolähde::Kirjoita(sanat)), sanat);
  // Trailing empty fields and the default flag are not written, while the two empty fields between
  // the words keep their tabs.
  EXPECT_EQ(Sanastolähde::Kirjoita({sanat[2]}), u"hej\t\t\thei\n"_s);
}

TEST(Sanastolähde, BadLinesNameTheirLine) {
  struct Tapaus {
    const char* nimi;
    QString teksti;
  } tapaukset[] = {
      {"nine fields", u"a\tb\tc\td\te\tf\tg\t1\tx\n"_s},
      {"no word", u"\tb\n"_s},
      {"a flag of 2", u"a\t\t\t\t\t\t\t2\n"_s},
  };
  for (const Tapaus& t : tapaukset) {
    try {
      Sanastolähde::Lue(u"ok\tok\n"_s + t.teksti);
      ADD_FAILURE() << t.nimi;
    } catch (const platform::RecordFormatError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"line 2:"_s)) << t.nimi << ": " << e.what();
    }
  }
}

}  // namespace
