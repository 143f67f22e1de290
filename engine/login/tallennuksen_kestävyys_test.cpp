// Pelvio3's and Lindro's pupil files survive a crash in the middle of a save
// and a save that fails: the file holds the whole old or the whole new
// version, never a part; and a failed save writes nothing anywhere else.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "platform/files/paths.h"
#include "platform/files/storagefaults.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/crashsafety.h"
#include "platform/testsupport/foldertree.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/random.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using namespace std::chrono_literals;

class Oppilastiedostojen_kestävyys : public ::testing::TestWithParam<Tuote> {
protected:
  void SetUp() override {
    Nollaa_tallennus();
    mTuote::Nykyinen = GetParam();
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("Users\\");
    mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
    mAsetukset::Tuotevakiot.Kirjanumero = QStringLiteral("3");
    mAsetukset::Tuotevakiot.Kieli_indeksi = 1;
    mAsetukset::IniAsetukset.Rekisteri = 1;
    mAsetukset::IniAsetukset.VirheLogi = 0;
    mOppilastiedot::Aseta_kello([] { return QDateTime(QDate(2026, 12, 16), QTime(19, 5, 7)); });
    mOppilastiedot::Aseta_tikkilähde([] { return 0; });
    platform::vb::Randomize(11u);
    mKirjautuminen::Alusta_käyttäjä(QStringLiteral("Maija Liisa"), QStringLiteral("kissa"));
    mKirjautuminen::Muodosta_käyttäjäindeksi();
    ASSERT_TRUE(mKirjautuminen::Tallenna_käyttäjä(QStringLiteral("Maija Liisa")));
    mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset = mKäyttäjäasetukset::Oletusasetukset();
    ASSERT_EQ(Tallenna_versio(1), 0);
    const Tiedostopari& pari = mKirjautuminen::Käyttäjä.Vihkotiedosto(1, 3);
    tulostiedosto = kansio.file(QStringLiteral("Users/") + QString(pari.Kansio).replace(u'\\', u'/') + pari.Tiedosto);
    pupil_record = kansio.file(QStringLiteral("Users/") +
                               mKirjautuminen::Käyttäjätiedoston_polku(QStringLiteral("Maija Liisa"))
                                   .mid(mAsetukset::Kansiot.Users.size()));
    versiot.push_back(Sisältö(tulostiedosto));
    ASSERT_EQ(Tallenna_versio(2), 0);
    versiot.push_back(Sisältö(tulostiedosto));
    ASSERT_EQ(Tallenna_versio(1), 0);
    ASSERT_NE(versiot[0], versiot[1]);
  }
  void TearDown() override { Nollaa_tallennus(); }

  static void Nollaa_tallennus() {
    platform::clearStorageFaults();
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mYleisetTolp::Tulokset_levyllä.reset();
    mPisteytys::Istunnon_alkutikit = 0;
    mTuote::Nykyinen = Tuote::Pelvio3;
  }

