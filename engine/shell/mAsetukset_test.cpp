// Product constants and the reading of the product settings file.
#include "engine/shell/mAsetukset.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/mSendMessage_tila.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/paths.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/testsupport/crashsafety.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "platform/text/random.h"
#include "platform/text/vbstrings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

using namespace platform::msgbox;
using mMain::Rivinvaihto;

// Runs the start-up reading against settings files written into a temporary program folder.
// AsetuksetTest resets the shared state, its helpers compose the file, and Lue performs the two
// start-up calls in their required order; the tests then inspect the global records. Message boxes
// are answered from a script, so a test announces the boxes it expects before calling Lue and
// afterwards compares their texts. A second fixture near the end tests the folder write test on
// its own, looking at the folder's contents before and after.
const QString RV = QStringLiteral("\r\n");

class AsetuksetTest : public ::testing::Test {
protected:
  // Everything here is program-wide and would otherwise carry over from an earlier test: the
  // program folder, the command line, the product and the records of four modules.
  void SetUp() override {
    platform::setProgramFolder(ohjelma.path());
    platform::setCommandLine(QString());
    // mAsetukset::Nollaa does not touch the product, so it is set by hand. Tests for Lindro change
    // it before they read.
    mTuote::Nykyinen = Tuote::Pelvio3;
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mYleinen::Nollaa();
    basExtraIni::Nollaa();
    mSendMessage::Tulostuslupa_lähetetty = false;
    // Lue ends with a write test of the register folder. With this folder in place the tests that
    // are about something else get no retry box.
    QDir().mkpath(ohjelma.path() + QStringLiteral("/users"));
  }
  // Runs before the temporary folder is destroyed, so that no later test is left with a program
  // folder that is gone.
  void TearDown() override {
    platform::setProgramFolder(QString());
    platform::setCommandLine(QString());
    mTuote::Nykyinen = Tuote::Pelvio3;
    mAsetukset::Nollaa();
    mYleinen::Nollaa();
  }

  // The folder with its closing "\", the same form that Tuotevakiot.Ohjelmakansio takes.
  QString Kansio() const { return ohjelma.programPath(); }

  // Every folder key present, the register folder writable.
  QString Kansioavaimet(const QStringList& pois = {}) const {
    QString rivit;
    // Both "Users" and "Oppilas" are included, so the same lines serve either product.
    const QStringList avaimet = {QStringLiteral("Data"),   QStringLiteral("Tehtavat"), QStringLiteral("Kuvat"),
                                 QStringLiteral("Aanet"),  QStringLiteral("Aanet2"),   QStringLiteral("Saanto"),
                                 QStringLiteral("Saanto2"), QStringLiteral("Users"),   QStringLiteral("Oppilas")};
    for (const QString& avain : avaimet) {
      // A key listed in pois gets no line at all, which is how tests make it missing or leave room
      // for a line of their own.
      if (pois.contains(avain)) continue;
      // The other folders are named in lower case. A path read from the file, "kuvat\", can thus
      // be told from the program's default for a missing key, "Kuvat\".
      const QString nimi = (avain == QStringLiteral("Users") || avain == QStringLiteral("Oppilas"))
                               ? QStringLiteral("users")
                               : avain.toLower();
      // No "\" is written after the folder, so the closing one in the results must come from
      // Lisää_kenoviiva.
      rivit += avain + QLatin1Char('=') + Kansio() + nimi + RV;
    }
    return rivit;
  }

  void Kirjoita(const QString& nimi, const QString& teksti) const {
    // The settings files are written as CP1252 bytes, which matters for key names such as "Ääni"
    // and "Apunäyttö".
    ohjelma.write(nimi, platform::toCp1252(teksti));
  }
  // The default settings file: [Yhteiset] and [ruotsi] bodies.
  void Kirjoita_ini(const QString& yhteiset, const QString& tuote, const QString& nimi = QStringLiteral("OrviXq.ini")) const {
    // The second section header follows the first body directly, so a body that is not empty has
    // to end with a line break.
    Kirjoita(nimi, QStringLiteral("[Yhteiset]") + RV + yhteiset + QStringLiteral("[ruotsi]") + RV + tuote);
  }

  // Repeats the start-up order: the constants supply the program folder and the section name that
  // the reading depends on.
  void Lue() {
    mAsetukset::Aseta_tuotevakiot();
    mAsetukset::Lue_asetukset();
  }

  testsupport::TempFolder ohjelma;
};

// --- product constants ------------------------------------------------------

