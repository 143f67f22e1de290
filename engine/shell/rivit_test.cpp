/*
 * Checks the splitter and the two line readers through real files in temporary folders. The
 * splitter tests are plain tables of text, separator and expected parts. The reader tests share
 * the Rivinlukijat fixture, which points the engine's global settings at the folders and records
 * the clean-up and ending phases in one list. A failing read is run inside exitCodeOf with a box
 * answer queued beforehand; the test then looks at the exit code, the box text, the caller's lines
 * and the recorded phases.
 */
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/tuote.h"
#include "platform/cipher/textcipher.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using mMain::Rivinvaihto;
namespace msgbox = platform::msgbox;

using testsupport::asciiTestName;
using testsupport::exitCodeOf;

// ---------------------------------------------------------------- Jaa_osiin

struct Jakotapaus {
  // Passed through asciiTestName when the suite is set up, as GoogleTest takes only ASCII letters,
  // digits and underscores in a parameter name.
  const char* nimi;
  QString teksti;
  QString erotin;
  QStringList odotettu;
};

class Jaa_osiin_taulu : public testing::TestWithParam<Jakotapaus> {};

TEST_P(Jaa_osiin_taulu, antaa_osat) {
  const Jakotapaus& t = GetParam();
  // The list starts with old content, so a splitter that appended instead of replacing would fail
  // every row.
  QStringList osat{QStringLiteral("vanha"), QStringLiteral("sisältö")};
  mYleinen::Jaa_osiin(t.teksti, osat, t.erotin);
  EXPECT_EQ(osat, t.odotettu);
}

// An empty {} in the expected list is an empty part. The row " a b " split at spaces shows that a
// text with any other character escapes the blank test and keeps its outer empty parts, four in
// all.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Jaa_osiin_taulu,
    testing::Values(
        Jakotapaus{"tyhjät_osat_ja_loppuerotin", u"a;;b;"_s, u";"_s, {u"a"_s, {}, u"b"_s, {}}},
        Jakotapaus{"pelkät_välilyönnit", u"    "_s, u";"_s, {QString()}},
        Jakotapaus{"tyhjä_teksti", {}, u";"_s, {QString()}},
        Jakotapaus{"erotin_ei_esiinny", u"koko teksti"_s, u"|"_s, {u"koko teksti"_s}},
        Jakotapaus{"ei_trimmausta", u" a b "_s, u" "_s, {{}, u"a"_s, u"b"_s, {}}},
        Jakotapaus{"rivinvaihto", u"eka\r\ntoka"_s, u"\r\n"_s, {u"eka"_s, u"toka"_s}},
        Jakotapaus{"pelkkä_lf_ei_erota", u"eka\ntoka"_s, u"\r\n"_s, {u"eka\ntoka"_s}},
        Jakotapaus{"pitkä_erotin", u"ab--cd--"_s, u"--"_s, {u"ab"_s, u"cd"_s, {}}},
        Jakotapaus{"kirjainkoko_ratkaisee", u"aXbxc"_s, u"x"_s, {u"aXb"_s, u"c"_s}},
        Jakotapaus{"pelkkä_erotin", u";"_s, u";"_s, {{}, {}}},
        Jakotapaus{"tyhjä_erotin_antaa_koko_tekstin", u"a;b"_s, {}, {u"a;b"_s}}),
    [](const testing::TestParamInfo<Jakotapaus>& i) { return asciiTestName(i.param.nimi); });

// Pins the limit from both sides: 10000 separators make 10001 parts and pass, 10001 separators
// make 10002 and throw.
TEST(Jaa_osiin, enintään_10001_osaa) {
  QStringList osat;
  mYleinen::Jaa_osiin(QString(10000, u';'), osat, u";"_s);
  EXPECT_EQ(osat.size(), 10001);

  try {
    mYleinen::Jaa_osiin(QString(10001, u';'), osat, u";"_s);
    FAIL() << "10002 parts were accepted";
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::SubscriptOutOfRange);
  }
  // The 10001 parts of the first call are gone: the failed call had already reset the list to one
  // empty part.
  EXPECT_EQ(osat, QStringList{QString()});
}

// ---------------------------------------------------------------- readers

