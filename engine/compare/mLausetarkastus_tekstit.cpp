// Text routines of the comparison and its callers.
#include "engine/compare/mLausetarkastus.h"

#include "platform/text/vbstrings.h"

namespace mLausetarkastus {

namespace {

// Position (1-based, in the trimmed text) of its n-th space; 0 for n = 0,
// -1 when it has fewer than n spaces.
int Välin_kohta(const QString& teksti, int n) {
  if (n <= 0) return 0;
  const QString t = platform::vb::Trim(teksti);
  int löydetty = 0;
  for (qsizetype p = 0; p < t.size(); ++p)
    if (t[p] == u' ' && ++löydetty == n) return static_cast<int>(p) + 1;
  return -1;
}

}  // namespace

QString Poista_merkki(const QString& teksti, const QString& merkki) {
  if (merkki.isEmpty()) return teksti;
  QString tulos = teksti;
  return tulos.remove(merkki, Qt::CaseSensitive);
}

QString Karsi_välimerkit(const QString& teksti) {
  QString tulos = teksti;
  for (const char* merkki : {".", "!", "?", ",", ":", ";"}) tulos = Poista_merkki(tulos, QString::fromLatin1(merkki));
  return tulos;
}

QString Lisää_sanan_eteen(const QString& teksti, std::int16_t n, const QString& lisäys) {
  const int p = Välin_kohta(teksti, n);
  if (p < 0) return teksti + u' ' + lisäys;
  if (p == 0) return lisäys + teksti;
  // The n-th space stays before the insert and is repeated after it.
  return teksti.left(p) + lisäys + teksti.mid(p - 1);
}

std::int16_t Laske_esiintymät(const QString& teksti, std::int16_t n, const QString& haettu) {
  if (haettu.isEmpty()) return 0;
  const int p = Välin_kohta(teksti, n);
  const QString alku = p < 0 ? teksti : teksti.left(p);
  int määrä = 0;
  for (qsizetype i = alku.indexOf(haettu); i >= 0; i = alku.indexOf(haettu, i + haettu.size())) ++määrä;
  return static_cast<std::int16_t>(määrä);
}

}  // namespace mLausetarkastus
