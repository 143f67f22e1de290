// Tarmelo4's user record and reader data on storage that fails: a full
// disk, a read-only users folder, a users folder that goes away after the
// login. A second login's record write fails and makes nothing; the save
// fails with the question whether to try again; nothing is written
// anywhere, every file stays whole, and once the fault is gone the next
// record write and save write what the session holds.
#include "platform/files/storagefaults.h"
#include "platform/testsupport/foldertree.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Lukijatietotesti.h"
#include "textbook/services/Module2_käyttäjätiedot.h"

#include <QDir>

namespace {

using testsupport::boxes;
namespace mb = platform::msgbox;

class Lukijatietojen_tallennusviat : public tarmelo4testi::Lukijatietotesti {
protected:
  void SetUp() override {
    Lukijatietotesti::SetUp();
    kansio.write(QStringLiteral("muu/tiedosto.txt"), "ei kuulu rekisteriin");
    ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(Nimi, QStringLiteral("kissa")));
    mKirjautuminen::Käyttäjä.Kirjatiedostot[2] = {QStringLiteral("ABCDE.FGH"), QStringLiteral("Ruotsi\\")};
    ASSERT_TRUE(Module2::Tallenna_käyttäjä(Nimi));
    Aseta_lappu(QStringLiteral("Ensimmäinen"));
    ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
  }
  void TearDown() override {
    platform::clearStorageFaults();
    Lukijatietotesti::TearDown();
  }
  inline static const QString Nimi = QStringLiteral("Eeva Esimerkki");
  static void Aseta_lappu(const QString& teksti) {
    LukijaTiedotTietue& t = Module2::LukijaTiedot;
    t.Merkinnät.Mitoita(0, 1);
    t.Merkinnät[1].Muistilaput.Mitoita(0, 1);
    t.Merkinnät[1].Muistilaput[1].Teksti = teksti;
  }
  QString Tallennettu_lappu() const {
    Module2::Käyttäjätiedosto.clear();
    const LukijaTiedotTietue muistissa = Module2::LukijaTiedot;
    Module2::LukijaTiedot = {};
    const bool luettu = Module2::Lue_käyttäjätiedot();
    const QString teksti = luettu ? Module2::LukijaTiedot.Merkinnät[1].Muistilaput[1].Teksti : QString();
    Module2::LukijaTiedot = muistissa;
    return teksti;
  }
};

enum class Vika { Täysi_levy, Vain_luku, Kansio_poissa };

TEST_F(Lukijatietojen_tallennusviat, EachFaultAsksToTryAgainWritesNothingAndTheNextSaveWritesTheSession) {
  struct Tapaus {
    const char* mikä;
    Vika vika;
  };
  const Tapaus tapaukset[] = {{"full disk", Vika::Täysi_levy},
                              {"read-only users folder", Vika::Vain_luku},
                              {"users folder gone between the login and a second login and the save",
                               Vika::Kansio_poissa}};
  const QString users = kansio.file(QStringLiteral("users")), poissa = kansio.file(QStringLiteral("poissa"));
  int kerta = 0;
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    boxes().reset();
    const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.path());
    const QString lappu = QStringLiteral("Tärkeä %1").arg(++kerta);
    Aseta_lappu(lappu);

    if (t.vika == Vika::Kansio_poissa) ASSERT_TRUE(QDir().rename(users, poissa));
    else platform::setStorageFault(users, t.vika == Vika::Täysi_levy ? platform::StorageFault::DiskFull
                                                                    : platform::StorageFault::ReadOnly);
    // A second login (the first in another edition, a start by the
    // workbook) writes the user's record again: it fails, makes nothing
    // and says nothing.
    EXPECT_FALSE(Module2::Tallenna_käyttäjä(Nimi));
    EXPECT_TRUE(boxes().shown().empty());
    // "Kyllä" once, then "Ei": the question each time, nothing else.
    boxes().expect(mb::Yes, QStringLiteral("Käyttäjätietojen tallennus epäonnistui!"));
    boxes().expect(mb::No, QStringLiteral("Käyttäjätietojen tallennus epäonnistui!"));
    EXPECT_FALSE(Module2::Tallenna_käyttäjätiedot());
    EXPECT_EQ(boxes().shown().size(), 2u);
    EXPECT_EQ(Module2::LukijaTiedot.Merkinnät[1].Muistilaput[1].Teksti, lappu) << "the session stays in memory";
    if (t.vika == Vika::Kansio_poissa) {
      EXPECT_FALSE(QFileInfo::exists(users)) << "the users folder was made again";
      ASSERT_TRUE(QDir().rename(poissa, users));
    }
    platform::clearStorageFaults();
    EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.path())), QString());

    ASSERT_TRUE(Module2::Tallenna_käyttäjä(Nimi));
    ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
    EXPECT_EQ(Tallennettu_lappu(), lappu);
    ASSERT_TRUE(Module2::Lue_käyttäjä(Nimi));
    EXPECT_EQ(mKirjautuminen::Käyttäjä.Kirjatiedostot[2].Tiedosto, QStringLiteral("ABCDE.FGH"));
  }
}

