/*
 * Tests the reading of the message file into the table Viestitaulu and the look-up by number. The
 * fixture points the data folder at a temporary one, writes a ciphered viestit.qvd there and lets
 * Lataa_viestit read it. One set of cases checks the table that a good file gives; another checks
 * the box, the exit code and the steps run when a file is bad. The table, the folders and the step
 * lists are program-wide, so the fixture resets them before and after a test.
 */
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/cipher/textcipher.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Qt::StringLiterals;
using mMain::Rivinvaihto;
namespace msgbox = platform::msgbox;

using testsupport::asciiTestName;
using testsupport::exitCodeOf;

class Viestitaulu : public testing::Test {
protected:
  // The logging steps are added after the resets, which put the modules back to their start. What
  // they write into vaiheet tells which kinds of steps ran when the program ended, and in what
  // order.
  void SetUp() override {
    mYleinen::Nollaa();
    mMain::Nollaa();
    mViestit::Nollaa();
    mAsetukset::Kansiot.Data = data.programPath();
    mYleinen::Lisää_siivousvaihe([this] { vaiheet << u"siivous"_s; });
    mMain::Lisää_lopetusvaihe([this](const QString& lomake) { vaiheet << u"lopetus:"_s + lomake; });
  }
  void TearDown() override {
    mYleinen::Nollaa();
    mMain::Nollaa();
    mViestit::Nollaa();
    mAsetukset::Kansiot = {};
  }
  // The loader expects ciphered text, so the plain lines of a case are enciphered on the way to
  // the file.
  void Kirjoita(const QString& sisältö) { data.write(u"viestit.qvd"_s, platform::encipherText(sisältö)); }

  testsupport::TempFolder data;
  QStringList vaiheet;
};

struct Viestitapaus {
  const char* nimi;
  QString tiedosto;
  qsizetype koko;                       // table size: highest number + 1
  std::map<int, QString> tekstit;       // numbers to check; others must be empty
};

class Viestien_luku : public Viestitaulu, public testing::WithParamInterface<Viestitapaus> {};

TEST_P(Viestien_luku, täyttää_taulun) {
  const Viestitapaus& t = GetParam();
  Kirjoita(t.tiedosto);
  mYleinen::Lataa_viestit();
  ASSERT_EQ(mViestit::Viestitaulu.size(), t.koko);
  // Goes through the whole table, not just the listed numbers: a number missing from tekstit must
  // answer with an empty string.
  for (int i = 0; i < t.koko; ++i) {
    const auto it = t.tekstit.find(i);
    EXPECT_EQ(mViestit::Hae_viesti(i), it == t.tekstit.end() ? QString() : it->second) << "message " << i;
  }
  // A good file must not set off any cleanup or exit step.
  EXPECT_TRUE(vaiheet.isEmpty());
}

