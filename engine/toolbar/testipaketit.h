/*
 * Makes picture bytes and whole packages in memory, and records what picture code does to its
 * target. Paketti turns entries into package bytes, Aseta_paikka can then alter a slot in those
 * bytes, and Kirjoita stores them and returns the path, so any alteration has to come before the
 * writing. Testiruutu and Testikuva keep the resulting bitmaps and count the calls, so that a test
 * can check both the picture and how often it was set.
 */
#pragma once
// Test fixtures: picture packages written with the content tool's writer,
// pictures of the three stored kinds, and stand-ins for a picture box and
// an image control. Used by the tests only.
#include "engine/shell/mFileHandle.h"
#include "engine/toolbar/Kuvakohde.h"
#include "platform/drawing/bitmap.h"
#include "platform/files/filereads.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/cp1252.h"
#include "tools/content/formats/picture_package.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace testipaketit {

inline QByteArray Jpeg(int leveys, int korkeus, QColor väri) {
  QImage kuva(leveys, korkeus, QImage::Format_RGB32);
  kuva.fill(väri);
  QByteArray tavut;
  QBuffer puskuri(&tavut);
  puskuri.open(QIODevice::WriteOnly);
  // Quality 95 still shifts colours a little, so compare the decoded pixels with Lähellä and not
  // for equality.
  kuva.save(&puskuri, "JPG", 95);
  return tavut;
}

inline QByteArray Svg(QColor väri, int leveys = 40, int korkeus = 20) {
  // Each arg call replaces every occurrence of its marker, so the width and the height each fill
  // three places; the calls must stay in the order width, height, colour.
  return QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
             "<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
      .arg(leveys)
      .arg(korkeus)
      .arg(väri.name())
      .toUtf8();
}

// Lowest byte first whatever the machine, as the bitmap headers and the package slots need.
inline void Lisää32(QByteArray& t, std::uint32_t arvo) {
  char osat[4];
  qToLittleEndian(arvo, osat);
  t.append(osat, 4);
}
inline void Lisää16(QByteArray& t, std::uint16_t arvo) {
  char osat[2];
  qToLittleEndian(arvo, osat);
  t.append(osat, 2);
}

// A stored bitmap: file header, info header, for 8 bits the 256-entry
// palette, then bottom-up rows. 8-bit pictures use palette entry 1 = väri.
inline QByteArray Bittikartta(int leveys, int korkeus, QColor väri, int bitit = 24) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and so 16 at 24 bits, and 8
  // at 8 bits.
  const int rivi = bitit == 8 ? (leveys + 3) & ~3 : (3 * leveys + 3) & ~3;
  const int paletti = bitit == 8 ? 256 * 4 : 0;
  QByteArray t("BM");
  Lisää32(t, 14 + 40 + paletti + rivi * korkeus);
  Lisää32(t, 0);
  // Where the pixels begin: 54 without a palette, 54 + 1024 = 1078 with one.
  Lisää32(t, 14 + 40 + paletti);
  Lisää32(t, 40);
  Lisää32(t, leveys);
  // A positive height marks the rows as stored from the bottom up.
  Lisää32(t, korkeus);
  Lisää16(t, 1);
  Lisää16(t, bitit);
  Lisää32(t, 0);
  Lisää32(t, rivi * korkeus);
  Lisää32(t, 0);
  Lisää32(t, 0);
  Lisää32(t, bitit == 8 ? 256 : 0);
  Lisää32(t, 0);
  if (bitit == 8) {
    for (int i = 0; i < 256; ++i) {
      const QColor c = i == 1 ? väri : QColor(0, 0, 0);
      // Palette entries are stored as blue, green, red and a zero byte.
      t.append(char(c.blue())).append(char(c.green())).append(char(c.red())).append('\0');
    }
  }
  for (int y = 0; y < korkeus; ++y) {
    QByteArray r;
    for (int x = 0; x < leveys; ++x) {
      if (bitit == 8)
        r.append('\1');
      else
        r.append(char(väri.blue())).append(char(väri.green())).append(char(väri.red()));
    }
    // Fills the row with zeros up to the padded length that the sizes in the headers were computed
    // from.
    r.resize(rivi, '\0');
    t += r;
  }
  return t;
}

inline QByteArray Paketti(const std::vector<content::PackageEntry>& kohdat) {
  QString virhe;
  const auto tavut = content::writeKuvapaketti(kohdat, &virhe);
  // A failed write marks the test as failed with the writer's message, but the test goes on with
  // an empty package.
  EXPECT_TRUE(tavut.has_value()) << virhe.toStdString();
  return tavut.value_or(QByteArray());
}

