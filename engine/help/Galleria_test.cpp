// Pictures of the help window with the demo gap-fill page and of the rule
// window with the demo face, for the eye (build/gallery).
#include "engine/help/Kytkentä.h"
#include "engine/help/pages/Sivupohja.h"
#include "engine/help/rule/frmSääntö.h"
#include "engine/help/rule/basSääntö.h"
#include "engine/help/windows/frmApu.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/toolbar/bars/Palkkitesti.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/rich_texts.h"

#include "platform/testsupport/scriptedboxes.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class Galleria : public palkkitesti::Palkkitesti {
protected:
  void SetUp() override {
    Palkkitesti::SetUp();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(ORVI_GALLERY_DIR)));
  }
  void TearDown() override {
    mHarjoitukset::Nollaa();
    mYleisetTolp::Nollaa();
    basSääntö::Nollaa();
    mSääntö::Nollaa();
    Palkkitesti::TearDown();
  }
  QString Paketti(const QString& lähde, const QString& nimi) {
    const auto kohdat = content::collectPackageEntries(QStringLiteral(ORVI_PELVIO3_CONTENT "/") + lähde, nullptr);
    EXPECT_TRUE(kohdat.has_value()) << lähde.toStdString();
    return testipaketit::Kirjoita(kansio, nimi, testipaketit::Paketti(kohdat.value_or(std::vector<content::PackageEntry>{})));
  }
};

TEST_F(Galleria, aukon_apusivu) {
  mAsetukset::Kansiot.Data = kansio.programPath();
  const auto pohja = content::compileRichText(QStringLiteral(ORVI_PELVIO3_CONTENT "/Data/TXpohjaAUKKO.TX.rtx"), nullptr);
  ASSERT_TRUE(pohja.has_value());
  kansio.write(u"TXpohjaAUKKO.TX"_s, *pohja);
  mMain::Paketit.PalPin = Paketti(u"Kuvat/PalPin"_s, u"PalPin.KIZ"_s);
  mYleisetTolp::Aihehakemisto = {{}, {u"3.1"_s, u"Verbin preesens"_s}};
  mHarjoitukset::Nykyinen_tyyppi = Harjoitustyyppi::Aukko;
  mHarjoitukset::Nykyinen_alityyppi = 1;
  auto& t = mHarjoitukset::Aukkotehtävä;
  t.Tiedot.Numero = 1;
  t.Kohdat.Mitoita(0, 1);
  AukkokohtaTietue& k = t.Kohdat[1];
  k.Vastaukset.Mitoita(0, 2);
  k.Vastaukset[0].Teksti = u"är"_s;
  k.Vastaukset[1].Teksti = u"var"_s;
  k.Vastaukset[2] = {u"blir"_s, -1};
  k.Suomennokset.Mitoita(0, 0);
  k.Suomennokset[0] = u"olla"_s;
  k.Vihje = u"olla-verbin preesens"_s;
  k.Aukkopykälät.Mitoita(0, 1);
  k.Aukkopykälät[1] = {u"3.1"_s, QString()};
  mVxPalkkiKoodi::Alusta_painikepalkki();
  frmApu& ikkuna = platform::forms::Load<frmApu>();
  Sivupohja::Lataa(ikkuna.TXapunäyttö, u"TXpohjaAUKKO.TX"_s);
  mApu::Täytä_aukon_apusivu(ikkuna.TXapunäyttö, 1, u"Jag "_s, u" hemma."_s);
  ikkuna.setWidth(platform::Screen::Width() * 0.6);
  mKuvaPaketti::Lataa_kuva_paketista(ikkuna.IM_TAUSTA, mMain::Paketit.PalPin, 2, QString(), mKuvaPaketti::tila::Jpeg);
  ikkuna.Show();
  platform::DoEvents();
  ikkuna.Form_Resize();
  ikkuna.NappiKello.Timer();
  platform::DoEvents();
  EXPECT_TRUE(ikkuna.widget()->grab().save(QStringLiteral(ORVI_GALLERY_DIR "/apusivu_aukko.png")));
}

TEST_F(Galleria, sääntöikkuna) {
  mAsetukset::Kansiot.Kuvat = kansio.programPath();
  QFile::copy(QStringLiteral(ORVI_PELVIO3_CONTENT "/Kuvat/vdrg.fpd"), kansio.file(u"vdrg.fpd"_s));
  mMain::Paketit.Sääntö = Paketti(u"Kuvat/Saanto"_s, u"Sääntö.KIZ"_s);
  // No rule media here: the load asks for the disc and the pupil cancels.
  testsupport::boxes().expect(platform::msgbox::Cancel, u"Aseta CD-levy asemaan."_s);
  frmSääntö& ikkuna = platform::forms::Load<frmSääntö>();
  ikkuna.HaeVideolaitekuvat();
  ikkuna.Lbl_Vieras.setCaption(u"I dag är jag hemma."_s);
  ikkuna.Lbl_VierasVarjo.setCaption(u"I dag är jag hemma."_s);
  ikkuna.Lbl_Suomennos.setCaption(u"Tänään olen kotona."_s);
  ikkuna.Lbl_SuomennosVarjo.setCaption(u"Tänään olen kotona."_s);
  ikkuna.Show();
  platform::DoEvents();
  EXPECT_TRUE(ikkuna.widget()->grab().save(QStringLiteral(ORVI_GALLERY_DIR "/sääntöikkuna.png")));
}

}  // namespace
