// The gap-fill run's pure services: modes and their settings, numbering,
// clip ids, gap codes, grammar captions, word cutting, answers, gap records
// and the text's elements.
#include "engine/gapfill/run/AukkokenttäTietue.h"
#include "engine/gapfill/run/Aukkotesti.h"
#include "engine/gapfill/run/basAukko_elementit.h"
#include "engine/gapfill/run/basAukko_sanat.h"
#include "engine/gapfill/run/basAukko_tilat.h"
#include "engine/gapfill/run/basAukko_tunnukset.h"
#include "engine/gapfill/run/basAukko_upotukset.h"
#include "platform/richtext/richdocument.h"
#include "engine/shell/mSounds.h"

#include <gtest/gtest.h>

namespace {

using namespace aukkotesti;

// Checks the gap-fill services by small tables of input and expected result, down to the shifting
// of gap and sentence bounds. Tests that work through the global exercise, pupil and product
// settings run on this fixture class and set the values they need first; the others build their
// own records. The helper Kentät makes gap records for the position tests, and the fixture
// Elementit adds sentences and a paragraph around two gaps. Gap and element records have an unused
// entry 0, so that a number is also its index.
class Palvelut : public Pisteytystesti {};

// Each row is type, sub-kind and expected mode. The rows with sub-kinds that have no mode of their
// own, such as 7/4 and 8/3, show the fallback inside a type; types 10 and 5 show the one for the
// type itself.
TEST(Aukkotila, TypeAndSubKindGiveTheMode) {
  struct Rivi {
    std::int16_t tyyppi, alityyppi, tila;
  };
  const Rivi rivit[] = {{6, 0, 0}, {6, 1, 0}, {6, 2, 1}, {6, 3, 0}, {7, 1, 2}, {7, 2, 3}, {7, 3, 4}, {7, 4, 2},
                        {8, 0, 6}, {8, 1, 5}, {8, 3, 6}, {9, 0, 9}, {10, 0, 0}, {5, 0, 0}};
  for (const Rivi& r : rivit) EXPECT_EQ(basAukko::Aukkotila(r.tyyppi, r.alityyppi), r.tila) << r.tyyppi << "/" << r.alityyppi;
  // Mode numbers jump from 6 to 9, so 7 has no section name.
  EXPECT_EQ(basAukko::Aukkotilan_nimi(9), u"Muunnos"_s);
  EXPECT_EQ(basAukko::Aukkotilan_nimi(7), QString());
}

// The file gives 1, -1 and 2 for switches that must be on, and 0, an empty value and a word for
// those that must be off: Val reads a word as 0.
TEST_F(Palvelut, SettingsFileSwitchesByLeadingNumber) {
  Kirjoita(u"Data/Aukkocfg.ini"_s,
           "[Aukko1]\nNumerointi_Oletus=1\nPoista_Numerointi=-1\nPiilota_vihje=2\n"
           "[Cloze1]\nNumerointi_Oletus=0\nPoista_Numerointi=\nPiilota_vihje=sana\n[Muunnos]\nPiilota_vihje=1\n");
  EXPECT_TRUE(basAukko::Lue_aukkoasetus(0, u"Numerointi_Oletus"_s));
  EXPECT_TRUE(basAukko::Lue_aukkoasetus(0, u"Poista_Numerointi"_s));
  EXPECT_TRUE(basAukko::Lue_aukkoasetus(0, u"Piilota_vihje"_s));
  EXPECT_FALSE(basAukko::Lue_aukkoasetus(2, u"Numerointi_Oletus"_s));
  EXPECT_FALSE(basAukko::Lue_aukkoasetus(2, u"Poista_Numerointi"_s));
  EXPECT_FALSE(basAukko::Lue_aukkoasetus(2, u"Piilota_vihje"_s));
  EXPECT_TRUE(basAukko::Lue_aukkoasetus(9, u"Piilota_vihje"_s));
  // Mode 7 has an empty section name, so the key set under the named sections must not be found
  // for it.
  EXPECT_FALSE(basAukko::Lue_aukkoasetus(7, u"Piilota_vihje"_s));
}

TEST_F(Palvelut, NoSettingsFileLeavesEverySwitchOff) {
  // These eight are the modes that have a section name.
  for (std::int16_t tila : {0, 1, 2, 3, 4, 5, 6, 9})
    EXPECT_FALSE(basAukko::Lue_aukkoasetus(tila, u"Numerointi_Oletus"_s)) << tila;
}

// Sets one exercise value of each sort: 2 hands the choice to the default, 1 numbers the gaps, 3
// stands for anything else. The pupil's value is then changed between the checks.
TEST_F(Palvelut, NumberingFollowsPupilThenExerciseThenDefault) {
  auto& t = mHarjoitukset::Aukkotehtävä.Tiedot.Tyyppiasetukset;
  t[1].Numerointi_1 = 2;
  t[1].Numerointi_2 = 1;
  t[2].Numerointi_1 = 3;
  // A reference, so the assignments below change the global setting that the function reads.
  auto& oppilas = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Aukkojen_numerointi;
  oppilas = 1;
  // The pupil's 1 wins even where the default is off, and for mode 9, which has no exercise
  // setting.
  for (std::int16_t tila : {0, 2, 9}) EXPECT_TRUE(basAukko::Numeroidaanko_aukot(tila, false)) << tila;
  oppilas = 0;
  // The exercise asks for numbers in mode 1 and the default is on, yet the pupil's 0 decides.
  EXPECT_FALSE(basAukko::Numeroidaanko_aukot(1, true));
  // Neither 0 nor 1: the decision passes on to the exercise.
  oppilas = 2;
  EXPECT_TRUE(basAukko::Numeroidaanko_aukot(0, true));
  EXPECT_FALSE(basAukko::Numeroidaanko_aukot(0, false));
  EXPECT_TRUE(basAukko::Numeroidaanko_aukot(1, false));
  // The value 3 is off even with the default on; mode 9 below is off because no exercise setting
  // exists for it.
  EXPECT_FALSE(basAukko::Numeroidaanko_aukot(2, true));
  EXPECT_FALSE(basAukko::Numeroidaanko_aukot(9, true));
}

// Builds ids for the different forms, first from the numbers alone and then with recorded clip
// numbers, which replace the whole id.
TEST_F(Palvelut, ClipIdsOfEveryForm) {
  mAsetukset::Tuotevakiot.Kieli_indeksi = 1;
  mHarjoitukset::Nykyinen_harjoitus = 12;
  // The second gap accepts "har" (alternative 1) and "hade" (2); "hadde" would be 3 but is right
  // in principle only.
  Kohta toinen{u"har"_s};
  toinen.vaihtoehdot = {u"hade"_s};
  toinen.periaatteessa = {u"hadde"_s};
  toinen.harhat = {u"ha"_s, u"haft"_s};
  mHarjoitukset::Aukkotehtävä = Tehtävä({{u"bor"_s}, toinen, {u"x"_s}, {u"y"_s}, {u"talar"_s}});
  // Language 1, exercise 012, alternative 1, gap 004.
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(4, Äänitunnus::Ohjelinkki, 1), u"10121004"_s);
  // A paragraph has four digits after the exercise number, a gap three.
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(3, Äänitunnus::Kappale), u"0120003"_s);
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(5, Äänitunnus::Vastaus, 1), u"012005001"_s);
  std::int16_t vaihtoehto = 1;
  // The no-break space at the end has to go before the comparison, and the caller's string is
  // changed along with the alternative: "hade" is at index 1, hence alternative 2.
  QString typed = u"hade"_s + QChar(0xA0);
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(2, Äänitunnus::Vastaus, vaihtoehto, typed), u"012002002"_s);
  EXPECT_EQ(vaihtoehto, 2);
  EXPECT_EQ(typed, u"hade"_s);
  vaihtoehto = 1;
  typed = u"hadde"_s;  // correct in principle only: never chosen
  basAukko::Muodosta_äänitunnus(2, Äänitunnus::Konteksti, vaihtoehto, typed);
  // Which accepted answer comes closest depends on the comparison's scores, so the check merely
  // rules out 3.
  EXPECT_NE(vaihtoehto, 3);
  // From 200 up the number means a choice of the gap, here its entry 2; with no clip recorded the
  // id is put together from the numbers.
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(2, Äänitunnus::Vastaus, 202), u"012002202"_s);
  mHarjoitukset::Aukkotehtävä.Kohdat[2].Vaihtoehdot[2].Leike = 4711;
  mHarjoitukset::Aukkotehtävä.Kohdat[2].Vastaukset[0].Leike_konteksti = 99;
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(2, Äänitunnus::Vastaus, 202), u"4711"_s);
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(2, Äänitunnus::Konteksti, 1), u"99"_s);
  // The first answer has a clip for the context form, not for the answer form, so this id is still
  // composed.
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(2, Äänitunnus::Vastaus, 1), u"012002001"_s);
  // Gap 0 has no recorded clips to look up and gets the composed id.
  EXPECT_EQ(basAukko::Muodosta_äänitunnus(0, Äänitunnus::Vastaus, 3), u"012000003"_s);
}