TEST_F(AsetuksetTest, TuotevakiotKummallekinTuotteelle) {
  // Holds only the fields in which the products differ; the common ones are compared with fixed
  // values in the loop.
  struct Tapaus {
    Tuote tuote;
    const char* versio;
    const char* otsikko;
    const char* kielitunnus;
    const char* kirja;
    const char* koodi;
    const char* valikkotausta;
  };
  const Tapaus tapaukset[] = {
      {Tuote::Pelvio3, "ver 1.25 CD", "Verkelo Pelvio - ruotsi 3 ", "SWE", "3", "39", "ruotsi 3"},
      {Tuote::Lindro, "ver 1.0 NET", "Verkelo Lindro - ruotsi 1 ", "lin", "1", "4", "englanti 1"},
  };
  for (const Tapaus& t : tapaukset) {
    // The product is chosen before the call, because Aseta_tuotevakiot looks at it only while it
    // runs.
    mTuote::Nykyinen = t.tuote;
    mAsetukset::Aseta_tuotevakiot();
    const auto& v = mAsetukset::Tuotevakiot;
    SCOPED_TRACE(t.versio);
    EXPECT_EQ(v.Versioteksti, QString::fromUtf8(t.versio));
    EXPECT_EQ(v.Ikkunaotsikko, QString::fromUtf8(t.otsikko));
    EXPECT_TRUE(v.Ikkunaotsikko.endsWith(QLatin1Char(' ')));
    EXPECT_EQ(v.Ohjelmakansio, Kansio());
    // The constants leave the path empty; it is Lue_asetukset that fills it.
    EXPECT_TRUE(v.Inipolku.isEmpty());
    EXPECT_EQ(v.Testitila, 0);
    EXPECT_EQ(v.Kohdekieli, QStringLiteral("ruotsi"));
    EXPECT_EQ(v.Kielitunnus, QString::fromUtf8(t.kielitunnus));
    EXPECT_EQ(v.Kieli_indeksi, 1);
    EXPECT_EQ(v.Kirjanumero, QString::fromUtf8(t.kirja));
    EXPECT_EQ(v.Tuotekoodi, QString::fromUtf8(t.koodi));
    EXPECT_EQ(v.Oletusolemukset[0], QString::fromUtf8(t.valikkotausta));
    EXPECT_EQ(v.Oletusolemukset[1], QStringLiteral("perus - harmaa"));
    EXPECT_EQ(v.Oletusolemukset[2], QStringLiteral("antiikin_maailma"));
    // The first colour is enough to tell the sets apart: 0x008000 is the dimmed green, 0x00FF00
    // the bright one.
    EXPECT_EQ(mAsetukset::Värisarja[1], 0x008000u) << "the dimmed set";
  }
}

TEST_F(AsetuksetTest, VärisarjanKaksiSarjaa) {
  mAsetukset::Valitse_värisarja(false);
  // The numbers are written with blue highest and red lowest, so Rgb(255, 255, 0) is 0x00FFFF and
  // Rgb(128, 128, 255) is 0xFF8080.
  const std::array<std::uint32_t, 7> kirkas = {0, 0x00FF00u, 0x00FFFFu, 0x0000FFu, 0xFFFFFFu, 0x000000u, 0xFF8080u};
  EXPECT_EQ(mAsetukset::Värisarja, kirkas);
  mAsetukset::Valitse_värisarja(true);
  const std::array<std::uint32_t, 7> himmeä = {0, 0x008000u, 0x00C0C0u, 0x0000C0u, 0xC00000u, 0x000000u, 0xFF0000u};
  EXPECT_EQ(mAsetukset::Värisarja, himmeä);
}

TEST(LisääKenoviiva, Taulukko) {
  struct Tapaus {
    const char* sisään;
    const char* ulos;
  };
  // Blanks at both ends go before the last character is examined. Empty text still gains a
  // backslash, so the result is never empty.
  const Tapaus tapaukset[] = {
      {"c:\\orvi", "c:\\orvi\\"},     {"c:\\orvi\\", "c:\\orvi\\"}, {"  data  ", "data\\"},
      {"data\\ ", "data\\"},  // a trailing blank does not double the backslash
      {"", "\\"},
  };
  for (const Tapaus& t : tapaukset)
    EXPECT_EQ(mAsetukset::Lisää_kenoviiva(QString::fromUtf8(t.sisään)), QString::fromUtf8(t.ulos)) << t.sisään;
}

// --- single look-ups --------------------------------------------------------

TEST_F(AsetuksetTest, LueIniArvoPuuttuvaJaTyhjäOvatUnknown) {
  // One key with a value and one with nothing after its "=". The checks below add a key that is
  // not there and a file that does not exist, and all three failures must give the same "unknown".
  Kirjoita(QStringLiteral("Aukkocfg.ini"), QStringLiteral("[A]") + RV + QStringLiteral("x=1") + RV +
                                               QStringLiteral("tyhjä=") + RV);
  const QString polku = Kansio() + QStringLiteral("Aukkocfg.ini");
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("A"), QStringLiteral("x"), polku), QStringLiteral("1"));
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("A"), QStringLiteral("tyhjä"), polku), QStringLiteral("unknown"));
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("A"), QStringLiteral("y"), polku), QStringLiteral("unknown"));
  EXPECT_EQ(mAsetukset::Lue_ini_arvo(QStringLiteral("A"), QStringLiteral("x"), Kansio() + QStringLiteral("ei.ini")),
            QStringLiteral("unknown"));
}