  // Version 1 or 2 of the pupil's results, saved as the program saves them.
  static std::int16_t Tallenna_versio(int versio) {
    OppilastuloksetTietue t;
    t.Nimi = QStringLiteral("Maija Liisa");
    t.Salasana = QStringLiteral("kissa");
    t.Luontipäivä = QStringLiteral("01.12.2026");
    t.Harjoitustulokset = versio == 1 ? std::vector<double>{0, 80} : std::vector<double>(400, 93.5);
    t.Suorituskerrat = std::vector<int>(t.Harjoitustulokset.size(), versio);
    mYleisetTolp::Oppilastulokset = t;
    // Each version whole, as a program writes it that has not read the
    // file: nothing of another's save to keep.
    mYleisetTolp::Tulokset_levyllä.reset();
    return mOppilastiedot::Kirjoita_oppilastiedot();
  }
  static QByteArray Sisältö(const QString& polku) {
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  testsupport::TempFolder kansio;
  QString tulostiedosto, pupil_record;
  std::vector<QByteArray> versiot;
};

TEST_P(Oppilastiedostojen_kestävyys, KilledDuringSavesTheResultsFileIsAlwaysOneWholeVersion) {
  const testsupport::KillRun ajo = testsupport::killDuringSaves(
      tulostiedosto, [](int versio) { Tallenna_versio(versio); }, versiot, 40, 3s);
  EXPECT_TRUE(ajo.faults.isEmpty()) << ajo.faults.join(QStringLiteral("; ")).toStdString();
  EXPECT_GE(ajo.kills, 10);
}

TEST_P(Oppilastiedostojen_kestävyys, KilledDuringSavesThePupilRecordIsAlwaysOneWholeVersion) {
  const std::vector<QByteArray> tietueet{Sisältö(pupil_record)};
  const testsupport::KillRun ajo = testsupport::killDuringSaves(
      pupil_record, [](int) { mKirjautuminen::Tallenna_käyttäjä(QStringLiteral("Maija Liisa")); }, tietueet, 25, 2s);
  EXPECT_TRUE(ajo.faults.isEmpty()) << ajo.faults.join(QStringLiteral("; ")).toStdString();
}

// The program's own word on a failed save is a line in its error log and a
// failure report, not a box; the log needs a folder it may write.
TEST_P(Oppilastiedostojen_kestävyys, AFailedSaveKeepsWhatWasSavedAndSaysSoInTheLog) {
  mAsetukset::IniAsetukset.VirheLogi = 1;
  struct Tapaus {
    const char* mikä;
    testsupport::SaveFault vika;
    bool loki;
  };
  const Tapaus tapaukset[] = {{"full disk", testsupport::SaveFault::FileSizeLimit, true},
                              {"read-only folder", testsupport::SaveFault::ReadOnlyFolder, false}};
  const QString kansio_polku = QFileInfo(tulostiedosto).absolutePath();
  const QByteArray tietue = Sisältö(pupil_record);
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    const testsupport::ChildSave tulos =
        testsupport::saveInChild([] { return int(Tallenna_versio(2)); }, t.vika, kansio_polku, 1000);
    ASSERT_TRUE(tulos.finished) << tulos.setupFault.toStdString();
    EXPECT_NE(tulos.result, 0) << "the failed save must report its step";
    EXPECT_TRUE(tulos.boxes.isEmpty()) << tulos.boxes.join(u'\n').toStdString();
    EXPECT_EQ(Sisältö(tulostiedosto), versiot[0]);
    EXPECT_EQ(Sisältö(pupil_record), tietue);
    if (t.loki)
      EXPECT_TRUE(Sisältö(kansio.file(QStringLiteral("Users/virheet.log"))).contains("Virhe oppilastietojen tallennuksessa"));
  }
}

// Storage that fails in the program itself: a full disk, a read-only
// register, a register folder gone after the login. Each case: what the
// pupil is told, nothing written outside the register, every file there
// before still whole, and the next save after the fault writes what the
// session holds.
TEST_P(Oppilastiedostojen_kestävyys, AFailedSaveWritesNothingAnywhereAndTheNextSaveWritesTheSession) {
  enum class Vika { Täysi_levy, Vain_luku, Kansio_poissa };
  struct Tapaus {
    const char* mikä;
    Vika vika;
    bool kerrotaan;
  };
  const Tapaus tapaukset[] = {{"full disk", Vika::Täysi_levy, false},
                              {"read-only register", Vika::Vain_luku, false},
                              {"register folder gone after the login", Vika::Kansio_poissa, true}};
  mAsetukset::IniAsetukset.VirheLogi = 1;
  kansio.write(QStringLiteral("muu/tiedosto.txt"), "ei kuulu rekisteriin");
  const QString users = kansio.file(QStringLiteral("Users")), poissa = kansio.file(QStringLiteral("poissa"));
  const QString polku = mOppilastiedot::Tulostiedoston_polku();
  double tulos = 10;
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    testsupport::boxes().reset();
    const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.path());
    mYleisetTolp::Oppilastulokset.Harjoitustulokset[1] = tulos;

    if (t.vika == Vika::Kansio_poissa) ASSERT_TRUE(QDir().rename(users, poissa));
    else platform::setStorageFault(users, t.vika == Vika::Täysi_levy ? platform::StorageFault::DiskFull
                                                                    : platform::StorageFault::ReadOnly);
    if (t.kerrotaan)
      testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("oppilasrekisterin kansiota ei löydy"));
    mOppilastiedot::Tallenna_oppilastiedot();
    mOppilastiedot::Tallenna_oppilastiedot();  // told once, not at every save
    ASSERT_EQ(testsupport::boxes().shown().size(), t.kerrotaan ? 1u : 0u);
    if (t.kerrotaan) {
      EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(platform::displayPath(mAsetukset::Kansiot.Users)))
          << testsupport::boxes().lastPrompt().toStdString();
      EXPECT_FALSE(QFileInfo::exists(users)) << "the register was made again";
      ASSERT_TRUE(QDir().rename(poissa, users));
    }
    platform::clearStorageFaults();
    EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.path())), QString());

    mOppilastiedot::Tallenna_oppilastiedot();
    EXPECT_EQ(mOppilastiedot::Lue_tulostiedosto(polku).Tulokset.Harjoitustulokset.at(1), tulos);
    EXPECT_EQ(testsupport::boxes().shown().size(), t.kerrotaan ? 1u : 0u);
    tulos += 10;
  }
}

