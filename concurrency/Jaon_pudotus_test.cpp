// The register on a school's network share that drops under a running
// session, for each program that saves into it: the save fails and the
// pupil is told in Finnish, nothing goes into the empty mount point, and
// once the share is back a later save of the same session reaches it. One
// share over sshfs serves the whole table; each case brings it back for the
// next.
#include "concurrency/Lukijan_rekisteri.h"
#include "concurrency/Sshfs_jako.h"
#include "concurrency/Työkirjan_rekisteri.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/windowtable/Pelvio3_kytkentä.h"
#include "lindro/windowtable/Lindron_kytkentä.h"
#include "platform/runtime/servicepoint.h"
#include "textbook/services/Tarmelo4testi.h"
#include "platform/forms/forms.h"
#include "platform/ipc/windowmessage.h"
#include "textbook/reader/FrmMain.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/fKäynnistys.h"
#include "textbook/startup/frmMessageBOX.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace {

using namespace yhteinen_kansio;
using testsupport::TempFolder;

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

// A folder of a server's, shared over sshfs and mounted here.
struct Koulun_jako {
  TempFolder juuri;
  const QString etä = juuri.file(QStringLiteral("palvelin/rekisteri")), liitos = juuri.file(QStringLiteral("liitos"));
  const bool kansiot = QDir().mkpath(etä) && QDir().mkpath(liitos);
  Sshfs_jako jako{etä, liitos};
};

// A program's session on the register: what the parent sets up before the
// child is forked, the child's login and its saves, and what the parent
// finds on the share at the end.
struct Ohjelma {
  const char* nimi;
  // The program's wiring and settings on the users folder `users` (a
  // program path), with a pupil made beforehand; her name.
  QString (*valmistele)(const QString& users);
  void (*kirjaudu)(const QString& nimi);
  // Work and its save: 1 before the drop, 2 while the share is away.
  void (*tee)(int kerta);
  // The save at the log-out or exit, the share back.
  void (*lopeta)();
  // What the child is told of the failed save.
  const char* kerrotaan;
  // The session's work as the share holds it, or what is missing.
  Havainnot (*tarkista)(const QString& nimi);
};

Havainnot Työkirjan_tulokset(const QString& nimi) {
  const std::optional<OppilastuloksetTietue> t = työkirja::Kirjan_tulokset(nimi);
  if (!t) return {QStringLiteral("ei tuloksia")};
  Havainnot h;
  if (t->Harjoitustulokset.at(1) != 61) h << QStringLiteral("harjoitus 1: %1").arg(t->Harjoitustulokset.at(1));
  if (t->Harjoitustulokset.at(2) != 88) h << QStringLiteral("harjoitus 2: %1").arg(t->Harjoitustulokset.at(2));
  if (t->Suorituskerrat.at(2) != 1) h << QStringLiteral("harjoituksen 2 kerrat: %1").arg(t->Suorituskerrat.at(2));
  return h;
}
QString Työkirjan_oppilas(const QString& users) {
  työkirja::Kurssi();
  työkirja::Asetukset(users);
  return työkirja::Valmis_oppilas();
}
void Harjoitus(int kerta) { työkirja::Tee_harjoitus(kerta, kerta == 1 ? 61 : 88); }
void Kirjaudu_ulos() { mOppilastiedot::Tallenna_oppilastiedot(); }