// "Tulostusmoodi" (16-bit, default 2): where the value comes from and how its
// text becomes a number.
TEST_F(AsetuksetTest, NumeroasetuksenHakujärjestysJaMuunnos) {
  // An absent optional writes no line for the key, while an empty string writes "Tulostusmoodi="
  // with nothing after it. Both have to count as missing, but they reach the reader in different
  // ways.
  struct Tapaus {
    std::optional<const char*> yhteiset;
    std::optional<const char*> tuote;
    std::int16_t odotettu;
  };
  // The default of 2 shows when nothing was taken. That is why "abc" expects 0, a value read and
  // stored, while "70000" expects 2, a value refused.
  const Tapaus tapaukset[] = {
      {"5", "7", 5},           // both sections: "Yhteiset" wins
      {std::nullopt, "7", 7},  // only in the product section
      {"", "7", 7},            // empty counts as missing, the product section answers
      {"", "", 2},             // empty everywhere: the default stays
      {std::nullopt, std::nullopt, 2},
      {"12abc", std::nullopt, 12},  // leading digits
      {"abc", std::nullopt, 0},     // no number at all
      {"2.5", std::nullopt, 2},     // halves to the even neighbour
      {"3.5", std::nullopt, 4},
      {"-1", std::nullopt, -1},
      {"70000", std::nullopt, 2},  // out of the 16-bit range: not taken
  };
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Nollaa();
    // The folder keys are always present, so that no warning box gets in the way of the number
    // being tested.
    QString y = Kansioavaimet(), p;
    if (t.yhteiset) y += QStringLiteral("Tulostusmoodi=") + QString::fromUtf8(*t.yhteiset) + RV;
    if (t.tuote) p += QStringLiteral("Tulostusmoodi=") + QString::fromUtf8(*t.tuote) + RV;
    Kirjoita_ini(y, p);
    Lue();
    // The trace prints "-" for a section where the key was left out.
    EXPECT_EQ(mAsetukset::IniAsetukset.Tulostusmoodi, t.odotettu)
        << (t.yhteiset ? *t.yhteiset : "-") << " / " << (t.tuote ? *t.tuote : "-");
  }
}

TEST_F(AsetuksetTest, OletuksetKunAvaimiaEiOle) {
  // Only folder keys are written, so the values checked below are the initial ones of
  // IniAsetuksetTietue, restored at the start of the reading.
  Kirjoita_ini(Kansioavaimet(), QString());
  Lue();
  const auto& a = mAsetukset::IniAsetukset;
  EXPECT_EQ(a.Tervetuloa, 0);
  EXPECT_EQ(a.Kirjautuminen, 1);
  EXPECT_FLOAT_EQ(a.Arvostelutiukkuus, 1.0f);
  EXPECT_EQ(a.Apunäyttö, 1);
  EXPECT_EQ(a.Sanakirja, 1);
  EXPECT_EQ(a.Tarmelo, 1);
  EXPECT_EQ(a.Asetusnäyttö, 1);
  EXPECT_EQ(a.Ääni, 1);
  EXPECT_EQ(a.Tulostus, 1);
  EXPECT_EQ(a.Tulostusmoodi, 2);
  EXPECT_EQ(a.VirheLogi, 1);
  EXPECT_EQ(a.Rekisteri, 1);
  EXPECT_EQ(a.Painikeohjeet, 1);
  EXPECT_EQ(a.Valikkokuva, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Painikepalkki, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Taustamalli, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Oletustietojentallennus, 0);
  EXPECT_EQ(mAsetukset::Tuotevakiot.Inipolku, Kansio() + QStringLiteral("OrviXq.ini"));
}

TEST_F(AsetuksetTest, ArvotLuetaanJaKopioidaanOppilaanAsetuksiin) {
  // Set to true first, so that the check below proves that reading the settings clears it.
  mSendMessage::Tulostuslupa_lähetetty = true;
  // "Valikkokuva" is in both sections and the common "Talvi" must win over "Kesä". The other
  // values are split between the sections to show that both are searched, and the empty
  // "Taustamalli=" must leave "Oletus" standing.
  Kirjoita_ini(Kansioavaimet() + QStringLiteral("Ääni=0") + RV + QStringLiteral("Valikkokuva=Talvi") + RV,
               QStringLiteral("Painikeohjeet=0") + RV + QStringLiteral("Arvostelutiukkuus=1.5") + RV +
                   QStringLiteral("Valikkokuva=Kesä") + RV + QStringLiteral("Taustamalli=") + RV +
                   QStringLiteral("Apunäyttö=0") + RV + QStringLiteral("Oletustietojentallennus=1") + RV);
  Lue();
  const auto& a = mAsetukset::IniAsetukset;
  const auto& k = mKäyttäjäasetukset::Käyttäjäasetukset;
  EXPECT_FALSE(mSendMessage::Tulostuslupa_lähetetty);
  EXPECT_EQ(a.Ääni, 0);
  // The user's settings must show the value from the file, not the default of 1 that preceded it.
  EXPECT_EQ(k.Asetukset.Äänet_käytössä, 0);
  EXPECT_EQ(a.Painikeohjeet, 0);
  EXPECT_EQ(k.Asetukset.Painikevihjeet, 0);
  EXPECT_FLOAT_EQ(a.Arvostelutiukkuus, 1.5f);
  EXPECT_EQ(a.Apunäyttö, 0);
  EXPECT_EQ(a.Valikkokuva, QStringLiteral("Talvi"));
  EXPECT_EQ(a.Taustamalli, QStringLiteral("Oletus"));
  EXPECT_EQ(a.Oletustietojentallennus, 1);
}

// --- the settings file's path -------------------------------------------------

