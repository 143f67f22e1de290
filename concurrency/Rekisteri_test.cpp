// A class on the workbook's shared register folder: children released
// together, each running Pelvio3's own login and save code.
#include "concurrency/Sshfs_jako.h"
#include "concurrency/Yhteinen_kansio.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/mKirjautuminen_käyttäjän_olemus.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"

#include <QDirIterator>
#include <QSet>
#include <QThread>

#include <thread>

namespace {

using namespace yhteinen_kansio;
using mKirjautuminen::Luonnin_tulos;
using testsupport::TempFolder;

constexpr int Harjoituksia = 40;

class Pelvion_rekisteri : public ::testing::Test {
protected:
  void SetUp() override {
    Nollaa();
    Pelvio3_kytkentä::Kytke();
    for (std::int16_t n = 1; n <= Harjoituksia; ++n) {
      HarjoitusKohtaTietue k;
      k.Numero = n;
      k.Ryhmäkoodi = QStringLiteral("A");
      mHarjoitukset::Harjoituskohdat.push_back(k);
    }
  }
  void TearDown() override { Nollaa(); }
  static void Nollaa() {
    mAsetukset::Nollaa();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mHarjoitukset::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    mPisteytys::Istunnon_alkutikit = 0;
    mTuote::Nykyinen = Tuote::Pelvio3;
  }

  // The settings a Pelvio3 on the class's machines reads: Swedish, the
  // given book, the register and its error log on, the shared users folder.
  static void Asetukset(const TempFolder& kansio, const QString& kirja = QStringLiteral("3")) {
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    mAsetukset::Kansiot.Users = kansio.programPath() + QStringLiteral("Users\\");
    auto& t = mAsetukset::Tuotevakiot;
    t.Kohdekieli = QStringLiteral("ruotsi");
    t.Kirjanumero = kirja;
    t.Kieli_indeksi = 1;
    t.Tuotekoodi = QStringLiteral("PELVIO3");
    mAsetukset::IniAsetukset.Rekisteri = 1;
    mAsetukset::IniAsetukset.VirheLogi = 1;
  }

  // The class's folder with a pupil made beforehand on book 3, then
  // forgotten by this process as by a program that ended.
  static QString Valmis_oppilas(const TempFolder& kansio) {
    Asetukset(kansio);
    return Valmis_oppilas();
  }
  // The same in the users folder set already.
  static QString Valmis_oppilas() {
    const QString nimi = QStringLiteral("Aino Virtanen");
    EXPECT_EQ(mKirjautuminen::Luo_oppilas(nimi, QStringLiteral("KISSA")), Luonnin_tulos::Luotu);
    mKirjautuminen::Käyttäjä = {};
    mKirjautuminen::Oppilastiedosto.clear();
    mYleisetTolp::Oppilastulokset = {};
    return nimi;
  }

  // A known pupil logs in as the login window does it once the password is
  // accepted and OK pressed.
  static void Kirjaudu(const QString& nimi) {
    // The fields as the loaded login window offers them.
    mKirjautuminen::Kirjautumiskentät = [nimi] { return std::pair{nimi, QStringLiteral("KISSA")}; };
    mKirjautuminen::Lue_käyttäjä(nimi);
    mKirjautuminen::Valitse_käyttäjätiedosto();
    mKirjautuminen::Aseta_käyttäjän_olemus();
    mOppilastiedot::Istunto_laskematta = -1;
    if (mKirjautuminen::Oppilastiedosto.isEmpty()) {
      mKirjautuminen::Muodosta_käyttäjäindeksi();
      mKirjautuminen::Tallenna_käyttäjä(nimi);
      mKirjautuminen::Valitse_käyttäjätiedosto();
    }
  }

  // An exercise done: its result and run stored, then the save that every
  // exercise's end makes.
  static void Tee_harjoitus(int n, double tulos) {
    auto& t = mYleisetTolp::Oppilastulokset;
    t.Harjoitustulokset.at(static_cast<std::size_t>(n)) = tulos;
    mYleisetTolp::Lisää_arvoon(t.Suorituskerrat.at(static_cast<std::size_t>(n)), 1);
    mYleisetTolp::Lisää_arvoon(t.Apukerrat, 1);
    mOppilastiedot::Tallenna_oppilastiedot();
  }

