// Package pictures into a text control, directly and through files.
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/forms/mKuvaPaketti_rikasteksti.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/files/paths.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/ipc/testing/privateruntime.h"
#include "platform/forms/form.h"
#include "platform/richtext/richtextcontrol.h"
#include "platform/testsupport/scriptedboxes.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class Rikasteksti : public testing::Test {
protected:
  void SetUp() override {
    mKuvaPaketti::Nollaa();
    mAsetukset::Kansiot.Data = kansio.programPath();
    mAsetukset::Tuotevakiot.Kielitunnus = u"SWE"_s;
    mMain::Paketit.PW = testipaketit::Kirjoita(
        kansio, u"PW.KIZ"_s,
        testipaketit::Paketti({{u"kuvat\\0007.JPG"_s, testipaketit::Jpeg(40, 20, Qt::blue)},
                               {u"kuvat\\bil.jpg"_s, testipaketit::Jpeg(30, 30, Qt::green)},
                               {u"kuvat\\rikki.jpg"_s, QByteArray("ei kuva")}}));
    kansio.write(u"SWE.vk"_s, mKuvaPaketti::Kirjoita_kuvakoot({{u"muu.jpg"_s, 1, 1}, {u"0007.jpg"_s, 80, 40}}));
    // As the help and gap-fill windows do: no box of the control's own.
    tx.Error = [](int, const QString&, int& peru) { peru = 1; };
    kansio.write(u"wmf.kk"_s, mKuvaPaketti::Kirjoita_metakoot({{}, {600, 600}, {1500, 1500}}));
  }
  void TearDown() override {
    mKuvaPaketti::Nollaa();
    mAsetukset::Nollaa();
    mMain::Paketit = {};
  }
  bool Lataa(QString nimi, std::int16_t numero = 0, std::int32_t laji = 2) {
    return mKuvaPaketti::Lataa_kuvat_paketista(laji, numero, nimi, QString(), tx);
  }
  testsupport::TempFolder kansio;
  platform::Form lomake{u"frmApu"_s};
  platform::RichTextControl tx{lomake};
};

TEST_F(Rikasteksti, nimi_ja_numero) {
  for (const QString& nimi : {u"WP7"_s, u"JV0007"_s, u"0007"_s}) {
    QString haettava = nimi;
    std::int16_t numero = 0;
    EXPECT_TRUE(mKuvaPaketti::Lataa_kuvat_paketista(2, numero, haettava, QString(), tx)) << nimi.toStdString();
    EXPECT_EQ(numero, 1);
  }
  EXPECT_TRUE(Lataa(QString(), 2));
  EXPECT_EQ(tx.document().pictures().size(), 4u);
  // Directly: no file, no size table.
  EXPECT_EQ(mKuvaPaketti::Väliaikaiskuvat, QStringList{QString()});
  EXPECT_FALSE(mKuvaPaketti::Kuvakokotaulut_luettu);
  // A slot beyond the table, a missing package.
  EXPECT_FALSE(Lataa(QString(), 9));
  mMain::Paketit.PW.clear();
  EXPECT_FALSE(Lataa(QString(), 1));
}

TEST_F(Rikasteksti, puuttuva_nimi_kysyy_ja_vaikenee) {
  testsupport::boxes().expect(platform::msgbox::No, u"Kuvanlatausvirhe paketista: "_s);
  EXPECT_FALSE(Lataa(u"puuttuu"_s));
  EXPECT_TRUE(testsupport::boxes().lastPrompt().contains(u"PW.KIZ"_s));
  // Silenced for the rest of the run.
  EXPECT_FALSE(Lataa(u"puuttuu"_s));
}

