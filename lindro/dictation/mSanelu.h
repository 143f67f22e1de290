#pragma once
// Lindro's picture and word dictation (exercise type 3, "Sanelu"): the
// items of the loaded exercise and the entries of one round. Kind 1 hears
// a word and types it, kind 2 a sentence, kind 3 hears a word and clicks its
// picture, kind 4 clicks a picture and writes its word. Pelvio3's dictation
// keeps its own ::mSanelu; Lindro's lives in namespace lindro so that both
// link into one program.
#include "engine/dictation/Sanelun_tarkistus.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace lindro {

struct KuvasanelukohtaTietue {
  std::int16_t Pisteetön = 0;  // carried, not read by the dictation
  std::int16_t Testikohta = 0;  // 0 practice item, 1 test item
  std::int16_t Kuvanumero = 0;  // in "PW.KIZ"; 0: none
  QString Sana;
  QString Selite;
  QString Tarkenne;  // written after a solved word
  QString Lähdesana;  // the source of a numeral qualifier
  std::int16_t Ääninumero = 0;
  QString Lause;
  Vaihtoehtolista Vaihtoehdot;  // 1..m: other accepted answers
  bool operator==(const KuvasanelukohtaTietue&) const = default;
};

struct KierroskohtaTietue {
  std::int16_t Kohta = 0;  // the item in Sanelukohdat
  QString Sana;             // trimmed, as the rest
  QString Selite;
  QString Lause;
  std::int16_t Kuvanumero = 0;
  std::int16_t Ääninumero = 0;
  bool operator==(const KierroskohtaTietue&) const = default;
};

namespace mSanelu {

// Items 1..n; element 0 is always an empty record.
inline std::vector<KuvasanelukohtaTietue> Sanelukohdat(1);
// Entries of this round in the order asked and laid out.
inline std::vector<KierroskohtaTietue> Kierroskohdat(1);
// While picking: the target (12 or 18); after loading the entry count.
inline std::int16_t Kierroksen_koko = 0;
// 2 for kind 2, else 1; set by the window before it loads.
inline std::int16_t Sanelutila = 1;
inline std::vector<std::int16_t> Vastatut;
inline std::int16_t Ratkaistut = 0;
inline std::int16_t Virheet = 0;
inline std::int16_t Harjoituksen_numero = 0;
// The widest entry word as the window's measuring label measured it.
inline QString Levein_sana;

constexpr int Sanoja_kierroksessa = 18;
constexpr int Lauseita_kierroksessa = 12;

void Alusta_sanelu();
// Builds the items and the round from mHarjoitukset::Ladattu_harjoitus for
// the current kind (mHarjoitukset::Nykyinen_alityyppi). testi -1 takes the
// test items, 0 the practice items. `leveys` measures a word as the window's
// label shows it (none: by length). False when no item survived.
bool Lataa_sanelu(std::int16_t& harjoitusnumero, std::int16_t& testi,
                  const std::function<std::int32_t(const QString&)>& leveys = {});
// Item 1 stays first, items 2..n in random order.
void Sekoita_kohdat();
// The qualifier that a kind-1 source word's numeral ending gives, or empty.
QString Numeroliite(const QString& lähdesana);
// The item of round entry i, or nullptr.
const KuvasanelukohtaTietue* Kierroksen_kohta(int i);

inline void Nollaa() {
  Alusta_sanelu();
  Kierroskohdat.assign(1, KierroskohtaTietue{});
  Kierroksen_koko = 0;
  Sanelutila = 1;
  Vastatut.clear();
  Ratkaistut = 0;
  Virheet = 0;
  Harjoituksen_numero = 0;
  Levein_sana.clear();
}

}  // namespace mSanelu
}  // namespace lindro