// A message is a header line, "number = note", and the text line after it. A text line ending in
// "_" goes on with the next: "eka_", "toka_" and "kolmas" are trimmed and joined to
// "ekatokakolmas". The mark vbCrLf becomes a line break and takes at most one space on either
// side, so "A  vbCrLf  B" keeps one space on both. Numbers may come in any order: 1, 5 and 3 give
// size 6 with 0, 2 and 4 empty.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Viestien_luku,
    testing::Values(
        Viestitapaus{"yksi_viesti", u"1 = eka\r\nHei maailma\r\n"_s, 2, {{1, u"Hei maailma"_s}}},
        Viestitapaus{"otsake_ja_teksti_trimmataan", u"   4 = x   \r\n   teksti   \r\n"_s, 5, {{4, u"teksti"_s}}},
        Viestitapaus{"numero_nolla", u"0 = nolla\r\nNolla\r\n"_s, 1, {{0, u"Nolla"_s}}},
        Viestitapaus{"jatkorivit_liitetään_suoraan", u"1 = x\r\n  eka_  \r\n toka_\r\n kolmas \r\n"_s, 2,
                     {{1, u"ekatokakolmas"_s}}},
        Viestitapaus{"vain_yksi_alaviiva_poistuu", u"1 = x\r\nab__\r\nc\r\n"_s, 2, {{1, u"ab_c"_s}}},
        Viestitapaus{"tyhjä_rivi_päättää_jatkon", u"1 = x\r\nab_\r\n\r\n2 = y\r\nz\r\n"_s, 3,
                     {{1, u"ab"_s}, {2, u"z"_s}}},
        Viestitapaus{"merkki_välilyönteineen", u"1 = x\r\nEka vbCrLf toka\r\n"_s, 2, {{1, u"Eka\r\ntoka"_s}}},
        Viestitapaus{"merkki_ilman_välilyöntejä", u"1 = x\r\nEkavbCrLftoka\r\n"_s, 2, {{1, u"Eka\r\ntoka"_s}}},
        Viestitapaus{"merkki_edellä_välilyönti", u"1 = x\r\nEka vbCrLftoka\r\n"_s, 2, {{1, u"Eka\r\ntoka"_s}}},
        Viestitapaus{"merkki_perässä_välilyönti", u"1 = x\r\nEkavbCrLf toka\r\n"_s, 2, {{1, u"Eka\r\ntoka"_s}}},
        Viestitapaus{"kaksi_välilyöntiä_vie_yhden", u"1 = x\r\nA  vbCrLf  B\r\n"_s, 2, {{1, u"A \r\n B"_s}}},
        Viestitapaus{"aukot_jäävät_tyhjiksi", u"1 = a\r\nYksi\r\n5 = b\r\nViisi\r\n3 = c\r\nKolme\r\n"_s, 6,
                     {{1, u"Yksi"_s}, {3, u"Kolme"_s}, {5, u"Viisi"_s}}},
        Viestitapaus{"toistuva_numero_pitää_viimeisen", u"2 = a\r\nEka\r\n2 = b\r\nToka\r\n"_s, 3,
                     {{2, u"Toka"_s}}},
        Viestitapaus{"tekstirivi_on_aina_teksti", u"1 = a\r\n\r\n2 = b\r\n;ei kommentti\r\n3 = c\r\n: eikä tämä\r\n"_s, 4,
                     {{2, u";ei kommentti"_s}, {3, u": eikä tämä"_s}}},
        Viestitapaus{"kommentit_ohitetaan", u"; alku\r\n\r\n1 = a\r\nA\r\n: väli\r\n  ; sisennetty\r\n2 = b\r\nB"_s, 3,
                     {{1, u"A"_s}, {2, u"B"_s}}},
        Viestitapaus{"risuaita_otsakkeena", u"# = x\r\nNolla\r\n"_s, 1, {{0, u"Nolla"_s}}},
        Viestitapaus{"tyhjä_tiedosto", {}, 1, {}}),
    [](const testing::TestParamInfo<Viestitapaus>& i) { return asciiTestName(i.param.nimi); });

QString Muotovirheen_teksti(const QString& data) {
  return u"Virhe luettaessa ääniviestejä. Kopioi CD:ltä tiedosto: viestit.qvd paikkaan "_s + data +
         u" tai asenna ohjelma uudestaan."_s + Rivinvaihto + Rivinvaihto + u"Ohjelman suoritus lopetetaan!"_s;
}

// The file name is put straight after the folder, so the path given here has to end with its
// separator.
QString Lukuvirheen_teksti(const QString& data) {
  return u"Virhe luettaessa ääniviestejä tiedostosta: "_s + data + u"viestit.qvd."_s + Rivinvaihto +
         u"Tiedostoa ei voi avata tai se voi olla vioittunut tai toisen sovelluksen käytössä. Jos tiedosto on "
         u"vioittunut, kopioi CD:ltä tiedosto: viestit.qvd paikkaan "_s +
         data + u" tai asenna ohjelma uudestaan."_s + Rivinvaihto + Rivinvaihto + u"Ohjelman suoritus lopetetaan!"_s;
}

struct Virhetapaus {
  const char* nimi;
  QString tiedosto;
  bool muotovirhe;  // else a read error
};

class Viestivirhe : public Viestitaulu, public testing::WithParamInterface<Virhetapaus> {};

