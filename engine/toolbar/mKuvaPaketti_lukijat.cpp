// The three readers: an entry's bytes from the package, decoded and drawn
// onto the target.
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "engine/toolbar/mKuvaPaketti_lukijat.h"
#include "platform/drawing/picturedecode.h"
#include "platform/drawing/svgpicture.h"

#include <QtEndian>

namespace mKuvaPaketti {

std::int32_t KuvapuskuriTietue::Leveys() const {
  // Width sits at byte 4 and height at byte 8, four bytes each, so 12 bytes are the least that
  // hold both. An empty buffer answers 0.
  if (Tiedot.size() < 12) return 0;
  return qFromLittleEndian<std::int32_t>(Tiedot.constData() + 4);
}

std::int32_t KuvapuskuriTietue::Korkeus() const {
  if (Tiedot.size() < 12) return 0;
  return qFromLittleEndian<std::int32_t>(Tiedot.constData() + 8);
}

namespace sisäinen {

namespace {

constexpr qsizetype Otsakkeen_koko = 40;
// 40 + 256 * 4 = 1064 bytes.
constexpr qsizetype Tietojen_koko = Otsakkeen_koko + 256 * 4;

void Lisää32(QByteArray& tavut, std::int32_t arvo) {
  char osat[4];
  qToLittleEndian(arvo, osat);
  tavut.append(osat, 4);
}

void Lisää16(QByteArray& tavut, std::int16_t arvo) {
  char osat[2];
  qToLittleEndian(arvo, osat);
  tavut.append(osat, 2);
}

// The entry of the chosen slot, read whole; nothing on any failure.
std::optional<QByteArray> Lue_valittu(const QString& paketti, const Valinta& valinta, bool kokopolku) {
  const auto hakemisto = Hae_hakemisto(paketti);
  if (!hakemisto) return std::nullopt;
  // Slots count from 1. The test below catches both -1, for a name not in the directory, and a
  // slot 0 that no package rule replaced.
  const std::int32_t paikka = Ratkaise_paikka(*hakemisto, valinta, kokopolku);
  if (paikka <= 0) return std::nullopt;
  return Lue_kohta(*hakemisto, paikka);
}

}  // namespace

void Täytä_kuvapuskuri(const platform::Bitmap& kuva) {
  const std::int32_t w = kuva.width(), h = kuva.height();
  // Rounds the row up to a multiple of four: 3 pixels take 9 bytes and become 12, 5 pixels take 15
  // and become 16. The arithmetic is in qsizetype so that rivi * h is not computed in int.
  const qsizetype rivi = (3 * qsizetype(w) + 3) & ~qsizetype(3);
  QByteArray tiedot;
  tiedot.reserve(Tietojen_koko);
  Lisää32(tiedot, Otsakkeen_koko);
  Lisää32(tiedot, w);
  Lisää32(tiedot, h);  // positive: bottom-up rows
  Lisää16(tiedot, 1);
  Lisää16(tiedot, 24);
  Lisää32(tiedot, 0);  // uncompressed
  Lisää32(tiedot, static_cast<std::int32_t>(rivi * h));
  Lisää32(tiedot, 0);
  Lisää32(tiedot, 0);
  Lisää32(tiedot, 0);
  Lisää32(tiedot, 0);
  // The fields above come to exactly 40 bytes, so this adds the 1024 zero bytes of the palette.
  tiedot.resize(Tietojen_koko, '\0');

  QByteArray pikselit(rivi * h, '\0');
  for (int y = 0; y < h; ++y) {
    // Reading the line as QRgb requires an image with 32 bits per pixel.
    const auto* lähde = reinterpret_cast<const QRgb*>(kuva.image().constScanLine(y));
    // Turns the rows over: with h = 2 and 12-byte rows, the top row y = 0 starts at byte 12 and
    // the bottom row at 0.
    char* kohde = pikselit.data() + (h - 1 - y) * rivi;
    for (int x = 0; x < w; ++x) {
      kohde[3 * x] = static_cast<char>(qBlue(lähde[x]));
      kohde[3 * x + 1] = static_cast<char>(qGreen(lähde[x]));
      kohde[3 * x + 2] = static_cast<char>(qRed(lähde[x]));
    }
  }
  // Both parts are replaced together once complete, so the header matches the pixels.
  Kuvapuskuri.Tiedot = std::move(tiedot);
  Kuvapuskuri.Pikselit = std::move(pikselit);
}

std::int32_t Lataa_jpg_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus, const QString& paketti,
                                 std::int16_t paikka, QString& nimi, bool venytä) {
  if (paketti.isEmpty()) {
    Ilmoita_latausvirhe();
    return -1;
  }
  const Valinta valinta = Valitse_jpg_paikka(paketti, paikka, nimi);
  // A name that came from a package rule, such as the menu background's, goes back to the caller
  // through nimi.
  if (valinta.Nimellä) nimi = valinta.Nimi;
  const auto tavut = Lue_valittu(paketti, valinta, true);
  if (!tavut) return -1;
  const auto kuva = platform::decodePicture(*tavut);
  if (!kuva || kuva->isEmpty()) return -1;

  const QRect oma(0, 0, kuva->width(), kuva->height());
  if (leveys == -1) {
    // Scale mode -100 marks a target that is always resized to the picture. Among the others only
    // twips (1) and pixels (3) are resized; any other mode is drawn on at its present size.
    if (kohde.ScaleMode() > -100) {
      if (kohde.ScaleMode() == 1 || kohde.ScaleMode() == 3) {
        kohde.Muuta_kuvan_kokoiseksi(kuva->width(), kuva->height());
        if (mTuote::On_lindro()) kohde.Aseta_taustaväri(65535);
      }
    } else {
      kohde.Muuta_kuvan_kokoiseksi(kuva->width(), kuva->height());
    }
    kohde.Piirtopinta().bitBlt(0, 0, kuva->width(), kuva->height(), *kuva, 0, 0);
  } else if (mTuote::On_lindro() && !venytä) {
    kohde.Piirtopinta().bitBlt(0, 0, kuva->width(), kuva->height(), *kuva, 0, 0);
    // Recorded only on this path, so a later stretched load leaves the last tile size standing.
    Viimeisin_kuvakoko = {kuva->width(), kuva->height()};
  } else {
    kohde.Piirtopinta().stretchBlt(QRect(0, 0, leveys, korkeus), *kuva, oma);
  }
  // The buffer gets the decoded picture, not the stretched drawing, so its size is the picture's
  // own. Every failure returned earlier and left the previous JPEG in place.
  Täytä_kuvapuskuri(*kuva);
  return 1;
}

std::int32_t Lataa_metatiedosto_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus,
                                          const QString& paketti, std::int16_t paikka, QString& nimi,
                                          const platform::Bitmap* pohja) {
  if (paketti.isEmpty()) {
    Ilmoita_latausvirhe();
    return -1;
  }
  const Valinta valinta = Valitse_metatiedoston_paikka(paketti, paikka, nimi);
  if (valinta.Nimellä) nimi = valinta.Nimi;
  const auto tavut = Lue_valittu(paketti, valinta, false);
  // An empty natural size turns away bytes that are not a usable SVG, for instance a stored bitmap
  // asked for as a vector picture.
  if (!tavut || platform::svgNaturalSize(*tavut).isEmpty()) return -1;

  // Drawn on a copy and handed over whole, so that a picture that will not
  // play leaves the target as it was.
  QRectF alue;
  platform::Bitmap piirros;
  if (kohde.Laji() == Kohdelaji::Kuva) {
    piirros = pohja ? *pohja : platform::Bitmap(leveys, korkeus);
    alue = QRectF(0, 0, leveys, korkeus);
  } else if (leveys == -1) {
    piirros = platform::Bitmap(Oletuskuvakoko.Leveys, Oletuskuvakoko.Korkeus);
    alue = QRectF(0, 0, Oletuskuvakoko.Leveys, Oletuskuvakoko.Korkeus);
  } else {
    // Starting from the present surface lets the old contents show through the transparent parts
    // of the picture.
    piirros = kohde.Piirtopinta();
    alue = QRectF(0, 0, leveys, korkeus);
  }
  if (piirros.isEmpty() || !platform::renderSvg(piirros, *tavut, alue)) return -1;

  if (kohde.Laji() == Kohdelaji::Kuva) {
    kohde.Aseta_kuva(piirros);
  } else {
    // The target is resized only after rendering has succeeded, so a memory picture keeps its old
    // size when the picture will not play. The blit then covers the 300 x 300 surface, at the
    // default size.
    if (leveys == -1) kohde.Muuta_kuvan_kokoiseksi(Oletuskuvakoko.Leveys, Oletuskuvakoko.Korkeus);
    kohde.Piirtopinta().bitBlt(0, 0, piirros.width(), piirros.height(), piirros, 0, 0);
  }
  return 1;
}