class Rivinlukijat : public testing::Test {
protected:
  // The engine state is global, so it is reset here and again in TearDown to keep the tests
  // independent. Data and Ohjelmakansio get different folders, which lets a test tell which of
  // them a box advises.
  void SetUp() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mYleinen::Nollaa();
    mMain::Nollaa();
    mHarjoitukset::Nollaa();
    mAsetukset::Kansiot.Data = data.programPath();
    mAsetukset::Tuotevakiot.Ohjelmakansio = ohjelma.programPath();
    // Both phases write to the same list, so it shows their order as well as whether they ran.
    // They hold `this` and must not run after the fixture is gone.
    mYleinen::Lisää_siivousvaihe([this] { vaiheet << u"siivous"_s; });
    mMain::Lisää_lopetusvaihe([this](const QString& lomake) { vaiheet << u"lopetus:"_s + lomake; });
  }
  void TearDown() override {
    mTuote::Nykyinen = Tuote::Pelvio3;
    mYleinen::Nollaa();
    mMain::Nollaa();
    mHarjoitukset::Nollaa();
    mAsetukset::Kansiot = {};
    mAsetukset::Tuotevakiot = {};
  }
  // The two ways of writing match the two branches of the reader: enciphered text or plain CP1252
  // bytes.
  void Kirjoita(const QString& nimi, const QString& sisältö, bool salattu) {
    data.write(nimi, salattu ? platform::encipherText(sisältö) : platform::toCp1252(sisältö));
  }

  testsupport::TempFolder data;
  testsupport::TempFolder ohjelma;
  QStringList vaiheet;
};

struct Lukutapaus {
  const char* nimi;
  QString sisältö;
  bool salattu;
  QStringList odotettu;
};

// Adds the parameter to the shared fixture, so SetUp and TearDown run around every row.
class Rivien_luku : public Rivinlukijat, public testing::WithParamInterface<Lukutapaus> {};

TEST_P(Rivien_luku, molemmat_lukijat_antavat_rivit) {
  const Lukutapaus& t = GetParam();
  Kirjoita(u"tiedosto.qvd"_s, t.sisältö, t.salattu);
  const std::int16_t salattu = t.salattu ? 1 : 0;

  mYleinen::Rivit rivit;
  // The two calls also cover both ways to name a file: folder and name apart here, the whole path
  // with an empty name below.
  mYleinen::Lue_tiedoston_rivit(rivit, salattu, data.programPath(), u"tiedosto.qvd"_s);
  EXPECT_EQ(rivit, t.odotettu);

  mYleinen::Rivit aloitus;
  mYleinen::Lue_aloitustiedoston_rivit(aloitus, salattu, data.programPath() + u"tiedosto.qvd"_s, {});
  EXPECT_EQ(aloitus, t.odotettu);
  // A successful read must run neither the clean-up nor the ending.
  EXPECT_TRUE(vaiheet.isEmpty());
}

// A line break at the end of the file leaves an empty last line: "eka\r\ntoka\r\n" gives three
// lines. An empty file gives one empty line, not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Tapaukset, Rivien_luku,
    testing::Values(
        Lukutapaus{"tavallinen_ilman_loppurivinvaihtoa", u"eka\r\ntoka"_s, false, {u"eka"_s, u"toka"_s}},
        Lukutapaus{"tavallinen_loppurivinvaihdolla", u"eka\r\ntoka\r\n"_s, false, {u"eka"_s, u"toka"_s, {}}},
        Lukutapaus{"salattu_ilman_loppurivinvaihtoa", u"eka\r\ntoka"_s, true, {u"eka"_s, u"toka"_s}},
        Lukutapaus{"salattu_loppurivinvaihdolla", u"eka\r\ntoka\r\n"_s, true, {u"eka"_s, u"toka"_s, {}}},
        Lukutapaus{"ansi_merkit", u"äö€\r\nÅ"_s, true, {u"äö€"_s, u"Å"_s}},
        Lukutapaus{"tyhjä_tiedosto", {}, false, {QString()}},
        Lukutapaus{"rivit_säilyvät_trimmaamatta", u"  a  \r\n\r\n"_s, true, {u"  a  "_s, {}, {}}}),
    [](const testing::TestParamInfo<Lukutapaus>& i) { return asciiTestName(i.param.nimi); });