const Ohjelma Ohjelmat[] = {
    {"Pelvio3",
     [](const QString& users) {
       Pelvio3_kytkentä::Kytke();
       return Työkirjan_oppilas(users);
     },
     työkirja::Kirjaudu, Harjoitus, Kirjaudu_ulos, "Tietojasi ei voitu tallentaa", Työkirjan_tulokset},
    {"Lindro",
     [](const QString& users) {
       Lindron_kytkentä::Kytke();
       return Työkirjan_oppilas(users);
     },
     työkirja::Kirjaudu, Harjoitus, Kirjaudu_ulos, "Tietojasi ei voitu tallentaa", Työkirjan_tulokset},
    {"Tarmelo4",
     [](const QString& users) {
       Tarmelo4_kytkentä::Kytke();
       // The plain box for the reader's messages: the child answers it
       // (giving up), where the skinned box would wait for a click.
       basOrviMB_IB::Viestiikkuna = basOrviMB_IB::Näytä_tavallinen_viesti;
       lukija::Asetukset(users);
       EXPECT_EQ(lukija::Uusi_lukija(0), static_cast<int>(mKirjautuminen::Luonnin_tulos::Luotu));
       mKirjautuminen::Käyttäjä = {};
       Module2::Nollaa();
       return Oppilas(0);
     },
     [](const QString& nimi) { EXPECT_TRUE(lukija::Kirjaudu(nimi)); },
     // A note that loses the focus saves.
     [](int kerta) {
       lukija::Lisää_lappu(2, kerta == 1 ? QStringLiteral("61") : QStringLiteral("88"));
       Module2::Tallenna_käyttäjätiedot();
     },
     [] { Module2::Tallenna_käyttäjätiedot(); }, "Käyttäjätietojen tallennus epäonnistui!",
     [](const QString& nimi) {
       const QStringList laput = lukija::Tallennetut_laput(nimi, 2);
       return laput == QStringList{QStringLiteral("61"), QStringLiteral("88")}
                  ? Havainnot{}
                  : Havainnot{QStringLiteral("laput: ") + laput.join(QStringLiteral(", "))};
     }},
};

struct Pudotus {
  const char* nimi;
  void (*pudota)(Sshfs_jako&);
};
const Pudotus Pudotukset[] = {
    {"client killed and unmounted", [](Sshfs_jako& j) { j.Tapa_asiakas(); j.Irrota(); }},
    {"lazy unmount", [](Sshfs_jako& j) { j.Irrota(); }},
    {"client killed, the mount dead", [](Sshfs_jako& j) { j.Tapa_asiakas(); }},
};

class Jaettu_rekisteri : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    työkirja::Nollaa();
  }
  void TearDown() override {
    työkirja::Nollaa();
    Testi::TearDown();
  }
};

TEST_F(Jaettu_rekisteri, AShareDroppedMidSessionGetsNothingInItsMountPointAndTheSessionOnceItIsBack) {
  Koulun_jako koulu;
  Sshfs_jako& jako = koulu.jako;
  const QString& liitos = koulu.liitos;
  if (!jako.Syy().isEmpty()) GTEST_SKIP() << "no share over sshfs here: " << jako.Syy().toStdString();
  const QString users = liitos + QStringLiteral("\\Users\\");

  for (const Ohjelma& ohjelma : Ohjelmat) {
    for (const Pudotus& pudotus : Pudotukset) {
      SCOPED_TRACE(std::string(ohjelma.nimi) + ", " + pudotus.nimi);
      // Each case on an empty register of the share, as a program of its
      // own: cleared through the mount, so that its view stays true.
      for (const QString& nimi : QDir(liitos).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QFileInfo(liitos + u'/' + nimi).isDir() ? QDir(liitos + u'/' + nimi).removeRecursively()
                                                : QFile::remove(liitos + u'/' + nimi);
      ASSERT_TRUE(QDir().mkpath(liitos + QStringLiteral("/Users")));
      TearDown();
      SetUp();
      platform::ServicePointBase::resetAllToStart();
      const QString nimi = ohjelma.valmistele(users);

      // The parent drops the share between the child's saves, looks into
      // the mount point after the failed one, and brings the share back.
      TempFolder merkit;
      QStringList liitoksessa;
      bool liitetty_uudelleen = false;
      std::thread koulun_verkko([&] {
        if (!Odota(merkit, "kirjautunut")) return;
        pudotus.pudota(jako);
        Merkitse(merkit, "pudotettu");
        if (!Odota(merkit, "tallennettu")) return;
        jako.Irrota();
        liitoksessa = Kaikki(liitos);
        liitetty_uudelleen = jako.Liitä();
        Merkitse(merkit, "palautettu");
      });
      const auto lapset = testsupport::runOneAfterAnother(1, [&](int) {
        ohjelma.kirjaudu(nimi);
        ohjelma.tee(1);
        Merkitse(merkit, "kirjautunut");
        if (!Odota(merkit, "pudotettu")) return 1;
        ohjelma.tee(2);
        Merkitse(merkit, "tallennettu");
        if (!Odota(merkit, "palautettu")) return 2;
        ohjelma.lopeta();
        return 0;
      });
      koulun_verkko.join();

      Havainnot h;
      Tarkista_lapset(lapset, h);
      ASSERT_EQ(h.join(u'\n').toStdString(), "");
      EXPECT_EQ(lapset[0].result, 0);
      EXPECT_TRUE(lapset[0].text.contains(QString::fromUtf8(ohjelma.kerrotaan))) << lapset[0].text.toStdString();
      EXPECT_EQ(liitoksessa.join(u'\n').toStdString(), "");
      ASSERT_TRUE(liitetty_uudelleen);
      EXPECT_EQ(ohjelma.tarkista(nimi).join(u'\n').toStdString(), "");
    }
  }
}

}  // namespace