TEST_F(AsetuksetTest, KomentorivinIniPolku) {
  // A folder apart from the program's, for the case in which the command line gives a full path.
  testsupport::TempFolder muu;
  // The file has no "Yhteiset" section, so its folder keys are found through the product section.
  // Its name is in mixed case while the path from the command line arrives in capitals, and it
  // must be found all the same.
  muu.write(QStringLiteral("Asetus.ini"),
            platform::toCp1252(QStringLiteral("[ruotsi]") + RV + Kansioavaimet() + QStringLiteral("Tulostusmoodi=8") + RV));
  struct Tapaus {
    QString komentorivi;
    QString inipolku;
    std::int16_t tulostusmoodi;
  };
  // The number shows which file was read: 7 comes from "oma.ini", 8 from the other folder, and 2
  // is the default, because "OrviXq.ini" has no such key.
  const Tapaus tapaukset[] = {
      // A bare name lies in the program folder; it is upper-cased on the way.
      {QStringLiteral("/ini:oma.ini"), Kansio() + QStringLiteral("OMA.INI"), 7},
      // The path ends at the next blank.
      {QStringLiteral("/x /INI:oma.ini /muuta"), Kansio() + QStringLiteral("OMA.INI"), 7},
      // A path with a separator stands as given.
      {QStringLiteral("/INI:") + muu.programPath() + QStringLiteral("asetus.ini"),
       platform::vb::UCase(muu.programPath() + QStringLiteral("asetus.ini")), 8},
      // No "/INI:" at all.
      {QStringLiteral("/muuta"), Kansio() + QStringLiteral("OrviXq.ini"), 2},
  };
  Kirjoita(QStringLiteral("oma.ini"), QStringLiteral("[ruotsi]") + RV + Kansioavaimet() +
                                          QStringLiteral("Tulostusmoodi=7") + RV);
  Kirjoita_ini(Kansioavaimet(), QString());
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Nollaa();
    // Set before Lue, which takes the command line when it works out the path.
    platform::setCommandLine(t.komentorivi);
    Lue();
    EXPECT_EQ(mAsetukset::Tuotevakiot.Inipolku, t.inipolku) << qPrintable(t.komentorivi);
    EXPECT_EQ(mAsetukset::IniAsetukset.Tulostusmoodi, t.tulostusmoodi) << qPrintable(t.komentorivi);
  }
}

// Spelled out here instead of being taken from the program, so that a change in the wording or the
// line breaks is noticed.
QString Puuttuvan_tiedoston_teksti(const QString& kansio, const QString& nimi) {
  return QStringLiteral("Ohjelman käynnistyksessä tapahtui virhe!") + RV + RV + QStringLiteral("Tietokoneesi kansiosta:") +
         RV + kansio + RV + RV + QStringLiteral("puuttuu tiedosto:") + RV + nimi + RV + RV +
         QStringLiteral("Ohjelman suoritus lopetetaan.");
}

TEST_F(AsetuksetTest, PuuttuvaAsetustiedostoLopettaaSiivouksenJälkeen) {
  struct Tapaus {
    Tuote tuote;
    QString komentorivi;
    QString nimi;
  };
  // The box names the default file also when the command line named another;
  // a blank cuts "kansio b\oma.ini" to "KANSIO", which is not there.
  Kirjoita(QStringLiteral("kansio b/oma.ini"), Kansioavaimet());
  // The second case is Pelvio3 with a path that is cut at its blank; the box must still show
  // "OrviXq.ini", the name the program would use by itself.
  const Tapaus tapaukset[] = {
      {Tuote::Pelvio3, QString(), QStringLiteral("OrviXq.ini")},
      {Tuote::Pelvio3, QStringLiteral("/INI:kansio b\\oma.ini"), QStringLiteral("OrviXq.ini")},
      {Tuote::Lindro, QString(), QStringLiteral("lindro.ini")},
  };
  for (const Tapaus& t : tapaukset) {
    // Forgets the boxes of the previous round, so that the count of one below holds for this case
    // alone.
    testsupport::boxes().reset();
    mYleinen::Nollaa();
    int siivouksia = 0;
    // The step adds to a counter that belongs to this round, which shows whether the clean-up ran
    // before the program ended.
    mYleinen::Lisää_siivousvaihe([&] { ++siivouksia; });
    mTuote::Nykyinen = t.tuote;
    platform::setCommandLine(t.komentorivi);
    // Announced before the call, because the box is shown and answered while Lue is running.
    testsupport::boxes().expect(Ok, QStringLiteral("Virhe"));
    // Under test the end of the program arrives as an exception, so nothing after it in
    // Lue_asetukset is carried out and the test can go on.
    EXPECT_THROW(Lue(), platform::ProgramEnded);
    ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
    const auto& laatikko = testsupport::boxes().shown()[0].request;
    EXPECT_EQ(laatikko.prompt, Puuttuvan_tiedoston_teksti(Kansio(), t.nimi));
    EXPECT_EQ(laatikko.title, QStringLiteral("Virhe"));
    EXPECT_EQ(laatikko.style, Critical | OkOnly);
    // Exactly once: the clean-up is neither skipped nor repeated on the way out.
    EXPECT_EQ(siivouksia, 1);
  }
}

// --- "Taustavaalennus" --------------------------------------------------------

