/*
 * Reads the target language's start-up tables: special character hints, feedback sentences and the
 * two dictionary orders. The text tables are parsed into local vectors and moved to GLOBAL at the
 * end, so a parse that throws does not leave a half-filled table there. The order files are plain
 * sequences of 16-bit numbers, and trouble with them brings a warning while loading goes on.
 */
#include "vocabulary/startup/Aloitustaulut.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Luku.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/files/filereads.h"
#include "platform/files/records.h"
#include "platform/runtime/programend.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"

namespace GLOBAL {

QByteArray Järjestystiedoston_tavut(const std::vector<std::int16_t>& järjestys) {
  platform::RecordWriter k;
  for (std::int16_t sana : järjestys) k.writeInt16(sana);
  return k.bytes();
}

std::vector<std::int16_t> Lue_järjestystiedosto(const QByteArray& tavut) {
  // An odd last byte is cut off, so five bytes give two numbers and the reader never meets half a
  // value.
  platform::RecordReader l(tavut.left(tavut.size() / 2 * 2));
  std::vector<std::int16_t> järjestys;
  while (!l.atEnd()) järjestys.push_back(l.readInt16());
  return järjestys;
}

}  // namespace GLOBAL

namespace Startti {

namespace {

namespace vb = platform::vb;

void Varoita_sanakirjasta(const QString& polku) {
  GEN_YLE::Varoita_sanakirjan_tiedostosta(polku, QStringLiteral("Sanakirja ei toimi oikein."));
}

}  // namespace

void Lue_erikoismerkit() {
  const QString nimi = QStringLiteral("em") + GLOBAL::Kohdekieli() + QStringLiteral(".qor");
  // Zeroed before the read because it is tested right after it; a value left from an earlier load
  // would skip the file.
  GLOBAL::Erikoismerkit_puuttuu = 0;
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, nimi);
  if (GLOBAL::Erikoismerkit_puuttuu) return;
  GLOBAL::Indeksoi_rivit();
  std::vector<ErikoismerkkiohjeTietue> ohjeet(1);
  GEN_YLE::Jäsennä_taulu(QStringLiteral("erikoismerkkien ohjetiedostoa"), QStringLiteral("erikoismerkkien ohjetietoja"),
                         nimi, [&] {
    for (const QString& raaka : GLOBAL::Rivit()) {
      const QString rivi = vb::Trim(raaka);
      if (rivi.isEmpty() || rivi.startsWith(u';') || rivi.startsWith(u':')) continue;
      const qsizetype puolipiste = rivi.indexOf(u';');
      if (puolipiste < 0) throw GEN_YLE::Taulun_muotovirhe{};
      ohjeet.push_back({GLOBAL::Alkuluku16(rivi), vb::Trim(rivi.mid(puolipiste + 1))});
    }
  });
  GLOBAL::Erikoismerkkiohjeet = std::move(ohjeet);
}

void Lue_palautelauseet() {
  const QString nimi = QStringLiteral("pal") + GLOBAL::Kohdekieli() + QStringLiteral(".qor");
  GEN_YLE::Lue_tekstitiedosto(GLOBAL::Polut.Tehtävät, nimi);
  GLOBAL::Indeksoi_rivit();
  std::vector<PalautelauseTietue> lauseet(1);
  std::array<PalauteryhmäTietue, 13> ryhmät{};
  GEN_YLE::Jäsennä_taulu(QStringLiteral("palautetekstejä"), QStringLiteral("palautetekstejä"), nimi, [&] {
    const QStringList rivit = GLOBAL::Rivit();
    int g = 0;
    for (qsizetype n = 0; n < rivit.size(); ++n) {
      const QString rivi = vb::Trim(rivit[n]);
      if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
      const auto j = static_cast<std::int16_t>(lauseet.size());
      // A ":" line opens the next group and closes the one before. With two sentences in group 1,
      // the second heading finds j = 3, so group 1 runs from 1 to 2 and group 2 begins at 3. A
      // group without sentences ends one below its start.
      if (rivi.startsWith(u':')) {
        ++g;
        if (g >= 1 && g <= 12) ryhmät[std::size_t(g)].Ensimmäinen = j;
        if (g >= 2 && g <= 12) ryhmät[std::size_t(g) - 1].Viimeinen = static_cast<std::int16_t>(j - 1);
        continue;
      }
      const qsizetype väli = rivi.indexOf(u' ');
      if (väli < 0) throw GEN_YLE::Taulun_muotovirhe{};
      if (n + 1 >= rivit.size()) throw platform::RuntimeError(platform::SubscriptOutOfRange);
      // A sentence takes two lines: number and text, then a second text taken as it comes, even if
      // blank or starting with ";". The ++n keeps the loop from reading that line again.
      lauseet.push_back({GLOBAL::Alkuluku16(rivi.left(väli)), rivi.mid(väli + 1), vb::Trim(rivit[++n])});
    }
    // No heading follows the twelfth group, so the end of the file closes it.
    ryhmät[12].Viimeinen = static_cast<std::int16_t>(lauseet.size() - 1);
  });
  GLOBAL::Palautelauseet = std::move(lauseet);
  GLOBAL::Palauteryhmät = ryhmät;
}

void Lue_sanakirjajärjestykset() {
  const QString& kansio = GLOBAL::Polut.Tehtävät;
  const QString& koti = GLOBAL::Kielikoodit[0];
  const QString vieras = GLOBAL::Kohdekieli();
  const QString kotipolku = kansio + vb::Trim(koti) + vieras + GLOBAL::Tuotetaso + QStringLiteral(".qor");
  const QString vieraspolku = kansio + vieras + vb::Trim(koti) + GLOBAL::Tuotetaso + QStringLiteral(".qor");

  std::vector<std::int16_t> kotijärjestys(1), vierasjärjestys(1);
  std::int16_t pituus = 0;
  const std::optional<QByteArray> kotitavut = platform::readWholeFile(kotipolku);
  // The length is kept in 16 bits, so at most 32767 entries are accepted; otherwise the order
  // stays empty with length 0.
  if (!kotitavut || kotitavut->size() / 2 > INT16_MAX) {
    Varoita_sanakirjasta(kotipolku);
  } else {
    pituus = static_cast<std::int16_t>(kotitavut->size() / 2);
    const std::vector<std::int16_t> luetut = GLOBAL::Lue_järjestystiedosto(*kotitavut);
    kotijärjestys.insert(kotijärjestys.end(), luetut.begin(), luetut.end());
  }
  // The home order sets the length for both. A shorter foreign file leaves zeros at the end, a
  // longer one is cut, and both tables end with pituus + 1 entries.
  vierasjärjestys.resize(std::size_t(pituus) + 1, 0);
  const std::optional<QByteArray> vierastavut = platform::readWholeFile(vieraspolku);
  if (!vierastavut || vierastavut->size() / 2 < pituus) Varoita_sanakirjasta(vieraspolku);
  if (vierastavut) {
    const std::vector<std::int16_t> luetut = GLOBAL::Lue_järjestystiedosto(*vierastavut);
    for (std::size_t i = 0; i < luetut.size() && i < std::size_t(pituus); ++i) vierasjärjestys[i + 1] = luetut[i];
  }
  GLOBAL::Kotijärjestys = std::move(kotijärjestys);
  GLOBAL::Vierasjärjestys = std::move(vierasjärjestys);
  GLOBAL::Järjestyksen_pituus = pituus;
}

}  // namespace Startti
