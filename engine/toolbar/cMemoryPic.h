#pragma once
// A memory picture: an off-screen bitmap that bar tiles, icons and menu
// backgrounds are decoded into once and then copied onto windows from.
// Program-wide instances live for the whole run.
#include "engine/toolbar/Kuvakohde.h"
#include "platform/drawing/bitmap.h"

#include <QString>
#include <cstdint>

class cMemoryPic : public Kuvakohde {
public:
  // The scale mode by which the package loader tells a memory picture.
  static constexpr std::int16_t Muistikuvan_mittakaava = -100;

  cMemoryPic() { Recreate(0, 0); }

  std::int32_t Width() const { return leveys_; }
  std::int32_t Height() const { return korkeus_; }
  // The drawing surface; callers copy from it and draw into it. It is
  // replaced by every EraseToSize and LoadPicture, so read it again after.
  platform::Bitmap& hdc() { return pinta_; }
  const platform::Bitmap& hdc() const { return pinta_; }
  std::int16_t ScaleMode() const override { return Muistikuvan_mittakaava; }
  // The size of the surface description (24) once a surface exists; kept
  // for the interface, nothing reads it.
  std::int32_t hBitmap() const { return kuvauksen_tulos_; }

  // A bitmap file at its own size. A missing or unreadable file leaves a
  // 0 x 0 picture and shows nothing. Monochrome loading draws the same
  // colours here: the surface is always the screen's kind.
  void LoadPicture(const QString& pFile, std::int16_t pvMono = 0);
  // A new surface of the size; the old content is gone.
  void EraseToSize(std::int32_t pWidth, std::int32_t pHeight);

  // Package-loader target.
  Kohdelaji Laji() const override { return Kohdelaji::Muistikuva; }
  platform::Bitmap& Piirtopinta() override { return pinta_; }
  void Muuta_kuvan_kokoiseksi(int leveys, int korkeus) override { EraseToSize(leveys, korkeus); }

private:
  void Recreate(std::int32_t leveys, std::int32_t korkeus);

  platform::Bitmap pinta_;
  std::int32_t leveys_ = 0;
  std::int32_t korkeus_ = 0;
  std::int32_t kuvauksen_tulos_ = 0;
};
