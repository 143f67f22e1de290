/*
 * Pins the file form of the pupil record byte by byte, then the enciphering of its pair texts.
 * Records are filled by hand, turned into bytes and read back, and whole records are compared, so
 * a field missed on either side shows up. The enciphering tests run on one record in sequence,
 * because its flag decides whether the next call does anything.
 */
#include "engine/login/mKirjautuminen.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/records.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace mKirjautuminen;

TEST(Käyttäjätietue, EmptyRecordIsEightyEightBytes) {
  const QByteArray tavut = Käyttäjätietueen_tavut(KäyttäjäTietue{});
  // 2 names and 20 pairs of 2 texts make 42 texts; each empty one is a 2-byte zero count, so 84
  // bytes, and the two flags add 4.
  EXPECT_EQ(tavut, QByteArray(88, '\0'));

  KäyttäjäTietue liputettu;
  liputettu.Tiedostoparit_salattu = -1;
  liputettu.Tunnukset_sotkettu = -1;
  EXPECT_EQ(Käyttäjätietueen_tavut(liputettu), QByteArray(84, '\0') + QByteArray(4, '\xFF'));
}

TEST(Käyttäjätietue, FieldsStandInTheirOrder) {
  KäyttäjäTietue t;
  t.Käyttäjänimi = QStringLiteral(u"Ä");
  t.Salasana = QStringLiteral("pw");
  t.Kirjatiedostot[0] = {QStringLiteral("k"), QStringLiteral("K\\")};
  // Column 1 (ruotsi), book 3: the 14th pair of the table.
  t.Vihkotiedosto(Kielisarake::Ruotsi, 3) = {QStringLiteral("F.TXT"), QStringLiteral("R3\\")};
  t.Tiedostoparit_salattu = -1;
  t.Tunnukset_sotkettu = 0;
  // Books come first in memory and columns within them: book 3 * 4 columns + column 1 = 13.
  EXPECT_EQ(&t.Vihkotiedosto(Kielisarake::Ruotsi, 3), &t.Vihkotiedostot[13]);

  QByteArray odotettu;
  odotettu += QByteArray("\x01\x00\xC4", 3);       // name, cp1252
  odotettu += QByteArray("\x02\x00pw", 4);         // password
  odotettu += QByteArray("\x01\x00k\x02\x00K\\", 7);  // textbook slot 0
  odotettu += QByteArray(2 * 2 * 3, '\0');         // textbook slots 1..3
  odotettu += QByteArray(2 * 2 * 13, '\0');        // workbook pairs 1..13
  // The literal is split after \x00 because the F of the file name would otherwise be read as
  // another hex digit. 2 + 5 + 2 + 3 = 12 bytes.
  odotettu += QByteArray("\x05\x00" "F.TXT" "\x03\x00" "R3\\", 12);
  odotettu += QByteArray(2 * 2 * 2, '\0');         // pairs 15, 16
  odotettu += QByteArray("\xFF\xFF\x00\x00", 4);
  EXPECT_EQ(Käyttäjätietueen_tavut(t), odotettu);
  EXPECT_EQ(Lue_käyttäjätietue(odotettu), t);
}

TEST(Käyttäjätietue, EveryShortFileIsRefused) {
  KäyttäjäTietue t;
  t.Käyttäjänimi = QStringLiteral("Anna");
  t.Vihkotiedosto(1, 0) = {QStringLiteral("ABC.DEF"), QStringLiteral("Ruotsi0\\")};
  const QByteArray tavut = Käyttäjätietueen_tavut(t);
  // Starts at 0, so the empty file counts as short too, and ends one byte before the full record.
  for (int n = 0; n < tavut.size(); ++n)
    EXPECT_THROW(Lue_käyttäjätietue(tavut.left(n)), platform::RecordFormatError) << n;
  // A longer file that was written over keeps its old tail; it is ignored.
  EXPECT_EQ(Lue_käyttäjätietue(tavut + QByteArray("old tail")), t);
}

TEST(Tiedostoparit, EncipheringTwiceChangesNothingAndEmptyTextsStayEmpty) {
  KäyttäjäTietue t;
  t.Vihkotiedosto(1, 3) = {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY.ABC"), QStringLiteral("Ruotsi3\\")};
  t.Kirjatiedostot[2] = {QStringLiteral("kirja.dat"), QStringLiteral("Ruotsi\\")};
  const KäyttäjäTietue selvä = t;

  Salaa_tiedostoparit(t);
  EXPECT_EQ(t.Tiedostoparit_salattu, -1);
  EXPECT_NE(t.Vihkotiedosto(1, 3).Tiedosto, selvä.Vihkotiedosto(1, 3).Tiedosto);
  EXPECT_EQ(t.Vihkotiedosto(1, 3).Kansio, platform::fromCp1252(platform::encipherText(QStringLiteral("Ruotsi3\\"))));
  EXPECT_TRUE(t.Vihkotiedosto(0, 0).Tiedosto.isEmpty());
  const KäyttäjäTietue kerran = t;
  // The flag is already -1, so this call must return at once; a second pass would encipher the
  // enciphered texts.
  Salaa_tiedostoparit(t);
  EXPECT_EQ(t, kerran);

  Pura_tiedostoparit(t);
  EXPECT_EQ(t, selvä);
  Pura_tiedostoparit(t);
  EXPECT_EQ(t, selvä);
}

TEST(Salaa_merkkijono, EnciphersInPlaceAndReturnsTheResult) {
  QString teksti = QStringLiteral("Ruotsi3\\");
  // The text is 8 bytes long, so the length covers all of it and no plain tail remains.
  const QString tulos = Salaa_merkkijono(teksti, 8);
  EXPECT_EQ(tulos, teksti);
  EXPECT_EQ(platform::decipherText(platform::toCp1252(tulos)), QStringLiteral("Ruotsi3\\"));
}

}  // namespace