TEST_F(AsetuksetTest, Taustavaalennus) {
  // Two results per case: whether the user may choose the fading (-1) or the file has fixed it
  // (0), and the value itself.
  struct Tapaus {
    std::optional<const char*> arvo;
    std::int16_t valittavissa;
    std::int16_t vaalennus;
  };
  // A missing key and "oletus" in any case leave the choice open with the fading on. Any other
  // text fixes it, and only a plain "0" turns it off, so "00" and "ei" both give 1.
  const Tapaus tapaukset[] = {
      {std::nullopt, -1, 1}, {"Oletus", -1, 1}, {"OLETUS", -1, 1}, {"oLeTuS", -1, 1},
      {"0", 0, 0},           {"00", 0, 1},      {"1", 0, 1},       {"ei", 0, 1},
  };
  for (const Tapaus& t : tapaukset) {
    mAsetukset::Nollaa();
    // The reading copies the value into the user's settings too. They are reset separately, so
    // that a copy left by the previous round cannot pass for a new one.
    mKäyttäjäasetukset::Nollaa();
    QString y = Kansioavaimet();
    if (t.arvo) y += QStringLiteral("Taustavaalennus=") + QString::fromUtf8(*t.arvo) + RV;
    Kirjoita_ini(y, QString());
    Lue();
    const char* nimi = t.arvo ? *t.arvo : "(puuttuu)";
    EXPECT_EQ(mAsetukset::Vaalennus_valittavissa, t.valittavissa) << nimi;
    EXPECT_EQ(mAsetukset::IniAsetukset.Taustavaalennus, t.vaalennus) << nimi;
    // The two copies are checked beside the original, as the reading has to keep all three equal.
    EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus, t.vaalennus) << nimi;
    EXPECT_EQ(mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset.Vaalennetut_taustat, t.vaalennus) << nimi;
  }
}

// --- folder keys ----------------------------------------------------------------

QString Puuttuvan_määrittelyn_teksti(const QString& inipolku, const QString& avain, bool lopetus) {
  // The section named is "ruotsi" in every case, since the warning gives the product section even
  // though "Yhteiset" is searched first.
  return QStringLiteral("Virhe tiedostossa ") + RV + inipolku + RV + RV + QStringLiteral("Osiosta [ruotsi] puuttuu määrittely: ") +
         RV + avain + QStringLiteral("=") + RV + QStringLiteral("tai itse määrittely on virheellinen.") + RV + RV +
         (lopetus ? QStringLiteral("Ohjelman suoritus lopetetaan.") : QStringLiteral("Käytetään ohjelman oletusta."));
}

TEST_F(AsetuksetTest, KansiotLuetaanKenoviivanKanssa) {
  // "Data" stands in the common section and the rest in the product section, so the folders are
  // found by way of both.
  Kirjoita_ini(QStringLiteral("Data=") + Kansio() + QStringLiteral("omadata") + RV, Kansioavaimet({QStringLiteral("Data")}));
  Lue();
  const auto& k = mAsetukset::Kansiot;
  EXPECT_EQ(k.Data, Kansio() + QStringLiteral("omadata\\"));
  EXPECT_EQ(k.Tehtavat, Kansio() + QStringLiteral("tehtavat\\"));
  // "Aanet2" and "Saanto2" have lines of their own here and must not fall back to "Aanet" and
  // "Saanto".
  EXPECT_EQ(k.Aanet2, Kansio() + QStringLiteral("aanet2\\"));
  EXPECT_EQ(k.Saanto2, Kansio() + QStringLiteral("saanto2\\"));
  EXPECT_EQ(k.Users, Kansio() + QStringLiteral("users\\"));
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
}

TEST_F(AsetuksetTest, PuuttuvaKansioavainVaroittaaJaKäyttääOhjelmanOletusta) {
  // The keys to leave out, the keys that must be warned about, and a check to run after the
  // reading. The first two lists differ where a folder has a silent fallback.
  struct Odotus {
    QStringList pois;
    QStringList varoitukset;
    std::function<void()> tarkista;
  };
  const QString P = Kansio();
  // Refers to the global record itself, so the checks see the values of the latest reading
  // although the table is built before any of them.
  const auto& k = mAsetukset::Kansiot;
  // Without "Aanet2" alone there is no warning and the folder equals "aanet\" from the file.
  // Without "Aanet" as well there is one warning, for "Aanet", and both folders become the default
  // "Aanet\".
  const std::vector<Odotus> tapaukset = {
      {{QStringLiteral("Data")}, {QStringLiteral("Data")}, [&] { EXPECT_EQ(k.Data, P + QStringLiteral("Data\\")); }},
      {{QStringLiteral("Kuvat")}, {QStringLiteral("Kuvat")}, [&] { EXPECT_EQ(k.Kuvat, P + QStringLiteral("Kuvat\\")); }},
      {{QStringLiteral("Aanet2")}, {}, [&] { EXPECT_EQ(k.Aanet2, P + QStringLiteral("aanet\\")); }},
      {{QStringLiteral("Aanet"), QStringLiteral("Aanet2")},
       {QStringLiteral("Aanet")},
       [&] {
         EXPECT_EQ(k.Aanet, P + QStringLiteral("Aanet\\"));
         EXPECT_EQ(k.Aanet2, k.Aanet);
       }},
      {{QStringLiteral("Saanto2")}, {}, [&] { EXPECT_EQ(k.Saanto2, P + QStringLiteral("saanto\\")); }},
      {{QStringLiteral("Saanto"), QStringLiteral("Saanto2")},
       {QStringLiteral("Saanto")},
       [&] { EXPECT_EQ(k.Saanto2, P + QStringLiteral("Saanto\\")); }},
      // One warning, the register is off and no retry box follows.
      {{QStringLiteral("Users")},
       {QStringLiteral("Users")},
       [&] {
         // The folder still gets its default path, but the register is off, so the write test is
         // not made.
         EXPECT_EQ(k.Users, P + QStringLiteral("Users\\"));
         EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
       }},
  };
  for (const Odotus& t : tapaukset) {
    SCOPED_TRACE(qPrintable(t.pois.join(QLatin1Char(','))));
    testsupport::boxes().reset();
    mAsetukset::Nollaa();
    Kirjoita_ini(Kansioavaimet(t.pois), QString());
    // One answer for each warning; where a fallback applies none is announced, and the count below
    // has to be zero.
    for (int i = 0; i < t.varoitukset.size(); ++i) testsupport::boxes().expect(Ok, QStringLiteral("Virhe"));
    Lue();
    const auto& näytetyt = testsupport::boxes().shown();
    // An assertion that stops the test, because the loop below uses the same index for both lists.
    ASSERT_EQ(näytetyt.size(), static_cast<std::size_t>(t.varoitukset.size()));
    for (int i = 0; i < t.varoitukset.size(); ++i) {
      EXPECT_EQ(näytetyt[i].request.prompt,
                Puuttuvan_määrittelyn_teksti(P + QStringLiteral("OrviXq.ini"), t.varoitukset[i], false));
      EXPECT_EQ(näytetyt[i].request.title, QStringLiteral("Virhe"));
      EXPECT_EQ(näytetyt[i].request.style, Exclamation | OkOnly);
    }
    t.tarkista();
  }
}

