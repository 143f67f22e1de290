/*
 * Checks the source form of the course table, exercise set and results files. Each round trip
 * builds a record, writes it to file bytes, turns these into source text and back, and compares
 * the bytes, so any field lost on the way shows up. The last test feeds in sources that must be
 * refused with the error type the binary readers use.
 */
#include "engine/scoring/Harjoitustiedostot_lähde.h"
#include "engine/scoring/Pisteytystesti.h"

namespace {

using platform::RecordFormatError;

class Lahde : public Pisteytystesti {};

TEST_F(Lahde, CourseTableGoesToSourceAndBack) {
  HarjoitusKohtaTietue k;
  k.Ryhmäkoodi = QStringLiteral("Verbit");
  k.Numero = 7;
  k.Tyyppinimi = QStringLiteral("Aukko");
  // The default entry in front is entry 0; k is entry 1.
  const QByteArray tiedosto = Kurssitaulutiedosto::Kirjoita({HarjoitusKohtaTietue{}, k});
  const QString lähde = Kurssitaulutiedosto::Lähteeksi(tiedosto);
  EXPECT_TRUE(lähde.contains(QStringLiteral("\"Ryhmäkoodi\": \"Verbit\"")));
  EXPECT_EQ(Kurssitaulutiedosto::Lähteestä(lähde), tiedosto);
}

TEST_F(Lahde, ExerciseSetSourceHoldsPlainTextsAndBuildsTheEncipheredFile) {
  HarjoitusTiedostoTietue h;
  h.Otsikko.Tyyppinimi = QStringLiteral("yhdistely");
  TehtäväTietue t;
  t.Teksti = QStringLiteral("hund = koira");
  h.Tehtävät = Taulukko<TehtäväTietue>(0, {TehtäväTietue{}, t});
  HarjoitusTiedostoTietue salattu = h;
  // Enciphers the record in place, so the file holds enciphered texts while the source must show
  // them plain and encipher them again on the way back.
  Harjoitustiedosto::Salaa(salattu);
  const QByteArray tiedosto = Harjoitustiedosto::Kirjoita(salattu);
  const QString lähde = Harjoitustiedosto::Lähteeksi(tiedosto);
  EXPECT_TRUE(lähde.contains(QStringLiteral("hund = koira")));
  EXPECT_EQ(Harjoitustiedosto::Lähteestä(lähde), tiedosto);
}

TEST_F(Lahde, ResultsGoToSourceAndBack) {
  OppilastuloksetTietue t;
  t.Nimi = QStringLiteral("Anna");
  t.Harjoitustulokset = {0, 93.8530001001};
  t.Ryhmän_virheet[3] = 4;
  const QByteArray tiedosto = Oppilastulostiedosto::Kirjoita(t);
  EXPECT_EQ(Oppilastulostiedosto::Lähteestä(Oppilastulostiedosto::Lähteeksi(tiedosto)), tiedosto);
}

TEST_F(Lahde, BadSourcesAreRefused) {
  // In turn: a table without its entry 0, a text where a 16-bit number belongs, a header with only
  // Varalla6 given, and two means where the record has twenty groups.
  EXPECT_THROW(Kurssitaulutiedosto::Lähteestä(QStringLiteral("[]")), RecordFormatError);
  EXPECT_THROW(Kurssitaulutiedosto::Lähteestä(QStringLiteral("[{\"Numero\": \"7\"}]")), RecordFormatError);
  EXPECT_THROW(Harjoitustiedosto::Lähteestä(QStringLiteral("{\"Otsikko\": {\"Varalla6\": \"00\"}}")), RecordFormatError);
  EXPECT_THROW(Oppilastulostiedosto::Lähteestä(QStringLiteral("{\"Ryhmäkeskiarvot\": [1, 2]}")), RecordFormatError);
}

}  // namespace