// A text with named pictures in its two groups: each object takes the first
// unused list entry of its name, the teacher picture by its word, nothing
// for an entry without a picture; the embedded ones are recorded with their
// places, which follow the text.
TEST(Tekstikuvat, ObjectsTakeTheirListEntriesByName) {
  const QString piste = u"<picture id=\"1\" type=\"png\">iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4"
                        u"//8/AAX+Av4N70a4AAAAAElFTkSuQmCC</picture>"_s;
  const QString lähde = u"<orvitext version=\"1\"><p>Ett <img picture=\"1\" name=\"Hus\" group=\"2\"/> och "
                        u"<img picture=\"1\" name=\"hus\" group=\"2\"/> och <img picture=\"1\" name=\"ope\" group=\"2\"/>"
                        u" <img picture=\"1\" name=\"tyhjä\" group=\"2\"/> <img picture=\"1\" name=\"ikkuna\" group=\"1\"/>"
                        u" <img picture=\"1\"/>.</p>"_s + piste + u"</orvitext>"_s;
  platform::RichDocument teksti;
  ASSERT_TRUE(teksti.load(lähde, platform::TextFormat::Rich));
  ASSERT_EQ(teksti.pictures().size(), 6u);
  TehtävätiedotTietue tiedot;
  // Group 2 lists four names, group 1 one; the sixth picture in the text has no name and must
  // match nothing.
  tiedot.Kuvat2.Mitoita(1, 4);
  // Matches the object "Hus" in spite of the blanks and the capitals, and is then used up, so the
  // second object "hus" gets entry 2.
  tiedot.Kuvat2[1] = {0, u" HUS "_s, u"hus"_s};
  tiedot.Kuvat2[2] = {0, u"hus"_s, u"12"_s};
  tiedot.Kuvat2[3] = {0, u"ope"_s, u"Opettaja 2"_s};
  tiedot.Kuvat2[4] = {0, u"tyhjä"_s, u" "_s};
  tiedot.Kuvat1.Mitoita(1, 1);
  tiedot.Kuvat1[1].Objektinimi = u"ikkuna"_s;
  tiedot.Kuvat1[1].Kuvanimi = u"bil"_s;
  const auto kuvat = basAukko::Lataa_tekstikuvat(2, teksti, tiedot);
  // Four objects of group 2 have an entry, but the one for "tyhjä" has a blank picture name and
  // drops out.
  ASSERT_EQ(kuvat.size(), 3u);
  const auto& p = teksti.pictures();
  EXPECT_EQ(kuvat[0].Objekti, p[0].id);
  EXPECT_EQ(kuvat[0].Kuvanimi, u"hus"_s);
  // A picture name that is no number reads as 0.
  EXPECT_EQ(kuvat[0].Numero(), 0);
  EXPECT_EQ(kuvat[1].Objekti, p[1].id);
  EXPECT_EQ(kuvat[1].Numero(), 12);
  EXPECT_TRUE(kuvat[2].Opettaja());
  const auto upotetut = basAukko::Lataa_tekstikuvat(1, teksti, tiedot);
  ASSERT_EQ(upotetut.size(), 1u);
  EXPECT_EQ(upotetut[0].Objekti, p[4].id);
  EXPECT_TRUE(basAukko::Lataa_tekstikuvat(3, teksti, tiedot).empty());

  basAukko::Liitä_kuvaikkunat(teksti, tiedot);
  // The window search compares the names as they stand: " HUS " is no
  // object's name, and of the two objects named hus the later one stays.
  EXPECT_EQ(tiedot.Kuvat2[1].Ikkuna, 0);
  EXPECT_EQ(tiedot.Kuvat2[2].Ikkuna, p[1].id);
  EXPECT_EQ(tiedot.Kuvat2[3].Ikkuna, p[2].id);

  Tietuetaulukko<UpotusTietue> upotukset;
  basAukko::Kerää_upotukset(teksti, false, upotukset);
  ASSERT_EQ(upotukset.Yläraja(), 1);
  EXPECT_EQ(upotukset[1].Objekti, p[4].id);
  EXPECT_EQ(upotukset[1].Ankkuri, p[4].position);
  // Text put in front of the picture moves its anchor; re-anchoring reads
  // the place back from the text.
  const std::int32_t pituus = teksti.length();
  teksti.setSelStart(0);
  teksti.setSelText(u"Nu: "_s);
  // The arguments are the new length, the old length and the place of the change; the difference
  // is the four characters of "Nu: ".
  basAukko::Siirrä_ankkurit(teksti.length(), pituus, 0, upotukset);
  EXPECT_EQ(upotukset[1].Ankkuri, p[4].position + 4);
  // A wrong place set on purpose, which re-anchoring has to put right from the text.
  upotukset[1].Ankkuri = 1;
  basAukko::Ankkuroi_upotukset(teksti, upotukset);
  EXPECT_EQ(upotukset[1].Ankkuri, p[4].position + 4);
  // An anchor of -1 must survive, although the picture still stands in the text.
  upotukset[1].Ankkuri = -1;
  basAukko::Ankkuroi_upotukset(teksti, upotukset);
  EXPECT_EQ(upotukset[1].Ankkuri, -1);
}