TEST_F(Rikasteksti, tiedostojen_kautta_ja_poisto) {
  mKuvaPaketti::Kuvat_tiedostoina = true;
  EXPECT_TRUE(Lataa(u"WP7"_s));
  EXPECT_TRUE(Lataa(QString(), 2));
  ASSERT_EQ(mKuvaPaketti::Väliaikaiskuvat.size(), 3);
  EXPECT_TRUE(mKuvaPaketti::Väliaikaiskuvat[1].endsWith(u"temp(0).jpg"_s));
  EXPECT_TRUE(mKuvaPaketti::Väliaikaiskuvat[2].endsWith(u"temp(1).jpg"_s));
  EXPECT_FALSE(Kuvanlataus_kesken);
  // The named picture shows at its table size (80 x 40 pixels from 40 x 20).
  const auto kuvat = tx.document().pictures();
  ASSERT_EQ(kuvat.size(), 2u);
  EXPECT_EQ(kuvat[0].scaleX, 200);
  EXPECT_EQ(kuvat[0].scaleY, 200);
  EXPECT_TRUE(kuvat[0].fileName.endsWith(u"temp(0).jpg"_s));
  const QString eka = mKuvaPaketti::Väliaikaiskuvat[1], toka = mKuvaPaketti::Väliaikaiskuvat[2];
  EXPECT_TRUE(platform::fileExists(eka));
  mKuvaPaketti::Poista_väliaikaiset_kuvat();
  EXPECT_FALSE(platform::fileExists(eka));
  EXPECT_FALSE(platform::fileExists(toka));
  EXPECT_EQ(mKuvaPaketti::Väliaikaiskuvat, QStringList{QString()});
  EXPECT_TRUE(Lataa(QString(), 2));
  EXPECT_TRUE(mKuvaPaketti::Väliaikaiskuvat[1].endsWith(u"temp(0).jpg"_s));
}

// The picture files go into the program's scratch folder in the private
// runtime folder, which is local, not where TMPDIR points (a network share
// that may drop while the pupil works); a folder removed meanwhile is made
// again, and the next picture still comes, without a box.
TEST_F(Rikasteksti, tiedostot_omassa_paikallisessa_kansiossa_eivät_TMPDIRissä) {
  const ipctesting::PrivateRuntime ajonaikainen;
  const ipctesting::TmpdirElsewhere jaettu;
  mKuvaPaketti::Nollaa_väliaikaiset();
  mKuvaPaketti::Kuvat_tiedostoina = true;
  const QString oma = platform::privateRuntimeFolder();
  ASSERT_FALSE(oma.isEmpty());
  for (const bool poistettu : {false, true}) {
    SCOPED_TRACE(poistettu ? "after the folder was removed" : "first picture");
    if (poistettu)
      ASSERT_TRUE(QDir(QFileInfo(platform::resolvePath(mKuvaPaketti::Väliaikaiskuvat.back())).path()).removeRecursively());
    ASSERT_TRUE(Lataa(u"WP7"_s));
    const QString tiedosto = platform::resolvePath(mKuvaPaketti::Väliaikaiskuvat.back());
    EXPECT_TRUE(tiedosto.startsWith(oma + u"/pelvio-"_s)) << tiedosto.toStdString();
    EXPECT_FALSE(tiedosto.startsWith(jaettu.folder().path())) << tiedosto.toStdString();
    EXPECT_TRUE(platform::fileExists(mKuvaPaketti::Väliaikaiskuvat.back()));
  }
  EXPECT_EQ(tx.document().pictures().size(), 2u);
  EXPECT_TRUE(testsupport::boxes().shown().empty());
  mKuvaPaketti::Nollaa_väliaikaiset();
}

TEST_F(Rikasteksti, rakennuksen_aikana_viisi_uusintaa_ja_kysymys) {
  Kuvanlataus_kesken = true;
  testsupport::boxes().expect(platform::msgbox::No, u"Yritetäänkö uudestaan?"_s);
  EXPECT_FALSE(Lataa(QString(), 3));
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
  EXPECT_TRUE(tx.document().pictures().empty());
  // Outside a build a failure ends at once, without a message.
  Kuvanlataus_kesken = false;
  EXPECT_FALSE(Lataa(QString(), 3));
  EXPECT_EQ(testsupport::boxes().shown().size(), 1u);
}

}  // namespace
