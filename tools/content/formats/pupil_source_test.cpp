/*
 * Checks the reading of pupil sources through parsePupilSource alone: a source that uses every
 * key, one with just the required keys, and a table of faulty sources. Each faulty source must be
 * refused with a message that holds the expected words and nothing of the password.
 */
#include "tools/content/formats/pupil_source.h"

#include <gtest/gtest.h>

#include "engine/login/mKirjautuminen.h"

namespace {

TEST(PupilSource, ReadsEveryKey) {
  QString error;
  // The text also varies its layout: a comment, an empty line, a key with a capital, blanks around
  // the name and several spaces before a book number.
  auto p = content::parsePupilSource(QStringLiteral("# kommentti\n\n"
                                                    "  Nimi =  Testi Oppilas \n"
                                                    "salasana = kissa 12\n"
                                                    "kirja = Ruotsi 3\n"
                                                    "kirja = englanti   1\n"
                                                    "luotu = 01.09.2026\n"
                                                    "harjoituksia = 40\n"
                                                    "painikepalkki = Sininen-1\n"
                                                    "teema = Meri\n"
                                                    "valikkotausta = Syksy\n"
                                                    "vaalennus = 0\n"),
                                     &error);
  ASSERT_TRUE(p) << error.toStdString();
  EXPECT_EQ(p->nimi, QStringLiteral("Testi Oppilas"));
  // The blank inside the password stays; only those at its ends are trimmed.
  EXPECT_EQ(p->salasana, QStringLiteral("kissa 12"));
  // The books keep the order of their lines and are not sorted by language or number.
  EXPECT_EQ(p->books, (std::vector<content::PupilBook>{{Kielisarake::Ruotsi, 3}, {Kielisarake::Englanti, 1}}));
  EXPECT_EQ(p->luotu, QStringLiteral("01.09.2026"));
  EXPECT_EQ(p->harjoituksia, 40);
  EXPECT_EQ(p->olemus.Painikepalkin_olemus, QStringLiteral("Sininen-1"));
  EXPECT_EQ(p->olemus.Teema, QStringLiteral("Meri"));
  EXPECT_EQ(p->olemus.Valikkotausta, QStringLiteral("Syksy"));
  // 0 differs from the default 1, so this shows that the line was really read.
  EXPECT_EQ(p->olemus.Vaalennus, 0);
}

TEST(PupilSource, DefaultsOfTheOptionalKeys) {
  QString error;
  // The password is empty but its key is there, which is enough; without the line the source would
  // be refused.
  auto p = content::parsePupilSource(QStringLiteral("nimi = Anna\nsalasana =\n"), &error);
  ASSERT_TRUE(p) << error.toStdString();
  EXPECT_EQ(p->salasana, QString());
  EXPECT_TRUE(p->books.empty());
  EXPECT_EQ(p->luotu, QString());
  EXPECT_EQ(p->harjoituksia, 0);
  // The 1 is Vaalennus, which the parser sets before it reads the first line. The other look
  // fields stay empty or zero.
  EXPECT_EQ(p->olemus, (OlemusTietue{{}, {}, 1, 0, {}}));
}

// The password never appears in a refusal, whatever is wrong with the line.
TEST(PupilSource, RefusesUnclearSources) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  // Reading stops at the first fault, so a case such as "no equals sign" need not be complete
  // otherwise. The bytes \xce\xb1 are a single UTF-8 character, the Greek alpha, which cp1252
  // lacks.
  const Case cases[] = {
      {"no name", "salasana = x", "no \"nimi\""},
      {"no password", "nimi = Anna", "no \"salasana\""},
      {"empty name", "nimi =\nsalasana = x", "empty name"},
      {"no equals sign", "nimi Anna", "key = value"},
      {"unknown key", "nimi = Anna\nsalasana = x\ntaso = A", "unknown key \"taso\""},
      {"name twice", "nimi = Anna\nnimi = Eero\nsalasana = x", "line 2: \"nimi\" given twice"},
      {"name of 46", "nimi = AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\nsalasana = x", "longer than 45"},
      {"no name code", "nimi = ABCDEF1\nsalasana = x", "no name code"},
      {"name outside cp1252", "nimi = Ann\xce\xb1\nsalasana = x", "cannot hold"},
      {"password of 16", "nimi = Anna\nsalasana = salasanasalasana", "longer than 15"},
      {"password outside cp1252", "nimi = Anna\nsalasana = kiss\xce\xb1", "cannot hold"},
      {"book 0 is the look file", "nimi = Anna\nsalasana = x\nkirja = ruotsi 0", "not 1, 2 or 3"},
      {"book 4", "nimi = Anna\nsalasana = x\nkirja = ruotsi 4", "not 1, 2 or 3"},
      {"book not a number", "nimi = Anna\nsalasana = x\nkirja = ruotsi kolme", "not 1, 2 or 3"},
      {"unknown language", "nimi = Anna\nsalasana = x\nkirja = latina 1", "unknown language"},
      {"book without language", "nimi = Anna\nsalasana = x\nkirja = 3", "a language and a book"},
      {"same book twice", "nimi = Anna\nsalasana = x\nkirja = ruotsi 1\nkirja = RUOTSI 1", "given twice"},
      {"not a date", "nimi = Anna\nsalasana = x\nluotu = 31.02.2026", "not a date"},
      {"negative exercise number", "nimi = Anna\nsalasana = x\nharjoituksia = -1", "0..32767"},
      {"dimming 2", "nimi = Anna\nsalasana = x\nvaalennus = 2", "0 or 1"},
  };
  for (const Case& c : cases) {
    QString error;
    EXPECT_FALSE(content::parsePupilSource(QString::fromUtf8(c.text), &error)) << c.name;
    // Looks for a part of the message, since most refusals start with the line number.
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
    // These are the overlong password and the start of the one with the alpha. "salasana" alone
    // could not be searched for, because messages name that key.
    EXPECT_FALSE(error.contains(QLatin1String("salasanasalasana")) || error.contains(QLatin1String("kiss")))
        << c.name << ": " << error.toStdString();
  }
}

}  // namespace