  static std::optional<OppilastuloksetTietue> Tulokset(const Tiedostopari& pari) {
    if (pari.Tiedosto.isEmpty()) return std::nullopt;
    return Lue_tiedosto<OppilastuloksetTietue>(mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto,
                                               [](const QByteArray& t) { return Oppilastulostiedosto::Lue(t); });
  }
  // The pupil's results of book 3 as the file holds them now.
  static std::optional<OppilastuloksetTietue> Kirjan_tulokset(const QString& nimi) {
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    return t ? Tulokset(t->Vihkotiedosto(1, 3)) : std::nullopt;
  }
  static QString Users(const TempFolder& kansio, const QString& alikansio = {}) {
    return kansio.file(QStringLiteral("Users/") + alikansio);
  }

  // What a save that went wrong leaves in the users folder: lines in the
  // error log, failure reports.
  static void Tarkista_tallennusvirheet(const TempFolder& kansio, Havainnot& h) {
    const QByteArray loki = platform::readWholeFile(mAsetukset::Kansiot.Users + QStringLiteral("virheet.log"))
                                .value_or(QByteArray());
    if (!loki.isEmpty()) h << QStringLiteral("virheloki: ") + QString::fromLatin1(loki.left(300));
    if (const QStringList raportit = Tiedostot(Users(kansio), QStringLiteral("*.ul")); !raportit.isEmpty())
      h << QStringLiteral("%1 virheraporttia").arg(raportit.size());
  }

  // N new pupils at once: each its record and two data files of its own.
  static Havainnot Uudet_oppilaat(const TempFolder& kansio, int n, bool tallennusvirheet) {
    Asetukset(kansio);
    const auto lapset = testsupport::runTogether(n, nullptr, [](int i) {
      return static_cast<int>(mKirjautuminen::Luo_oppilas(Oppilas(i), Salasana(i)));
    });
    Havainnot h;
    Tarkista_lapset(lapset, h);
    QSet<QString> tiedostot;
    for (int i = 0; i < n; ++i) {
      if (lapset[static_cast<std::size_t>(i)].result != static_cast<int>(Luonnin_tulos::Luotu))
        h << Oppilas(i) + QStringLiteral(": ei luotu");
      const std::optional<KäyttäjäTietue> t = Tietue(Oppilas(i));
      if (!t) {
        h << Oppilas(i) + QStringLiteral(": ei tietuetta");
        continue;
      }
      for (const int kirja : {3, 0}) {
        const Tiedostopari& pari = t->Vihkotiedosto(1, kirja);
        if (pari.Tiedosto.isEmpty()) h << Oppilas(i) + QStringLiteral(": kirjalla %1 ei tiedostoa").arg(kirja);
        else if (tiedostot.contains(pari.Kansio + pari.Tiedosto)) h << Oppilas(i) + QStringLiteral(": jaettu tiedosto");
        tiedostot.insert(pari.Kansio + pari.Tiedosto);
      }
      const std::optional<OppilastuloksetTietue> tulokset = Tulokset(t->Vihkotiedosto(1, 3));
      if (!tulokset || tulokset->Nimi != Oppilas(i)) h << Oppilas(i) + QStringLiteral(": ei omia tuloksia");
    }
    if (tallennusvirheet) Tarkista_tallennusvirheet(kansio, h);
    return h;
  }
};

TEST_F(Pelvion_rekisteri, ThirtyNewPupilsAtOnceEachGetTheirOwnRecordAndDataFiles) {
  Kokeet("Pelvio3, 30 uutta oppilasta yhtä aikaa").Aja(2, [](const TempFolder& kansio) {
    return Uudet_oppilaat(kansio, 30, false);
  });
}

TEST_F(Pelvion_rekisteri, TheFirstSavesOfThirtyNewPupilsAtOnceAllSucceedFirstTime) {
  Kokeet("Pelvio3, 30 uuden oppilaan ensimmäinen tallennus yhtä aikaa").Aja(2, [](const TempFolder& kansio) {
    Havainnot h = Uudet_oppilaat(kansio, 30, true);
    // Only what the saves themselves found wrong.
    h.removeIf([](const QString& rivi) { return !rivi.startsWith(QStringLiteral("virhe")) && !rivi.contains(u'%'); });
    Tarkista_tallennusvirheet(kansio, h);
    return h;
  });
}

TEST_F(Pelvion_rekisteri, OfOneNewNameCreatedAtOnceOnlyOneIsMadeAndTheOthersHearTheNameIsTaken) {
  Kokeet("Pelvio3, sama uusi nimi yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    constexpr int N = 6;
    const QString nimi = QStringLiteral("Sama Nimi");
    const auto lapset = testsupport::runTogether(
        N, nullptr, [&](int i) { return static_cast<int>(mKirjautuminen::Luo_oppilas(nimi, Salasana(i))); });
    Havainnot h;
    Yksi_tietueen_luoja(lapset, nimi, h);
    // The names drawn by the others are given back.
    for (const QString& k : {QStringLiteral("Ruotsi3"), QStringLiteral("Ruotsi0")})
      if (Tiedostot(Users(kansio, k)).size() != 1) h << k + QStringLiteral(": %1 tiedostoa").arg(Tiedostot(Users(kansio, k)).size());
    return h;
  });
}

