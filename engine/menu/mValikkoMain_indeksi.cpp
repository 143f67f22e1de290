// From the course table: the row of every exercise number, and the menu
// path of every row's exercise cell; the level-code word test.
#include "engine/menu/mValikkoMain_lukijat.h"
#include "engine/scoring/mHarjoitukset.h"

#include <algorithm>

namespace mValikkoMain {

namespace {

// The column and row of the menu cell that opens column `sarake`, scanning
// columns 0..raja; a cell of the column itself is not its parent.
std::optional<std::pair<int, int>> Yläsolu(int sarake, int raja) {
  for (int c = 0; c <= raja && c < static_cast<int>(Valikkosolut.size()); ++c) {
    if (c == sarake) continue;
    for (int r = 0; r <= Solumäärä(c); ++r) {
      const ValikkosoluTietue* solu = Solu(c, r);
      if (solu && !solu->On_harjoitus && solu->Numero == sarake) return std::pair{c, r};
    }
  }
  return std::nullopt;
}

// The path from column 0 down to the cell (c, r); empty when column 0 is
// not reached in six steps.
QString Polku(int c, int r) {
  QString polku = QString::number(r) + u'.';
  int nykyinen = c;
  int raja = Viimeinen_sarake;
  for (int haku = 0; nykyinen != 0 && haku < 6; ++haku) {
    const auto ylä = Yläsolu(nykyinen, raja);
    if (!ylä) return {};
    polku = QString::number(ylä->second) + u'.' + polku;
    nykyinen = ylä->first;
    // Later searches look only at columns up to the current one.
    raja = nykyinen;
  }
  return nykyinen == 0 ? polku : QString();
}

}  // namespace

void Luo_harjoitusindeksi() {
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  std::int16_t suurin = 0;
  for (const HarjoitusKohtaTietue& k : kohdat) suurin = std::max(suurin, k.Numero);
  std::vector<std::int16_t> indeksi(static_cast<std::size_t>(suurin) + 1, 0);
  for (std::size_t r = 0; r < kohdat.size() && r <= INT16_MAX; ++r)
    if (kohdat[r].Numero >= 0) indeksi[static_cast<std::size_t>(kohdat[r].Numero)] = static_cast<std::int16_t>(r);
  mHarjoitukset::Harjoitusindeksi = std::move(indeksi);
}

void Luo_harjoitus_valikko_vastaavuus() {
  const auto& kohdat = mHarjoitukset::Harjoituskohdat;
  const int määrä = std::max<int>(0, std::min<int>(mHarjoitukset::Harjoituskohtien_määrä, int(kohdat.size()) - 1));
  QStringList polut(std::max(mHarjoitukset::Harjoituskohtien_määrä, 0) + 1);
  for (int b = 1; b <= määrä; ++b) {
    const HarjoitusKohtaTietue& kohta = kohdat[static_cast<std::size_t>(b)];
    if (!Onko_listassa(kohta.Tasokoodi, QString())) continue;
    bool löytyi = false;
    for (int c = 0; c < static_cast<int>(Valikkosolut.size()) && !löytyi; ++c) {
      for (int r = 1; r <= Solumäärä(c); ++r) {
        const ValikkosoluTietue* solu = Solu(c, r);
        if (!solu || !solu->On_harjoitus || solu->Numero != kohta.Numero) continue;
        const QString polku = Polku(c, r);
        if (polku.isEmpty()) continue;
        polut[b] = polku;
        löytyi = true;
        break;
      }
    }
  }
  mHarjoitukset::Valikkopolut = std::move(polut);
}

QString Valikkopolku(std::int16_t harjoitusnumero) {
  const auto& indeksi = mHarjoitukset::Harjoitusindeksi;
  if (harjoitusnumero < 0 || static_cast<std::size_t>(harjoitusnumero) >= indeksi.size()) return {};
  const std::int16_t rivi = indeksi[static_cast<std::size_t>(harjoitusnumero)];
  return rivi >= 0 && rivi < mHarjoitukset::Valikkopolut.size() ? mHarjoitukset::Valikkopolut[rivi] : QString();
}

bool Onko_listassa(const QString& sana, const QString& lista) {
  const QString& sanat = lista.isEmpty() ? Sallitut_tasokoodit : lista;
  for (const QStringView osa : QStringView(sanat).split(u' '))
    if (osa == sana) return true;
  return false;
}

}  // namespace mValikkoMain
