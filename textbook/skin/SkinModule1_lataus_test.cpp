#include "textbook/skin/SkinModule1_lataus.h"

#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_mitat.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/frmApu.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/twips.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Tarmelo4testi.h"

#include <QDir>

namespace {

class Lukuikkuna : public platform::Form {
public:
  Lukuikkuna() : Form(QStringLiteral("FrmMain")), Pic_Rec(*this), Pic_Rec_Play(platform::asContainer(Pic_Rec)), Poistettu(*this) {
    Pic_Rec.setName(QStringLiteral("Pic_Rec"));
    Pic_Rec_Play.setName(QStringLiteral("Pic_Rec_Play"));
    Poistettu.setName(QStringLiteral("lblVanha"));
    Poistettu.setTag(QStringLiteral("Poistettu"));
  }
  // Members are built in declaration order, and the label takes Pic_Rec as its container, so
  // Pic_Rec must stay first. That container is a picture box, which the button drawing needs.
  platform::PictureBox Pic_Rec;
  platform::Label Pic_Rec_Play;
  platform::Label Poistettu;
};

class Navigointi : public platform::Form {
public:
  Navigointi() : Form(QStringLiteral("frmNavigointi")) {}
};

class Lataus : public tarmelo4testi::Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    QDir().mkpath(kansio.path() + QStringLiteral("/skins"));
    // The path ends in a separator because the loader appends "skin.ini" directly to it.
    Module1::Olemuspolku = Polku(QStringLiteral("skins\\"));
    Module2::LukijaTiedot.Olemustiedosto = QStringLiteral("oma.azp");
    SkinModule1::Ikkunat.Lukuikkuna = [this]() -> platform::Form* { return &lukuikkuna; };
    SkinModule1::Ikkunat.Navigointi = [this]() -> platform::Form* { return &navigointi; };
    SkinModule1::Olemusversio = 0;
    // The "direction" entry leaves its value in Module2, outside the windows, so an earlier test
    // could otherwise show through.
    Module2::Tyhjennä_paneeliliikkeet();
    // The reader window's own refresh of its scroll bar.
    SkinModule1::Päivitä_vierityspalkki = [] {};
  }
  void TearDown() override {
    // The accessors capture the fixture and must not outlive it.
    SkinModule1::Ikkunat.Lukuikkuna = nullptr;
    SkinModule1::Ikkunat.Navigointi = nullptr;
    SkinModule1::Olemusversio = 0;
    SkinModule1::Vapauta_nasta = nullptr;
    SkinModule1::Päivitä_vierityspalkki = nullptr;
    frmApu::Nollaa();
    Testi::TearDown();
  }
  Lukuikkuna lukuikkuna;
  Navigointi navigointi;
};

TEST_F(Lataus, PaketinKuvausJaetaanSovittajille) {
  kansio.write(QStringLiteral("skins/oma.azp"),
               tarmelo4testi::Paketti({{QStringLiteral("skin.ini"),
                                        "[skini]\nversio=2\n[Pic_Rec]\nLeft = 600\ndirection = 2\n"
                                        "[Pic_Maximize]\npicture = 1\n[frmNavigointi]\nWidth = 4000 + 500\n"}}));
  int rivejä = 0, suurennuksia = 0;
  SkinModule1::Sovella_olemuspaketti([&] { ++rivejä; }, [&] { ++suurennuksia; });
  EXPECT_EQ(SkinModule1::Olemusversio, 2);
  EXPECT_DOUBLE_EQ(lukuikkuna.Pic_Rec.Left(), 600);
  EXPECT_EQ(Module2::Anna_liikesuunta(QStringLiteral("Pic_Rec")), 2);
  // The width is an expression, 4000 + 500, and arrives evaluated.
  EXPECT_DOUBLE_EQ(navigointi.Width(), 4500);
  EXPECT_EQ(suurennuksia, 1);
  // The text has nine written lines; the bound leaves room for the empty piece after the last line
  // feed.
  EXPECT_GE(rivejä, 9);
}

TEST_F(Lataus, IrtokuvausKontrolleittain) {
  kansio.write(QStringLiteral("skins/skin.ini"), "[Pic_Rec]\nTop=100 + 20\nVisible=0\n[lblVanha]\nLeft=5\n");
  lukuikkuna.Poistettu.setLeft(1);
  SkinModule1::Sovella_irtokuvaus();
  EXPECT_DOUBLE_EQ(lukuikkuna.Pic_Rec.Top(), 120);
  // The label is tagged as removed, so the Left=5 of its section is not applied and the 1 set
  // above stays.
  EXPECT_DOUBLE_EQ(lukuikkuna.Poistettu.Left(), 1);
}

TEST_F(Lataus, NapinTilaJaOsuma) {
  int vapautuksia = 0;
  SkinModule1::Vapauta_nasta = [&] { ++vapautuksia; };
  lukuikkuna.Pic_Rec_Play.Move(0, 0, 300, 200);
  platform::Form* ikkuna = nullptr;
  EXPECT_FALSE(SkinModule1::Aseta_napin_tila(ikkuna, QString(), 1, 0, 0));
  EXPECT_EQ(vapautuksia, 0);
  // The point (300, 200) is exactly the far corner of the button, which still counts as inside.
  EXPECT_TRUE(SkinModule1::Aseta_napin_tila(ikkuna, QStringLiteral("Pic_Rec_Play"), 2, 300, 200));
  EXPECT_EQ(ikkuna, &lukuikkuna);
  EXPECT_FALSE(SkinModule1::Aseta_napin_tila(ikkuna, QStringLiteral("Pic_Rec_Play"), 2, -1, 0));
  // The hit and the miss each ended the pin mode; the position plays no part in that.
  EXPECT_EQ(vapautuksia, 2);
  // No control of this name exists in the window, but the name alone decides that the pin mode
  // stays, so the count does not move.
  SkinModule1::Aseta_napin_tila(ikkuna, QStringLiteral("Pic_scrolli_ylös"), 1, 0, 0);
  EXPECT_EQ(vapautuksia, 2);
}

TEST_F(Lataus, NäyttöluokkaIkkunanKorkeudesta) {
  lukuikkuna.setHeight(768 * platform::TwipsPerPixelY());
  EXPECT_EQ(SkinModule1::Anna_näyttöluokka(0), u"1024x768");
  // Mode 2 reads no height at all, so the class is that of height 0.
  EXPECT_EQ(SkinModule1::Anna_näyttöluokka(2), u"800x600");
}

}  // namespace
