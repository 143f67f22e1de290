// Pupils in turn at one machine: Pelvio3 in a process of its own, one pupil
// after another through its own login and log-out, and the textbook its
// link starts from the folder Asennus.ini names: Tarmelo4 itself, with a
// pupil at the machine who drops a note once it is on the screen
// (concurrency/oppilaan_lukija). Both programs on one register.
#include "concurrency/Lukijan_rekisteri.h"

#include "engine/login/windows/oletuskirjautuminen.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/menu/Valikon_nollaus.h"
#include "engine/menu/frmPäävalikko.h"
#include "engine/shell/startup/kulkutesti.h"
#include "engine/shell/mSendMessage.h"
#include "platform/runtime/programend.h"
#include "platform/text/cp1252.h"
#include "textbook/services/Module1_asetukset.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

namespace vuorotellen {

using namespace yhteinen_kansio;

// Pelvio3's demo install as its fixture makes it, and beside it the
// textbook's, whose program is the stand-in; the register is Pelvio3's.
class Oppilaat_vuorotellen : public Kulkutesti {
protected:
  void SetUp() override {
    Valikon_nollaus::Nollaa();
    Kulkutesti::SetUp();
    ASSERT_TRUE(kirja.ok()) << "build the demo content first";
    // The textbook's copy made itself the program's folder: Pelvio3's is.
    platform::setProgramFolder(asennus.path());
    QDir::setCurrent(asennus.path());
    const QString ohjelma = kirja.file(QStringLiteral("tarmelosh"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVI_TEST_READER), ohjelma));
    QFile::setPermissions(ohjelma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    asennus.write(QStringLiteral("Asennus.ini"),
                  platform::toCp1252(QStringLiteral("[SOFTWARE\\Norvale\\Verkelo\\ruotsi]\r\nPolku = ") +
                                     kirja.programPath() + QStringLiteral("\r\n")));
    QByteArray ini = kirja.read(QStringLiteral("OrviXj.ini"));
    ini.replace("$(APPPATH)\\..\\pelvio3\\Users\\", platform::toCp1252(Rekisteri()));
    kirja.write(QStringLiteral("OrviXj.ini"), ini);
    qputenv("ORVI_TEST_READER_LOG", loki.file(QStringLiteral("lukija.log")).toLocal8Bit());
    qputenv("ORVI_TEST_PUPIL", loki.file(QStringLiteral("oppilas.txt")).toLocal8Bit());
  }
  void TearDown() override {
    // A reader still running is no longer the test's.
    for (const QString& rivi : Loki())
      if (rivi.startsWith(u"alku ")) ::kill(rivi.section(u' ', 1, 1).toInt(), SIGKILL);
    if (HasFailure()) std::fprintf(stderr, "%s\n", qPrintable(Loki().join(u'\n')));
    qunsetenv("ORVI_TEST_READER_LOG");
    qunsetenv("ORVI_TEST_PUPIL");
    Valikon_nollaus::Nollaa();
    Kulkutesti::TearDown();
  }

  QString Rekisteri() const { return asennus.programPath() + QStringLiteral("Users\\"); }
  QStringList Loki() const {
    return QString::fromUtf8(loki.read(QStringLiteral("lukija.log"))).split(u'\n', Qt::SkipEmptyParts);
  }
  // The readers' lines, without their process numbers.
  QStringList Lukijat() const {
    static const QRegularExpression numero(QStringLiteral("^(alku|loppu) \\d+ "));
    QStringList rivit = Loki();
    for (QString& r : rivit) r.replace(numero, QStringLiteral("\\1 "));
    return rivit;
  }
  // Bounded: a step that never comes lets the case go on to its checks.
  bool Odota(const std::function<bool()>& ehto, int ms = 10000) const {
    for (QDeadlineTimer raja(ms); !raja.hasExpired(); QThread::msleep(20))
      if (ehto()) return true;
    return ehto();
  }
  bool Lokissa(const QString& rivi) const {
    return Odota([&] { return Lukijat().contains(rivi); });
  }

