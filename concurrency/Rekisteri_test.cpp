// A class on the workbook's shared register folder: children released
// together, each running Pelvio3's own login and save code.
#include "concurrency/Työkirjan_rekisteri.h"

#include "engine/windowtable/Pelvio3_kytkentä.h"

#include <QSet>
#include <QThread>

namespace {

using namespace yhteinen_kansio;
using mKirjautuminen::Luonnin_tulos;
using testsupport::TempFolder;

// Puts up to thirty child processes on one register folder, where they create pupils, log in, save
// results or write the error log, and then checks in the parent what the files hold. Cases that
// need an existing pupil make it with Valmis_oppilas before the children start; runTogether's
// first step prepares each child and its second is the part that overlaps. Where the first step is
// a login, a child saves from a copy that lacks the others' changes, so the save has to merge with
// the file.
class Pelvion_rekisteri : public ::testing::Test {
protected:
  void SetUp() override {
    työkirja::Nollaa();
    Pelvio3_kytkentä::Kytke();
    työkirja::Kurssi();
  }
  void TearDown() override { työkirja::Nollaa(); }

  static QString Users(const TempFolder& kansio, const QString& alikansio = {}) {
    return kansio.file(QStringLiteral("Users/") + alikansio);
  }

  // What a save that went wrong leaves in the users folder: lines in the
  // error log, failure reports.
  static void Tarkista_tallennusvirheet(const TempFolder& kansio, Havainnot& h) {
    // A missing log reads as empty and counts as no errors; the text put into the message is cut
    // at 300 characters.
    const QByteArray loki = platform::readWholeFile(mAsetukset::Kansiot.Users + QStringLiteral("virheet.log"))
                                .value_or(QByteArray());
    if (!loki.isEmpty()) h << QStringLiteral("virheloki: ") + QString::fromLatin1(loki.left(300));
    if (const QStringList raportit = Tiedostot(Users(kansio), QStringLiteral("*.ul")); !raportit.isEmpty())
      h << QStringLiteral("%1 virheraporttia").arg(raportit.size());
  }