TEST(Aukkokoodi, GapNumberOfACode) {
  // The number sits between "#" and "%", or runs from "#" until the digits stop. A code without
  // either sign is read from its start, so "42" is 42 and "abc" 0; "%" without "#" gives 0.
  const std::pair<QString, std::int16_t> rivit[] = {{u"O#12"_s, 12}, {u"V#12#3"_s, 12}, {u"#7%2"_s, 7},
                                                    {u"abc"_s, 0},   {u"%5"_s, 0},      {u"42"_s, 42},
                                                    {QString(), 0}};
  for (const auto& [koodi, n] : rivit) EXPECT_EQ(basAukko::Aukon_numero_koodista(koodi), n) << koodi.toStdString();
}

TEST_F(Palvelut, GrammarLinkCaptions) {
  // The empty first entry makes the topics count from 1, which gives §1 and §2 below.
  mYleisetTolp::Aihehakemisto = {{}, {u"4.1"_s, u"Preesens"_s}, {u"4.2"_s, u"Preteritum"_s}};
  EXPECT_EQ(basAukko::Muodosta_pykälälinkin_otsikko(u"4.1"_s, {}), u"Preesens §1 "_s);
  EXPECT_EQ(basAukko::Muodosta_pykälälinkin_otsikko(u"4.2#Heikot verbit"_s, {}), u"Preteritum §2 -->Heikot verbit"_s);
  // A caption passed in replaces the sub-heading, and the part after the second "#" is dropped.
  EXPECT_EQ(basAukko::Muodosta_pykälälinkin_otsikko(u"4.2#Heikot#x"_s, u"Oma"_s), u"Preteritum §2 -->Oma"_s);
  // An unknown topic leaves the name empty and shows the number -1.
  EXPECT_EQ(basAukko::Muodosta_pykälälinkin_otsikko(u"9.9"_s, {}), u" §-1 "_s);
}

