#include "engine/login/mKirjautuminen.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

using namespace mKirjautuminen;

const QString Nimiaakkoset = QStringLiteral(u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ -");
const QString Koodiaakkoset = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzåäö -");

bool Vain_koodiaakkosia(const QString& koodi) {
  for (QChar c : koodi)
    if (!Koodiaakkoset.contains(c)) return false;
  return true;
}

TEST(Laske_Tunnusluku, AlwaysFiftyCharactersOfTheNameAlphabet) {
  for (const QString& nimi : {QString(), QStringLiteral("Anna"), QStringLiteral(u"Åsa-Öljy Ärjä"),
                              QString(45, u'Z'), QString(50, u'-')}) {
    const QString koodi = Laske_Tunnusluku(nimi);
    EXPECT_EQ(koodi.size(), 50) << nimi.toStdString();
    EXPECT_TRUE(Vain_koodiaakkosia(koodi)) << koodi.toStdString();
    EXPECT_EQ(koodi, platform::vb::LCase(koodi));
  }
}

TEST(Laske_Tunnusluku, DependsOnlyOnTheTrimmedUpperCasedName) {
  struct Pari {
    const char16_t* a;
    const char16_t* b;
  };
  for (const Pari& p : {Pari{u"Anna", u" anna "}, Pari{u"maija liisa", u"MAIJA LIISA"}, Pari{u"ärjä", u"ÄRJÄ  "}})
    EXPECT_EQ(Laske_Tunnusluku(QString::fromUtf16(p.a)), Laske_Tunnusluku(QString::fromUtf16(p.b)));
  EXPECT_NE(Laske_Tunnusluku(QStringLiteral("Anna")), Laske_Tunnusluku(QStringLiteral("Anni")));
  EXPECT_NE(Laske_Tunnusluku(QStringLiteral("Anna Liisa")), Laske_Tunnusluku(QStringLiteral("Annaliisa")));
}

TEST(Laske_Tunnusluku, EmptyNameIsTheFillerThroughTheTable) {
  // The filler starts "QWERTY"; Q, W, ... sit at positions 29, 17, 7, 10,
  // 13, 24 of the table and shift by 1, 2, 3, 4, 5, 6.
  EXPECT_EQ(Laske_Tunnusluku(QString()).left(6), QStringLiteral(u"å rfdå"));
}

TEST(Laske_Tunnusluku, RefusesNamesItCannotCode) {
  EXPECT_THROW(Laske_Tunnusluku(QString(51, u'A')), platform::RuntimeError);
  // A foreign character where the shift is 0 has nothing to map to.
  EXPECT_THROW(Laske_Tunnusluku(QStringLiteral("ABCDEF7")), platform::RuntimeError);
  // Elsewhere it still yields a table character, never a separator.
  const QString koodi = Laske_Tunnusluku(QStringLiteral("..\\/x"));
  EXPECT_TRUE(Vain_koodiaakkosia(koodi)) << koodi.toStdString();
}

// Names as the login field leaves them: alphabet characters, up to 45.
TEST(Laske_Tunnusluku, DifferentNamesGiveDifferentCodes) {
  platform::vb::Randomize(20261216u);
  QHash<QString, QString> koodeittain;
  int eri_nimiä = 0;
  for (int n = 0; n < 20000; ++n) {
    const int pituus = 1 + static_cast<int>(platform::vb::Rnd() * 45);
    QString nimi;
    for (int i = 0; i < pituus; ++i) {
      // Mostly a few letters, so that near-identical names are common.
      const int k = platform::vb::Rnd() < 0.7 ? static_cast<int>(platform::vb::Rnd() * 4)
                                               : static_cast<int>(platform::vb::Rnd() * Nimiaakkoset.size());
      nimi += Nimiaakkoset.at(k);
    }
    nimi = platform::vb::Trim(nimi);
    const QString koodi = Laske_Tunnusluku(nimi);
    auto it = koodeittain.find(koodi);
    if (it == koodeittain.end()) {
      koodeittain.insert(koodi, nimi);
      ++eri_nimiä;
    } else {
      ASSERT_EQ(*it, nimi) << "two names share a code";
    }
  }
  EXPECT_GT(eri_nimiä, 15000);
}

// A name and the same name followed by the start of the filler.
TEST(Laske_Tunnusluku, FillerNeverMakesTwoNamesMeet) {
  const QString täyte = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
  for (int k = 1; k <= 20; ++k)
    EXPECT_NE(Laske_Tunnusluku(QStringLiteral("ANNA")), Laske_Tunnusluku(QStringLiteral("ANNA") + täyte.left(k))) << k;
}

struct Sotkuesimerkki {
  const char16_t* teksti;
  const char16_t* sotku;
};

// Scramble: filler for surrounding blanks, then each code + (i mod 5).
TEST(Sala_salasana, WorkedExamples) {
  const Sotkuesimerkki esimerkit[] = {
      // 15 characters: the last five from the filler's "QWERT", shifted
      // by positions 16..20 mod 5 = 1, 2, 3, 4, 0.
      {u"salasanasalasan", u"TCOESBPDWAMCVENRYHVT"},
      // Empty: the first 20 filler characters.
      {u"", u"RYHVTZWLSPBUGJGILNPZ"},
      // Inner blanks stay; only the outer ones become filler.
      {u" a b ", u"B\"EUWFTW]UJQSESEHJLJ"},
  };
  for (const Sotkuesimerkki& e : esimerkit) {
    const QString sotku = Sala_salasana(QString::fromUtf16(e.teksti));
    EXPECT_EQ(sotku.size(), 20);
    EXPECT_EQ(sotku, QString::fromUtf16(e.sotku)) << QString::fromUtf16(e.teksti).toStdString();
  }
}

TEST(Sala_salasana, IgnoresCaseAndKeepsLongTexts) {
  EXPECT_EQ(Sala_salasana(QStringLiteral("Anna")), Sala_salasana(QStringLiteral("ANNA")));
  EXPECT_EQ(Sala_salasana(QString(30, u'A')).size(), 30);
  const QString kerran = Sala_salasana(QStringLiteral("Anna"));
  EXPECT_NE(Sala_salasana(kerran), kerran);
}

TEST(Salaa_Teksti, ShiftsAndUpperCasesTheCallersText) {
  QString teksti = QStringLiteral("ab");
  EXPECT_EQ(Salaa_Teksti(teksti), QStringLiteral("BD"));
  EXPECT_EQ(teksti, QStringLiteral("AB"));
  QString ylä = QString(1, QChar(0xFF));  // ÿ -> Ÿ (159) + 1
  EXPECT_EQ(Salaa_Teksti(ylä), QString(1, platform::cp1252ToChar(160)));
}

}  // namespace
