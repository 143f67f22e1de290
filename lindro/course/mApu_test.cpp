// The help pages filled from the help record into a template.
#include "lindro/course/mApu.h"

#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/tuote.h"
#include "platform/forms/form.h"
#include "platform/forms/forms.h"
#include "platform/forms/formtesting.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/modalwindows.h"

#include <gtest/gtest.h>

using namespace Lindro;

namespace {

// A minimal form that gives the rich text control an owner, so that pages can be filled without
// opening the real help window.
class Sivulomake : public platform::Form {
public:
  Sivulomake() : platform::Form(QStringLiteral("Sivulomake")), teksti(*this) {}
  platform::RichTextControl teksti;
};

// Runs each test as product Lindro and afterwards clears the state that outlives a test: the help
// record, the flag of an open help window, the product and the loaded forms. The exercise state is
// not among these, so a test that sets it must put it back itself.
struct Apusivu : ::testing::Test {
  Sivulomake lomake;
  void SetUp() override { mTuote::Nykyinen = Tuote::Lindro; }
  void TearDown() override {
    mApu::Nollaa();
    mYleisetTolp::Apuikkuna_auki = false;
    mTuote::Nykyinen = Tuote::Pelvio3;
    platform::formtesting::reset();
  }
  // Loads the template as plain text, fills it in place and returns the resulting text. The filled
  // document stays in lomake.teksti, so a test can still examine its fields afterwards.
  QString Täytä(const QString& pohja, std::int16_t tyyppi, const ApusivuTietue& t) {
    lomake.teksti.document().load(pohja, platform::TextFormat::Plain);
    mApu::Täytä_apusivu(lomake.teksti, tyyppi, t);
    return lomake.teksti.document().Text();
  }
};

// Each part is a heading line followed by its placeholder line, so the tests can tell a filled
// part from one whose heading was removed with it. "Loppu" has no placeholder.
const QString Sanelupohja = QStringLiteral(
    "Oikea ratkaisu\n<OIKEA RATKAISU>\nSanan taivutus\n<SANAN TAIVUTUS>\nSuomennos\n<SUOMENNOS>\n"
    "Lisävihje\n<LISÄVIHJE>\nVaihtoehtoiset ratkaisut\n<VAIHTOEHTOISET RATKAISUT>\nLoppu");

TEST_F(Apusivu, DictationPageWithFormsHintAndAlternatives) {
  ApusivuTietue t;
  t.Oikea_ratkaisu = QStringLiteral("hund");
  t.Taivutusmuoto1 = QStringLiteral("hunden");
  t.Taivutusmuoto2 = QStringLiteral("hundar");
  t.Suomennos = QStringLiteral("koira");
  t.Lisävihje2 = QStringLiteral("Se haukkuu.");
  t.Äänen_numero = 12;
  // The entry at index 0 must not reach the page; the listed alternatives start from index 1.
  t.Vaihtoehtoiset_ratkaisut = {QStringLiteral("ei näy"), QStringLiteral("vovve")};
  const QString sivu = Täytä(Sanelupohja, 3, t);
  EXPECT_TRUE(sivu.contains(QStringLiteral("hund hunden - hundar"))) << sivu.toStdString();
  EXPECT_TRUE(sivu.contains(QStringLiteral("koira")));
  EXPECT_TRUE(sivu.contains(QStringLiteral("Se haukkuu.")));
  EXPECT_TRUE(sivu.contains(QStringLiteral("vovve")));
  EXPECT_FALSE(sivu.contains(QStringLiteral("ei näy")));
  // No '<' may remain: a placeholder that was neither filled nor removed would still show one.
  EXPECT_FALSE(sivu.contains(u'<')) << sivu.toStdString();
  const auto kentät = lomake.teksti.document().fields();
  // An ASSERT rather than an EXPECT, because front() on an empty list would be undefined
  // behaviour.
  ASSERT_FALSE(kentät.empty());
  EXPECT_EQ(kentät.front().data, QStringLiteral("12"));
}

// With only the answer and the translation given, the other three headings must go together with
// their placeholders, while the translation stays.
TEST_F(Apusivu, NoFormsNoHintNoAlternativesLoseTheirLines) {
  ApusivuTietue t;
  t.Oikea_ratkaisu = QStringLiteral("katt");
  t.Suomennos = QStringLiteral("kissa");
  const QString sivu = Täytä(Sanelupohja, 3, t);
  EXPECT_FALSE(sivu.contains(QStringLiteral("Sanan taivutus"))) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(QStringLiteral("Lisävihje")));
  EXPECT_FALSE(sivu.contains(QStringLiteral("Vaihtoehtoiset")));
  EXPECT_FALSE(sivu.contains(u'<'));
  EXPECT_TRUE(sivu.contains(QStringLiteral("kissa")));
}

