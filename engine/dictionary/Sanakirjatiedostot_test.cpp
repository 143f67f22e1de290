/*
 * Checks the byte form of the dictionary's tables, the alphabet lines, the exclusion list and the
 * building of a sorted dictionary. Fixed byte strings pin the layout itself, since a round trip
 * alone would also pass if reader and writer shared the same mistake. Other cases cut, extend or
 * wrongly describe the data and expect RecordFormatError. These are plain tests without the reset
 * of the Sanakirjatesti fixture, so they work on local tables.
 */
#include "engine/dictionary/Sanakirjatesti.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/records.h"

using namespace Qt::StringLiterals;

namespace {

using platform::RecordFormatError;
namespace tiedostot = Sanakirjatiedostot;

// Element 0 stands for the placeholder, the second fills all eight fields with different values so
// that swapped fields show, and the third leaves most texts empty.
std::vector<VierassanaTietue> Kaksi_sanaa() {
  VierassanaTietue täysi;
  täysi.Sana = QStringLiteral("gå");
  täysi.Perusmuoto = QStringLiteral("att gå");
  täysi.Taivutus = QStringLiteral("gick, gått");
  täysi.Suomennos = QStringLiteral("mennä");
  täysi.Lisätieto = QStringLiteral("verbi");
  täysi.Kuvanumero = QStringLiteral("12");
  täysi.Äänenumero = QStringLiteral("7");
  täysi.Lippu = -1;
  return {VierassanaTietue{}, täysi, Sana(QStringLiteral("hus"), QStringLiteral("talo"))};
}

TEST(Sanakirjatiedostot, IndexIsHeaderThenPlacesFromZero) {
  // The length is given because the literal holds zero bytes, at which the constructor would
  // otherwise stop.
  const QByteArray odotettu(
      "\x01\x00"                   // one dimension
      "\x03\x00\x00\x00"           // n + 1 = 3 elements
      "\x00\x00\x00\x00"           // lower bound 0
      "\x00\x00\x02\x00\x01\x00",  // placeholder, places 1 and 2
      16);
  EXPECT_EQ(tiedostot::Kirjoita_sanastoindeksi({0, 2, 1}), odotettu);
  EXPECT_EQ(tiedostot::Lue_sanastoindeksi(odotettu), (std::vector<std::int16_t>{0, 2, 1}));
  // 10 bytes of header (2 + 4 + 4) and 2 bytes for each of the three places, 16 in all.
  EXPECT_EQ(odotettu.size(), 10 + 2 * 3);
}

TEST(Sanakirjatiedostot, EntryIsSevenTextsAndTheFlag) {
  VierassanaTietue s;
  s.Sana = QStringLiteral("ö");
  s.Äänenumero = QStringLiteral("5");
  s.Lippu = -1;
  // A text is a 16-bit length and its cp1252 bytes, so "ö" takes 3 bytes and an empty text 2; the
  // total is 28.
  const QByteArray odotettu(
      "\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00"  // header, one element
      "\x01\x00\xf6"                              // Sana "ö" in cp1252
      "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"  // five empty texts
      "\x01\x00\x35"                              // Äänenumero "5"
      "\xff\xff",                                 // Lippu True
      10 + 3 + 10 + 3 + 2);
  EXPECT_EQ(tiedostot::Kirjoita_vieras_sanasto({s}), odotettu);
  EXPECT_EQ(tiedostot::Lue_vieras_sanasto(odotettu), std::vector<VierassanaTietue>{s});
}

TEST(Sanakirjatiedostot, ForeignTableRoundTrips) {
  const QByteArray tavut = tiedostot::Kirjoita_vieras_sanasto(Kaksi_sanaa());
  EXPECT_EQ(tiedostot::Lue_vieras_sanasto(tavut), Kaksi_sanaa());
}

TEST(Sanakirjatiedostot, ShortOrLongFilesAreRejected) {
  const QByteArray sanat = tiedostot::Kirjoita_vieras_sanasto(Kaksi_sanaa());
  // Cuts the file at each length from 0 to one byte short, so the cut falls inside the header, a
  // text length, a text and the flag in turn.
  for (qsizetype n = 0; n < sanat.size(); ++n)
    EXPECT_THROW(tiedostot::Lue_vieras_sanasto(sanat.left(n)), RecordFormatError) << "length " << n;
  EXPECT_THROW(tiedostot::Lue_vieras_sanasto(sanat + '\0'), RecordFormatError);
  const QByteArray indeksi = tiedostot::Kirjoita_sanastoindeksi({0, 1, 2});
  for (qsizetype n = 0; n < indeksi.size(); ++n)
    EXPECT_THROW(tiedostot::Lue_sanastoindeksi(indeksi.left(n)), RecordFormatError) << "length " << n;
  EXPECT_THROW(tiedostot::Lue_sanastoindeksi(indeksi + '\0'), RecordFormatError);
}

TEST(Sanakirjatiedostot, HeadersThatAreNoDictionaryTableAreRejected) {
  struct Tapaus {
    const char* nimi;
    // Pairs of element count and lower bound: {2, 1} is two elements numbered from 1.
    std::vector<platform::ArrayDimension> otsake;
    // Elements really written after the header. For the count 32769 they are all there, so the
    // refusal comes from the limit on the count and not from missing bytes; for 1000 only three
    // follow.
    int alkioita;
  } tapaukset[] = {
      {"never dimensioned", {}, 0},
      {"no placeholder", {{0, 0}}, 0},
      {"lower bound 1", {{2, 1}}, 2},
      {"two dimensions", {{1, 0}, {1, 0}}, 1},
      {"count beyond 16 bits", {{32769, 0}}, 32769},
      {"count beyond the bytes", {{1000, 0}}, 3},
  };
  for (const Tapaus& t : tapaukset) {
    platform::RecordWriter w;
    w.writeArrayHeader(t.otsake);
    for (int i = 0; i < t.alkioita; ++i) w.writeInt16(1);
    EXPECT_THROW(tiedostot::Lue_sanastoindeksi(w.bytes()), RecordFormatError) << t.nimi;
  }
}

TEST(Sanakirjatiedostot, TheLargestCountIsAccepted) {
  // One placeholder and 32767 entries, 32768 elements; the push_back below makes it one too many.
  std::vector<std::int16_t> indeksi(mSanakirja::Sanoja_enintään + 1, 1);
  EXPECT_EQ(tiedostot::Lue_sanastoindeksi(tiedostot::Kirjoita_sanastoindeksi(indeksi)).size(), indeksi.size());
  indeksi.push_back(1);
  EXPECT_THROW(tiedostot::Kirjoita_sanastoindeksi(indeksi), RecordFormatError);
  EXPECT_THROW(tiedostot::Kirjoita_sanastoindeksi({}), RecordFormatError);
}

TEST(Sanakirjatiedostot, AlphabetLines) {
  struct Tapaus {
    const char* nimi;
    QString teksti;
    int koodi;
    // 0 means that the line was skipped; an empty replacement still marks the slot with -1.
    std::int16_t käytössä;
    QString korvaus;
  } tapaukset[] = {
      {"a replacement", u"å=z1"_s, 0xe5, -1, u"z1"_s},
      {"an empty replacement", u"é="_s, 0xe9, -1, QString()},
      {"two = change nothing", u"x=y=z"_s, 'x', 0, QString()},
      {"a leading = changes nothing", u"=y"_s, '=', 0, QString()},
      {"no = changes nothing", u"q"_s, 'q', 0, QString()},
      {"two characters: the first one's slot", u"ab=c"_s, 'a', -1, u"c"_s},
      {"stray line feeds go", u"\nk=\rc\n"_s, 'k', -1, u"c"_s},
      {"a later line wins", u"m=1\r\nm=2"_s, 'm', -1, u"2"_s},
      {"blanks are kept as read", u"n= 5 "_s, 'n', -1, u" 5 "_s},
  };
  for (const Tapaus& t : tapaukset) {
    Aakkostustaulukko taulu{};
    tiedostot::Lue_aakkostusrivit(t.teksti, taulu);
    EXPECT_EQ(taulu[t.koodi].Käytössä, t.käytössä) << t.nimi;
    EXPECT_EQ(taulu[t.koodi].Korvaus, t.korvaus) << t.nimi;
  }
}

TEST(Sanakirjatiedostot, AlphabetTableIsEncipheredLines) {
  const QByteArray tavut = tiedostot::Kirjoita_aakkostustaulu({{u'å', u"{"_s}, {u'é', QString()}});
  EXPECT_EQ(platform::decipherText(tavut), u"å={\r\né=\r\n"_s);
  Aakkostustaulukko taulu{};
  tiedostot::Lue_aakkostusrivit(platform::decipherText(tavut), taulu);
  // The pairs come back ordered by code; å (0xe5) is before é (0xe9), which is why the list equals
  // the input.
  EXPECT_EQ(tiedostot::Aakkostuksen_korvaukset(taulu),
            (std::vector<std::pair<QChar, QString>>{{u'å', u"{"_s}, {u'é', QString()}}));
}

TEST(Sanakirjatiedostot, AlphabetLinesThatWouldNotReadBackAreRefused) {
  // In turn: "=" as the character, a second "=" that would split the line in three, a line break
  // inside the replacement, and a Cyrillic letter that cp1252 lacks.
  const std::pair<QChar, QString> huonot[] = {{u'=', u"x"_s}, {u'a', u"b=c"_s}, {u'a', u"b\r\n"_s}, {u'\u0416', u"z"_s}};
  for (const auto& rivi : huonot)
    EXPECT_THROW(tiedostot::Kirjoita_aakkostustaulu({rivi}), RecordFormatError) << rivi.second.toStdString();
}

TEST(Sanakirjatiedostot, ExclusionListIsShiftedAndReadBackInLowerCase) {
  const QByteArray tavut = mYleisetTolp::Kirjoita_poikkeuslista({u"En"_s, u"ett"_s, u"ATT"_s});
  EXPECT_NE(tavut, QByteArray("En\r\nett\r\nATT\r\n"));
  EXPECT_EQ(mYleisetTolp::Pura_poikkeuslista(tavut), (QStringList{u"en"_s, u"ett"_s, u"att"_s}));
}

TEST(Sanakirjatiedostot, BuildSortsByKeyAndIndexesByFinnish) {
  Aakkostustaulukko taulu{};
  for (const auto& [merkki, korvaus] : Ruotsin_aakkostus())
    tiedostot::Lue_aakkostusrivit(QString(merkki) + u'=' + korvaus, taulu);
  const std::vector<VierassanaTietue> sanat = {Sana(u"ö"_s, u"saari"_s), Sana(u"en bil"_s, u"auto"_s),
                                               Sana(u"zon"_s, u"vyöhyke"_s), Sana(u"år"_s, u"vuosi"_s),
                                               Sana(u"bok"_s, u"kirja"_s)};
  const tiedostot::Sanakirja s = tiedostot::Rakenna(sanat, taulu, {u"en"_s});
  QStringList järjestys;
  for (std::size_t i = 1; i < s.Vierassanat.size(); ++i) järjestys << s.Vierassanat[i].Sana;
  // "en bil" stands by "bil"; å and ö follow z.
  EXPECT_EQ(järjestys, (QStringList{u"en bil"_s, u"bok"_s, u"zon"_s, u"år"_s, u"ö"_s}));
  QStringList suomeksi;
  // An index place holds an entry number in the sorted table, not a position in sanat. Here the
  // index is {0, 1, 2, 5, 4, 3}: "saari" at place 3 leads to entry 5, "ö".
  for (std::size_t p = 1; p < s.Sanaindeksi.size(); ++p) suomeksi << s.Vierassanat[s.Sanaindeksi[p]].Suomennos;
  EXPECT_EQ(suomeksi, (QStringList{u"auto"_s, u"kirja"_s, u"saari"_s, u"vuosi"_s, u"vyöhyke"_s}));
  EXPECT_EQ(s.Sanaindeksi.front(), 0);
  EXPECT_TRUE(mYleisetTolp::Poikkeuslista.isEmpty());  // the loaded list is left alone
}

}  // namespace
