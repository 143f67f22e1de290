// The demo install tree's default skin: its description applies, and the
// pictures the reader takes from a skin are all in its package.
#include "textbook/skin/SkinModule1_lataus.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/frmApu.h"

#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Tarmelo4testi.h"

namespace {

// A cut-down reader window with a few controls under fixed names. Tausta and FormiTausta are both
// 12000 by 9000 twips, and the test's expected tab position is worked out from that width.
class Lukuikkuna : public platform::Form {
public:
  Lukuikkuna() : Form(QStringLiteral("FrmMain")), Tausta(*this), FormiTausta(*this), Pic_Tab1(*this), Pic_Tab2(*this) {
    Tausta.setName(QStringLiteral("Tausta"));
    FormiTausta.setName(QStringLiteral("FormiTausta"));
    FormiTausta.Move(0, 0, 12000, 9000);
    Pic_Tab1.setName(QStringLiteral("Pic_Tab1"));
    Pic_Tab2.setName(QStringLiteral("Pic_Tab2"));
    Tausta.Move(0, 0, 12000, 9000);
  }
  platform::PictureBox Tausta;
  platform::Label FormiTausta;
  platform::PictureBox Pic_Tab1, Pic_Tab2;
};

// Runs the skin code against the demo tree's package instead of a generated one. The window and
// the surrounding actions reach that code through global hooks, which SetUp fills and TearDown
// empties.
class Demo_olemus : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    // A local folder in the programs' form: "\" between components.
    Module1::Olemuspolku = QStringLiteral(TARMELO4_DEMO "/kuvat/").replace(u'/', u'\\');
    Module2::LukijaTiedot.Olemustiedosto = QStringLiteral("bruotsi.azp");
    KieliTiedostotTietue& t = Module1::KieliTiedostot[0];
    t.Kuvakansio = Module1::Olemuspolku;
    Module2::Aseta_kielikoodi();
    // The hook captures the fixture and hands out its own window, so it must not outlive the test
    // object.
    SkinModule1::Ikkunat.Lukuikkuna = [this]() -> platform::Form* { return &ikkuna; };
    // Gives no navigation window, so only the reader window is offered to the skin.
    SkinModule1::Ikkunat.Navigointi = []() -> platform::Form* { return nullptr; };
    // What the reader window does around the skin, which this test leaves out.
    SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = [] {};
    SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = [] {};
    SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = [] {};
    // An empty function in place of the real service: the region asked for is simply not made.
    SkinModule1::Palvelut.Tee_alue = [](platform::Form&, const QString&, const QString&) {};
  }
  void TearDown() override {
    // Cleared while the fixture's window still exists. A hook left behind would give the next test
    // a pointer to a destroyed form.
    SkinModule1::Ikkunat.Lukuikkuna = nullptr;
    SkinModule1::Ikkunat.Navigointi = nullptr;
    SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva = nullptr;
    SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva = nullptr;
    SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi = nullptr;
    SkinModule1::Palvelut.Tee_alue = nullptr;
    frmApu::Nollaa();
    Testi::TearDown();
  }
  // Lives as long as the fixture, which covers both SetUp and TearDown, so the pointer from the
  // hook stays valid throughout the test.
  Lukuikkuna ikkuna;
};

TEST_F(Demo_olemus, KuvausJaSenKuvatLöytyvät) {
  SkinModule1::Sovella_olemuspaketti();
  EXPECT_FALSE(ikkuna.Tausta.Picture().isNull());
  // PictureTausta2 is one of the further pictures of its set, which are stored but not painted. It
  // is therefore checked in the store, not on a control.
  EXPECT_FALSE(frmApu::Kuvat.PictureTausta2.Kuva.isEmpty());
  // The places are shares of the window: the second tab at 0.215 of its width.
  EXPECT_NEAR(ikkuna.Pic_Tab2.Left(), 12000 * 0.215, 1);
  // One picture from each of four groups in the store, taken from the chosen skin. Three are JPEG
  // files and the last is a bitmap, so both decoders are covered.
  const std::pair<Nappikuva*, const char*> kuvat[] = {
      {&frmApu::Kuvat.Picture1, "box_a_1280x1024.jpg"}, {&frmApu::Kuvat.PicRec3, "snd_c_1280x1024.jpg"},
      {&frmApu::Kuvat.PictureNavi2, "haku_b_1280x1024.jpg"}, {&frmApu::Kuvat.PicScroll1[0], "bar2_1280x1024.bmp"}};
  for (const auto& [varasto, nimi] : kuvat) {
    // Package mode 0 would decode as JPEG by default, so the bitmap has to be told apart by its
    // extension and loaded with jpeg false.
    const bool bittikartta = QString::fromUtf8(nimi).endsWith(QStringLiteral(".bmp"));
    frmApu::Lataa_varastoon(*varasto, QString::fromUtf8(nimi), 0, !bittikartta);
    // Checks the picture and not the tag, because Lataa_varastoon sets the tag for a missing
    // picture too. If the skin already loaded this name, the call above returns at once and the
    // stored picture is what gets checked.
    EXPECT_FALSE(varasto->Kuva.isEmpty()) << nimi;
  }
  // The common package's note, eraser and check-box pictures.
  const std::pair<Nappikuva*, const char*> yhteiset[] = {
      {&frmApu::Kuvat.PicML1, "question.bmp"}, {&frmApu::Kuvat.PicML4, "critical.bmp"},
      {&frmApu::Kuvat.PicKumi, "kumi.bmp"}, {&frmApu::Kuvat.PicCHK2, "checkbox_b.bmp"}};
  for (const auto& [varasto, nimi] : yhteiset) {
    // Mode 1 reads the common package. Passing false gives the same decoder as leaving the
    // argument out, since only mode 0 defaults to JPEG.
    frmApu::Lataa_varastoon(*varasto, QString::fromUtf8(nimi), 1, false);
    EXPECT_FALSE(varasto->Kuva.isEmpty()) << nimi;
  }
}

}  // namespace
