#pragma once
// The skin's picture store: one picture a role, at the picture's own size,
// with the name it was loaded from as its loaded marker. Pictures come from
// the packages once and are reused by every control and skin application.
#include "textbook/services/Module2_dialogikuvat.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct frmApuTietue {
  Nappikuva PictureTausta, PictureTausta2;
  Nappikuva PicRec1, PicRec2, PicRec3;
  Nappikuva Picture1, Picture2, Picture3;
  Nappikuva PictureNavi, PictureNavi2;
  // Element 0 the skin picture, 1 the stretched work copy.
  std::array<Nappikuva, 2> PicScroll1, PicScroll2, PicScroll3;
  Nappikuva PicCHK1, PicCHK2;
  Nappikuva PicKumi;
  Nappikuva PicML1, PicML2, PicML3, PicML4;
};

namespace frmApu {

inline frmApuTietue Kuvat;

// Loads the named picture into the store unless the store already holds it
// (its tag is the name). The tag is set even when the package lacks the
// picture, so a missing picture is not asked for again in the run.
// tila: package mode (0 the chosen skin, 1 the common package); the picture
// is decoded as JPEG from the skin and by the picture library from the
// common package unless jpeg says otherwise (the scroll bar's bitmaps come
// from the skin by the library).
void Lataa_varastoon(Nappikuva& varasto, const QString& nimi, std::int32_t tila, std::optional<bool> jpeg = {});

// The navigation window's resize frame empties these tags so that the next
// skin application loads them again.
void Unohda_navigoinnin_kuvat();

void Nollaa();

}  // namespace frmApu

namespace SkinModule1 {

// A picture set of a "picture" entry: the first picture, its package, its
// store, how it is painted, and the further pictures only stored.
enum class Maalaus { Osa, Koko, Koko_pysyvä, Ei };
struct Kuvasarja {
  QString Ensimmäinen;
  std::int32_t Paketti = 0;
  Nappikuva* Varasto = nullptr;
  Maalaus Tapa = Maalaus::Ei;
  std::vector<std::pair<QString, Nappikuva*>> Muut;
};
// By the value compared as text ("1", "3", "5", "8", "14".."20"); the
// control's lower-case name chooses whole painting for the tool palette
// and the recorder panel. Nothing for any other value.
std::optional<Kuvasarja> Kuvasarja_arvolla(const QString& arvo, const QString& kontrollin_nimi);

// The eraser swatch's index, set by a "18" entry; Kumi_asetettu tells
// whether the skin gave one (an unset index reads as 0).
inline std::int16_t KuminIndeksi = 0;
inline bool Kumi_asetettu = false;

}  // namespace SkinModule1