TEST_F(AsetuksetTest, PuuttuvaTehtavatLopettaaHeti) {
  int siivouksia = 0;
  // Counts clean-ups in order to show that there are none, in contrast to the end caused by a
  // missing settings file.
  mYleinen::Lisää_siivousvaihe([&] { ++siivouksia; });
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Tehtavat")}), QString());
  testsupport::boxes().expect(Ok, QStringLiteral("Virhe"));
  // "Tehtavat" is the one folder key without a default to fall back on, so the box is followed by
  // the end of the program.
  EXPECT_THROW(Lue(), platform::ProgramEnded);
  ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
  const auto& laatikko = testsupport::boxes().shown()[0].request;
  EXPECT_EQ(laatikko.prompt, Puuttuvan_määrittelyn_teksti(Kansio() + QStringLiteral("OrviXq.ini"),
                                                          QStringLiteral("Tehtavat"), true));
  EXPECT_EQ(laatikko.style, Critical | OkOnly);
  EXPECT_EQ(siivouksia, 0) << "no clean-up on this path";
  // The keys after it were not read.
  EXPECT_TRUE(mAsetukset::Kansiot.Kuvat.isEmpty());
  // The folders are read in a fixed order with "Tehtavat" second, so the later ones still have the
  // empty value from Nollaa.
  EXPECT_TRUE(mAsetukset::Kansiot.Users.isEmpty());
}

// --- the pupil-register folder check ----------------------------------------

QString Rekisterilaatikon_teksti(const QString& users) {
  // The folder is passed in the form the box shows, that is, already run through displayPath.
  return QStringLiteral("Ohjelmaan ei voida kirjautua nimellä.") + RV + RV + users +
         QStringLiteral(" -kansio puuttuu tai siihen ei ole kirjoitusoikeuksia!") + RV + RV +
         QStringLiteral("Yritetäänkö uudestaan?");
}

TEST_F(AsetuksetTest, RekisterikansioPuuttuuKyllääKokeileeUudelleenEiKatkaisee) {
  const QString users = Kansio() + QStringLiteral("eiole\\");
  // The usual "Users" line is left out and replaced by one to a folder that does not exist, so
  // that the key occurs only once.
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Users")}) + QStringLiteral("Users=") + users + RV, QString());
  // Yes leads to a second test, which fails again and brings up the second box; No then switches
  // the register off and ends the loop.
  testsupport::boxes().expect(Yes, QStringLiteral("Yritetäänkö uudestaan?"));
  testsupport::boxes().expect(No, QStringLiteral("Yritetäänkö uudestaan?"));
  Lue();
  ASSERT_EQ(testsupport::boxes().shown().size(), 2u);
  const auto& laatikko = testsupport::boxes().shown()[0].request;
  EXPECT_EQ(laatikko.prompt, Rekisterilaatikon_teksti(platform::displayPath(users)));
  EXPECT_EQ(laatikko.title, QStringLiteral("Virhe!"));
  EXPECT_EQ(laatikko.style, YesNo | Exclamation);
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
  EXPECT_FALSE(ohjelma.exists(QStringLiteral("eiole"))) << "the check creates no folder";
}

// Answers Yes after making the folder, as a user fixing it would.
class KansionKorjaaja : public platform::MessageBoxService {
public:
  explicit KansionKorjaaja(QString kansio) : kansio_(std::move(kansio)) {}
  // Creates the folder before answering, so the write test that follows the Yes succeeds. The
  // answer is the same each time, and the counter shows how often the question came.
  int showMessage(const platform::MessageBoxRequest&) override {
    ++laatikoita;
    QDir().mkpath(kansio_);
    return platform::msgbox::Yes;
  }
  // Required by the interface; returns empty text.
  QString showInput(const platform::InputBoxRequest&) override { return {}; }
  int laatikoita = 0;

private:
  QString kansio_;
};