TEST(Sanan_poiminta, SeparatorsAroundTheWordGo) {
  struct Rivi {
    QString teksti;
    std::int32_t kohta;
    QString sana;
  };
  // Positions count from 1. The rows cover a hyphen inside a word and one in front of it, straight
  // and curly quotes, and a word at the very start, where no separator lies to the left.
  const Rivi rivit[] = {
      {u"Det är well-known här."_s, 10, u"well-known"_s},
      {u"Ett -ord här"_s, 6, u"ord"_s},
      {u"Hon sa \"hej\" nu"_s, 9, u"hej"_s},
      {u"Hon sa "_s + QChar(0x201C) + u"hej"_s + QChar(0x201D) + u" nu"_s, 9, u"hej"_s},
      {u"Jag bor här."_s, 1, u"Jag"_s},
  };
  for (const Rivi& r : rivit) {
    // A copy, as the call overwrites the position with the start of the cut.
    std::int32_t k = r.kohta;
    EXPECT_EQ(basAukko::Poimi_sana_kohdasta(r.teksti, k), r.sana) << r.teksti.toStdString();
  }
}

TEST(Vastaukset, CleanUpAndAlternatives) {
  EXPECT_EQ(basAukko::Siisti_vastaus(u"  har   varit "_s), u"har varit"_s);
  EXPECT_EQ(basAukko::Siisti_vastaus(QChar(0xA0) + u"bo*r"_s + QChar(0xA0)), u"bor"_s);
  EXPECT_EQ(basAukko::Siisti_vastaus(u"don"_s + QChar(0xB4) + u"t"_s), u"don't"_s);
  AukkokohtaTietue k = Tehtävä({{u"bor"_s}}).Kohdat[1];
  // The second value is the state: 1 for right in principle only, 0 for accepted. The added
  // entries get the indexes 1, 2 and 3.
  k.Vastaukset.Alkiot.push_back({u"Bor"_s, 1, 0, 0});
  k.Vastaukset.Alkiot.push_back({u"bo"_s, 0, 0, 0});
  k.Vastaukset.Alkiot.push_back({QString(), 0, 0, 0});
  EXPECT_EQ(basAukko::Etsi_vaihtoehto(k, u"Bor"_s), 1);
  EXPECT_EQ(basAukko::Etsi_vaihtoehto(k, u"bo"_s), -1);
  // "bor" is the model at index 0, which the look-up leaves out.
  EXPECT_EQ(basAukko::Etsi_vaihtoehto(k, u"bor"_s), 0);
  EXPECT_EQ(basAukko::Etsi_vaihtoehto(k, QString()), 0);
}