// Slot k's stored value replaced (0 empties it), under the same shift the
// writer uses.
inline void Aseta_paikka(QByteArray& paketti, int k, std::int32_t arvo) {
  QByteArray raaka;
  Lisää32(raaka, static_cast<std::uint32_t>(arvo));
  const QByteArray tallennettu =
      platform::toCp1252(mFileHandle::Sekoita_merkit(mFileHandle::Tavut_tekstiksi(raaka), 4 * (k - 1)));
  // Slots count from 1 and take 4 bytes each after the first 8 bytes: slot 3 starts at byte 16.
  // The shift is counted from the start of the slots instead, so for slot 3 it is 8.
  paketti.replace(8 + 4 * (k - 1), 4, tallennettu);
}

inline QString Kirjoita(const testsupport::TempFolder& kansio, const QString& nimi, const QByteArray& tavut) {
  kansio.write(nimi, tavut);
  return kansio.programPath() + nimi;
}

// A picture box: scale mode, inner size in its units, a persistent drawing.
class Testiruutu : public Kuvakohde {
public:
  Testiruutu(std::int16_t mittakaava, double leveys, double korkeus, double twipit = 15)
      : mittakaava_(mittakaava), leveys_(leveys), korkeus_(korkeus), twipit_(twipit) {
    // In scale mode 1 the size is in twips and is rounded to whole pixels, 3000 / 15 = 200; in any
    // other mode it is taken as pixels.
    const int w = mittakaava == 1 ? int(leveys / twipit + 0.5) : int(leveys);
    const int h = mittakaava == 1 ? int(korkeus / twipit + 0.5) : int(korkeus);
    // At least 1 x 1, so that a box of size 0 still has a surface to draw on.
    pinta = platform::Bitmap(w > 0 ? w : 1, h > 0 ? h : 1, Qt::white);
  }
  Kohdelaji Laji() const override { return Kohdelaji::Kuvaruutu; }
  std::int16_t ScaleMode() const override { return mittakaava_; }
  double ScaleWidth() const override { return leveys_; }
  double ScaleHeight() const override { return korkeus_; }
  double TwipsPerPixelX() const override { return twipit_; }
  double TwipsPerPixelY() const override { return twipit_; }
  platform::Bitmap& Piirtopinta() override { return pinta; }
  // Only the surface changes size; ScaleWidth and ScaleHeight go on giving the size from the
  // constructor.
  void Muuta_kuvan_kokoiseksi(int w, int h) override {
    pinta.resizeKeeping(w, h, Qt::white);
    koon_muutoksia++;
  }
  // The only place where kuva is set, so a drawing that was never fixed leaves kuva empty and the
  // count at 0.
  void Kiinnitä_piirros() override {
    kuva = pinta;
    kiinnityksiä++;
  }
  void Aseta_taustaväri(std::int32_t väri) override { taustaväri = väri; }

  platform::Bitmap pinta;
  platform::Bitmap kuva;  // Picture
  int kiinnityksiä = 0;
  int koon_muutoksia = 0;
  // Keeps -1 until a background colour is set.
  std::int32_t taustaväri = -1;

private:
  std::int16_t mittakaava_;
  double leveys_, korkeus_, twipit_;
};

// An image control of a size in twips, with an optional background.
class Testikuva : public Kuvakohde {
public:
  Testikuva(double leveys, double korkeus) : leveys_(leveys), korkeus_(korkeus) {}
  Kohdelaji Laji() const override { return Kohdelaji::Kuva; }
  std::int16_t ScaleMode() const override { return 1; }
  double Ulkoleveys() const override { return leveys_; }
  double Ulkokorkeus() const override { return korkeus_; }
  // The interface demands a surface, but this control takes its picture whole through Aseta_kuva;
  // anything drawn here stays out of kuva.
  platform::Bitmap& Piirtopinta() override { return ei_käytössä_; }
  void Muuta_kuvan_kokoiseksi(int, int) override {}
  void Aseta_kuva(const platform::Bitmap& uusi) override {
    kuva = uusi;
    asetuksia++;
  }
  std::optional<platform::Bitmap> Tausta() const override { return tausta; }

  platform::Bitmap kuva;
  int asetuksia = 0;
  // No background unless the test sets one.
  std::optional<platform::Bitmap> tausta;

private:
  double leveys_, korkeus_;
  platform::Bitmap ei_käytössä_;
};

// Colours compared loosely (JPEG is lossy).
inline bool Lähellä(QRgb a, QColor b, int sallittu = 12) {
  // Each channel is compared by itself and alpha is ignored: with the default of 12, a red of 243
  // matches 255 and 242 does not.
  return std::abs(qRed(a) - b.red()) <= sallittu && std::abs(qGreen(a) - b.green()) <= sallittu &&
         std::abs(qBlue(a) - b.blue()) <= sallittu;
}

}  // namespace testipaketit