const QString Puuttuu_alku = u"Ohjelman avauksessa tapahtui virhe!"_s;
const QString Lopetetaan = u"Ohjelman suoritus lopetetaan."_s;

TEST_F(Rivinlukijat, puuttuva_tiedosto_nimen_kanssa) {
  // The answer is queued before the read, because the box comes up inside the call.
  testsupport::boxes().expect(msgbox::Ok);
  mYleinen::Rivit rivit{u"ennallaan"_s};
  EXPECT_EQ(exitCodeOf([&] { mYleinen::Lue_tiedoston_rivit(rivit, 1, data.programPath(), u"puuttuu.qvd"_s); }),
            0);
  const auto& laatikko = testsupport::boxes().shown().at(0).request;
  EXPECT_EQ(laatikko.prompt, Puuttuu_alku + Rivinvaihto + Rivinvaihto + u"Tietokoneesi kansiosta "_s +
                                 data.programPath() + u" puuttuu tiedosto: puuttuu.qvd."_s + Rivinvaihto +
                                 Rivinvaihto + Lopetetaan);
  EXPECT_EQ(laatikko.title, u"Virhe"_s);
  EXPECT_EQ(laatikko.style, msgbox::OkOnly | msgbox::Critical);
  // The list passed in keeps its old line, as the reader swaps in new lines only after a full
  // success.
  EXPECT_EQ(rivit, QStringList{u"ennallaan"_s});
  // The clean-up comes before the ending. The window name after the colon is empty, as this test
  // sets no exercise type.
  EXPECT_EQ(vaiheet, (QStringList{u"siivous"_s, u"lopetus:"_s}));
}

TEST_F(Rivinlukijat, puuttuva_tiedosto_koko_polkuna) {
  testsupport::boxes().expect(msgbox::Ok);
  const QString polku = data.programPath() + u"puuttuu.qvd"_s;
  mYleinen::Rivit rivit;
  exitCodeOf([&] { mYleinen::Lue_tiedoston_rivit(rivit, 0, polku, {}); });
  EXPECT_EQ(testsupport::boxes().lastPrompt(), Puuttuu_alku + Rivinvaihto + Rivinvaihto + u"Tiedosto: "_s + polku +
                                                   u" puuttuu."_s + Rivinvaihto + Rivinvaihto + Lopetetaan);
}

TEST_F(Rivinlukijat, kansio_ei_ole_tiedosto) {
  // Writing a file below it creates the folder "kansio". The path then exists but is no file, and
  // must be reported as missing, not as a read error.
  data.write(u"kansio/x.txt"_s, "x");
  testsupport::boxes().expect(msgbox::Ok, u"puuttuu tiedosto: kansio"_s);
  mYleinen::Rivit rivit;
  exitCodeOf([&] { mYleinen::Lue_tiedoston_rivit(rivit, 0, data.programPath(), u"kansio"_s); });
}

struct Ikkunatapaus {
  Tuote tuote;
  std::int16_t tyyppi;
  QString ikkuna;
};

class Lukuvirhe_ikkunalle : public Rivinlukijat, public testing::WithParamInterface<Ikkunatapaus> {};

// More lines than the splitter takes is a read error; the program ends
// through the exit with the current exercise's window.
TEST_P(Lukuvirhe_ikkunalle, lopettaa_harjoituksen_ikkunalla) {
  // Set after SetUp, which has already put the product and the exercise state to their start
  // values.
  mTuote::Nykyinen = GetParam().tuote;
  mHarjoitukset::Nykyinen_tyyppi = GetParam().tyyppi;
  QString liian_pitkä;
  // 10001 line breaks make 10002 parts, one over the limit. The file itself opens and deciphers,
  // so the error comes from the split.
  for (int i = 0; i < 10001; ++i) liian_pitkä += u"r\r\n"_s;
  Kirjoita(u"pitkä.qvd"_s, liian_pitkä, true);

  testsupport::boxes().expect(msgbox::Ok);
  mYleinen::Rivit rivit{u"ennallaan"_s};
  EXPECT_EQ(exitCodeOf([&] { mYleinen::Lue_tiedoston_rivit(rivit, 1, data.programPath(), u"pitkä.qvd"_s); }), 0);
  EXPECT_EQ(testsupport::boxes().lastPrompt(),
            u"Ohjelmatiedoston avauksessa tapahtui virhe!"_s + Rivinvaihto + Rivinvaihto +
                u"Tiedosto pitkä.qvd voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se "
                u"CD-levyltä kansioon: "_s +
                data.programPath() + u"."_s + Rivinvaihto + Rivinvaihto + Lopetetaan);
  EXPECT_EQ(rivit, QStringList{u"ennallaan"_s});
  EXPECT_EQ(vaiheet, (QStringList{u"siivous"_s, u"lopetus:"_s + GetParam().ikkuna}));
}