TEST(Vastaukset, NearMissWeights) {
  AukkokohtaTietue k = Tehtävä({{u"arbetar"_s}}).Kohdat[1];
  EXPECT_EQ(basAukko::Merkitse_väärä(k, u"arbetar"_s).Paino, 0.0f);
  EXPECT_EQ(basAukko::Merkitse_väärä(k, u"xyz"_s).Paino, 100.0f);
  // Only the range is checked here; the next test fixes the exact weights.
  const float lähes = basAukko::Merkitse_väärä(k, u"arbetr"_s).Paino;
  EXPECT_GE(lähes, 0.0f);
  EXPECT_LE(lähes, 100.0f);
  // A word typed twice scores above the model; it must not give points back.
  EXPECT_GE(basAukko::Merkitse_väärä(k, u"arbetar arbetar"_s).Paino, 0.0f);
}

// A near miss costs its share of a wrong answer's penalty. A right
// beginning of the word is no near miss of nothing: it costs by what it
// lacks; every other answer keeps its weight. A sentence without its full
// stop is not cut short: 260 of 300 is a near miss of 13.
TEST(Vastaukset, CutShortWordsCostWhatTheyLack) {
  struct Tapaus {
    const char* malli;
    const char* vastaus;
    float paino;
  };
  // The weight is 100 less the rounded share of the full score, as long as that is at most 15. The
  // second row stands right on the limit with 85 of 100; the last has 84 %, which leaves 16 and so
  // costs 100.
  for (const Tapaus& t : {Tapaus{"gammalt", "gammal", 100.0f},     // 83 of 100
                          Tapaus{"arbetare", "arbetar", 15.0f},    // 85 of 100
                          Tapaus{"arbetarna", "arbetarma", 13.0f}, // 87 of 100, as before
                          Tapaus{"arbetar", "arbetr", 100.0f},     // 80 of 100, as before
                          Tapaus{"arbetar", "arbetar", 0.0f},
                          Tapaus{"Jag heter Anna.", "jag heter Anna", 13.0f},  // 260 of 300
                          Tapaus{"Kaffet är varmt.", "Kaff är varm", 100.0f}}) { // 252 of 300
    const AukkokohtaTietue k = Tehtävä({{QString::fromUtf8(t.malli)}}).Kohdat[1];
    EXPECT_EQ(basAukko::Merkitse_väärä(k, QString::fromUtf8(t.vastaus)).Paino, t.paino) << t.vastaus;
  }
  const AukkokohtaTietue k = Tehtävä({{u"gammalt"_s}}).Kohdat[1];
  // The aligned text shows the missing letter as "*" and ends in a space.
  EXPECT_EQ(basAukko::Merkitse_väärä(k, u"gammal"_s).Kohdistettu, u"gammal* "_s);
}

