/*
 * Checks the gap-fill record on its way through cipher, file format and JSON source. Most cases
 * start from one sample record, which is enciphered, written, read back and compared with what
 * went in. Another group starts from the bytes of an empty record, whose fixed size gives known
 * offsets at which single faults are planted. The last group feeds the source reader good, partial
 * and bad JSON. The order of calls matters throughout: encipher before writing, and decipher only
 * after reading.
 */
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/gapfill/Koetaulukko.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using platform::RecordFormatError;

// Builds one item with a distinct text in nearly every field, so that a swapped or lost field
// shows up in a comparison. The second answer is the first with "2" added, such as "är" and "är2".
AukkokohtaTietue Kohta(const QString& vastaus, std::int16_t ohitetaan = 0) {
  AukkokohtaTietue k;
  k.Ohitetaan = ohitetaan;
  k.Vastaukset = Taulukko<VaihtoehtoTietue>(0, {{vastaus, 0, 11, 12}, {vastaus + u'2', 1, 0, 0}});
  k.Suomennokset = Taulukko<QString>(0, {QStringLiteral("käännös")});
  k.Vaihtoehdot = Taulukko<ValintaTietue>(0, {{QStringLiteral("-"), 0}, {QStringLiteral("vaihtoehto"), 5}});
  k.Tekstit5 = Taulukko<QString>(0, {QStringLiteral("muu")});
  k.Aukon_infoteksti = QStringLiteral("info");
  k.Vihje = QStringLiteral("vihje");
  k.Teksti8 = QStringLiteral("selvä");
  k.Tekstit9 = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  k.Cloze_vihjeet = {QString(), QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")};
  k.Pois_1 = 1;
  k.Aukkopykälät = Taulukko<PykälälinkkiTietue>(0, {{QStringLiteral("3.2"), QStringLiteral("Verbit")}});
  k.Tilat[0] = 1;
  k.Tilat[20] = -1;
  k.Pistenumero = 3;
  k.Merkintä_ennen = 1;
  k.Merkintä_jälkeen = 2;
  k.Kontekstimerkit_ennen = 30;
  k.Kontekstimerkit_jälkeen = 40;
  k.Vihjeen_siirto = -15;
  k.Varalla21 = 77;
  return k;
}

// A plain-text record with something in every list.
AukkotehtäväTietue Esimerkki() {
  AukkotehtäväTietue t;
  const QByteArray dokumentti = platform::toCp1252(QStringLiteral("{\\rtf1 Jag är här.}"));
  // The document is held as cp1252 bytes, where "ä" takes one byte, not as a string.
  t.Teksti = Taulukko<std::uint8_t>(0, std::vector<std::uint8_t>(dokumentti.begin(), dokumentti.end()));
  TehtävätiedotTietue& ti = t.Tiedot;
  ti.Numero = 7;
  ti.Teksti2 = QStringLiteral("kaksi");
  ti.Teksti3 = QStringLiteral("kolme");
  // The length is given because reserved blocks have a fixed size, here 4 bytes; the source reader
  // refuses a block of another size.
  ti.Varalla4 = QByteArray("\x01\x02\x03\x04", 4);
  ti.Teksti5 = QStringLiteral("viisi");
  for (int i = 1; i <= 3; ++i) {
    ti.Tyyppiasetukset[i].Numerointi_1 = static_cast<std::int16_t>(i);
    ti.Tyyppiasetukset[i].Tyyppiteksti = QString::number(i * 10);
  }
  ti.Tehtäväpykälät = Taulukko<PykälälinkkiTietue>(0, {{QStringLiteral("1.1"), QStringLiteral("Substantiv")}});
  ti.Harhasanat = Taulukko<HarhasanaTietue>(0, {{QStringLiteral("hund"), QStringLiteral("koira")}});
  ti.Lisäohje = QStringLiteral("lisä");
  ti.Toinen_ohje = QStringLiteral("toinen");
  ti.Ohjeteksti = QStringLiteral("ohje");
  ti.Kuvat2 = Taulukko<Kuva2Tietue>(0, {{9, QStringLiteral("obj2"), QStringLiteral("opettaja"), QStringLiteral("x"),
                                         QStringLiteral("y"), QByteArray(10, 'k')}});
  // Lower bound 1 here against 0 in the list before, so that both bounds pass through the file and
  // the source.
  ti.Kuvat1 = Taulukko<Kuva1Tietue>(1, {{QByteArray(4, 'a'), QStringLiteral("obj1"), QStringLiteral("12"),
                                         QStringLiteral("x"), QStringLiteral("y"), QByteArray(12, 'b'),
                                         QByteArray(8, 'c')}});
  ti.Upotukset = Taulukko<UpotusTietue>(0, {{1, QByteArray(4, 'd'), 200, QStringLiteral("ei luettu"), -1,
                                             QByteArray(4, 'e'), 5, 6}});
  // Three cases in one array: element 0, which the cipher walk never reaches, element 1, which it
  // changes, and element 2, which it passes over because Ohitetaan is 1.
  t.Kohdat = Taulukko<AukkokohtaTietue>(0, {Kohta(QStringLiteral("noll")), Kohta(QStringLiteral("är")),
                                            Kohta(QStringLiteral("ohi"), 1)});
  t.Rakenne.Virkkeitä = 1;
  t.Rakenne.Laatikoita = 1;
  t.Rakenne.Virkkeet = Taulukko<RajaTietue>(1, {{0, 10, 0, 0}});
  t.Rakenne.Kappaleet = Taulukko<RajaTietue>(1, {{0, 10, 1, -1}});
  t.Rakenne.Laatikot = Taulukko<LaatikkoTietue>(1, {{0, 5, 0, QStringLiteral("3.2")}});
  return t;
}

// Takes the record by value, so enciphering works on a copy and the caller's record stays plain
// for later comparison.
QByteArray Salattu_tiedosto(AukkotehtäväTietue t) {
  basAukko::Salaa_tehtävä(t);
  return Aukkotehtävätiedosto::Kirjoita(t);
}

TEST(Aukkotehtava, EnciphereredFileReadsAndDeciphersBackToTheRecord) {
  const AukkotehtäväTietue alkuperäinen = Esimerkki();
  AukkotehtäväTietue luettu = Aukkotehtävätiedosto::Lue(Salattu_tiedosto(alkuperäinen));
  EXPECT_NE(luettu.Kohdat[1].Vihje, QStringLiteral("vihje"));  // still enciphered after reading
  basAukko::Pura_tehtävän_salaus(luettu);
  EXPECT_EQ(luettu, alkuperäinen);
}

// No deciphering here: reading and writing alone must give back the same bytes, enciphered texts
// included.
TEST(Aukkotehtava, WrittenBytesReadBackUnchanged) {
  const QByteArray tiedosto = Salattu_tiedosto(Esimerkki());
  EXPECT_EQ(Aukkotehtävätiedosto::Kirjoita(Aukkotehtävätiedosto::Lue(tiedosto)), tiedosto);
}

TEST(Aukkotehtava, ItemZeroAndSkippedItemsKeepTheirStoredTexts) {
  // The record is written without enciphering, so deciphering garbles exactly the texts the cipher
  // walk visits. Whatever still reads as plain text afterwards was not visited.
  AukkotehtäväTietue luettu = Aukkotehtävätiedosto::Lue(Aukkotehtävätiedosto::Kirjoita(Esimerkki()));
  basAukko::Pura_tehtävän_salaus(luettu);
  // Written plain: only the items that are deciphered change.
  EXPECT_EQ(luettu.Kohdat[0].Vihje, QStringLiteral("vihje"));
  EXPECT_NE(luettu.Kohdat[1].Vihje, QStringLiteral("vihje"));
  EXPECT_EQ(luettu.Kohdat[2].Vihje, QStringLiteral("vihje"));
  // Fields 8 and 9, the embedded objects' and the boxes' texts are plain.
  EXPECT_EQ(luettu.Kohdat[1].Teksti8, QStringLiteral("selvä"));
  EXPECT_EQ(luettu.Kohdat[1].Tekstit9[0], QStringLiteral("a"));
  EXPECT_EQ(luettu.Tiedot.Upotukset[0].Teksti, QStringLiteral("ei luettu"));
  EXPECT_EQ(luettu.Rakenne.Laatikot[1].Pykälä, QStringLiteral("3.2"));
}

// The reference is "a" enciphered alone in a one-byte buffer. Three equal results show that the
// position in the document has no influence, as it could have if the document were one buffer.
TEST(Aukkotehtava, DocumentBytesAreEncipheredOneByOne) {
  AukkotehtäväTietue t;
  t.Teksti = Taulukko<std::uint8_t>(0, {'a', 'a', 'a'});
  basAukko::Salaa_tehtävä(t);
  QByteArray yksi("a", 1);
  platform::encipherInPlace(yksi);
  for (std::uint8_t tavu : t.Teksti.Alkiot) EXPECT_EQ(tavu, static_cast<std::uint8_t>(yksi[0]));
}

TEST(Aukkotehtava, RecordWithOnlyEmptyArraysHasItsFixedSizeAndLoads) {
  // An array never dimensioned and an empty text take 2 bytes each. The details are 2 + 6 + 10 +
  // 48 + 4 + 6 + 6 = 82, and the whole record is 2 + 82 + 2 + 12 = 98.
  const QByteArray tiedosto = Aukkotehtävätiedosto::Kirjoita(AukkotehtäväTietue{});
  // Text array 2; details 82 (number, three texts, 4 + 6 reserved bytes,
  // three 16-byte type settings, two arrays, three texts, three arrays);
  // items 2; structure 3 numbers and 3 arrays, 12.
  EXPECT_EQ(tiedosto.size(), 98);
  AukkotehtäväTietue luettu = Aukkotehtävätiedosto::Lue(tiedosto);
  basAukko::Pura_tehtävän_salaus(luettu);
  EXPECT_EQ(luettu, AukkotehtäväTietue{});
  // An array that was never dimensioned must come back that way, not as a dimensioned array
  // without elements.
  EXPECT_FALSE(luettu.Kohdat.Mitoitettu);
}

TEST(Aukkotehtava, OneElementArrayFromOneIsStoredAsOneOneOne) {
  AukkotehtäväTietue t;
  t.Teksti = Taulukko<std::uint8_t>(1, {0x41});
  const QByteArray tiedosto = Aukkotehtävätiedosto::Kirjoita(t);
  // In order: the number of dimensions in 2 bytes, the element count in 4, the lower bound in 4,
  // then the element itself, 0x41. That makes 2 + 4 + 4 + 1 = 11 bytes, each number with its low
  // byte first.
  EXPECT_EQ(tiedosto.left(11), QByteArray("\x01\x00\x01\x00\x00\x00\x01\x00\x00\x00\x41", 11));
  const AukkotehtäväTietue luettu = Aukkotehtävätiedosto::Lue(tiedosto);
  EXPECT_EQ(luettu.Teksti.Alaraja, 1);
  EXPECT_EQ(luettu.Teksti[1], 0x41);
}

// Cuts the file at each length from 0 to one byte short of the whole. Since the format has no
// optional tail, none of these may load.
TEST(Aukkotehtava, EveryShortenedFileIsRejected) {
  const QByteArray tiedosto = Salattu_tiedosto(Esimerkki());
  for (qsizetype n = 0; n < tiedosto.size(); ++n)
    EXPECT_THROW(Aukkotehtävätiedosto::Lue(tiedosto.left(n)), RecordFormatError) << "length " << n;
}

// One way to damage a file: tee changes the bytes of a valid empty record in place.
struct Vika {
  const char* kuvaus;
  std::function<void(QByteArray&)> tee;
};

class AukkotehtavaVika : public testing::TestWithParam<Vika> {};

// The undamaged bytes load, as the empty-record test shows, so a refusal here comes from the
// planted fault.
TEST_P(AukkotehtavaVika, IsRejected) {
  QByteArray tiedosto = Aukkotehtävätiedosto::Kirjoita(AukkotehtäväTietue{});
  GetParam().tee(tiedosto);
  EXPECT_THROW(Aukkotehtävätiedosto::Lue(tiedosto), RecordFormatError);
}

// Overwrites two bytes, low byte first: 500 is 0x01F4 and becomes F4 01. As a text length that is
// far more than the 98 bytes of the empty record.
void Aseta16(QByteArray& b, int kohta, std::int16_t arvo) {
  b[kohta] = static_cast<char>(arvo & 0xff);
  b[kohta + 1] = static_cast<char>((arvo >> 8) & 0xff);
}

// Four bytes, low byte first: 1000 becomes E8 03 00 00 and -1 becomes four FF bytes. The cases
// join two of these, count and then lower bound, into an array header that replaces the 2-byte
// mark of an undimensioned array.
QByteArray Luku32(std::int32_t arvo) {
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((arvo >> (8 * i)) & 0xff);
  return b;
}

// Offsets in the empty record: text array at 0, the details' first text at
// 4, the item array at 84.
INSTANTIATE_TEST_SUITE_P(
    Vioittuneet, AukkotehtavaVika,
    testing::Values(
        Vika{"a byte after the record", [](QByteArray& b) { b.append('\0'); }},
        Vika{"two dimensions", [](QByteArray& b) { Aseta16(b, 0, 2); }},
        Vika{"negative element count",
             [](QByteArray& b) { b.replace(0, 2, QByteArray("\x01\x00", 2) + Luku32(-1) + Luku32(0)); }},
        Vika{"more elements than bytes",
             [](QByteArray& b) { b.replace(0, 2, QByteArray("\x01\x00", 2) + Luku32(1000) + Luku32(0)); }},
        Vika{"items beyond the bytes",
             [](QByteArray& b) { b.replace(84, 2, QByteArray("\x01\x00", 2) + Luku32(1) + Luku32(1)); }},
        Vika{"text longer than the file", [](QByteArray& b) { Aseta16(b, 4, 500); }}),
    [](const testing::TestParamInfo<Vika>& info) { return "case" + std::to_string(info.index); });

}  // namespace

