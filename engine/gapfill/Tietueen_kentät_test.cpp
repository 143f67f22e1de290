/*
 * Tests the generated field lists and the two JSON forms built on them. Small visitors are passed
 * to Kentät to see which names and members it hands over, and then the full and the tidy form of
 * the same value are compared.
 */
#include "engine/gapfill/Tietueen_kentät.h"

#include "engine/gapfill/Aukkotehtävä_lähde.h"
#include "engine/gapfill/Tietuelähde.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Takes a member of whatever type and keeps only its name, in the order of the calls.
struct Nimet {
  QStringList nimet;
  template <class T>
  void operator()(const char* nimi, T&) {
    nimet << QString::fromUtf8(nimi);
  }
};

TEST(Kenttälista, NimetJärjestyksessäJaÄäkkösinä) {
  Nimet n;
  HarhasanaTietue h;
  Kentät(n, h);
  EXPECT_EQ(n.nimet, (QStringList{QStringLiteral("Sana"), QStringLiteral("Lisäteksti")}));
}

TEST(Kenttälista, KenttäViittaaJäseneen) {
  HarhasanaTietue h;
  // A visitor for QString alone is enough, as both fields of this record are texts.
  auto aseta = [](const char*, QString& s) { s = QStringLiteral("x"); };
  Kentät(aseta, h);
  EXPECT_EQ(h.Sana, QStringLiteral("x"));
  EXPECT_EQ(h.Lisäteksti, QStringLiteral("x"));
}

using Tietuelähde::Lähdemuoto;
using Tietuelähde::Muoto;

TEST(Lähdemuoto, TäysiKirjoittaaKaikenSiistiVainMuutetun) {
  RajaTietue r;
  r.Loppu = 7;
  const QJsonObject täysi = Lähdemuoto<Muoto::Täysi>::Arvo(r).toObject();
  // QJsonObject returns its keys sorted, so this is alphabetical and not the order of the field
  // list.
  EXPECT_EQ(täysi.keys(), (QStringList{QStringLiteral("Alku"), QStringLiteral("Edellisen_leike"),
                                       QStringLiteral("Jatka_taaksepäin"), QStringLiteral("Loppu")}));
  EXPECT_EQ(Lähdemuoto<Muoto::Siisti>::Arvo(r).toObject(), (QJsonObject{{QStringLiteral("Loppu"), 7}}));
}

TEST(Lähdemuoto, SiistiJättääNollaalarajanJaTyhjätAlkiot) {
  Tietuetaulukko<RajaTietue> t;
  t.Mitoitettu = true;
  EXPECT_EQ(Lähdemuoto<Muoto::Täysi>::Arvo(t).toObject(),
            (QJsonObject{{QStringLiteral("alaraja"), 0}, {QStringLiteral("alkiot"), QJsonArray()}}));
  EXPECT_EQ(Lähdemuoto<Muoto::Siisti>::Arvo(t).toObject(), QJsonObject());
  // Null and an empty object must stay distinct: never dimensioned against dimensioned without
  // elements.
  EXPECT_TRUE(Lähdemuoto<Muoto::Siisti>::Arvo(Tietuetaulukko<RajaTietue>{}).isNull());

  Tietuetaulukko<std::uint8_t> teksti;
  teksti.Mitoitettu = true;
  // Unlike "alkiot", an empty "teksti" is written in the tidy form too.
  EXPECT_EQ(Lähdemuoto<Muoto::Siisti>::Arvo(teksti).toObject(), (QJsonObject{{QStringLiteral("teksti"), QString()}}));
}

}  // namespace
