// Lataa_kuva_paketista: the target decides the size the reader draws at
// and what becomes of the drawing.
#include "engine/toolbar/mKuvaPaketti.h"

#include "engine/shell/Paketit.h"
#include "engine/shell/mMain.h"
#include "engine/toolbar/Pakettihakemisto.h"
#include "engine/toolbar/mKuvaPaketti_lukijat.h"
#include "engine/toolbar/mKuvaPaketti_väliaikaiset.h"

#include <cmath>

namespace mKuvaPaketti {

namespace {

using namespace sisäinen;

// The hidden scratch picture box through which image controls receive
// their pictures: twips scale, sized by the loader, pale green behind.
class Apuruutu : public Kuvakohde {
public:
  // The red and blue bytes are equal, so the value reads the same in either byte order.
  static constexpr QRgb Taustaväri = 0xFFC0FFC0;  // &HC0FFC0

  Apuruutu(double twipit_x, double twipit_y) : twipit_x_(twipit_x), twipit_y_(twipit_y) {}
  Kohdelaji Laji() const override { return Kohdelaji::Kuvaruutu; }
  std::int16_t ScaleMode() const override { return 1; }
  double TwipsPerPixelX() const override { return twipit_x_; }
  double TwipsPerPixelY() const override { return twipit_y_; }
  platform::Bitmap& Piirtopinta() override { return pinta_; }
  // Of the readers Kuvaan runs on this box, the JPEG one gets here, because it is called with size
  // -1 and the box reports scale mode 1.
  void Muuta_kuvan_kokoiseksi(int leveys, int korkeus) override {
    pinta_.resizeKeeping(leveys, korkeus, QColor::fromRgb(Taustaväri));
  }
  // Kuvaan calls this before any reader runs: the bitmap reader stretches onto this surface, and a
  // vector picture may take it as its backdrop.
  void Aseta_koko(int leveys, int korkeus) { pinta_ = platform::Bitmap(leveys, korkeus, QColor::fromRgb(Taustaväri)); }

private:
  double twipit_x_, twipit_y_;
  platform::Bitmap pinta_;
};

// Rounds to the nearest pixel, halves away from zero: 3000 twips at 15 to the pixel give 200, and
// 610 give 41.
int Pikseleiksi(double arvo, double twipit_pikselille) {
  return static_cast<int>(std::lround(arvo / twipit_pikselille));
}

bool Kuvaruutuun(Kuvakohde& kohde, const QString& paketti, std::int16_t paikka, QString& nimi, std::int16_t tila,
                 bool venytä) {
  int leveys = 0, korkeus = 0;
  switch (kohde.ScaleMode()) {
    case 1:
      leveys = Pikseleiksi(kohde.ScaleWidth(), kohde.TwipsPerPixelX());
      korkeus = Pikseleiksi(kohde.ScaleHeight(), kohde.TwipsPerPixelY());
      break;
    case 3:
      leveys = static_cast<int>(std::lround(kohde.ScaleWidth()));
      korkeus = static_cast<int>(std::lround(kohde.ScaleHeight()));
      break;
    default:
      // Left before Kiinnitä_piirros, so a box with an unsupported scale mode is not touched; this
      // is the one path that returns true.
      Ilmoita_latausvirhe();
      return true;
  }
  switch (tila) {
    case tila::Jpeg: Lataa_jpg_paketista(kohde, leveys, korkeus, paketti, paikka, nimi, venytä); break;
    case tila::Metatiedosto: Lataa_metatiedosto_paketista(kohde, leveys, korkeus, paketti, paikka, nimi); break;
    case tila::Bittikartta: Lataa_bittikartta_paketista(kohde, leveys, korkeus, paketti, paikka, nimi); break;
    default: break;
  }
  // Runs whatever the reader returned. The readers give up before they draw on the surface, so
  // after a failure the box fixes its unchanged contents.
  kohde.Kiinnitä_piirros();
  return false;
}

// The control keeps its picture when nothing was drawn.
void Kuvaan(Kuvakohde& kohde, const QString& paketti, std::int16_t paikka, QString& nimi, std::int16_t tila) {
  const int leveys = Pikseleiksi(kohde.Ulkoleveys(), kohde.TwipsPerPixelX());
  const int korkeus = Pikseleiksi(kohde.Ulkokorkeus(), kohde.TwipsPerPixelY());
  Apuruutu apu(kohde.TwipsPerPixelX(), kohde.TwipsPerPixelY());
  apu.Aseta_koko(leveys, korkeus);
  std::int32_t tulos = -1;
  switch (tila) {
    // Size -1 lets the scratch box take the JPEG's own size: a 64 x 32 picture reaches a 40 x 30
    // control as 64 x 32. A stored bitmap is instead stretched to the control's 40 x 30.
    case tila::Jpeg: tulos = Lataa_jpg_paketista(apu, -1, -1, paketti, paikka, nimi); break;
    case tila::Metatiedosto: {
      std::optional<platform::Bitmap> tausta = kohde.Tausta();
      // The control's background serves only when it matches the control pixel for pixel;
      // otherwise the picture is drawn over the pale green scratch surface. The local copy
      // outlives the call that gets its address.
      if (!tausta || tausta->size() != QSize(leveys, korkeus)) tausta = apu.Piirtopinta();
      tulos = Lataa_metatiedosto_paketista(kohde, leveys, korkeus, paketti, paikka, nimi, &*tausta);
      return;  // the reader hands the control its picture
    }
    case tila::Bittikartta: tulos = Lataa_bittikartta_paketista(apu, leveys, korkeus, paketti, paikka, nimi); break;
    default: break;
  }
  // tulos starts at -1, so an unknown tila hands over nothing, just like a failed read.
  if (tulos == 1) kohde.Aseta_kuva(apu.Piirtopinta());
}

}  // namespace

void Alusta_kuvapaketit() {
  Oletuskuvakoko = {300, 300};
  // The program's end releases the cached package directories and deletes
  // the temporary pictures.
  mMain::Lisää_lopetusvaihe([](const QString&) {
    Vapauta_paketit();
    Poista_väliaikaiset_kuvat();
  });
}

bool Lataa_kuva_paketista(Kuvakohde& kohde, const QString& paketti, std::int16_t paikka, const QString& nimi,
                          std::int16_t tila, bool venytä) {
  const QString& pw = mMain::Paketit.PW;
  // Decided before the target is looked at, so it holds for all three kinds: an image control then
  // gets a PW picture at its own size, not stretched. The isEmpty test keeps an unset PW from
  // matching an empty paketti.
  if (tila == tila::Metatiedosto && !pw.isEmpty() && paketti == pw) tila = tila::Jpeg;
  // The JPEG and vector readers write the name they settled on back through their reference; the
  // copy keeps that from the caller.
  QString haettava = nimi;
  switch (kohde.Laji()) {
    case Kohdelaji::Kuvaruutu: return Kuvaruutuun(kohde, paketti, paikka, haettava, tila, venytä);
    case Kohdelaji::Kuva: Kuvaan(kohde, paketti, paikka, haettava, tila); return false;
    case Kohdelaji::Muistikuva:
      switch (tila) {
        // A memory picture has no size of its own beforehand. Size -1 makes it follow the JPEG or
        // bitmap, while a vector picture gets Oletuskuvakoko.
        case tila::Jpeg: Lataa_jpg_paketista(kohde, -1, -1, paketti, paikka, haettava); break;
        case tila::Metatiedosto: Lataa_metatiedosto_paketista(kohde, -1, -1, paketti, paikka, haettava); break;
        case tila::Bittikartta: Lataa_bittikartta_paketista(kohde, -1, -1, paketti, paikka, haettava); break;
        default: break;
      }
      return false;
  }
  Ilmoita_latausvirhe();
  return false;
}

void Vapauta_paketit() { Vapauta_hakemistot(); }

void Nollaa() {
  Oletuskuvakoko = {300, 300};
  Viimeisin_kuvakoko = {};
  Kuvapuskuri = {};
  Valikkotaustan_nimi.clear();
  Vapauta_hakemistot();
  Nollaa_väliaikaiset();
}

}  // namespace mKuvaPaketti