// A bad file shows one critical box and ends the program with code 0: first the cleanup step, then
// the exit step, which gets the splash window's name.
TEST_P(Viestivirhe, näyttää_laatikon_ja_lopettaa_käynnistysikkunalla) {
  const Virhetapaus& t = GetParam();
  // An earlier table, set so that the last check can show that a failed read leaves it untouched.
  mViestit::Viestitaulu = {QString(), u"aiempi"_s};
  Kirjoita(t.tiedosto);
  // The answer is scripted before the call, because the box comes up inside Lataa_viestit.
  testsupport::boxes().expect(msgbox::Ok);
  EXPECT_EQ(exitCodeOf([] { mYleinen::Lataa_viestit(); }), 0);
  const auto& laatikko = testsupport::boxes().shown().at(0).request;
  EXPECT_EQ(laatikko.prompt, t.muotovirhe ? Muotovirheen_teksti(data.programPath())
                                          : Lukuvirheen_teksti(data.programPath()));
  EXPECT_EQ(laatikko.title, u"Virhe"_s);
  EXPECT_EQ(laatikko.style, msgbox::OkOnly | msgbox::Critical);
  EXPECT_EQ(vaiheet, (QStringList{u"siivous"_s, u"lopetus:frmKäynnistys"_s}));
  EXPECT_EQ(mViestit::Viestitaulu, (QStringList{QString(), u"aiempi"_s}));
}

// The first three are format errors: the header lacks " = " with its spaces, and "#kommentti" is
// taken for a header because comments begin with ";" or ":". The others are read errors: the file
// ends where a text line or a continuation is due, 40000 is above the 16-bit limit of 32767, and a
// negative number has no place in the table.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Viestivirhe,
    testing::Values(Virhetapaus{"risuaita_ilman_välilyöntiä", u"1 = a\r\nA\r\n#kommentti\r\n"_s, true},
                    Virhetapaus{"otsake_ilman_yhtäsuuruutta", u"1 a\r\nA\r\n"_s, true},
                    Virhetapaus{"otsake_ilman_välilyöntiä", u"1=a\r\nA\r\n"_s, true},
                    Virhetapaus{"otsake_viimeisellä_rivillä", u"1 = a\r\nA\r\n2 = b"_s, false},
                    Virhetapaus{"jatko_yli_lopun", u"1 = a\r\nA_"_s, false},
                    Virhetapaus{"numero_yli_16_bitin", u"40000 = a\r\nA\r\n"_s, false},
                    Virhetapaus{"negatiivinen_numero", u"-1 = a\r\nA\r\n"_s, false}),
    [](const testing::TestParamInfo<Virhetapaus>& i) { return asciiTestName(i.param.nimi); });

// A missing file ends differently from a bad one: the exit code is 1, and the cleanup runs without
// the exit steps.
TEST_F(Viestitaulu, puuttuva_tiedosto_on_lukijan_virhe) {
  testsupport::boxes().expect(msgbox::Ok, u"puuttuu tiedosto: viestit.qvd"_s);
  EXPECT_EQ(exitCodeOf([] { mYleinen::Lataa_viestit(); }), 1);
  EXPECT_EQ(vaiheet, QStringList{u"siivous"_s});
}

TEST_F(Viestitaulu, tuhansia_viestejä) {
  QString tiedosto = u"; suuri taulu\r\n"_s;
  constexpr int Määrä = 3000;  // three lines each: under the splitter's 10001
  // Message 2345 has the text line "Teksti 2345 vbCrLf rivi_" and the continuation "kaksi". The
  // mark turns into a line break and the two parts join without a space, which gives "Teksti
  // 2345", a break and "rivikaksi".
  for (int i = 1; i <= Määrä; ++i)
    tiedosto += QString::number(i) + u" = viesti\r\nTeksti "_s + QString::number(i) + u" vbCrLf rivi_\r\nkaksi\r\n"_s;
  Kirjoita(tiedosto);
  mYleinen::Lataa_viestit();
  ASSERT_EQ(mViestit::Viestitaulu.size(), Määrä + 1);
  EXPECT_EQ(mViestit::Hae_viesti(2345), u"Teksti 2345\r\nrivikaksi"_s);
}

// Uses no fixture, so it fills and resets the table itself. With two entries, 2 is the first
// number outside; a negative or a huge number gives an empty string as well, and so does 0 once
// the table is reset.
TEST(Hae_viesti, taulun_ulkopuolella_tyhjä) {
  mViestit::Viestitaulu = {QString(), u"yksi"_s};
  EXPECT_EQ(mViestit::Hae_viesti(1), u"yksi"_s);
  EXPECT_EQ(mViestit::Hae_viesti(2), QString());
  EXPECT_EQ(mViestit::Hae_viesti(-1), QString());
  EXPECT_EQ(mViestit::Hae_viesti(std::numeric_limits<std::int32_t>::max()), QString());
  mViestit::Nollaa();
  EXPECT_EQ(mViestit::Hae_viesti(0), QString());
}

}  // namespace
