// A new pupil on storage that fails: announced only when the record and its
// data-file entries were all written; otherwise neither is left behind, the
// pupil is told, and the same pupil can be made once the fault is gone.
#include "engine/login/windows/kirjautumistesti.h"
#include "platform/files/storagefaults.h"
#include "platform/testsupport/foldertree.h"

using namespace Qt::StringLiterals;

namespace {

struct Vika {
  const char* mikä;
  const char16_t* kansio;  // under Users; empty: Users itself
  platform::StorageFault vika;
};

class Luontiviat : public Kirjautumistesti, public ::testing::WithParamInterface<Vika> {
protected:
  void TearDown() override {
    platform::clearStorageFaults();
    Kirjautumistesti::TearDown();
  }
};

TEST_P(Luontiviat, ANewPupilOnAFailingDiskIsNeitherAnnouncedNorHalfWritten) {
  Luo_oppilas(u"Lauri Lind"_s, u"kissa"_s);
  const testsupport::FolderTree ennen = testsupport::readFolderTree(kansio.path());
  frmKirjautuminen& w = Avaa();
  platform::setStorageFault(kansio.file(u"Users"_s + QString::fromUtf16(GetParam().kansio)), GetParam().vika);
  testsupport::boxes().expect(platform::msgbox::Ok, u"Indeksitiedoston luominen epäonnistui!"_s);
  Luo_ikkunassa(w, u"Eero Esko"_s, u"koira"_s, u"koira"_s);
  EXPECT_NE(w.lblOtsikko.Caption(), u"Uusi käyttäjätunnus luotu."_s);
  EXPECT_FALSE(Tietue_olemassa(u"Eero Esko"_s));
  EXPECT_EQ(päävalikkoon, 0);
  platform::clearStorageFaults();
  EXPECT_EQ(testsupport::treeDifferences(ennen, testsupport::readFolderTree(kansio.path())), QString());

  // The fault gone, the same pupil can be made.
  EXPECT_EQ(mKirjautuminen::Luo_oppilas(u"Eero Esko"_s, u"koira"_s), mKirjautuminen::Luonnin_tulos::Luotu);
  EXPECT_TRUE(Tietue_olemassa(u"Eero Esko"_s));
}

INSTANTIATE_TEST_SUITE_P(Viat, Luontiviat,
                         ::testing::Values(Vika{"FullDisk", u"", platform::StorageFault::DiskFull},
                                           Vika{"ReadOnlyRegister", u"", platform::StorageFault::ReadOnly},
                                           Vika{"ReadOnlyDataFolder", u"/Ruotsi3", platform::StorageFault::ReadOnly}),
                         [](const ::testing::TestParamInfo<Vika>& i) { return std::string(i.param.mikä); });

}  // namespace