// A reader data file that cannot be read: empty (a name given out, nothing
// written yet) or cut short. The login's password field, its OK and the
// reader's start each read it: a cut file is told once, in Finnish only,
// and kept aside; nothing else is written, every file stays whole, and the
// next save writes the session over it.
TEST_F(Lukijatietojen_tallennusviat, AnUnreadableDataFileIsToldOnceKeptAsideAndTheNextSaveWritesTheSession) {
  struct Tapaus {
    const char* mikä;
    qsizetype tavuja;
    bool kerrotaan;
  };
  const Tapaus tapaukset[] = {{"zero-length data file", 0, false}, {"cut data file", 30, true}};
  const QString suhteellinen = QStringLiteral("users/Ruotsi/ABCDE.FGH");
  int kerta = 0;
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.mikä);
    boxes().reset();
    QByteArray jäljellä = kansio.read(suhteellinen).left(t.tavuja);
    kansio.write(suhteellinen, jäljellä);
    const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.path());
    // The session a login of the user starts.
    Module2::Käyttäjätiedosto.clear();
    Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
    const QString viesti = QStringLiteral("Käyttäjätietojen lukeminen epäonnistui!\r\n\r\nTiedosto on vioittunut, eikä "
                                          "muistilappuja ja värityksiä voitu hakea.\r\nTiedosto: ") +
                           Tiedosto();
    if (t.kerrotaan) boxes().expect(mb::Ok, viesti);
    for (int luku = 0; luku < 3; ++luku) EXPECT_FALSE(Module2::Lue_käyttäjätiedot());
    ASSERT_EQ(boxes().shown().size(), t.kerrotaan ? 1u : 0u);
    if (t.kerrotaan) EXPECT_EQ(boxes().lastPrompt(), viesti) << "Finnish only, the detail goes to the log";
    testsupport::FolderTree odotettu = ennen;
    if (t.kerrotaan) odotettu[suhteellinen + QStringLiteral(".vioittunut")] = jäljellä;
    EXPECT_EQ(testsupport::treeDifferences(odotettu, testsupport::readFolderTree(kansio.path())), QString());

    const QString lappu = QStringLiteral("Uusi %1").arg(++kerta);
    Aseta_lappu(lappu);
    ASSERT_TRUE(Module2::Tallenna_käyttäjätiedot());
    EXPECT_EQ(Tallennettu_lappu(), lappu);
    EXPECT_EQ(boxes().shown().size(), t.kerrotaan ? 1u : 0u);
    if (t.kerrotaan) EXPECT_EQ(kansio.read(suhteellinen + QStringLiteral(".vioittunut")), jäljellä);
  }
}

}  // namespace
