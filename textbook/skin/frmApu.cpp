/*
 * Fills the skin's picture store on demand and maps "picture" values to the store's slots.
 * Kuvasarja_arvolla only describes a set: names, package, pointers into frmApu::Kuvat and the way
 * of painting. Lataa_varastoon does the loading for one slot and uses the slot's Tag to skip work
 * already done. Nollaa returns the store and the eraser state to their initial values.
 */
#include "textbook/skin/frmApu.h"

#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module2_paketit.h"

namespace frmApu {

// Without jpeg the decoder follows tila: 0 gives JPEG, anything else the picture library. A bitmap
// from the chosen skin therefore needs tila 0 with jpeg false.
void Lataa_varastoon(Nappikuva& varasto, const QString& nimi, std::int32_t tila, std::optional<bool> jpeg) {
  if (varasto.Tag == nimi) return;
  std::int16_t numero = 0;
  QString haettava = nimi;
  const bool ladattu = Module2::Lataa_kuva_paketista(tila, numero, jpeg.value_or(tila == 0) ? Module2::Jpeg : Module2::Kuvakirjasto,
                                                     haettava) == Module2::Ladattu;
  varasto.Kuva = ladattu ? Module2::Hae_kuva_leikepöydältä() : platform::Bitmap();
  // Runs after the picture has been fetched, and on a failed load too, so nothing read here is
  // left for the next load.
  Module2::Tyhjennä_luettu_kuva();
  varasto.Tag = nimi;
}

void Unohda_navigoinnin_kuvat() {
  // Only the tags go; the old pictures stay in their slots until a load replaces them.
  for (Nappikuva* n : {&Kuvat.PictureNavi, &Kuvat.PictureNavi2, &Kuvat.PicCHK1, &Kuvat.PicCHK2}) n->Tag.clear();
}

void Nollaa() {
  // Assigns into the same object, so Nappikuva pointers taken earlier still point at valid, now
  // empty, slots.
  Kuvat = frmApuTietue{};
  SkinModule1::KuminIndeksi = 0;
  SkinModule1::Kumi_asetettu = false;
}

}  // namespace frmApu

namespace SkinModule1 {

std::optional<Kuvasarja> Kuvasarja_arvolla(const QString& arvo, const QString& kontrollin_nimi) {
  frmApuTietue& k = frmApu::Kuvat;
  // Lower-casing lets "Pic_Rec" match "pic_rec". The name matters only for values "5" and "8".
  const QString nimi = kontrollin_nimi.toLower();
  if (arvo == u"1")
    return Kuvasarja{QStringLiteral("tausta_a_1280x1024.jpg"), 0, &k.PictureTausta, Maalaus::Osa,
                     {{QStringLiteral("tausta_b_1280x1024.jpg"), &k.PictureTausta2}}};
  if (arvo == u"3")
    return Kuvasarja{QStringLiteral("haku_a_1280x1024.jpg"), 0, &k.PictureNavi, Maalaus::Osa,
                     {{QStringLiteral("haku_b_1280x1024.jpg"), &k.PictureNavi2}}};
  if (arvo == u"5")
    return Kuvasarja{QStringLiteral("box_a_1280x1024.jpg"), 0, &k.Picture1,
                     nimi == u"pic_työkalut" ? Maalaus::Koko : Maalaus::Osa,
                     {{QStringLiteral("box_b_1280x1024.jpg"), &k.Picture2},
                      {QStringLiteral("box_c_1280x1024.jpg"), &k.Picture3}}};
  if (arvo == u"8")
    return Kuvasarja{QStringLiteral("snd_a_1280x1024.jpg"), 0, &k.PicRec1,
                     nimi == u"pic_rec" ? Maalaus::Koko : Maalaus::Osa,
                     {{QStringLiteral("snd_b_1280x1024.jpg"), &k.PicRec2},
                      {QStringLiteral("snd_c_1280x1024.jpg"), &k.PicRec3}}};
  if (arvo == u"14") return Kuvasarja{QStringLiteral("question.bmp"), 1, &k.PicML1, Maalaus::Koko_pysyvä, {}};
  if (arvo == u"15") return Kuvasarja{QStringLiteral("info.bmp"), 1, &k.PicML2, Maalaus::Koko_pysyvä, {}};
  if (arvo == u"16") return Kuvasarja{QStringLiteral("exclamation.bmp"), 1, &k.PicML3, Maalaus::Koko_pysyvä, {}};
  if (arvo == u"17") return Kuvasarja{QStringLiteral("critical.bmp"), 1, &k.PicML4, Maalaus::Koko_pysyvä, {}};
  if (arvo == u"18") return Kuvasarja{QStringLiteral("kumi.bmp"), 1, &k.PicKumi, Maalaus::Koko_pysyvä, {}};
  if (arvo == u"19") return Kuvasarja{QStringLiteral("checkbox_a.bmp"), 1, &k.PicCHK1, Maalaus::Koko, {}};
  // Only stored, not painted: Ei goes with the second check-box picture, while "19" paints the
  // first.
  if (arvo == u"20") return Kuvasarja{QStringLiteral("checkbox_b.bmp"), 1, &k.PicCHK2, Maalaus::Ei, {}};
  return std::nullopt;
}

}  // namespace SkinModule1
