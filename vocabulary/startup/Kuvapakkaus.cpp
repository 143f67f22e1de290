// Reading one picture out of a picture package. Where the original handed
// the bytes to its picture library and took the result from the clipboard,
// the bytes are decoded here into the staging picture; a picture that does
// not decode is the "picture did not arrive" case.
#include "vocabulary/startup/Kuvapakkaus.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Oppilas.h"

#include "platform/drawing/bitmap.h"
#include "platform/drawing/picturedecode.h"
#include "platform/drawing/svgpicture.h"
#include "platform/files/filereads.h"
#include "platform/runtime/programend.h"

#include <QtEndian>
#include <cstdlib>

// A bitmap ignores `koko`; a vector picture is drawn on white. An empty size or a failed drawing
// gives a null image, so a picture that arrived can still come out empty here.
QImage Pakkauskuva::Kuvana(QSize koko) const {
  if (Svg.isEmpty()) return Bittikartta;
  if (koko.isEmpty()) return {};
  platform::Bitmap piirros(koko.width(), koko.height(), Qt::white);
  if (!platform::renderSvg(piirros, Svg, QRectF(0, 0, koko.width(), koko.height()))) return {};
  return piirros.image();
}

namespace PAKKAUS {

namespace {

bool On_sarjalaji(const QString& laji) { return laji == u"S" || laji == u"T" || laji == u"KT"; }

// Meaningful for the kinds On_sarjalaji accepts: "S" follows the button theme, "T" and "KT" the
// program theme.
std::int16_t Sarjan_numero(const QString& laji) {
  return laji == u"S" ? GLOBAL::Painiketeema : GLOBAL::Ohjelmateema;
}

// Judged by the data file alone. A package whose index cannot be read is still chosen and then
// ends in Muu_virhe.
bool Data_on(const QString& runko) { return YLEISET::Tiedosto_olemassa(GLOBAL::Polut.Kuvasto + runko + QStringLiteral(".PIC")); }

// A second pass with the base package: a set package (of a set other
// than 0) or an additional package that lacks the picture.
bool Toinen_kierros(const QString& laji, const Pakkauksen_tiedostot& ensimmäinen) {
  // The set number decides, not Sarjapakkaus. With set 3 selected but its package absent, the
  // first pass has already read the base package and the second reads it again.
  if (On_sarjalaji(laji)) return Sarjan_numero(laji) != 0;
  if (laji == u"V") return false;
  return ensimmäinen.Lisäpakkaus;
}

// An unknown format, or bytes that do not decode, leaves the picture empty, which Lue_kerran turns
// into Kuva_ei_tullut.
Pakkauskuva Pura(const QString& muoto, const QByteArray& tavut) {
  Pakkauskuva kuva;
  if (muoto == u"W") {
    // Vector bytes are kept undrawn, since the final size is known when they are shown. They need
    // a natural size to count as a picture.
    if (!platform::svgNaturalSize(tavut).isEmpty()) kuva.Svg = tavut;
  } else if (muoto == u"B" || muoto == u"J") {
    if (const auto bitmap = platform::decodePicture(tavut)) kuva.Bittikartta = bitmap->image();
  }
  return kuva;
}

std::int16_t Lue_kerran(const QString& muoto, const Pakkauksen_tiedostot& t, Pakkauskuva& kuva) {
  if (t.Numero < 1) return tulos::Muu_virhe;
  const std::optional<QByteArray> indeksi = platform::readWholeFile(t.Indeksi);
  if (!indeksi) return tulos::Muu_virhe;
  const std::int64_t koko = platform::fileSize(t.Data);
  Kuvan_alue alue;
  // The index is consulted before a data file that will not open is reported. A missing picture
  // therefore gives Ei_kuvaa even then, and Ei_kuvaa is the code that allows the second pass.
  const std::int16_t haku = Etsi_kuva(*indeksi, std::max<std::int64_t>(koko, 0), t.Numero, alue);
  if (haku != tulos::Valmis) return haku;
  if (koko < 0) return tulos::Data_ei_aukea;
  QByteArray tavut;
  switch (platform::readFileRange(t.Data, alue.Alku, alue.Pituus, tavut)) {
    case platform::ReadOk: break;
    case platform::CannotOpen: return tulos::Data_ei_aukea;
    case platform::CannotSeek: return tulos::Siirto_epäonnistui;
    case platform::ShortRead: return tulos::Lyhyt_luku;
    default: return tulos::Muu_virhe;
  }
  kuva = Pura(muoto, tavut);
  return kuva.On_kuva() ? tulos::Valmis : tulos::Kuva_ei_tullut;
}

}  // namespace

Pakkauksen_tiedostot Valitse_pakkaus(const QString& muoto, const QString& laji, std::int16_t numero, bool perus) {
  Pakkauksen_tiedostot t;
  t.Numero = numero;
  QString runko = QStringLiteral("Qor") + muoto + laji;
  if (On_sarjalaji(laji)) {
    const std::int16_t sarja = Sarjan_numero(laji);
    const QString sarjan_runko = runko + QString::number(sarja);
    // A set whose data file is absent falls back to the base stem at once, without waiting for the
    // second pass.
    if (!perus && sarja != 0 && Data_on(sarjan_runko)) {
      runko = sarjan_runko;
      t.Sarjapakkaus = true;
    }
  } else if (laji == u"V") {
    // Topic pictures have one package per target language, with the language before the format, as
    // in "QorSWEJV". `perus` changes nothing here.
    runko = QStringLiteral("Qor") + GLOBAL::Kohdekieli() + muoto + QStringLiteral("V");
  } else if (numero < 1) {
    // -4 looks up picture 4, in the additional package if there is one and otherwise in the base
    // package. INT16_MIN becomes 0, which Lue_kerran refuses.
    t.Numero = static_cast<std::int16_t>(numero == INT16_MIN ? 0 : std::abs(numero));
    if (!perus && Data_on(runko + QStringLiteral("u"))) {
      runko += QStringLiteral("u");
      t.Lisäpakkaus = true;
    }
  }
  t.Indeksi = GLOBAL::Polut.Kuvasto + runko + QStringLiteral(".IND");
  t.Data = GLOBAL::Polut.Kuvasto + runko + QStringLiteral(".PIC");
  return t;
}

// `alue` is written on success alone. Bytes after the last whole 4-byte entry are ignored.
std::int16_t Etsi_kuva(const QByteArray& indeksi, std::int64_t datan_koko, std::int32_t n, Kuvan_alue& alue) {
  if (n < 1) return tulos::Muu_virhe;
  const std::int64_t merkintöjä = indeksi.size() / 4;
  if (n > merkintöjä) return tulos::Ei_kuvaa;
  const auto merkintä = [&](std::int64_t i) { return qFromLittleEndian<std::int32_t>(indeksi.constData() + 4 * (i - 1)); };
  const std::int64_t alku = merkintä(n);
  if (alku == 0) return tulos::Ei_kuvaa;
  // One past the last byte, counted from 1, for a picture with no later start. With 30 bytes and a
  // start of 10 the end is 31: offset 9, length 21.
  std::int64_t loppu = datan_koko + 1;
  for (std::int64_t i = n + 1; i <= merkintöjä; ++i) {
    if (merkintä(i) != 0) {
      loppu = merkintä(i);
      break;
    }
  }
  // Also catches a next start that lies before this one.
  if (loppu - alku <= 0) return tulos::Ei_tavuja;
  alue = {alku - 1, loppu - alku};
  return tulos::Valmis;
}

std::int16_t Lue_pakkauskuva(const QString& muoto, const QString& laji, std::int16_t numero, Pakkauskuva& kuva) {
  // Cleared first, so that a failed read cannot leave the caller's previous picture in place.
  kuva = {};
  try {
    const Pakkauksen_tiedostot ensimmäinen = Valitse_pakkaus(muoto, laji, numero, false);
    const std::int16_t tulos = Lue_kerran(muoto, ensimmäinen, kuva);
    // A damaged picture is not replaced from the base package; just a missing one is. Before `::`
    // the name means the namespace, although a local variable shares it.
    if (tulos != tulos::Ei_kuvaa || !Toinen_kierros(laji, ensimmäinen)) return tulos;
    return Lue_kerran(muoto, Valitse_pakkaus(muoto, laji, numero, true), kuva);
  } catch (const platform::ProgramEnded&) {
    // Has to come before the general handler, which would otherwise turn the end of the program
    // into a Muu_virhe.
    throw;
  } catch (...) {
    kuva = {};
    return tulos::Muu_virhe;
  }
}

}  // namespace PAKKAUS