std::int32_t Lataa_bittikartta_paketista(Kuvakohde& kohde, std::int32_t leveys, std::int32_t korkeus,
                                         const QString& paketti, std::int16_t paikka, const QString& nimi) {
  if (paketti.isEmpty()) {
    Ilmoita_latausvirhe();
    return -1;
  }
  // The name is compared by its last component only (kokopolku false), so "kuvat\nappi.bmp" finds
  // nothing where "nappi.bmp" does. The name is not handed back.
  const auto tavut = Lue_valittu(paketti, Valitse_bittikartan_paikka(paikka, nimi), false);
  if (!tavut) return -1;
  const auto kuva = platform::decodeBitmapFile(*tavut, platform::DibPalette::Always256);
  if (!kuva || kuva->isEmpty()) return -1;
  if (leveys < 0) {
    // Only the target marked -100 follows the bitmap's size; with a negative width, any other is
    // drawn on as it stands.
    if (kohde.ScaleMode() == -100) kohde.Muuta_kuvan_kokoiseksi(kuva->width(), kuva->height());
    kohde.Piirtopinta().bitBlt(0, 0, kuva->width(), kuva->height(), *kuva, 0, 0);
  } else {
    kohde.Piirtopinta().stretchBlt(QRect(0, 0, leveys, korkeus), *kuva, kuva->rect());
  }
  return 1;
}

}  // namespace sisäinen
}  // namespace mKuvaPaketti
