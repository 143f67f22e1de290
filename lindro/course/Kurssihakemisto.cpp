/*
 * Turns the course index into the table Kurssit and derives running numbers from it. The file's
 * lines go through a parser that fills a local table and replaces Kurssit only at the end. The
 * numbering adds up sections from that table, so the index must be read first. Separately, a flat
 * list of exercise items is spread over a table by course, section and exercise.
 */
#include "lindro/course/Kurssihakemisto.h"

#include "engine/scoring/Harjoitustiedostot.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

namespace mValikkoMain {

namespace {

// Clamped before narrowing, so 40000 becomes 32767 and does not wrap.
std::int16_t Luku16(const QString& teksti) {
  return static_cast<std::int16_t>(vb::CLng(std::clamp(vb::ValOrZero(teksti), -32768.0, 32767.0)));
}

}  // namespace

void Lue_kurssihakemiston_rivit(const QStringList& rivit) {
  std::array<KurssiTietue, Kurssien_määrä + 1> kurssit{};
  int avoin = 0;
  for (const QString& raaka : rivit) {
    const QString rivi = vb::Trim(raaka);
    if (rivi.isEmpty() || rivi.startsWith(u';')) continue;
    // A line starting with a positive number opens a course; other lines are sections of the open
    // one.
    if (vb::ValOrZero(rivi) > 0) {
      QStringList osat;
      mYleinen::Jaa_osiin(rivi, osat, QStringLiteral(";"));
      const int numero = vb::CLng(std::min(vb::ValOrZero(osat.value(0)), 1.0e6));
      // A course outside 1..6 has no place; its sections go nowhere.
      if (numero < 1 || numero > Kurssien_määrä) {
        avoin = 0;
        continue;
      }
      KurssiTietue& k = kurssit[static_cast<std::size_t>(numero)];
      k = KurssiTietue{};
      k.Arvo1 = Luku16(osat.value(1));
      k.Arvo2 = Luku16(osat.value(2));
      k.Nimi = osat.value(3);
      avoin = numero;
      continue;
    }
    if (avoin == 0) continue;
    KurssiTietue& k = kurssit[static_cast<std::size_t>(avoin)];
    if (k.Jaksoja >= Jaksoja_enintään) continue;
    ++k.Jaksoja;
    k.Jaksot[static_cast<std::size_t>(k.Jaksoja)] = rivi;
  }
  Kurssit = std::move(kurssit);
}

void Lue_kurssihakemisto() {
  mYleinen::Rivit rivit;
  mYleinen::Lue_aloitustiedoston_rivit(rivit, 1, mAsetukset::Kansiot.Data, QStringLiteral("LX.ppd"));
  // The text after the last line break is not a line of the index.
  if (!rivit.isEmpty()) rivit.removeLast();
  Lue_kurssihakemiston_rivit(rivit);
}

std::int16_t Jakson_numero(std::int16_t jakso) {
  std::int32_t summa = 0;
  // With 3 and 2 sections in the first two courses, section 1 of course 3 is number 6.
  for (int c = 1; c < mYleinen::Nykyinen_luokka && c <= Kurssien_määrä; ++c) summa += Kurssit[static_cast<std::size_t>(c)].Jaksoja;
  return static_cast<std::int16_t>(summa + jakso);
}

std::int16_t Harjoituksen_numero(std::int16_t k) {
  return static_cast<std::int16_t>((Jakson_numero(mYleinen::Nykyinen_jakso) - 1) * Harjoituksia_jaksossa + k);
}

}  // namespace mValikkoMain

namespace modEAAspecial {

void Täytä_kurssitaulukko(const std::vector<HarjoitusKohtaTietue>& kohdat) {
  Kurssitaulukko = {};
  for (int c = 1; c <= 6; ++c)
    for (int s = 1; s <= 3; ++s)
      for (int e = 1; e <= 20; ++e) {
        const auto i = static_cast<std::size_t>(Kohdan_indeksi(c, s, e));
        // Places beyond the end of a short list keep their default value.
        if (i < kohdat.size()) Kurssitaulukko[c][s][e] = kohdat[i];
      }
}

}  // namespace modEAAspecial