namespace {

// The reader that Pelvio3 starts hidden at the login, on the demo install
// with its register on the share, and Pelvio3 in a process of its own.
class Lukija_jaon_pudotessa : public tarmelo4testi::Demotesti {
protected:
  void SetUp() override {
    Demotesti::SetUp();
    työkirja::Nollaa();
    basMessage::Nollaa();
    Lukijan_tila::Nollaa();
  }
  void TearDown() override {
    basMessage::Nollaa();
    työkirja::Nollaa();
    Demotesti::TearDown();
  }
};

// What the reader's process saw: how it stood when the pupil answered the
// save's question, once the answer was through, and at the end.
QString Lukijan_tila_nyt() {
  const tarmelo::FrmMain* f = platform::forms::Loaded<tarmelo::FrmMain>();
  if (!f) return QStringLiteral("ei lukijaa");
  const Kirjaikkuna* k = basMessage::Lukuikkuna();
  const bool sisällys = k && k->Näyttää_sisällysluetteloa();
  return (f->Visible() ? QStringLiteral("näkyvissä ") : QStringLiteral("piilossa ")) +
         (sisällys ? QStringLiteral("sisällys") : Module1::Välilehdet[std::size_t(Module1::Nykyinen_välilehti)].Avain);
}

}  // namespace