TEST_P(Oppilastiedostojen_kestävyys, ARegisterGoneAgainAfterASuccessfulSaveIsToldAgain) {
  const QString users = kansio.file(QStringLiteral("Users")), poissa = kansio.file(QStringLiteral("poissa"));
  for (int kerta = 0; kerta < 2; ++kerta) {
    ASSERT_TRUE(QDir().rename(users, poissa));
    testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("oppilasrekisterin kansiota ei löydy"));
    mOppilastiedot::Tallenna_oppilastiedot();
    ASSERT_TRUE(QDir().rename(poissa, users));
    mOppilastiedot::Tallenna_oppilastiedot();
  }
  EXPECT_EQ(testsupport::boxes().shown().size(), 2u);
}

// The pupil was told that her data could not be saved and left before a
// save reached the register. The pupil after her, whose save finds it gone
// too, is told as well: the notice is each pupil's.
TEST_P(Oppilastiedostojen_kestävyys, ThePupilAfterHerIsToldTooThoughNoSaveReachedTheRegister) {
  const QString users = kansio.file(QStringLiteral("Users")), poissa = kansio.file(QStringLiteral("poissa"));
  ASSERT_TRUE(QDir().rename(users, poissa));
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("oppilasrekisterin kansiota ei löydy"));
  mOppilastiedot::Tallenna_oppilastiedot();
  mOppilastiedot::Tallenna_oppilastiedot();  // her log-out's save
  ASSERT_EQ(testsupport::boxes().shown().size(), 1u);
  // Her session ends; the next pupil logged in with the record read before
  // the share went again.
  const KäyttäjäTietue seuraava = mKirjautuminen::Käyttäjä;
  const OppilastuloksetTietue tulokset = mYleisetTolp::Oppilastulokset;
  mKirjautuminen::Päätä_istunto();
  mKirjautuminen::Käyttäjä = seuraava;
  mYleisetTolp::Oppilastulokset = tulokset;
  testsupport::boxes().expect(platform::msgbox::Ok, QStringLiteral("oppilasrekisterin kansiota ei löydy"));
  mOppilastiedot::Tallenna_oppilastiedot();
  EXPECT_EQ(testsupport::boxes().shown().size(), 2u);
  ASSERT_TRUE(QDir().rename(poissa, users));
}

// The share comes back while the pupil reads the message: OK saves the
// session, also at the save of a program that is closing.
class Kansion_palauttaja : public platform::MessageBoxService {
public:
  Kansion_palauttaja(QString poissa, QString kansio) : poissa_(std::move(poissa)), kansio_(std::move(kansio)) {}
  int showMessage(const platform::MessageBoxRequest& r) override {
    kehotteet << r.prompt;
    QDir().rename(poissa_, kansio_);
    return platform::msgbox::Ok;
  }
  QString showInput(const platform::InputBoxRequest&) override { return {}; }
  QStringList kehotteet;

private:
  QString poissa_, kansio_;
};

TEST_P(Oppilastiedostojen_kestävyys, TheRegisterBackWhenThePupilPressesOkSavesTheSession) {
  const QString users = kansio.file(QStringLiteral("Users")), poissa = kansio.file(QStringLiteral("poissa"));
  const QString polku = mOppilastiedot::Tulostiedoston_polku();
  mYleisetTolp::Oppilastulokset.Harjoitustulokset[1] = 77;
  ASSERT_TRUE(QDir().rename(users, poissa));
  Kansion_palauttaja palauttaja(poissa, users);
  platform::setMessageBoxService(&palauttaja);
  mOppilastiedot::Tallenna_oppilastiedot();
  platform::setMessageBoxService(&testsupport::boxes());
  ASSERT_EQ(palauttaja.kehotteet.size(), 1);
  EXPECT_TRUE(palauttaja.kehotteet[0].contains(QStringLiteral("heti kun painat OK")));
  EXPECT_EQ(mOppilastiedot::Lue_tulostiedosto(polku).Tulokset.Harjoitustulokset.at(1), 77);
}

INSTANTIATE_TEST_SUITE_P(Molemmat_tuotteet, Oppilastiedostojen_kestävyys, ::testing::Values(Tuote::Pelvio3, Tuote::Lindro),
                         [](const ::testing::TestParamInfo<Tuote>& i) {
                           return std::string(i.param == Tuote::Lindro ? "Lindro" : "Pelvio3");
                         });

}  // namespace
