/*
 * Fills the globals Kirjateksti and Hakuindeksi from two entries of the search package. The text
 * is taken back to Cp1252 bytes, deciphered and tidied; the positions become an array that is laid
 * against basTiedot::Luvut in book order, so the chapters must be loaded first. An index that
 * fails its check leaves the previous one in place.
 */
#include "textbook/startup/basYleiset_hakuteksti.h"

#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/services/basTiedot_tekstit.h"

#include "platform/cipher/textcipher.h"
#include "platform/text/cp1252.h"

namespace basYleiset {

namespace {

QString Lue_hakutiedostosta(const QString& nimi) {
  std::int16_t numero = 0;
  return Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Haku, numero, nimi);
}

}  // namespace

std::vector<std::int32_t> Hakuindeksin_paikat(const QByteArray& tavut) {
  // Room for the unused element 0 and one spare at the end. 17 bytes give 17 / 4 + 2 = 6 elements,
  // of which 1 to 4 are filled.
  std::vector<std::int32_t> paikat(static_cast<std::size_t>(tavut.size() / 4 + 2), 0);
  std::size_t e = 1;
  for (qsizetype i = 0; i + 4 < tavut.size(); i += 4, ++e) {
    std::uint32_t arvo = 0;
    // Lowest byte first: the hex bytes 64 00 00 00 give 100.
    for (int k = 3; k >= 0; --k) arvo = (arvo << 8) | static_cast<unsigned char>(tavut[i + k]);
    paikat[e] = static_cast<std::int32_t>(arvo);
  }
  return paikat;
}

std::vector<std::int32_t> Lue_hakuindeksi() {
  return Hakuindeksin_paikat(platform::toCp1252(Lue_hakutiedostosta(QStringLiteral("search.ind"))));
}

bool Rakenna_hakuindeksi() { return Rakenna_hakuindeksi(Lue_hakuindeksi()); }

bool Rakenna_hakuindeksi(const std::vector<std::int32_t>& paikat) {
  std::vector<Hakukohta> kohdat(1);
  const auto lisää = [&](const QString& otsikko, const QString& numero, bool luku) {
    // The place the new entry will get; its end is position e + 1. After an entry ending at 100 a
    // section starts at 101, a chapter at 100 itself.
    const std::size_t e = kohdat.size();
    Hakukohta k{0, 0, otsikko, numero};
    if (e + 1 < paikat.size()) k.Loppu = paikat[e + 1];
    if (e > 1) k.Alku = kohdat.back().Loppu + (luku ? 0 : 1);
    kohdat.push_back(k);
  };
  for (std::size_t l = 1; l < basTiedot::Luvut.size(); ++l) {
    const LukuTietue& luku = basTiedot::Luvut[l];
    lisää(luku.Otsikko, luku.Numero, true);
    for (std::size_t p = 1; p < luku.Pykälärivit.size() && !luku.Pykälärivit[p].Otsikko.trimmed().isEmpty(); ++p)
      lisää(luku.Pykälärivit[p].Otsikko, luku.Pykälärivit[p].Numero, false);
  }
  const std::size_t tehty = kohdat.size() - 1;
  // Every entry needs its own end position, and the room is limited.
  if (tehty > static_cast<std::size_t>(Hakukohtia_enintään) || tehty + 1 >= paikat.size()) return false;
  Hakuindeksi = std::move(kohdat);
  return true;
}

bool Lue_koko_teksti() {
  QString teksti = Lue_hakutiedostosta(QStringLiteral("text.sal"));
  if (teksti.isEmpty()) return false;
  teksti = platform::decipherText(platform::toCp1252(teksti));
  // Set before the index is built, so readiness is told by the return value and not by a filled
  // text.
  Kirjateksti = basTiedot::Siisti_lainausmerkit(teksti);
  return Rakenna_hakuindeksi();
}

}  // namespace basYleiset
