/*
 * Checks the readers that fill the start-up tables. Most tests write a small data file into the
 * fixture's temporary program tree, call one reader and compare the global table it filled. Where
 * a malformed line must end the program, the expected message box is registered first, because the
 * reader runs inside exitCodeOf and shows the box before it exits with code 1. Tables count from
 * entry 1, so an expected size is one more than the highest number or the count of records.
 */
#include "vocabulary/startup/Aloitustaulut.h"

#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Sorvantatesti.h"
#include "vocabulary/startup/VIESTIT.h"

namespace {

using namespace Qt::StringLiterals;

class Aloitustaulut : public Sorvantatesti {};

// The number before the space picks the entry and the number after "=" becomes its first field.
// The comment line and the blank line between messages are skipped, and the text is trimmed.
TEST_F(Aloitustaulut, viestit_numeroittain) {
  Kirjoita_tekstitiedosto(u"viestit.qor"_s,
                          u"; viestit\n2 tervetuloa=7\nTervetuloa!\n\n35 loppu = 12\n  Hyvin meni.  \n4 nimi=0\n;ei kommentti\n"_s);
  Startti::Lue_viestit();
  const auto& v = VIESTIT::Viestit;
  ASSERT_EQ(v.size(), 36u);
  EXPECT_EQ(v[2], (ViestiTietue{7, 0, u"Tervetuloa!"_s}));
  EXPECT_EQ(v[35], (ViestiTietue{12, 0, u"Hyvin meni."_s}));
  // The line after a message line is its text, whatever it holds.
  EXPECT_EQ(v[4].Teksti, u";ei kommentti"_s);
  // No line of the file names message 3, so its entry keeps the default values.
  EXPECT_EQ(v[3], ViestiTietue{});
}

// Message 2 is the only one in the file, yet the table reaches entry 35, so message 35 can be
// indexed even when the file lacks it.
TEST_F(Aloitustaulut, viestitaulussa_on_aina_viesti_35) {
  Kirjoita_tekstitiedosto(u"viestit.qor"_s, u"2 tervetuloa=7\nTervetuloa!\n"_s);
  Startti::Lue_viestit();
  EXPECT_EQ(VIESTIT::Viestit.size(), 36u);
}

TEST_F(Aloitustaulut, viestirivi_ilman_yhtäsuuruusmerkkiä_lopettaa_ohjelman) {
  Kirjoita_tekstitiedosto(u"viestit.qor"_s, u"35 loppu 12\nteksti\n"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Virhe luettaessa ääniviestejä. Kopioi CD:ltä tiedosto: viestit.qor"_s);
  EXPECT_EQ(testsupport::exitCodeOf(Startti::Lue_viestit), 1);
}

// 40000 is above 32767, the largest 16-bit value. The line is otherwise well formed, and the box
// has another text than the one for a missing "=".
TEST_F(Aloitustaulut, viestin_numero_yli_16_bitin_on_lukuvirhe) {
  Kirjoita_tekstitiedosto(u"viestit.qor"_s, u"40000 x=1\nteksti\n"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Virhe luettaessa ääniviestejä tiedostosta: "_s);
  EXPECT_EQ(testsupport::exitCodeOf(Startti::Lue_viestit), 1);
}

// Entries follow the order of the file, not the picture number: picture 12 lands in entry 1.
// Nothing after the semicolon gives an empty text, and lines starting with ";" or ":" are skipped.
TEST_F(Aloitustaulut, erikoismerkkiohjeet) {
  Kirjoita_tekstitiedosto(u"Tehtavat/emSWE.qor"_s, u"; ohje\n12;\n13; å kuin ånga\n:väli\n"_s);
  Startti::Lue_erikoismerkit();
  EXPECT_EQ(GLOBAL::Erikoismerkit_puuttuu, 0);
  EXPECT_EQ(GLOBAL::Erikoismerkkiohjeet,
            (std::vector<ErikoismerkkiohjeTietue>{{}, {12, QString()}, {13, u"å kuin ånga"_s}}));
}

TEST_F(Aloitustaulut, puuttuva_erikoismerkkitiedosto_vain_merkitään) {
  Startti::Lue_erikoismerkit();
  EXPECT_EQ(GLOBAL::Erikoismerkit_puuttuu, -1);
  EXPECT_EQ(GLOBAL::Erikoismerkkiohjeet.size(), 1u);
}

TEST_F(Aloitustaulut, erikoismerkkirivi_ilman_puolipistettä_lopettaa_ohjelman) {
  Kirjoita_tekstitiedosto(u"Tehtavat/emSWE.qor"_s, u"12 å\n"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Kopioi CD:ltä tiedosto: emSWE.qor paikkaan "_s);
  EXPECT_EQ(testsupport::exitCodeOf(Startti::Lue_erikoismerkit), 1);
}

// A ":" line opens a group, and a sentence takes two lines, the first starting with its sound
// number. With one sentence a group, group g runs from g to g.
TEST_F(Aloitustaulut, palautelauseet_ryhmittäin) {
  QString teksti;
  for (int g = 1; g <= 12; ++g) {
    teksti += u":ryhmä %1\n"_s.arg(g);
    // arg replaces each %1 in the string, so g = 3 gives "3 Lause 3" and "Toinen 3".
    teksti += u"%1 Lause %1\nToinen %1\n"_s.arg(g);
  }
  Kirjoita_tekstitiedosto(u"Tehtavat/palSWE.qor"_s, teksti);
  Startti::Lue_palautelauseet();
  ASSERT_EQ(GLOBAL::Palautelauseet.size(), 13u);
  EXPECT_EQ(GLOBAL::Palautelauseet[3], (PalautelauseTietue{3, u"Lause 3"_s, u"Toinen 3"_s}));
  for (int g = 1; g <= 12; ++g) EXPECT_EQ(GLOBAL::Palauteryhmät[std::size_t(g)], (PalauteryhmäTietue{std::int16_t(g), std::int16_t(g)}));
}

TEST_F(Aloitustaulut, kymmenen_ryhmää_jättää_loput_tyhjiksi) {
  QString teksti;
  for (int g = 1; g <= 10; ++g) teksti += u":\n%1 L\n;toinen\n"_s.arg(g);
  Kirjoita_tekstitiedosto(u"Tehtavat/palSWE.qor"_s, teksti);
  Startti::Lue_palautelauseet();
  const auto& r = GLOBAL::Palauteryhmät;
  EXPECT_EQ(r[9], (PalauteryhmäTietue{9, 9}));
  // Group 10 starts at sentence 10 but has 0 as its last, which the table's rule reads as empty.
  // The final sentence number, 10, stands in entry 12.
  EXPECT_EQ(r[10], (PalauteryhmäTietue{10, 0}));
  EXPECT_EQ(r[11], (PalauteryhmäTietue{0, 0}));
  EXPECT_EQ(r[12], (PalauteryhmäTietue{0, 10}));
  // The second line of a sentence is taken as text even when it starts with ";".
  EXPECT_EQ(GLOBAL::Palautelauseet[1].Teksti2, u";toinen"_s);
}

TEST_F(Aloitustaulut, palauterivi_ilman_välilyöntiä_lopettaa_ohjelman) {
  Kirjoita_tekstitiedosto(u"Tehtavat/palSWE.qor"_s, u":\n12\ntoinen\n"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Virhe luettaessa palautetekstejä. Kopioi"_s);
  EXPECT_EQ(testsupport::exitCodeOf(Startti::Lue_palautelauseet), 1);
}

TEST_F(Aloitustaulut, sanakirjajärjestykset) {
  // These vectors start at index 0 with a real word number, while the loaded tables start at 1:
  // koti[0] is written as record 1 and comes back as Kotijärjestys[1].
  std::vector<std::int16_t> koti(10000), vieras(10000);
  for (int i = 0; i < 10000; ++i) {
    koti[std::size_t(i)] = static_cast<std::int16_t>(i + 1);
    vieras[std::size_t(i)] = static_cast<std::int16_t>(10000 - i);
  }
  kansio.write(u"Tehtavat/FINSWE3.qor"_s, GLOBAL::Järjestystiedoston_tavut(koti));
  kansio.write(u"Tehtavat/SWEFIN3.qor"_s, GLOBAL::Järjestystiedoston_tavut(vieras));
  Startti::Lue_sanakirjajärjestykset();
  EXPECT_EQ(GLOBAL::Järjestyksen_pituus, 10000);
  EXPECT_EQ(GLOBAL::Kotijärjestys[1], 1);
  EXPECT_EQ(GLOBAL::Vierasjärjestys[1], 10000);
  EXPECT_EQ(GLOBAL::Vierasjärjestys.size(), 10001u);
}

// The foreign table gets the length of the home one, two words plus entry 0, and stays all zero
// because nothing was read into it.
TEST_F(Aloitustaulut, puuttuva_vieras_järjestys_varoittaa_ja_jatkaa) {
  kansio.write(u"Tehtavat/FINSWE3.qor"_s, GLOBAL::Järjestystiedoston_tavut({2, 1}));
  testsupport::boxes().expect(platform::msgbox::Ok, GLOBAL::Polut.Tehtävät + u"SWEFIN3.qor"_s);
  Startti::Lue_sanakirjajärjestykset();
  EXPECT_EQ(GLOBAL::Kotijärjestys, (std::vector<std::int16_t>{0, 2, 1}));
  EXPECT_EQ(GLOBAL::Vierasjärjestys, (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(testsupport::boxes().shown().back().request.title, u"Sanakirjan latausvirhe"_s);
}

// The topic number is the index and the first field is the place in the file: topic 3 comes first
// and gets 1. The split is at the first space, so "Koti ja perhe" stays whole.
TEST_F(Aloitustaulut, aihepiirit_numeron_mukaan) {
  Kirjoita_tekstitiedosto(u"Aihepiir.qor"_s, u"; aiheet\n3 Ruoka\n\n1 Koti ja perhe\n12 Vapaa-aika\n"_s);
  MODULE1::Lue_aihepiirit();
  const auto& a = MODULE1::Aihepiirit;
  ASSERT_EQ(a.size(), 13u);
  EXPECT_EQ(a[3], (AihepiiriTietue{1, u"Ruoka"_s}));
  EXPECT_EQ(a[1], (AihepiiriTietue{2, u"Koti ja perhe"_s}));
  EXPECT_EQ(a[2], AihepiiriTietue{});
  EXPECT_EQ(a[12].Nimi, u"Vapaa-aika"_s);
}

TEST_F(Aloitustaulut, aiherivi_ilman_välilyöntiä_lopettaa_ohjelman) {
  Kirjoita_tekstitiedosto(u"Aihepiir.qor"_s, u"1 Koti\n2\n"_s);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Virhe luettaessa aihepiirejä tiedostosta: "_s);
  EXPECT_EQ(testsupport::exitCodeOf(MODULE1::Lue_aihepiirit), 1);
}

// The table is indexed by character code, 0xE5 for å and 0xE4 for ä. The lines "x==" and "rivi"
// leave their first characters unused.
TEST_F(Aloitustaulut, aakkostustaulu) {
  Kirjoita_salattu(u"Tehtavat/ChrSWE.qor"_s, u"å=zz\r\nä=zzz\r\nx==\r\nrivi\r\n"_s);
  MODULE1::Lataa_aakkostustaulu();
  const auto& t = MODULE1::Aakkostusmerkit;
  EXPECT_EQ(t[0xE5], (AakkostusmerkkiTietue{-1, u"zz"_s}));
  EXPECT_EQ(t[0xE4].Korvaus, u"zzz"_s);
  EXPECT_EQ(t[u'x'].Käytössä, 0);
  EXPECT_EQ(t[u'r'].Käytössä, 0);
}

TEST_F(Aloitustaulut, puuttuva_aakkostus_on_hiljainen_muille_kuin_ranskalle) {
  MODULE1::Lataa_aakkostustaulu();
  GLOBAL::Kielikoodit[1] = u"FRA"_s;
  // Registered after the first call, so the box belongs to the French run alone.
  testsupport::boxes().expect(platform::msgbox::Ok, u"Sanakirjan aakkostus ei toimi oikein."_s);
  MODULE1::Lataa_aakkostustaulu();
}

TEST(Tehtävätyypit, yhdeksäntoista_nimeä) {
  GLOBAL::Alusta_tehtävätyypit();
  ASSERT_EQ(GLOBAL::Tehtävätyypit.size(), 20u);
  EXPECT_EQ(GLOBAL::Tehtävätyypit[1].Nimi, u"Kuvasana"_s);
  EXPECT_EQ(GLOBAL::Tehtävätyypit[10].Nimi, u"Sananpeitto"_s);
  EXPECT_EQ(GLOBAL::Tehtävätyypit[19].Nimi, u"Tarmelo"_s);
  EXPECT_EQ(GLOBAL::Tehtävätyypit[19].Numero, 19);
}

}  // namespace