// Builds gap records from rows of start, end, Ei_aukko and Ratkaistu, behind the unused record 0.
Aukkokentät Kentät(std::initializer_list<std::array<int, 4>> rivit) {
  Aukkokentät k(1);
  for (const auto& r : rivit) {
    AukkokenttäTietue t;
    t.Alku = r[0];
    t.Loppu = r[1];
    t.Ei_aukko = static_cast<std::int16_t>(r[2]);
    t.Ratkaistu = static_cast<std::int16_t>(r[3]);
    k.push_back(t);
  }
  return k;
}

TEST(Aukkokentat, GapAtAPositionAndOpenGapsAround) {
  // Gap 2 is solved and 4 is not a gap, which leaves 1 and 3 open. Gap 3 stands before gap 2 in
  // the text.
  const Aukkokentät k = Kentät({{10, 15, 0, 0}, {30, 35, 0, -1}, {20, 25, 0, 0}, {40, 45, -1, 0}});
  // With 0 as the last argument a gap's start does not count as inside it but its end does; with 5
  // the same start finds the gap.
  EXPECT_EQ(basAukkoField::Aukko_kohdassa(k, 10, 0), 0);
  EXPECT_EQ(basAukkoField::Aukko_kohdassa(k, 10, 5), 1);
  EXPECT_EQ(basAukkoField::Aukko_kohdassa(k, 15, 0), 1);
  EXPECT_EQ(basAukkoField::Aukko_kohdassa(k, 42, 0), 4);  // callers test Ei_aukko
  EXPECT_EQ(basAukkoField::Seuraava_avoin_aukko(k, 1), 3);
  EXPECT_EQ(basAukkoField::Seuraava_avoin_aukko(k, 3), 1);  // wraps round
  EXPECT_EQ(basAukkoField::Edellinen_avoin_aukko(k, 3), 1);
  EXPECT_EQ(basAukkoField::Edellinen_avoin_aukko(k, 1), 3);
  const Aukkokentät yksi = Kentät({{10, 15, 0, 0}, {30, 35, 0, -1}});
  // With a single open gap the search comes back to where it began; with none it gives 0.
  EXPECT_EQ(basAukkoField::Seuraava_avoin_aukko(yksi, 1), 1);
  EXPECT_EQ(basAukkoField::Edellinen_avoin_aukko(yksi, 1), 1);
  EXPECT_EQ(basAukkoField::Seuraava_avoin_aukko(Kentät({{10, 15, 0, -1}}), 1), 0);
  EXPECT_EQ(basAukkoField::Seuraava_avoin_aukko(Kentät({{100000, 100005, 0, 0}, {10, 12, 0, -1}}), 2), 0);
}