// Each row ties a product and an exercise type to the window name given to the ending; type 0
// gives an empty name.
INSTANTIATE_TEST_SUITE_P(Tapaukset, Lukuvirhe_ikkunalle,
                         testing::Values(Ikkunatapaus{Tuote::Pelvio3, 0, {}},
                                         Ikkunatapaus{Tuote::Pelvio3, 1, u"frmOsuma"_s},
                                         Ikkunatapaus{Tuote::Pelvio3, 3, u"frmSanelu"_s},
                                         Ikkunatapaus{Tuote::Pelvio3, 5, u"frmYhdistely"_s},
                                         Ikkunatapaus{Tuote::Pelvio3, 8, u"FrmAukko"_s},
                                         Ikkunatapaus{Tuote::Lindro, 12, u"frmKuvasana"_s}));

TEST_F(Rivinlukijat, aloitustiedosto_puuttuu_päättää_heti_tallentamatta) {
  testsupport::boxes().expect(msgbox::Ok, u"puuttuu tiedosto: KumuPal.qvd"_s);
  mYleinen::Rivit rivit;
  EXPECT_EQ(exitCodeOf([&] {
              mYleinen::Lue_aloitustiedoston_rivit(rivit, 1, data.programPath(), u"KumuPal.qvd"_s);
            }),
            1);
  // Only the clean-up is recorded: the startup reader ends the program without the ending phases
  // that Lue_tiedoston_rivit runs.
  EXPECT_EQ(vaiheet, QStringList{u"siivous"_s});
}

TEST_F(Rivinlukijat, aloitustiedoston_lukuvirhe_neuvoo_ohjelmakansion) {
  QString liian_pitkä;
  // A text of nothing but line breaks is not blank to the splitter, which looks for spaces only,
  // so it is split and goes over the limit.
  for (int i = 0; i < 10001; ++i) liian_pitkä += u"\r\n"_s;
  Kirjoita(u"Pisteet.qvd"_s, liian_pitkä, false);
  testsupport::boxes().expect(msgbox::Ok);
  const QString polku = data.programPath() + u"Pisteet.qvd"_s;
  mYleinen::Rivit rivit;
  EXPECT_EQ(exitCodeOf([&] { mYleinen::Lue_aloitustiedoston_rivit(rivit, 0, polku, {}); }), 1);
  // Given the whole path, the box names the file by that path.
  EXPECT_EQ(testsupport::boxes().lastPrompt(),
            u"Ohjelmatiedoston avauksessa tapahtui virhe!"_s + Rivinvaihto + Rivinvaihto + u"Tiedosto "_s + polku +
                u" voi olla varattu tai vioittunut. Jos tiedosto on vioittunut, kopioi se CD-levyltä kansioon: "_s +
                ohjelma.programPath() + u"."_s + Rivinvaihto + Rivinvaihto + Lopetetaan);
  EXPECT_EQ(vaiheet, QStringList{u"siivous"_s});
}

TEST_F(Rivinlukijat, pakettilista) {
  mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
  mAsetukset::Tuotevakiot.Kirjanumero = u"3"_s;
  // Written enciphered, as Lue_pakettilista asks for that form. The list keeps whole lines: the
  // part after ";" is not split off.
  Kirjoita(u"SWE3.Pak"_s, u"kuvat\\a.kiz;1\r\nkuvat\\b.kiz;2"_s, true);
  mYleinen::Lue_pakettilista();
  EXPECT_EQ(mYleinen::Pakettilista, (QStringList{u"kuvat\\a.kiz;1"_s, u"kuvat\\b.kiz;2"_s}));
}

}  // namespace
