/*
 * Works out rectangles, font sizes, word positions and tints for the dialogue's faces from plain
 * arguments, and keeps nothing between calls. Text is measured through the callables the caller
 * passes in, so the same fitting code runs with a real font or with simple arithmetic. The two
 * fitting routines search downwards from a starting size: one only counts the wrapped lines, the
 * other also returns where each word stands. The tinting routine alone talks to the user, when its
 * ratio is out of range.
 */
#include "lindro/dialogue/mDialogi.h"

#include "platform/runtime/messagebox.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace mDialogi {

void Jaa_alue(std::vector<AlueTietue>& alueet, std::int16_t n, std::int32_t leveys, std::int32_t korkeus,
              std::int32_t marginaali, std::int16_t tila) {
  // At least one cell is made, so the divisions below never divide by zero when `n` is 0 or
  // negative.
  alueet.assign(static_cast<std::size_t>(std::max<std::int16_t>(n, 1)), AlueTietue{});
  const std::int32_t m = marginaali;
  const std::int32_t määrä = static_cast<std::int32_t>(alueet.size());
  if (tila == 1) {
    // The margins take `määrä` + 1 strips and the cells share the rest in whole units: 600 high, 3
    // cells, margin 10 gives (600 - 40) / 3 = 186, with tops at 10, 206 and 402. The remainder
    // stays at the bottom, where 12 is left instead of 10.
    const std::int32_t h = (korkeus - m * (määrä + 1)) / määrä;
    for (std::int32_t i = 0; i < määrä; ++i) alueet[static_cast<std::size_t>(i)] = {m, (i + 1) * m + i * h, leveys - 2 * m, h};
  } else {
    const std::int32_t w = (leveys - m * (määrä + 1)) / määrä;
    for (std::int32_t i = 0; i < määrä; ++i) alueet[static_cast<std::size_t>(i)] = {(i + 1) * m + i * w, m, w, korkeus - 2 * m};
  }
}

std::int16_t Pienennä_fonttikokoa(std::int16_t koko) {
  // Large sizes fall faster: 31 goes to 27, but 30 to 28 and 20 to 19.
  if (koko > 30) return static_cast<std::int16_t>(koko - 4);
  if (koko > 20) return static_cast<std::int16_t>(koko - 2);
  return static_cast<std::int16_t>(koko - 1);
}

namespace {

std::int16_t Kokonaisena(double koko) { return static_cast<std::int16_t>(std::clamp(std::lround(koko), -32768L, 32767L)); }

// Lines of the words wrapped at blanks into `leveys`; a word wider than the
// width stands on a line of its own.
int Rivimäärä(const QStringList& sanat, double koko, double leveys, const Mittari& mittaa) {
  int rivejä = 0;
  QString rivi;
  for (const QString& sana : sanat) {
    const QString pidempi = rivi.isEmpty() ? sana : rivi + u' ' + sana;
    // An empty line never breaks, so a word that is too wide is not preceded by a counted blank
    // line.
    if (!rivi.isEmpty() && mittaa(pidempi, koko) > leveys) {
      ++rivejä;
      rivi = sana;
    } else {
      rivi = pidempi;
    }
  }
  return rivejä + (rivi.isEmpty() ? 0 : 1);
}

}  // namespace

double Sovita_nimiön_fonttikoko(const QString& teksti, double alkukoko, double leveys, double korkeus,
                                const Mittari& leveys_mittari, const Mittari& korkeus_mittari) {
  const QString t = teksti.trimmed();
  if (t.isEmpty()) return alkukoko;
  const QStringList sanat = t.split(u' ', Qt::SkipEmptyParts);
  // The text is measured at the target label's width (the measuring label's
  // own width is an accident of its last caption).
  double koko = alkukoko;
  while (koko > 1) {
    for (const QString& sana : sanat)
      while (koko > 1 && leveys_mittari(sana, koko) > leveys) koko = Pienennä_fonttikokoa(Kokonaisena(koko));
    const double rivin = korkeus_mittari(u"Åy"_s, koko);
    if (rivin * Rivimäärä(sanat, koko, leveys, leveys_mittari) < korkeus) return koko;
    koko = Pienennä_fonttikokoa(Kokonaisena(koko));
  }
  // The last step from 1 gives 0, so the result is held at 1 even if the text still does not fit.
  return std::max(koko, 1.0);
}

Tekstin_asettelu Asettele_teksti_alueeseen(std::int32_t vasen, std::int32_t ylä, std::int32_t leveys,
                                           std::int32_t korkeus, const QString& teksti, double pienin,
                                           double alkukoko, const Mittari& leveys_mittari,
                                           const Mittari& rivin_korkeus) {
  // Empty parts are kept, so a double blank in the text still moves the next word along.
  const QStringList sanat = teksti.split(u' ');
  double koko = alkukoko;
  QString levein;
  double leveimmän = -1;
  for (const QString& sana : sanat) {
    const double l = leveys_mittari(sana, koko);
    if (l > leveimmän) {
      leveimmän = l;
      levein = sana;
    }
  }
  const auto asettele = [&](bool korkeusraja) {
    for (;;) {
      std::vector<Sanapaikka> paikat;
      double x = vasen, y = ylä;
      const double rivi = rivin_korkeus(u"Åy"_s, koko);
      for (const QString& sana : sanat) {
        // A word that would end exactly on the right edge wraps too.
        if (leveys_mittari(sana, koko) + x >= vasen + leveys) {
          x = vasen;
          y += rivi;
        }
        // Only the stored position is rounded; `x` and `y` stay fractional, so rounding errors do
        // not add up along a line.
        paikat.push_back({sana, static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))});
        x += leveys_mittari(sana + u' ', koko);
      }
      // Below `pienin` the layout is returned although it is too high; the caller then throws it
      // away and lays the text out once more at the minimum, without the height limit.
      if (!korkeusraja || y + rivi <= ylä + korkeus || koko < pienin) return paikat;
      koko -= 1;
    }
  };
  while (koko >= pienin && leveys_mittari(levein, koko) + vasen > vasen + leveys) koko -= 1;
  std::vector<Sanapaikka> paikat;
  if (koko >= pienin) paikat = asettele(true);
  if (koko < pienin) {
    koko = pienin;
    paikat = asettele(false);
  }
  return {koko, std::move(paikat)};
}

bool Sävytä_kuva(QImage& kuva, std::int16_t tila, std::int16_t suhde) {
  if (suhde < 0 || suhde > 255) {
    platform::MsgBox(u"Parametrin 'sävytyssuhde' arvo täytyy olla välillä 0-255"_s, platform::msgbox::OkOnly);
    return false;
  }
  if (tila != 0 && tila != 1) return true;
  // The cast to QRgb below needs 32-bit pixels, whatever format the picture came in. The caller's
  // picture is replaced only at the end and is then in this format.
  QImage muunnettu = kuva.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < muunnettu.height(); ++y) {
    auto* rivi = reinterpret_cast<QRgb*>(muunnettu.scanLine(y));
    for (int x = 0; x < muunnettu.width(); ++x) {
      const auto sävytä = [&](int arvo) { return tila == 0 ? std::min(255, arvo + suhde) : std::max(0, arvo - suhde); };
      const QRgb p = rivi[x];
      rivi[x] = qRgba(sävytä(qRed(p)), sävytä(qGreen(p)), sävytä(qBlue(p)), qAlpha(p));
    }
  }
  kuva = muunnettu;
  return true;
}

}  // namespace mDialogi