TEST_F(Apusivu, ExtraHintFallsBackOnlyWhenThePreferredIsEmpty) {
  struct Tapaus {
    QString yksi, kaksi;
    std::int16_t valinta;
    QString odotettu;
  };
  // Each row gives hint 1, hint 2, the preferred number and the expected text. With A and B both
  // set, choice 1 gives A and choice 2 gives B; the other hint appears only where the preferred
  // one is empty.
  for (const Tapaus& t : {Tapaus{QStringLiteral("A"), QStringLiteral("B"), 1, QStringLiteral("A")},
                          {QString(), QStringLiteral("B"), 1, QStringLiteral("B")},
                          {QStringLiteral("A"), QString(), 2, QStringLiteral("A")},
                          {QStringLiteral("A"), QStringLiteral("B"), 2, QStringLiteral("B")}}) {
    lomake.teksti.document().load(QStringLiteral("Lisävihje\n<LISÄVIHJE>\n"), platform::TextFormat::Plain);
    ApusivuTietue tiedot;
    tiedot.Lisävihje1 = t.yksi;
    tiedot.Lisävihje2 = t.kaksi;
    mApu::Täytä_lisävihje(lomake.teksti, tiedot, t.valinta);
    EXPECT_TRUE(lomake.teksti.document().Text().contains(t.odotettu));
  }
}

TEST_F(Apusivu, TemplateNamesByType) {
  EXPECT_EQ(mApu::Ohjepohjan_nimi(3), QStringLiteral("TXpohjaSANELU.TX"));
  EXPECT_EQ(mApu::Ohjepohjan_nimi(18), QStringLiteral("TXpohjaYMMÄRTÄMINEN.TX"));
  // Type 6 has no template name here and yields an empty string.
  EXPECT_TRUE(mApu::Ohjepohjan_nimi(6).isEmpty());
}

TEST_F(Apusivu, NoPageWhileAnotherHelpWindowIsOpenAndTheRecordEmptiesAfter) {
  mYleisetTolp::Apuikkuna_auki = true;
  mApu::Näytä_apusivu();
  EXPECT_EQ(platform::forms::Loaded<frmApu>(), nullptr);
  mYleisetTolp::Apuikkuna_auki = false;
  mHarjoitukset::Nykyinen_tyyppi = 3;
  mApu::Apusivun_tiedot.Oikea_ratkaisu = QStringLiteral("hund");
  bool auki = false;
  // Registered before the page is opened, because the callback has to run while the window is up:
  // it records the flag at that moment and then unloads the window.
  testsupport::whenModalOpen([] { return platform::forms::Loaded<frmApu>(); },
                             [&auki](platform::Form& ikkuna) {
                               auki = mYleisetTolp::Apuikkuna_auki;
                               platform::forms::Unload(ikkuna);
                             });
  mApu::Näytä_apusivu();
  platform::forms::collectUnloaded();
  EXPECT_TRUE(auki);
  EXPECT_TRUE(mApu::Apusivun_tiedot.Oikea_ratkaisu.isEmpty());
  EXPECT_FALSE(mYleisetTolp::Apuikkuna_auki);
  // The fixture does not restore the exercise type, so it is put back here for the tests that
  // follow.
  mHarjoitukset::Nykyinen_tyyppi = 0;
}
}  // namespace

namespace {

TEST_F(Apusivu, GapPageListsTheOtherAnswersAndLosesEmptyParts) {
  mHarjoitukset::Nykyinen_tyyppi = 6;
  auto& kohdat = mHarjoitukset::Aukkotehtävä.Kohdat;
  kohdat.Mitoita(1, 1);
  auto& vastaukset = kohdat[1].Vastaukset;
  // The bounds are inclusive: indices 0 to 3, with the right answer at 0 and the alternatives
  // after it. Of those three only "vovven" is a new, non-empty answer.
  vastaukset.Mitoita(0, 3);
  vastaukset[0].Teksti = QStringLiteral("hunden");
  vastaukset[1].Teksti = QStringLiteral("vovven");
  vastaukset[2].Teksti = QStringLiteral("hunden");  // the right answer again: not a row
  vastaukset[3].Teksti = QString();
  kohdat[1].Vihje = QStringLiteral("Määräinen muoto.");
  const QString pohja = QStringLiteral(
      "Oikea ratkaisu\n<OIKEA RATKAISU>\nVaihtoehtoiset ratkaisut\n"
      "<BGALKU><VRATKAISU><BGLOPPU>\n\nSuomennos\n<SUOMENNOS>\nVihje\n<VIHJE>\nLisävihje\n<LISÄVIHJE>\nLoppu");
  lomake.teksti.document().load(pohja, platform::TextFormat::Plain);
  mApu::Täytä_aukon_apusivu(lomake.teksti, 1, QString(), QString());
  const QString sivu = lomake.teksti.document().Text();
  EXPECT_TRUE(sivu.contains(QStringLiteral("hunden")));
  EXPECT_TRUE(sivu.contains(QStringLiteral("vovven"))) << sivu.toStdString();
  EXPECT_TRUE(sivu.contains(QStringLiteral("Määräinen muoto.")));
  // The comparison is case-sensitive, so the heading "Vihje", which belongs on this page, cannot
  // be mistaken for "Lisävihje".
  EXPECT_FALSE(sivu.contains(QStringLiteral("Lisävihje")));
  EXPECT_FALSE(sivu.contains(QStringLiteral("Suomennos"))) << sivu.toStdString();
  EXPECT_FALSE(sivu.contains(QStringLiteral("<BGALKU>")));
  EXPECT_FALSE(sivu.contains(QStringLiteral("<VRATKAISU>")));
  mHarjoitukset::Nollaa();
}

}  // namespace