  // Every note of a reader-data file, section after section.
  static QStringList Laput(const QString& nimi) {
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    const std::optional<LukijaTiedotTietue> tiedot = t ? lukija::Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
    if (!tiedot) return {QStringLiteral("ei lukijatietoja")};
    QStringList laput;
    for (int p = tiedot->Merkinnät.Alaraja; p <= tiedot->Merkinnät.Yläraja(); ++p)
      laput << lukija::Lappujen_tekstit(*tiedot, p);
    return laput;
  }
  QByteArray Lukijan_tiedosto(const QString& nimi) const {
    const std::optional<KäyttäjäTietue> t = Tietue(nimi);
    if (!t || t->Kirjatiedostot[2].Tiedosto.isEmpty()) return {};
    const std::optional<QByteArray> tavut =
        platform::readWholeFile(Rekisteri() + t->Kirjatiedostot[2].Kansio + t->Kirjatiedostot[2].Tiedosto);
    return tavut.value_or(QByteArray());
  }

  // Pelvio3 in a process of its own on the register, from its start:
  // `vuorot` are the pupils' turns (0 when each went through, else the
  // number of the one that did not); the program then ends from the menu.
  // The reader that served `viimeinen` has ended when this returns.
  void Aja(const std::function<int()>& vuorot, const QString& viimeinen) {
    mAsetukset::Kansiot.Users = Rekisteri();
    Module1::Käyttäjäpolku = Rekisteri();
    const auto lapset = testsupport::runOneAfterAnother(
        1,
        [&](int) {
          platform::setProgramEndHandler([](int koodi) { throw platform::ProgramEnded(koodi); });
          mMain::Main();
          if (const int kesken = vuorot()) return kesken;
          try {
            platform::forms::Loaded<frmPäävalikko>()->PoistuPopUp.Click();
          } catch (const platform::ProgramEnded&) {
          }
          return 0;
        },
        std::chrono::seconds(90));
    Havainnot h;
    Tarkista_lapset(lapset, h);
    ASSERT_EQ(h.join(u'\n').toStdString(), "");
    EXPECT_EQ(lapset[0].result, 0) << lapset[0].text.toStdString();
    Lokissa(QStringLiteral("loppu ") + viimeinen);
  }
  // The pupil of turn n at the main menu opens the textbook and drops the
  // note `lappu` in it: whether the note was written.
  bool Pudota_lappu(int n, const QString& lappu) {
    frmPäävalikko* valikko = platform::forms::Loaded<frmPäävalikko>();
    if (!valikko) return false;
    // She looks at the menu a moment: her reader comes up meanwhile.
    Odota([] { return mSendMessage::Etsi_kirjaikkuna({}, QStringLiteral("ruotsi")) != 0; });
    loki.write(QStringLiteral("oppilas.txt"),
               loki.read(QStringLiteral("oppilas.txt")) + QStringLiteral("%1: %2\n").arg(n).arg(lappu).toUtf8());
    valikko->ppTarmelo();
    return Odota([&] {
      const QStringList rivit = Lukijat();
      return std::any_of(rivit.cbegin(), rivit.cend(),
                         [&](const QString& r) { return r.startsWith(u"lappu ") && r.endsWith(QStringLiteral(": ") + lappu); });
    });
  }
  // Her log-out, once the reader that served her has ended.
  void Ulos(const QString& nimi) {
    platform::forms::Loaded<frmPäävalikko>()->PalaaPopUp.Click();
    Lokissa(QStringLiteral("loppu ") + nimi);
  }
  static std::string Rivit(const QStringList& rivit) { return rivit.join(u'\n').toStdString(); }

