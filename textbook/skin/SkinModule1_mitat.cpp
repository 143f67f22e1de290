/*
 * Keeps two global tables, panel motions and control geometry, and works out the number series for
 * panel animation. The motion setters go through Liike_tai_uusi, which adds an entry when the name
 * is new, while the getters use Liike and answer with a default without adding one.
 * Tyhjennä_paneeliliikkeet resets only the motion table; OlemusMitat is not emptied here. The
 * functions in SkinModule1 keep no state.
 */
#include "textbook/skin/SkinModule1_mitat.h"

#include <cmath>

namespace Module2 {

namespace {

PaneeliliikeTietue* Liike(const QString& kontrolli) {
  for (PaneeliliikeTietue& t : PaneeliLiikkeet)
    if (t.Nimi == kontrolli) return &t;
  return nullptr;
}

// The reference points into the vector, so it holds only until the next entry is added.
PaneeliliikeTietue& Liike_tai_uusi(const QString& kontrolli) {
  if (PaneeliliikeTietue* t = Liike(kontrolli)) return *t;
  PaneeliLiikkeet.push_back(PaneeliliikeTietue{kontrolli});
  return PaneeliLiikkeet.back();
}

}  // namespace

void Tyhjennä_paneeliliikkeet() { PaneeliLiikkeet.assign(1, PaneeliliikeTietue{}); }

void Aseta_liikesuunta(const QString& kontrolli, std::int32_t suunta) {
  // Stored as 16 bits.
  Liike_tai_uusi(kontrolli).Suunta = static_cast<std::int16_t>(suunta);
}

void Aseta_siirto(const QString& kontrolli, const QString& lauseke, bool ylös) {
  PaneeliliikeTietue& t = Liike_tai_uusi(kontrolli);
  (ylös ? t.Siirto_ylös : t.Siirto_vasemmalle) = lauseke;
}

std::int32_t Anna_liikesuunta(const QString& kontrolli) {
  const PaneeliliikeTietue* t = Liike(kontrolli);
  return t ? t->Suunta : -1;
}

QString Anna_siirto(const QString& kontrolli, bool ylös) {
  const PaneeliliikeTietue* t = Liike(kontrolli);
  if (!t) return QStringLiteral("0");
  return ylös ? t->Siirto_ylös : t->Siirto_vasemmalle;
}

void Tallenna_mitat(const QString& kontrolli, std::int32_t vasen, std::int32_t ylä, std::int32_t leveys,
                    std::int32_t korkeus) {
  OlemusmittaTietue* m = nullptr;
  for (OlemusmittaTietue& t : OlemusMitat)
    if (t.Nimi == kontrolli) m = &t;
  if (!m) {
    OlemusMitat.push_back(OlemusmittaTietue{kontrolli});
    m = &OlemusMitat.back();
  }
  // Left and top are stored before width and height because the right and bottom edges are sums
  // with them: left 150 and width 1000 give right 1150.
  if (vasen >= 0) m->Vasen = vasen;
  if (ylä >= 0) m->Ylä = ylä;
  if (leveys >= 0) m->Oikea = m->Vasen + leveys;
  if (korkeus >= 0) m->Ala = m->Ylä + korkeus;
}

}  // namespace Module2

namespace SkinModule1 {

QString Näyttöluokka(std::int32_t h) {
  const float suhde = 800.0f / 600.0f;
  // Height 637 gives 849 and stays in the lowest class; 638 gives 851 and leaves it.
  const double w = std::nearbyint(static_cast<double>(h) * static_cast<double>(suhde));
  if (w <= 850 && h <= 650) return QStringLiteral("800x600");
  if (w > 1100 || h > 900) return QStringLiteral("1280x1024");
  return QStringLiteral("1024x768");
}

bool Tallennetaanko_mitat(QString& nimi) {
  nimi = nimi.toLower();
  return !(nimi == u"pic_tabloota" || nimi == u"tausta" || nimi == u"pic_rec" || nimi == u"pic_työkalut" ||
           nimi == u"imagesisällys");
}

std::vector<std::int32_t> Rullauksen_koot(std::int32_t s, std::int32_t askeleet, bool sisään) {
  std::vector<std::int32_t> koot;
  if (askeleet <= 0) return koot;
  const std::int32_t g = s / askeleet;
  // A panel smaller than its steps would never move: shown or hidden at once.
  if (g <= 0) return koot;
  // The last size is not forced to the end: rolling in from 1005 by 10 stops at 5, not 0.
  if (sisään)
    for (std::int32_t k = s; k >= 0; k -= g) koot.push_back(k);
  else
    for (std::int32_t k = 0; k <= s; k += g) koot.push_back(k);
  return koot;
}

std::vector<std::int32_t> Liu_un_paikat(std::int32_t alku, std::int32_t siirto) {
  std::vector<std::int32_t> paikat;
  if (siirto == 0) return paikat;
  const std::int32_t loppu = alku + siirto;
  const std::int32_t askel = siirto > 0 ? 2 : -2;
  for (std::int32_t p = alku; siirto > 0 ? p <= loppu : p >= loppu; p += askel) paikat.push_back(p);
  return paikat;
}

}  // namespace SkinModule1
