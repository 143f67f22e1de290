#include "engine/toolbar/bars/Palkkitesti.h"

#include "platform/forms/image.h"

#include <gtest/gtest.h>

namespace {

using namespace palkkitesti;
using namespace Qt::StringLiterals;
namespace pa = Palkin_alueet;

// An auxiliary window of a name, with its picture buttons placed as the
// windows place them (left, width and height in pixels).
class Apuikkuna : public platform::Form {
public:
  Apuikkuna(const QString& nimi, int leveys, int korkeus)
      : Form(nimi), poistu(*this), palaa(*this), soita(*this), tulosta(*this), tausta(*this) {
    // Without a border the inner area equals the size given to Move, so pixel positions in the
    // tests can be counted from the window's edges.
    setBorderStyle(platform::border::None);
    Move(0, 0, platform::twipsFromPixelsX(leveys), platform::twipsFromPixelsY(korkeus));
    const int top = korkeus - 53;
    Aseta(poistu, u"im_poistu"_s, 15, top);
    // Starts at the window's top edge, unlike the other buttons, so the report test can see it
    // being moved down to the bar.
    Aseta(tulosta, u"Im_Tulosta"_s, 72, 0);
    Aseta(soita, u"IM_SOITA"_s, 72, top);
    // In the 400 pixel wide dictionary this gives 400 - 61 = 339, the x used in its test.
    Aseta(palaa, u"IM_PALAA"_s, leveys - 61, top);
    tausta.setName(u"IM_TAUSTA"_s);
    tausta.Move(0, 0, platform::twipsFromPixelsX(leveys), platform::twipsFromPixelsY(korkeus));
  }
  platform::Image poistu, palaa, soita, tulosta, tausta;

private:
  static void Aseta(platform::Image& kuva, const QString& nimi, int x, int y) {
    kuva.setName(nimi);
    kuva.Move(platform::twipsFromPixelsX(x), platform::twipsFromPixelsY(y), platform::twipsFromPixelsX(57),
              platform::twipsFromPixelsY(53));
  }
};

// The painter cannot know these local classes; the name given to the base is what tells one window
// from another.
class frmApu : public Apuikkuna {
public:
  frmApu() : Apuikkuna(u"frmApu"_s, 600, 400) {}
};
class frmRaportti : public Apuikkuna {
public:
  frmRaportti() : Apuikkuna(u"frmRaportti"_s, 600, 400) {}
};
class frmSanakirja : public Apuikkuna {
public:
  frmSanakirja() : Apuikkuna(u"frmSanakirja"_s, 400, 300) {}
};

class frmOhjelmaInfo : public Apuikkuna {
public:
  frmOhjelmaInfo() : Apuikkuna(u"frmOhjelmaInfo"_s, 600, 400) {}
};

class Kehys : public Palkkitesti {
protected:
  template <class F>
  F& Näytä() {
    mVxPalkkiKoodi::Alusta_painikepalkki();
    F& ikkuna = platform::forms::Load<F>();
    // A mode other than pixels, so a test can see that painting leaves the window's scale mode as
    // it was.
    ikkuna.setScaleMode(platform::scale::Twips);
    ikkuna.Show();
    platform::DoEvents();
    return ikkuna;
  }
  static QColor Pikseli(platform::Form& ikkuna, int x, int y) { return QColor(ikkuna.surface().bitmap().pixel(x, y)); }
  static int Yläreuna_pikseleinä(const platform::Control& ohjain) {
    return platform::pixelsFromTwipsY(ohjain.Top());
  }
};

TEST_F(Kehys, ohjeikkunassa_tausta_päät_ja_sulkupainike) {
  auto& apu = Näytä<frmApu>();
  // The first number is the state of the close button, 0 normal and 1 pressed. The two -1 values
  // leave the play and back places as plain bar, and false leaves out the sunken box.
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, -1, -1, false, apu);
  const int top = 400 - 53;
  EXPECT_EQ(Pikseli(apu, 5, top + 20), Väri(Palkkikuva, pa::Vasen_pää));
  EXPECT_EQ(Pikseli(apu, 595, top + 20), Väri(Palkkikuva, pa::Oikea_pää));
  EXPECT_EQ(Pikseli(apu, 15 + 2, top + 2), Väri(Palkkikuva, pa::Painike));
  // The icon starts 7 pixels right of and 3 below the button's corner; 20 further on is the middle
  // of its 41 pixel cell.
  EXPECT_EQ(Pikseli(apu, 15 + 7 + 20, top + 3 + 20), Ikonin_väri(Kasvo::Takaisin));
  EXPECT_EQ(Pikseli(apu, 72 + 10, top + 20), Väri(Palkkikuva, pa::Tausta));
  // The three lines over the bar.
  EXPECT_EQ(Pikseli(apu, 300, top - 2), QColor(0, 0, 0));
  EXPECT_EQ(Pikseli(apu, 300, top - 1), QColor(255, 255, 255));
  EXPECT_EQ(Pikseli(apu, 300, top), QColor(255, 255, 255));
  // The close picture sits 5 pixels below the bar's top and shows what is under it.
  EXPECT_EQ(Yläreuna_pikseleinä(apu.poistu), top + 5);
  EXPECT_EQ(apu.poistu.Picture(), apu.surface().bitmap().image().copy(apu.poistu.pixelGeometry()));
  // The background control is shortened from the full 400 pixels to 347, so it ends where the bar
  // begins.
  EXPECT_EQ(platform::pixelsFromTwipsY(apu.tausta.Height()), top);
  EXPECT_EQ(apu.ScaleMode(), platform::scale::Twips);
}