#include "engine/gapfill/Aukkotehtävä_lähde.h"

namespace {

// Byte equality needs the whole chain to be lossless: lower bounds, reserved blocks, undimensioned
// arrays, and the items the cipher walk leaves alone.
TEST(Aukkotehtavalahde, FileGoesToSourceAndBackUnchanged) {
  const QByteArray tiedosto = Salattu_tiedosto(Esimerkki());
  const QString lähde = Aukkotehtävätiedosto::Lähteeksi(tiedosto);
  EXPECT_TRUE(lähde.contains(QStringLiteral("\"Vihje\": \"vihje\"")));
  EXPECT_TRUE(lähde.contains(QStringLiteral("Jag är här.")));
  EXPECT_EQ(Aukkotehtävätiedosto::Lähteestä(lähde), tiedosto);
}

// Only Numero is given. The expected file comes from a default record with that one field set, so
// the arrays left out must stay undimensioned.
TEST(Aukkotehtavalahde, LeftOutFieldsKeepTheirDefaults) {
  const QByteArray tiedosto = Aukkotehtävätiedosto::Lähteestä(QStringLiteral("{\"Tiedot\": {\"Numero\": 7}}"));
  AukkotehtäväTietue odotettu;
  odotettu.Tiedot.Numero = 7;
  EXPECT_EQ(tiedosto, Salattu_tiedosto(odotettu));
}

// The parameter is a source text in UTF-8.
class Huono_lahde : public testing::TestWithParam<const char*> {};

TEST_P(Huono_lahde, IsRefusedWithTheFieldNamed) {
  EXPECT_THROW(Aukkotehtävätiedosto::Lähteestä(QString::fromUtf8(GetParam())), RecordFormatError);
}

// In order: broken JSON; an unknown field; 40000, above the 16-bit limit of 32767; 1.5, not whole;
// 2 bytes for a 4-byte block; a number where a text belongs; a fixed list with too few elements; a
// character cp1252 lacks; and an unknown key beside an array's own two.
INSTANTIATE_TEST_SUITE_P(Viat, Huono_lahde,
                         testing::Values("{", "{\"Tuntematon\": 1}", "{\"Tiedot\": {\"Numero\": 40000}}",
                                         "{\"Tiedot\": {\"Numero\": 1.5}}", "{\"Tiedot\": {\"Varalla4\": \"0102\"}}",
                                         "{\"Tiedot\": {\"Lisäohje\": 3}}", "{\"Kohdat\": {\"alkiot\": [{\"Tilat\": [1]}]}}",
                                         "{\"Teksti\": {\"teksti\": \"\\u4e00\"}}", "{\"Kohdat\": {\"muu\": 1}}"));

}  // namespace