TEST(Aukkokentat, ExtraRecordsReuseFreedOnes) {
  // Record 2 is marked as no gap and has empty bounds, so it is free for use.
  Aukkokentät k = Kentät({{10, 15, 0, 0}, {0, 0, -1, 0}});
  EXPECT_EQ(basAukkoField::Lisää_aukkokenttä(k, u"ha"_s, 20), 2);
  // Start 20 plus the two characters of "ha".
  EXPECT_EQ(k[2].Loppu, 22);
  EXPECT_EQ(k[2].Ei_aukko, 0);
  // No free record is left, so one is appended; with the unused record 0 that makes four.
  EXPECT_EQ(basAukkoField::Lisää_aukkokenttä(k, u"x"_s, 30), 3);
  EXPECT_EQ(k.size(), 4u);
}

// Two sentences, 0 to 20 and 21 to 40, inside one paragraph, with a gap in each.
class Elementit : public Pisteytystesti {
protected:
  AukkotehtäväTietue t = Tehtävä({{u"a"_s}, {u"b"_s}});
  Aukkokentät k = Kentät({{10, 15, 0, 0}, {30, 35, 0, 0}});
  std::vector<std::int16_t> j{0, 1, 2};
  void SetUp() override {
    Pisteytystesti::SetUp();
    t.Rakenne.Virkkeitä = 2;
    t.Rakenne.Virkkeet = Taulukko<RajaTietue>(0, {{}, {0, 20, 0, 0}, {21, 40, 0, 0}});
    t.Rakenne.Kappaleet = Taulukko<RajaTietue>(0, {{}, {0, 40, 0, 0}});
  }
};

TEST_F(Elementit, TouchingElementsGiveTheEarlierOne) {
  // Holds references to the fixture's members, so a shift made through it shows in k and t.
  Aukkotekstin_elementit e{t, k, j};
  // 20 is the end of sentence 1 and still belongs to it; 41 lies behind the last one and gives 0.
  EXPECT_EQ(basAukko::Elementti_kohdassa(e, Elementti::Virke, 20), 1);
  EXPECT_EQ(basAukko::Elementti_kohdassa(e, Elementti::Virke, 21), 2);
  EXPECT_EQ(basAukko::Elementti_kohdassa(e, Elementti::Virke, 41), 0);
  EXPECT_EQ(basAukko::Elementti_kohdassa(e, Elementti::Aukko, 32), 2);
  EXPECT_EQ(basAukko::Elementin_raja(e, Elementti::Kappale, 1, 2), 40);
}

TEST_F(Elementit, TypingAtAGapsStartGrowsItAndInsertingMovesIt) {
  Aukkotekstin_elementit e{t, k, j};
  // One character typed at the start of gap 1: the start stays at 10, the end moves from 15 to 16,
  // and gap 2 behind it moves as a whole.
  basAukko::Siirrä_elementit(e, 10, 100, 101, false);
  EXPECT_EQ(k[1].Alku, 10);
  EXPECT_EQ(k[1].Loppu, 16);
  EXPECT_EQ(k[2].Alku, 31);
  // Six characters inserted in front move both ends of the gap, to 16 and 22. Sentence 1, whose
  // end went from 20 to 21 before, now ends at 27.
  basAukko::Siirrä_elementit(e, 10, 101, 107, true);
  EXPECT_EQ(k[1].Alku, 16);
  EXPECT_EQ(k[1].Loppu, 22);
  EXPECT_EQ(t.Rakenne.Virkkeet[1].Loppu, 27);
  EXPECT_EQ(t.Rakenne.Virkkeet[2].Alku, 28);
  // One character less just before the gap takes both ends back by one.
  basAukko::Siirrä_elementit(e, 15, 107, 106, false);  // the character before the gap
  EXPECT_EQ(k[1].Alku, 15);
  EXPECT_EQ(k[1].Loppu, 21);
}

TEST_F(Elementit, ScoreNumbersFollowTheTextOrder) {
  // Puts gap 1 behind gap 2 in the text, so the numbers must follow the positions and not the
  // record order.
  k[1].Alku = 50;
  k[1].Loppu = 55;
  const auto järjestys = basAukko::Numeroi_pistekohdat(t, k, 0);
  EXPECT_EQ(järjestys, (std::vector<std::int16_t>{0, 2, 1}));
  EXPECT_EQ(t.Kohdat[2].Pistenumero, 1);
  EXPECT_EQ(t.Kohdat[1].Pistenumero, 2);
}

}  // namespace