  testsupport::DemoInstall kirja{QStringLiteral(TARMELO4_DEMO), QStringLiteral("tarmelosh"), {}};
  testsupport::TempFolder loki;
};

// Two pupils in turn, each opening the textbook from the main menu and
// dropping a note. Each note is in its writer's reader-data file, written
// by a reader started for her; the first reader ended at her log-out, and
// her file is as it was then.
TEST_F(Oppilaat_vuorotellen, EachPupilsTextbookIsHerOwnAndKeepsHerNotes) {
  const QString aino = QStringLiteral("Aino Korhonen"), bertta = QStringLiteral("Bertta Virtanen");
  Aja(
      [&] {
        uusioppilastesti::Kirjaudu_uutena(aino, QStringLiteral("kissa"));
        if (!Pudota_lappu(1, QStringLiteral("Ainon lappu"))) return 1;
        Ulos(aino);
        loki.write(QStringLiteral("aino.jälkeen"), Lukijan_tiedosto(aino));
        uusioppilastesti::Kirjaudu_uutena(bertta, QStringLiteral("kissa"));
        return Pudota_lappu(2, QStringLiteral("Bertan lappu")) ? 0 : 2;
      },
      bertta);

  EXPECT_EQ(Rivit(Lukijat()),
            Rivit({QStringLiteral("alku ") + aino, QStringLiteral("lappu ") + aino + QStringLiteral(": Ainon lappu"),
                   QStringLiteral("loppu ") + aino, QStringLiteral("alku ") + bertta,
                   QStringLiteral("lappu ") + bertta + QStringLiteral(": Bertan lappu"), QStringLiteral("loppu ") + bertta}));
  EXPECT_EQ(Laput(aino), QStringList{QStringLiteral("Ainon lappu")});
  EXPECT_EQ(Laput(bertta), QStringList{QStringLiteral("Bertan lappu")});
  const QByteArray ainon = Lukijan_tiedosto(aino);
  EXPECT_FALSE(ainon.isEmpty());
  EXPECT_EQ(ainon, loki.read(QStringLiteral("aino.jälkeen"))) << "her file was written after she had left";
}


// A pupil uses Pelvio3 without a name and drops a note in the textbook it
// starts for her, then logs out; Aino is made and drops a note, logs out,
// and logs in again. Each reader was started for its pupil: the nameless
// one's note went nowhere, and Aino's second textbook opened her own data,
// so her file holds both her notes.
TEST_F(Oppilaat_vuorotellen, AfterAPupilWithoutANameTheNextPupilsTextbookIsHers) {
  const QString aino = QStringLiteral("Aino Korhonen");
  Aja(
      [&] {
        Oletuskirjautuminen::Kirjaudu();
        if (!Pudota_lappu(1, QStringLiteral("Nimettömän lappu"))) return 1;
        Ulos(QString());
        uusioppilastesti::Kirjaudu_uutena(aino, QStringLiteral("kissa"));
        if (!Pudota_lappu(2, QStringLiteral("Ainon lappu"))) return 2;
        Ulos(aino);
        uusioppilastesti::Kirjaudu_palaavana(aino, QStringLiteral("kissa"));
        return Pudota_lappu(3, QStringLiteral("Ainon toinen lappu")) ? 0 : 3;
      },
      aino);

  EXPECT_EQ(Rivit(Lukijat()),
            Rivit({QStringLiteral("alku "), QStringLiteral("lappu : Nimettömän lappu"), QStringLiteral("loppu "),
                   QStringLiteral("alku ") + aino, QStringLiteral("lappu ") + aino + QStringLiteral(": Ainon lappu"),
                   QStringLiteral("loppu ") + aino, QStringLiteral("alku ") + aino,
                   QStringLiteral("lappu ") + aino + QStringLiteral(": Ainon toinen lappu"), QStringLiteral("loppu ") + aino}));
  EXPECT_EQ(Laput(aino), (QStringList{QStringLiteral("Ainon lappu"), QStringLiteral("Ainon toinen lappu")}));
  // The register holds Aino alone, and her one reader-data file.
  EXPECT_EQ(Tiedostot(asennus.file(QStringLiteral("Users")), QStringLiteral("*.usr")).size(), 1);
  EXPECT_EQ(Tiedostot(asennus.file(QStringLiteral("Users/Ruotsi"))).size(), 1);
}

}  // namespace vuorotellen