TEST_F(Kehys, painettu_sulkupainike_siirtää_ikonia) {
  auto& apu = Näytä<frmApu>();
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(1, -1, -1, false, apu);
  const int top = 400 - 53;
  EXPECT_EQ(Pikseli(apu, 15 + 2, top + 2), Väri(Palkkikuva, pa::Painike_painettu));
  // A pressed button moves its icon by 2 pixels both ways, from 7, 3 to 9, 5. The next check finds
  // the bare pressed face where the icon's edge would be without the move.
  EXPECT_EQ(Pikseli(apu, 15 + 9 + Ikonin_reuna, top + 5 + Ikonin_reuna), Ikonin_väri(Kasvo::Takaisin));
  EXPECT_EQ(Pikseli(apu, 15 + 7 + Ikonin_reuna, top + 3 + Ikonin_reuna), Väri(Palkkikuva, pa::Painike_painettu));
}

TEST_F(Kehys, raportin_tulostuspainike_tilan_mukaan) {
  auto& raportti = Näytä<frmRaportti>();
  const int top = 400 - 53;
  // The last argument is the print button's state: -1 leaves plain bar at x 72, 0 paints the
  // button there.
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, -1, -1, false, raportti, -1);
  EXPECT_EQ(Pikseli(raportti, 72 + 2, top + 2), Väri(Palkkikuva, pa::Tausta));
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, -1, -1, false, raportti, 0);
  EXPECT_EQ(Pikseli(raportti, 72 + 2, top + 2), Väri(Palkkikuva, pa::Painike));
  EXPECT_EQ(Pikseli(raportti, 72 + 7 + 20, top + 3 + 20), Ikonin_väri(Kasvo::Tulostus));
  EXPECT_EQ(raportti.tulosta.Top(), raportti.poistu.Top());
  EXPECT_EQ(raportti.tulosta.Picture(), raportti.surface().bitmap().image().copy(raportti.tulosta.pixelGeometry()));
}

TEST_F(Kehys, lindron_ohjelmainfo_kuin_raportti) {
  // The product must be set before Näytä, whose table setup depends on it.
  mTuote::Nykyinen = Tuote::Lindro;
  auto& info = Näytä<frmOhjelmaInfo>();
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, -1, -1, false, info, 0);
  EXPECT_EQ(Yläreuna_pikseleinä(info.poistu), 400 - 53 + 5);
  EXPECT_EQ(info.tulosta.Top(), info.poistu.Top());
  // Pelvio3 knows no such window: its buttons stay where they are.
  mTuote::Nykyinen = Tuote::Pelvio3;
  // The Lindro call has already moved the button, so it is put back to 0 to make a second move
  // visible.
  info.poistu.setTop(0);
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, -1, -1, false, info, 0);
  EXPECT_EQ(info.poistu.Top(), 0);
}

TEST_F(Kehys, sanakirjan_upotettu_laatikko_ja_peilattu_paluupainike) {
  auto& sanakirja = Näytä<frmSanakirja>();
  mVxPalkkiKoodi::Aseta_formin_ulkoasu(0, 0, 0, true, sanakirja);
  const int top = 300 - 53;
  EXPECT_EQ(Pikseli(sanakirja, 72 + 7 + 20, top + 3 + 20), Ikonin_väri(Kasvo::Kuuntelu));
  // The box from x 134 to 334, y top + 11 to top + 40, grey inside.
  EXPECT_EQ(Pikseli(sanakirja, 200, top + 25), QColor(150, 150, 150));
  EXPECT_EQ(Pikseli(sanakirja, 200, top + 11), QColor(150, 150, 150));
  // Dark above and white below the grey make the box look sunken.
  EXPECT_EQ(Pikseli(sanakirja, 200, top + 9), QColor(50, 50, 50));
  EXPECT_EQ(Pikseli(sanakirja, 200, top + 42), QColor(255, 255, 255));
  EXPECT_NE(Pikseli(sanakirja, 130, top + 25), QColor(150, 150, 150));
  // The back button at 339 with the play icon turned left: its mark on the right.
  EXPECT_EQ(Pikseli(sanakirja, 339 + 2, top + 2), Väri(Palkkikuva, pa::Painike));
  // Mirroring sends column x of the 41 pixel cell to column 40 - x and keeps the row. The next
  // check makes sure the mark is gone from its unmirrored place.
  EXPECT_EQ(Pikseli(sanakirja, 339 + 7 + 41 - 1 - Merkin_paikka - 1, top + 3 + Merkin_paikka + 1), Merkin_väri);
  EXPECT_NE(Pikseli(sanakirja, 339 + 7 + Merkin_paikka + 1, top + 3 + Merkin_paikka + 1), Merkin_väri);
  for (const platform::Image* kuva : {&sanakirja.poistu, &sanakirja.palaa, &sanakirja.soita})
    EXPECT_EQ(kuva->Picture(), sanakirja.surface().bitmap().image().copy(kuva->pixelGeometry()));
  // The dictionary places its own buttons.
  EXPECT_EQ(Yläreuna_pikseleinä(sanakirja.poistu), top);
}

}  // namespace