TEST_F(AsetuksetTest, RekisterikansioKorjattuKyllänJälkeenJatketaanRekisterinKanssa) {
  const QString users = Kansio() + QStringLiteral("myöhemmin\\");
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Users")}) + QStringLiteral("Users=") + users + RV, QString());
  // The same folder in two spellings: with "/" for Qt, which creates it, and with "\" in the
  // settings file.
  KansionKorjaaja korjaaja(ohjelma.path() + QStringLiteral("/myöhemmin"));
  platform::setMessageBoxService(&korjaaja);
  Lue();
  // Put back before the checks, because the replacement is a local object and must not be left
  // registered after the test has ended.
  platform::setMessageBoxService(&testsupport::boxes());
  // One box only: the first test fails, the folder appears, and the second test ends the loop with
  // the register still on.
  EXPECT_EQ(korjaaja.laatikoita, 1);
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  EXPECT_TRUE(QDir(ohjelma.path() + QStringLiteral("/myöhemmin")).isEmpty()) << "the write test leaves nothing";
}

TEST_F(AsetuksetTest, RekisteriPoisPäältäEiTestaaKansiota) {
  // The folder is missing here too, but "Rekisteri=0" stops the check before it is tried. No box
  // is announced, and none may be shown.
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Users")}) + QStringLiteral("Users=") + Kansio() +
                   QStringLiteral("eiole") + RV + QStringLiteral("Rekisteri=0") + RV,
               QString());
  Lue();
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
}

// Installed for reading only: the register goes into the user's own data
// store before its folder is tested, so no box asks about the folder beside
// the program and pupils are saved. Run in a child that cannot write the
// program folder (as root: one that has become another user).
TEST_F(AsetuksetTest, VainLuettavaAsennusKäyttääKäyttäjänOmaaRekisteriä) {
  // Both products, because they take the register folder from different keys and read different
  // settings files.
  for (const Tuote tuote : {Tuote::Pelvio3, Tuote::Lindro}) {
    const bool lindro = tuote == Tuote::Lindro;
    SCOPED_TRACE(lindro ? "Lindro" : "Pelvio3");
    // New for each round, so that the files found in the user's store below were made by the
    // product being tested.
    testsupport::UserDataHome koti;
    mTuote::Nykyinen = tuote;
    Kirjoita_ini(Kansioavaimet(), QString(), lindro ? QStringLiteral("lindro.ini") : QStringLiteral("OrviXq.ini"));
    const QString users = ohjelma.path() + QStringLiteral("/users");
    // Takes away the right to write but keeps reading and entering, as in a program folder
    // installed for everyone.
    QFile::setPermissions(users, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther);
    const QString oma = koti.programPath() + QStringLiteral("orvi\\Verkelo\\");
    const testsupport::ChildSave koe = testsupport::saveInChild(
        [&] {
          Lue();
          // The child can hand back only a number, so two facts are packed into it: 1 for the
          // expected folder and 2 for a register in use, 3 when both hold.
          return int(mAsetukset::Kansiot.Users == oma) + 2 * int(mAsetukset::IniAsetukset.Rekisteri == 1);
        },
        testsupport::SaveFault::ReadOnlyFolder, ohjelma.path());
    // Given back before the assertions, since a failing ASSERT leaves the function at once and
    // would skip this line.
    QFile::setPermissions(users, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(koe.finished) << koe.setupFault.toStdString();
    // A box here would mean that the folder beside the program was tested instead of the user's
    // own.
    EXPECT_TRUE(koe.boxes.isEmpty()) << koe.boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(koe.result, 3) << "1: the register in the user's store, 2: the register in use";
    EXPECT_TRUE(koti.exists(QStringLiteral("orvi/Verkelo/LueMinut.txt")));
    // The attempt must leave nothing in the folder beside the program.
    EXPECT_TRUE(QDir(users).isEmpty());
  }
}

// --- Lindro ---------------------------------------------------------------

TEST_F(AsetuksetTest, LindronAsetukset) {
  // Overrides the product that SetUp chose and has to precede Lue, which picks the file name and
  // the set of keys by it.
  mTuote::Nykyinen = Tuote::Lindro;
  // Its own file; "Kirjasarja" in place of "Tarmelo"; no rule folders; the
  // register folder from "Oppilas", "Users" ignored.
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Saanto"), QStringLiteral("Saanto2"), QStringLiteral("Users"),
                              QStringLiteral("Oppilas")}) +
                   QStringLiteral("Oppilas=") + Kansio() + QStringLiteral("users") + RV +
                   QStringLiteral("Users=") + Kansio() + QStringLiteral("muu") + RV + QStringLiteral("Kirjasarja=3") +
                   RV + QStringLiteral("Tarmelo=0") + RV,
               QString(), QStringLiteral("lindro.ini"));
  Lue();
  // The "Saanto" keys are missing from the file, yet there is no warning, because Lindro does not
  // look for them.
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  EXPECT_EQ(mAsetukset::Tuotevakiot.Inipolku, Kansio() + QStringLiteral("lindro.ini"));
  EXPECT_EQ(mAsetukset::IniAsetukset.Kirjasarja, 3);
  // The file says 0, so a 1 proves that the key was passed over.
  EXPECT_EQ(mAsetukset::IniAsetukset.Tarmelo, 1) << "not read";
  EXPECT_TRUE(mAsetukset::Kansiot.Saanto.isEmpty());
  EXPECT_TRUE(mAsetukset::Kansiot.Saanto2.isEmpty());
  // "Users" in the file points to "muu"; the result must come from "Oppilas".
  EXPECT_EQ(mAsetukset::Kansiot.Users, Kansio() + QStringLiteral("users\\"));
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
}