TEST_F(Pelvion_rekisteri, TwoSessionsOfOnePupilAtOnceKeepEveryResultOfBoth) {
  Kokeet("Pelvio3, sama oppilas usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    const QString nimi = Valmis_oppilas(kansio);
    Havainnot h;
    constexpr int N = 4, Kierroksia = 3;
    const auto lapset = testsupport::runTogether(
        N, [&](int) { Kirjaudu(nimi); },
        [&](int i) {
          for (int k = 0; k < Kierroksia; ++k) Tee_harjoitus(1 + i * Kierroksia + k, 50 + i * Kierroksia + k);
          mOppilastiedot::Tallenna_oppilastiedot();  // the log-out
          return 0;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<OppilastuloksetTietue> tulokset = Kirjan_tulokset(nimi);
    if (!tulokset) return h << QStringLiteral("ei tuloksia");
    for (int n = 1; n <= N * Kierroksia; ++n) {
      if (tulokset->Harjoitustulokset.at(static_cast<std::size_t>(n)) != 49 + n)
        h << QStringLiteral("harjoituksen %1 tulos hukassa").arg(n);
      if (tulokset->Suorituskerrat.at(static_cast<std::size_t>(n)) != 1)
        h << QStringLiteral("harjoituksen %1 suorituskerrat %2").arg(n).arg(tulokset->Suorituskerrat.at(static_cast<std::size_t>(n)));
    }
    if (tulokset->Apukerrat != N * Kierroksia) h << QStringLiteral("apukertoja %1").arg(tulokset->Apukerrat);
    if (tulokset->Istuntoja != N) h << QStringLiteral("istuntoja %1").arg(tulokset->Istuntoja);
    Tarkista_tallennusvirheet(kansio, h);
    return h;
  });
}

// Two machines of one pupil, both logged in before either saved, finish the
// same exercise with different scores; the one that saves second waits for
// the first's save, and the first saves once more at the end (its log-out).
// The better score stays in each order, and both runs and help uses count.
TEST_F(Pelvion_rekisteri, TwoSessionsFinishingOneExerciseKeepTheBetterScoreInEachOrder) {
  for (const auto [ensin, sitten] : {std::pair{90.0, 70.0}, std::pair{70.0, 90.0}}) {
    Kokeet(ensin > sitten ? "Pelvio3, sama harjoitus kahdella koneella, parempi ensin"
                          : "Pelvio3, sama harjoitus kahdella koneella, parempi jälkeen")
        .Aja(2, [ensin, sitten](const TempFolder& kansio) {
          const QString nimi = Valmis_oppilas(kansio);
          Havainnot h;
          // The file's runs of exercise 1, as the other machine sees them.
          const auto kerrat = [nimi] {
            const std::optional<OppilastuloksetTietue> r = Kirjan_tulokset(nimi);
            return r ? r->Suorituskerrat.at(1) : -1;
          };
          const auto odota = [&kerrat](int n) {
            for (int k = 0; k < 2000 && kerrat() < n; ++k) QThread::msleep(5);
          };
          const auto lapset = testsupport::runTogether(
              2, [&](int) { Kirjaudu(nimi); },
              [&](int i) {
                if (i == 1) odota(1);
                Tee_harjoitus(1, i == 0 ? ensin : sitten);
                if (i == 0) {
                  odota(2);
                  mOppilastiedot::Tallenna_oppilastiedot();  // the log-out
                }
                return 0;
              });
          Tarkista_lapset(lapset, h);
          const std::optional<OppilastuloksetTietue> tulokset = Kirjan_tulokset(nimi);
          if (!tulokset) return h << QStringLiteral("ei tuloksia");
          if (tulokset->Harjoitustulokset.at(1) != 90) h << QStringLiteral("tulos %1").arg(tulokset->Harjoitustulokset.at(1));
          if (tulokset->Suorituskerrat.at(1) != 2) h << QStringLiteral("suorituskerrat %1").arg(tulokset->Suorituskerrat.at(1));
          if (tulokset->Apukerrat != 2) h << QStringLiteral("apukertoja %1").arg(tulokset->Apukerrat);
          Tarkista_tallennusvirheet(kansio, h);
          return h;
        });
  }
}

TEST_F(Pelvion_rekisteri, LoginsOnSeveralMachinesWithNewBooksAtOnceKeepEveryEntryAndResult) {
  Kokeet("Pelvio3, kirjautuminen uusilla kirjoilla usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    const QString nimi = Valmis_oppilas(kansio);
    Havainnot h;
    // Two machines on book 1 and two on book 2, none of which the pupil has
    // used before.
    constexpr int N = 4;
    const auto kirja = [](int i) { return 1 + i % 2; };
    const auto lapset = testsupport::runTogether(
        N, [&](int i) { mAsetukset::Tuotevakiot.Kirjanumero = QString::number(kirja(i)); },
        [&](int i) {
          Kirjaudu(nimi);
          Tee_harjoitus(1 + i, 70 + i);
          return 0;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    if (!t) return h << QStringLiteral("ei tietuetta");
    for (int k = 0; k <= 3; ++k)
      if (t->Vihkotiedosto(1, k).Tiedosto.isEmpty()) h << QStringLiteral("kirjan %1 merkintä hukassa").arg(k);
    for (int i = 0; i < N; ++i) {
      const std::optional<OppilastuloksetTietue> tulokset = Tulokset(t->Vihkotiedosto(1, kirja(i)));
      if (!tulokset || tulokset->Harjoitustulokset.at(static_cast<std::size_t>(1 + i)) != 70 + i)
        h << QStringLiteral("koneen %1 tulos hukassa").arg(i);
    }
    // One data file a book: a name drawn at the same moment on another
    // machine is given back.
    for (const int k : {1, 2})
      if (const int n = Tiedostot(Users(kansio, QStringLiteral("Ruotsi%1").arg(k))).size(); n != 1)
        h << QStringLiteral("kirjalla %1 %2 tiedostoa").arg(k).arg(n);
    Tarkista_tallennusvirheet(kansio, h);
    return h;
  });
}

TEST_F(Pelvion_rekisteri, TenProgramsWritingTheErrorLogAtOnceKeepEveryLine) {
  Kokeet("virheloki, 10 ohjelmaa yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    Asetukset(kansio);
    constexpr int N = 10, Rivejä = 5;
    const auto rivi = [](int i, int k) { return QStringLiteral("Kone %1, tapahtuma %2").arg(i).arg(k); };
    const auto lapset = testsupport::runTogether(N, nullptr, [&](int i) {
      for (int k = 0; k < Rivejä; ++k) mOppilastiedot::Kirjaa_virheloki(rivi(i, k));
      return 0;
    });
    Havainnot h;
    Tarkista_lapset(lapset, h);
    const QString loki = QString::fromLatin1(
        platform::readWholeFile(mAsetukset::Kansiot.Users + QStringLiteral("virheet.log")).value_or(QByteArray()));
    const QStringList rivit = loki.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (rivit.size() != N * Rivejä) h << QStringLiteral("%1 riviä").arg(rivit.size());
    for (int i = 0; i < N; ++i)
      for (int k = 0; k < Rivejä; ++k)
        if (loki.count(u'\t' + rivi(i, k) + QStringLiteral("\r\r\n")) != 1) h << rivi(i, k) + QStringLiteral(" hukassa");
    return h;
  });
}

// A file that one process leaves for the other; the waiting side gives up
// after a while so that a lost step fails the case instead of hanging it.
void Merkitse(const TempFolder& merkit, const char* nimi) { merkit.write(QString::fromUtf8(nimi), "1"); }
bool Odota(const TempFolder& merkit, const char* nimi) {
  for (int i = 0; i < 500; ++i) {
    if (merkit.exists(QString::fromUtf8(nimi))) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Everything under a local folder, sub-folders and hidden files too.
QStringList Kaikki(const QString& kansio) {
  QStringList nimet;
  QDirIterator it(kansio, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) nimet << it.next();
  return nimet;
}

// The register on a network share that drops under a running session: the
// save fails and says so, nothing goes into the empty mount point, and once
// the share is back a later save of the same session reaches it.
TEST_F(Pelvion_rekisteri, AShareDroppedMidSessionGetsNothingInItsMountPointAndTheSessionOnceItIsBack) {
  struct Tapa {
    const char* nimi;
    void (*pudota)(Sshfs_jako&);
  };
  const Tapa tavat[] = {
      {"asiakas tapettu ja irrotettu", [](Sshfs_jako& j) { j.Tapa_asiakas(); j.Irrota(); }},
      {"laiska irrotus", [](Sshfs_jako& j) { j.Irrota(); }},
      {"asiakas tapettu, liitos kuollut", [](Sshfs_jako& j) { j.Tapa_asiakas(); }},
  };
  const auto kohdat = mHarjoitukset::Harjoituskohdat;
  for (const Tapa& tapa : tavat) {
    SCOPED_TRACE(tapa.nimi);
    TempFolder kansio, merkit;
    const QString etä = kansio.file(QStringLiteral("palvelin/rekisteri")), liitos = kansio.file(QStringLiteral("liitos"));
    QDir().mkpath(etä);
    QDir().mkpath(liitos);
    Sshfs_jako jako(etä, liitos);
    if (!jako.Syy().isEmpty()) GTEST_SKIP() << "no share over sshfs here: " << jako.Syy().toStdString();

    Nollaa();
    mHarjoitukset::Harjoituskohdat = kohdat;
    Asetukset(kansio);
    QDir().mkpath(liitos + QStringLiteral("/Users"));
    mAsetukset::Kansiot.Users = liitos + QStringLiteral("\\Users\\");
    const QString nimi = Valmis_oppilas();

    // The parent drops the share between the child's saves, looks into the
    // mount point after the failed one, and brings the share back.
    QStringList liitoksessa;
    bool liitetty_uudelleen = false;
    std::thread koulun_verkko([&] {
      if (!Odota(merkit, "kirjautunut")) return;
      tapa.pudota(jako);
      Merkitse(merkit, "pudotettu");
      if (!Odota(merkit, "tallennettu")) return;
      jako.Irrota();
      liitoksessa = Kaikki(liitos);
      liitetty_uudelleen = jako.Liitä();
      Merkitse(merkit, "palautettu");
    });
    const auto lapset = testsupport::runOneAfterAnother(1, [&](int) {
      Kirjaudu(nimi);
      Tee_harjoitus(1, 61);
      Merkitse(merkit, "kirjautunut");
      if (!Odota(merkit, "pudotettu")) return 1;
      Tee_harjoitus(2, 88);
      Merkitse(merkit, "tallennettu");
      if (!Odota(merkit, "palautettu")) return 2;
      mOppilastiedot::Tallenna_oppilastiedot();  // the log-out
      return 0;
    });
    koulun_verkko.join();

    Havainnot h;
    Tarkista_lapset(lapset, h);
    ASSERT_EQ(h.join(u'\n').toStdString(), "");
    EXPECT_EQ(lapset[0].result, 0);
    EXPECT_TRUE(lapset[0].text.contains(QStringLiteral("Tietojasi ei voitu tallentaa"))) << lapset[0].text.toStdString();
    EXPECT_EQ(liitoksessa.join(u'\n').toStdString(), "");
    ASSERT_TRUE(liitetty_uudelleen);
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    ASSERT_TRUE(t);
    const std::optional<OppilastuloksetTietue> tulokset = Tulokset(t->Vihkotiedosto(1, 3));
    ASSERT_TRUE(tulokset);
    EXPECT_EQ(tulokset->Harjoitustulokset.at(1), 61);
    EXPECT_EQ(tulokset->Harjoitustulokset.at(2), 88);
    EXPECT_EQ(tulokset->Suorituskerrat.at(2), 1);
  }
}

}  // namespace
