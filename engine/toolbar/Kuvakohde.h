#pragma once
// What the picture-package loader draws into: a picture box, an image
// control or a memory picture. The loader asks the target for its sizes
// and units and hands it the drawing; the forms layer's controls take part
// through thin adapters, memory pictures directly.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/scaleunits.h"

#include <cstdint>
#include <optional>

enum class Kohdelaji {
  Kuvaruutu,   // picture box
  Kuva,        // image control
  Muistikuva,  // cMemoryPic
};

class Kuvakohde {
public:
  virtual ~Kuvakohde() = default;

  virtual Kohdelaji Laji() const = 0;
  // Picture box: 1 twips, 3 pixels (others are refused); memory picture -100.
  virtual std::int16_t ScaleMode() const = 0;
  // Picture box: the inner area in its own scale units.
  virtual double ScaleWidth() const { return 0; }
  virtual double ScaleHeight() const { return 0; }
  // Image control: its size (Width, Height) in twips.
  virtual double Ulkoleveys() const { return 0; }
  virtual double Ulkokorkeus() const { return 0; }
  virtual double TwipsPerPixelX() const { return platform::DefaultTwipsPerPixel; }
  virtual double TwipsPerPixelY() const { return platform::DefaultTwipsPerPixel; }

  // The drawing in pixels (the device context): a picture box's persistent
  // image covering at least its inner area, a memory picture's bitmap.
  // Image controls have none; the loader draws them on a scratch picture.
  virtual platform::Bitmap& Piirtopinta() = 0;
  // Makes the drawing pixels x pixels: a picture box grows or shrinks to
  // show it whole, a memory picture is erased to that size.
  virtual void Muuta_kuvan_kokoiseksi(int leveys, int korkeus) = 0;
  // Picture box: what was drawn becomes its persistent picture (Picture = Image).
  virtual void Kiinnitä_piirros() {}
  // Image control: its new picture.
  virtual void Aseta_kuva(const platform::Bitmap& kuva) {}
  // Image control: what its container shows behind it, its own size in
  // pixels; a vector picture is drawn over it. Nothing when unknown.
  virtual std::optional<platform::Bitmap> Tausta() const { return std::nullopt; }
  // Picture box: BackColor (&H00BBGGRR).
  virtual void Aseta_taustaväri(std::int32_t väri) {}
};