  // N new pupils at once: each its record and two data files of its own.
  static Havainnot Uudet_oppilaat(const TempFolder& kansio, int n, bool tallennusvirheet) {
    työkirja::Asetukset(kansio);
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
      // A new pupil gets an entry for book 3 and one for book 0, so thirty pupils need sixty
      // different files. An empty file name is reported as missing rather than as shared.
      for (const int kirja : {3, 0}) {
        const Tiedostopari& pari = t->Vihkotiedosto(1, kirja);
        if (pari.Tiedosto.isEmpty()) h << Oppilas(i) + QStringLiteral(": kirjalla %1 ei tiedostoa").arg(kirja);
        else if (tiedostot.contains(pari.Kansio + pari.Tiedosto)) h << Oppilas(i) + QStringLiteral(": jaettu tiedosto");
        tiedostot.insert(pari.Kansio + pari.Tiedosto);
      }
      // The results file has to carry the pupil's own name, which catches a file that another
      // pupil's save has overwritten even when the record points to the right place.
      const std::optional<OppilastuloksetTietue> tulokset = työkirja::Tulokset(t->Vihkotiedosto(1, 3));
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
    työkirja::Asetukset(kansio);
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
    const QString nimi = työkirja::Valmis_oppilas(kansio);
    Havainnot h;
    constexpr int N = 4, Kierroksia = 3;
    const auto lapset = testsupport::runTogether(
        N, [&](int) { työkirja::Kirjaudu(nimi); },
        [&](int i) {
          // Machine i plays exercises 1 + 3i to 3 + 3i, so no two machines share one, and exercise
          // n gets the score 49 + n: machine 2 in round 1 plays exercise 8 and scores 57.
          for (int k = 0; k < Kierroksia; ++k) työkirja::Tee_harjoitus(1 + i * Kierroksia + k, 50 + i * Kierroksia + k);
          mOppilastiedot::Tallenna_oppilastiedot();  // the log-out
          return 0;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<OppilastuloksetTietue> tulokset = työkirja::Kirjan_tulokset(nimi);
    if (!tulokset) return h << QStringLiteral("ei tuloksia");
    for (int n = 1; n <= N * Kierroksia; ++n) {
      if (tulokset->Harjoitustulokset.at(static_cast<std::size_t>(n)) != 49 + n)
        h << QStringLiteral("harjoituksen %1 tulos hukassa").arg(n);
      // One run per exercise, however many saves followed: a merge that added a machine's totals
      // again at each save would show more here.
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
  for (const auto& pari : {std::pair{90.0, 70.0}, std::pair{70.0, 90.0}}) {
    const double ensin = pari.first, sitten = pari.second;
    Kokeet(ensin > sitten ? "Pelvio3, sama harjoitus kahdella koneella, parempi ensin"
                          : "Pelvio3, sama harjoitus kahdella koneella, parempi jälkeen")
        .Aja(2, [ensin, sitten](const TempFolder& kansio) {
          const QString nimi = työkirja::Valmis_oppilas(kansio);
          Havainnot h;
          // The file's runs of exercise 1, as the other machine sees them.
          const auto kerrat = [nimi] {
            const std::optional<OppilastuloksetTietue> r = työkirja::Kirjan_tulokset(nimi);
            return r ? r->Suorituskerrat.at(1) : -1;
          };
          const auto odota = [&kerrat](int n) {
            // Polls the file up to 2000 times with 5 ms between, so for ten seconds or more; when
            // the tries run out the child goes on instead of hanging, and the final checks judge
            // the outcome.
            for (int k = 0; k < 2000 && kerrat() < n; ++k) QThread::msleep(5);
          };
          const auto lapset = testsupport::runTogether(
              2, [&](int) { työkirja::Kirjaudu(nimi); },
              [&](int i) {
                // Fixes the order of the saves: machine 0 finishes and the file shows one run,
                // then machine 1 finishes and it shows two, then machine 0 saves again.
                // Tee_harjoitus must itself write the file, or the waits would run to their limit.
                if (i == 1) odota(1);
                työkirja::Tee_harjoitus(1, i == 0 ? ensin : sitten);
                if (i == 0) {
                  odota(2);
                  mOppilastiedot::Tallenna_oppilastiedot();  // the log-out
                }
                return 0;
              });
          Tarkista_lapset(lapset, h);
          const std::optional<OppilastuloksetTietue> tulokset = työkirja::Kirjan_tulokset(nimi);
          if (!tulokset) return h << QStringLiteral("ei tuloksia");
          // The result is 90 in both orders. With 70 first, the last save comes from the machine
          // whose own score is 70, and it must not replace the 90 already in the file.
          if (tulokset->Harjoitustulokset.at(1) != 90) h << QStringLiteral("tulos %1").arg(tulokset->Harjoitustulokset.at(1));
          // Two runs, not three: machine 0's second save must not count its one run again.
          if (tulokset->Suorituskerrat.at(1) != 2) h << QStringLiteral("suorituskerrat %1").arg(tulokset->Suorituskerrat.at(1));
          if (tulokset->Apukerrat != 2) h << QStringLiteral("apukertoja %1").arg(tulokset->Apukerrat);
          Tarkista_tallennusvirheet(kansio, h);
          return h;
        });
  }
}

TEST_F(Pelvion_rekisteri, LoginsOnSeveralMachinesWithNewBooksAtOnceKeepEveryEntryAndResult) {
  Kokeet("Pelvio3, kirjautuminen uusilla kirjoilla usealla koneella yhtä aikaa").Aja(3, [](const TempFolder& kansio) {
    const QString nimi = työkirja::Valmis_oppilas(kansio);
    Havainnot h;
    // Two machines on book 1 and two on book 2, none of which the pupil has
    // used before.
    constexpr int N = 4;
    const auto kirja = [](int i) { return 1 + i % 2; };
    // Only the book number is set before the release, by which machines 0 and 2 get book 1 and
    // machines 1 and 3 book 2; the logins themselves overlap, since adding a new book's entry to
    // the record is what is tried here.
    const auto lapset = testsupport::runTogether(
        N, [&](int i) { mAsetukset::Tuotevakiot.Kirjanumero = QString::number(kirja(i)); },
        [&](int i) {
          työkirja::Kirjaudu(nimi);
          työkirja::Tee_harjoitus(1 + i, 70 + i);
          return 0;
        });
    Tarkista_lapset(lapset, h);
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    if (!t) return h << QStringLiteral("ei tietuetta");
    // Books 3 and 0 came with the new pupil, 1 and 2 with these sessions; a record written back
    // from an old copy would lose one of them.
    for (int k = 0; k <= 3; ++k)
      if (t->Vihkotiedosto(1, k).Tiedosto.isEmpty()) h << QStringLiteral("kirjan %1 merkintä hukassa").arg(k);
    for (int i = 0; i < N; ++i) {
      // Each book's file holds two machines' work: book 1 should have 70 for exercise 1 from
      // machine 0 and 72 for exercise 3 from machine 2.
      const std::optional<OppilastuloksetTietue> tulokset = työkirja::Tulokset(t->Vihkotiedosto(1, kirja(i)));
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
    työkirja::Asetukset(kansio);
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
    // Each entry ends in \r\r\n, so the split leaves one \r on every part, and SkipEmptyParts
    // drops the empty part after the last entry. Ten programs with five lines each make 50.
    const QStringList rivit = loki.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (rivit.size() != N * Rivejä) h << QStringLiteral("%1 riviä").arg(rivit.size());
    // The tab in front and the full line end behind make a match cover the whole message, so a
    // line torn by another program's write is reported, and asking for a count of exactly 1 also
    // catches a doubled line.
    for (int i = 0; i < N; ++i)
      for (int k = 0; k < Rivejä; ++k)
        if (loki.count(u'\t' + rivi(i, k) + QStringLiteral("\r\r\n")) != 1) h << rivi(i, k) + QStringLiteral(" hukassa");
    return h;
  });
}

}  // namespace
