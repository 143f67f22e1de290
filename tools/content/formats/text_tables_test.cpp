// The scoring and feedback tables and the topic index are enciphered line
// files: the tool's "lines" kind gives the very bytes of the engine's table
// writers, so they need no kind of their own.
#include "engine/scoring/Tekstitaulut.h"
#include "tools/content/formats/lines_file.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTables, LinesKindGivesTheBytesOfTheTableWriters) {
  const std::vector<mPisteytys::Pisteytysrivi> scoring = {{6, 1, 1, 20, 15, 10, 5}, {5, 1, 3, 30, 25, 10, 5}};
  std::vector<PalauteTietue> feedback(2);
  feedback[0] = {QStringLiteral("Bra!"), QStringLiteral("Hyvä."), 4, 56, 75, 0};
  feedback[1] = {QStringLiteral("Utmärkt!"), QStringLiteral("Erinomaista."), 6, 91, 100, 0};
  std::vector<AiheTietue> topics(3);
  topics[1] = {QStringLiteral("Verbit"), QStringLiteral("4"), {{QStringLiteral("Preesens"), QStringLiteral("4.1")}}};
  topics[2] = {QStringLiteral("Sanajärjestys"), QStringLiteral("5"), {}};
  const QStringList cumulative{QStringLiteral("1Harjoittele vielä."), QStringLiteral("6Erinomaista!")};

  const struct {
    const char* name;
    QByteArray written;
  } cases[] = {
      {"scoring table", Tekstitaulut::Kirjoita_pisteytystaulu(scoring)},
      {"feedback texts", Tekstitaulut::Kirjoita_palautetekstit(feedback)},
      {"topic index", Tekstitaulut::Kirjoita_aihehakemisto(topics)},
      {"cumulative feedback", Tekstitaulut::Kirjoita_kumupalaute(cumulative)},
  };
  for (const auto& c : cases) {
    const QString source = content::decodeLinesFile(c.written);
    QString error;
    EXPECT_EQ(content::encodeLinesFile(source, &error), c.written) << c.name << ": " << source.toStdString();
    EXPECT_EQ(Tekstitaulut::Puretut_rivit(c.written).join(QLatin1Char('\n')), source) << c.name;
  }
}

}  // namespace