// The share drops under a reader that Pelvio3 started and has never shown.
// The pupil's textbook link is carried out while the register is away, so
// the reader's save asks whether to try again, and the workbook's next
// commands arrive while it asks. With the share back the pupil answers
// yes: the save goes through and the reader comes up at the section asked
// for, and stays for the next link.
TEST_F(Lukija_jaon_pudotessa, TheRetryAnsweredYesWithTheShareBackShowsTheSectionAskedFor) {
  Koulun_jako koulu;
  Sshfs_jako& jako = koulu.jako;
  const QString& liitos = koulu.liitos;
  if (!jako.Syy().isEmpty()) GTEST_SKIP() << "no share over sshfs here: " << jako.Syy().toStdString();
  asennus.write(QStringLiteral("Extra.ini"),
                QStringLiteral("[Options]\r\nSilentLoad = ei\r\nDataStore = %1/\r\n").arg(liitos).toUtf8());
  const QString nimi = QStringLiteral("Jörö Äijälä");

  TempFolder merkit;
  bool liitetty_uudelleen = false;
  std::thread koulun_verkko([&] {
    if (!Odota(merkit, "lukija")) return;
    jako.Tapa_asiakas();
    jako.Irrota();
    Merkitse(merkit, "pudotettu");
    if (!Odota(merkit, "kysytty") || !Odota(merkit, "lähetetty")) return;
    liitetty_uudelleen = jako.Liitä();
    Merkitse(merkit, "palautettu");
  });
  const auto lapset = testsupport::runTogether(2, nullptr, [&](int i) {
    platform::ServicePointBase::resetAllToStart();
    if (i == 1) {
      // Pelvio3: the textbook link of an exercise window, twice.
      Pelvio3_kytkentä::Kytke();
      mAsetukset::IniAsetukset.Tarmelo = 1;
      mAsetukset::Tuotevakiot.Testitila = 0;
      mAsetukset::Tuotevakiot.Kohdekieli = QStringLiteral("ruotsi");
      platform::setReplyTimeout(500);
      if (!Odota(merkit, "pudotettu")) return 1;
      if (!mSendMessage::Lähetä_komento(6, QStringLiteral("frmYhdistely"), QStringLiteral("Preesens §12"))) return 2;
      Merkitse(merkit, "lähetetty");
      if (!Odota(merkit, "vastattu")) return 3;
      if (!mSendMessage::Lähetä_komento(6, QStringLiteral("frmYhdistely"),
                                        QStringLiteral("Käänteinen sanajärjestys §19")))
        return 4;
      Merkitse(merkit, "toinen");
      return 0;
    }
    // Tarmelo4 as Pelvio3's link starts it after the login: hidden.
    Tarmelo4_kytkentä::Kytke();
    Tarmelo4_kulku::Käynnistä(mSendMessage::Käynnistysrivi(nimi, QStringLiteral("kissa"), false, false));
    fKäynnistys* alku = platform::forms::Loaded<fKäynnistys>();
    if (!alku || !alku->TimerQUIT.Enabled()) return 10;
    alku->TimerQUIT_Timer();
    if (!platform::forms::Loaded<tarmelo::FrmMain>() || !basMessage::Viestit_kytketty()) return 11;
    Merkitse(merkit, "lukija");
    // The pupil: she reads the question, and answers yes once the share is
    // back; the reader's process runs its own loop meanwhile.
    QStringList nähty;
    QEventLoop silmukka;
    QTimer kello;
    bool vastattu = false, toinen = false;
    QObject::connect(&kello, &QTimer::timeout, [&] {
      frmMessageBOX* laatikko = platform::forms::Loaded<frmMessageBOX>();
      if (laatikko && laatikko->isModalRunning()) {
        if (!merkit.exists(QStringLiteral("kysytty"))) {
          nähty << QStringLiteral("kysyy: ") + laatikko->lblTXT.Caption().simplified();
          Merkitse(merkit, "kysytty");
        }
        if (merkit.exists(QStringLiteral("palautettu")) && laatikko->PicNappi1.Tag() == u"kyllä") {
          nähty << QStringLiteral("vastatessa: ") + Lukijan_tila_nyt();
          laatikko->PicNappi1.MouseDown(1, 0, 5, 5);
          laatikko->PicNappi1.MouseUp(1, 0, 5, 5);
          vastattu = true;
        }
        return;
      }
      if (vastattu && !merkit.exists(QStringLiteral("vastattu"))) {
        nähty << QStringLiteral("vastattua: ") + Lukijan_tila_nyt();
        Merkitse(merkit, "vastattu");
      }
      if (merkit.exists(QStringLiteral("toinen")) && !toinen) {
        toinen = true;
        nähty << QStringLiteral("toisen jälkeen: ") + Lukijan_tila_nyt();
        silmukka.quit();
      }
    });
    kello.start(20);
    QTimer::singleShot(15000, &silmukka, &QEventLoop::quit);
    silmukka.exec();
    testsupport::reportText(nähty.join(u'\n'));
    return 0;
  });
  koulun_verkko.join();

  Havainnot h;
  Tarkista_lapset(lapset, h);
  ASSERT_EQ(h.join(u'\n').toStdString(), "");
  EXPECT_TRUE(liitetty_uudelleen);
  EXPECT_EQ(lapset[1].result, 0);
  // Pelvio3 never heard that the reader had gone.
  EXPECT_EQ(lapset[1].text.toStdString(), "");
  EXPECT_EQ(lapset[0].result, 0);
  EXPECT_EQ(lapset[0].text.toStdString(),
            "kysyy: Käyttäjätietojen tallennus epäonnistui! Yritetäänkö uudestaan?\n"
            "vastatessa: piilossa sisällys\n"
            "vastattua: näkyvissä 4.1\n"
            "toisen jälkeen: näkyvissä 5.2");
}
