// The menu files: level list, exercise types, grade scale and menu grid.
// The files are untrusted: a count is only followed as far as the lines go.
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/shell/mAsetukset.h"
#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace mValikkoMain {

namespace {

// An index outside the lines reads as 0, so a short file yields zeros instead of an error. The
// clamp precedes the cast because an out-of-range cast is undefined.
std::int16_t Luku(const mYleinen::Rivit& rivit, qsizetype i) {
  if (i < 0 || i >= rivit.size()) return 0;
  return static_cast<std::int16_t>(std::clamp(std::trunc(platform::vb::Val(rivit[i])), -32768.0, 32767.0));
}

QString Rivi(const mYleinen::Rivit& rivit, qsizetype i) { return i >= 0 && i < rivit.size() ? rivit[i] : QString(); }

}  // namespace

void Lue_tasolista(const mYleinen::Rivit& rivit) {
  // The text after the last line break is not an entry.
  const qsizetype n = std::max<qsizetype>(rivit.size() - 1, 0);
  // Entries count from 1 and element 0 is a filler. The lines "3", "5" and "" give {0, 3, 5}.
  std::vector<std::int16_t> lista(static_cast<std::size_t>(n + 1), 0);
  for (qsizetype k = 1; k <= n; ++k) lista[static_cast<std::size_t>(k)] = Luku(rivit, k - 1);
  Tasolista = std::move(lista);
}

// The first line is the highest index, not a count: 2 means three types. Each takes three lines,
// and the first two of them are stored in swapped order.
void Lue_tyyppilista(const mYleinen::Rivit& rivit) {
  const std::int16_t n = Luku(rivit, 0);
  std::vector<TyyppitietoTietue> tyypit;
  for (int i = 0; i <= n && 3 * i + 3 < rivit.size(); ++i)
    tyypit.push_back({Rivi(rivit, 3 * i + 2), Rivi(rivit, 3 * i + 1), Rivi(rivit, 3 * i + 3)});
  Harjoitustyyppitiedot = std::move(tyypit);
  // Taken from the types really read, so it is -1 when there are none.
  Harjoitustyyppien_määrä = static_cast<std::int16_t>(Harjoitustyyppitiedot.size()) - 1;
}

void Lue_arvosanat(const mYleinen::Rivit& rivit) {
  const std::int16_t n = Luku(rivit, 1);
  std::vector<std::int16_t> rajat{0};
  QStringList nimet{QString()};
  for (int k = 1; k <= n && 2 * k + 1 < rivit.size(); ++k) {
    rajat.push_back(Luku(rivit, 2 * k));
    nimet << Rivi(rivit, 2 * k + 1);
  }
  Arvosteluasteikon_nimi = Rivi(rivit, 0);
  Arvosanarajat = std::move(rajat);
  Arvosanat = std::move(nimet);
}

void Lue_ruudukko(const mYleinen::Rivit& rivit) {
  // The highest column index, so the loop below reads up to C + 1 columns.
  const std::int16_t C = std::max<std::int16_t>(Luku(rivit, 0), 0);
  const std::int16_t R = std::max<std::int16_t>(Luku(rivit, 1), 0);
  std::vector<std::vector<ValikkosoluTietue>> solut;
  std::vector<std::int16_t> määrät;
  qsizetype i = 2;
  // Every column takes at least its count line.
  for (int c = 0; c <= C && i < rivit.size(); ++c) {
    const std::int16_t k = std::max<std::int16_t>(Luku(rivit, i++), 0);
    // With 12 cells in a 10-row grid, 10 are stored and the lines of the other two are still
    // stepped over; otherwise the next column's count would be read from the wrong line.
    const std::int16_t käytetyt = std::min(k, R);
    // Sized before reading, so every counted row has a cell, an empty one if the lines run out.
    std::vector<ValikkosoluTietue> sarake(static_cast<std::size_t>(käytetyt + 1));
    // Cells beyond the grid's rows are passed over.
    for (int r = 1; r <= k && i < rivit.size(); ++r, i += 3) {
      if (r > käytetyt) continue;
      ValikkosoluTietue& solu = sarake[static_cast<std::size_t>(r)];
      solu.Teksti = Rivi(rivit, i);
      solu.Numero = Luku(rivit, i + 1);
      solu.On_harjoitus = Rivi(rivit, i + 2) == QStringLiteral("#TRUE#");
    }
    solut.push_back(std::move(sarake));
    määrät.push_back(käytetyt);
  }
  // The globals are replaced only after the whole grid is parsed. The last column follows the
  // columns found, not the count in the file, and is 0 for an empty grid too.
  Valikkosolut = std::move(solut);
  Solumäärät = std::move(määrät);
  Viimeinen_sarake = static_cast<std::int16_t>(Valikkosolut.empty() ? 0 : Valikkosolut.size() - 1);
  Rivimäärä = R;
}

void Lue_tasotiedosto() {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data,
                                mAsetukset::Tuotevakiot.Kielitunnus + Tasokirjaimet + QStringLiteral(".PVN"));
  Lue_tasolista(rivit);
}

void Lue_harjoitustyypit(const QString& polku) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, polku, QString());
  Lue_tyyppilista(rivit);
}

void Lue_valikkolista(const QString& polku) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, polku, QString());
  Lue_arvosanat(rivit);
}

QString Valikkoruudukon_nimi() {
  return Valikkokansio + mAsetukset::Tuotevakiot.Kirjanumero + u'_' + Tasokirjaimet + QStringLiteral(".var");
}

void Lue_valikkoruudukko(const QString& polku) {
  mYleinen::Rivit rivit;
  mYleinen::Lue_tiedoston_rivit(rivit, 1, polku, QString());
  Lue_ruudukko(rivit);
  // The fit works on the current style, so the theme has to be read before the grid; reading a
  // theme afterwards brings its own sizes back.
  Aseta_valikkofontti(Fonttikokotila);
}

}  // namespace mValikkoMain