TEST_F(AsetuksetTest, LindronPuuttuvaOppilasVaroittaaOppilasAvaimella) {
  mTuote::Nykyinen = Tuote::Lindro;
  // "Users" is still in the file, but for Lindro it does not stand in for the missing "Oppilas".
  Kirjoita_ini(Kansioavaimet({QStringLiteral("Oppilas")}), QString(), QStringLiteral("lindro.ini"));
  testsupport::boxes().expect(Ok, QStringLiteral("Oppilas="));
  Lue();
  EXPECT_EQ(testsupport::boxes().lastPrompt(),
            Puuttuvan_määrittelyn_teksti(Kansio() + QStringLiteral("lindro.ini"), QStringLiteral("Oppilas"), false));
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 0);
  EXPECT_EQ(mAsetukset::IniAsetukset.Kirjasarja, 0);
}

}  // namespace

// --- the folder write test ----------------------------------------------------

namespace {

// Hidden and system entries are included, so that a file left behind would show whatever its
// attributes. Sorting by name makes two listings comparable.
QStringList Sisältö(const QString& kansio) {
  return QDir(kansio).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Gives each case an empty temporary folder and calls Testaa_kirjoitusoikeus directly, without a
// settings file. The shared state is cleared on both sides of a test.
class KirjoitustestiTest : public ::testing::Test {
protected:
  void SetUp() override {
    mAsetukset::Nollaa();
    mAsetukset::Kansiot.Users = tmp.programPath();
  }
  void TearDown() override { mAsetukset::Nollaa(); }
  testsupport::TempFolder tmp;
};

TEST_F(KirjoitustestiTest, PuuttuvaKansioEpäonnistuuLuomattaMitään) {
  // The function has to report failure and must not create the folder in order to succeed.
  EXPECT_FALSE(mAsetukset::Testaa_kirjoitusoikeus(tmp.programPath() + QStringLiteral("eiole\\")));
  EXPECT_TRUE(Sisältö(tmp.path()).isEmpty());
}

TEST_F(KirjoitustestiTest, KirjoitettavaKansioJääEnnalleen) {
  tmp.write(QStringLiteral("oppilas.usr"), "tiedot");
  // Taken before the call, so that the comparison reveals both a file left behind and one that has
  // vanished.
  const QStringList ennen = Sisältö(tmp.path());
  EXPECT_TRUE(mAsetukset::Testaa_kirjoitusoikeus(tmp.programPath()));
  EXPECT_EQ(Sisältö(tmp.path()), ennen);
  EXPECT_EQ(tmp.read(QStringLiteral("oppilas.usr")), QByteArray("tiedot"));
}

// In a child that cannot write the folder (as root: one that has become
// another user), so that the case runs in CI too.
TEST_F(KirjoitustestiTest, VainLuettavaKansioEpäonnistuu) {
  QDir().mkpath(tmp.path() + QStringLiteral("/suojattu"));
  const QString kansio = tmp.programPath() + QStringLiteral("suojattu\\");
  // The result crosses from the child as a number: 0 for a refused folder, 1 for an accepted one.
  const testsupport::ChildSave koe = testsupport::saveInChild(
      [&kansio] { return int(mAsetukset::Testaa_kirjoitusoikeus(kansio)); }, testsupport::SaveFault::ReadOnlyFolder,
      tmp.path() + QStringLiteral("/suojattu"));
  // A child that could not be set up is told apart from one that ran and reported 0.
  ASSERT_TRUE(koe.finished) << koe.setupFault.toStdString();
  EXPECT_EQ(koe.result, 0);
  EXPECT_TRUE(Sisältö(tmp.path() + QStringLiteral("/suojattu")).isEmpty());
}

// The test leaves the folder's files as they were, whatever the users
// folder holds, and leaves nothing of its own.
TEST_F(KirjoitustestiTest, KansionTiedostotEivätMuutu) {
  testsupport::TempFolder testattava;
  // The file's name has eight characters and a three-character extension, in line with the 8 and 3
  // that Testaa_kirjoitusoikeus passes when it draws a name. The content starts with the word the
  // write test itself writes, so a replaced file would still be noticed by the text after it.
  testattava.write(QStringLiteral("ABCDEFGH.IJK"), "NORVALE ei saa korvata t\xc3\xa4t\xc3\xa4");
  mAsetukset::Kansiot.Users = tmp.programPath();
  // The name is drawn anew for each call, so one run says little; twenty calls in a row must all
  // succeed and leave no trace.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(mAsetukset::Testaa_kirjoitusoikeus(testattava.programPath()));
  EXPECT_EQ(testattava.read(QStringLiteral("ABCDEFGH.IJK")), QByteArray("NORVALE ei saa korvata t\xc3\xa4t\xc3\xa4"));
  // Compares the whole listing and not just the one file, so a single leftover from any of the
  // calls fails the test.
  EXPECT_EQ(Sisältö(testattava.path()), QStringList{QStringLiteral("ABCDEFGH.IJK")});
}

}  // namespace
