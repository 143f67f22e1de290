/*
 * Keeps an off-screen bitmap in step with its stored size, whether that size is given directly or
 * comes from a decoded file.
 */
#include "engine/toolbar/cMemoryPic.h"

#include "platform/drawing/picturedecode.h"
#include "platform/files/filereads.h"

namespace {
// What the surface description query stores on success.
constexpr std::int32_t Kuvauksen_koko = 24;
}  // namespace

void cMemoryPic::Recreate(std::int32_t leveys, std::int32_t korkeus) {
  pinta_ = leveys > 0 && korkeus > 0 ? platform::Bitmap(leveys, korkeus) : platform::Bitmap();
  kuvauksen_tulos_ = Kuvauksen_koko;
}

// The size is stored as asked, so 0 x 5 reports a height of 5 over an empty bitmap.
void cMemoryPic::EraseToSize(std::int32_t pWidth, std::int32_t pHeight) {
  leveys_ = pWidth;
  korkeus_ = pHeight;
  Recreate(pWidth, pHeight);
}

void cMemoryPic::LoadPicture(const QString& pFile, std::int16_t pvMono) {
  std::optional<platform::Bitmap> kuva;
  if (const auto tavut = platform::readWholeFile(pFile)) kuva = platform::decodeBitmapFile(*tavut);
  leveys_ = kuva ? kuva->width() : 0;
  korkeus_ = kuva ? kuva->height() : 0;
  // Runs after a failed load too, so the previous picture never remains.
  Recreate(leveys_, korkeus_);
  if (kuva) pinta_.bitBlt(0, 0, leveys_, korkeus_, *kuva, 0, 0);
}
