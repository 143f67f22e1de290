#pragma once
// The placement exercise without its window: the items kept from the
// exercise set, the page rows with their word entries, the module state the
// window shares, and the text and wait helpers of the checks.
//
// A row r of n entries: entry k is word k of the row's word bank and, with
// the same number, slot k of its sentence line. The page builder gives entry
// k the bank label Sanalappu and the slot label Sanalappu + n.
#include "engine/gapfill/Tietuetaulukko.h"
#include "engine/scoring/Harjoitustiedostot.h"
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class frmSijoittelu;

// A position of an item (one word or sentence part), or an accepted
// alternative sentence.
struct KohtariviTietue {
  QString Teksti;
  QString Vastaus;
  QString Lisäteksti;
  QString Sanavihje;
  std::int16_t Äänitunnus = 0;
  std::int16_t Kiinteä = 0;  // -1: stays in its place
  bool operator==(const KohtariviTietue&) const = default;
};

struct SijoittelukohtaTietue {
  Tietuetaulukko<TekstipariTietue> Aiheet;  // Teksti1 the topic code, Teksti2 its specifier
  std::int16_t Lippu = 0;
  std::int16_t Kohdelaji = 0;  // 0 practice, 1 test
  std::int16_t Kuvanumero = 0;
  std::vector<KohtariviTietue> Paikkarivit;
  std::vector<KohtariviTietue> Vaihtoehdot;  // used from 1
  QString Malli;
  QString Lausepohja;
  QString Suomennos;
  std::int16_t Äänitunnus = 0;
  QString Vihje;
  std::int16_t Alkukirjain = 0;  // 0: the first word in lower case
};

struct RivisanaTietue {
  QString Teksti;
  std::int32_t Äänitunnus = 0;
  std::int16_t Sanalappu = 0;
  std::int16_t Oikea_paikka = 0;
  std::int16_t Paikan_sana = 0;  // the entry whose word lies in this slot; 0 empty
  QString Sanavihje;
  std::int16_t Kiinteä = 0;
  std::int16_t Siirrettävä = 0;
  bool operator==(const RivisanaTietue&) const = default;
};

struct SijoitteluriviTietue {
  std::vector<RivisanaTietue> Sanat;  // 0..n+1, the ends empty
  std::int16_t Sanamäärä = 0;
  QString Suomennos;
  std::int32_t Kuvanumero = 0;
  std::int16_t Kohta = 0;
  std::int32_t Äänitunnus = 0;
  QString Vihje;
  std::int16_t Ratkaistu = 0;
  std::int16_t Muuttunut = 0;
  std::int16_t Kuunneltu = 0;
};

namespace mSijoittelu {

// At most this many rows on a page, and entries in a row (the position
// codes j and 100 + j stay apart below 100; the placing works on 50).
constexpr int Rivien_enimmäismäärä = 20;
constexpr int Sanojen_enimmäismäärä = 50;

inline std::int16_t Harjoitusnumero = 0;
inline std::int16_t Vaihto_käynnissä = 0;
inline QString Aihe;
inline QString Ohjeteksti;
inline Tietuetaulukko<TekstipariTietue> Harjoituksen_aiheet;
inline std::vector<SijoittelukohtaTietue> Kohdat(1);
inline std::vector<SijoitteluriviTietue> Rivit(1);
inline SijoitteluriviTietue& Rivi(int r) { return Rivit[std::size_t(r)]; }
inline std::int16_t Rivimäärä = 0;
inline frmSijoittelu* Lomake = nullptr;
inline QString Tyhjä_paikka = QStringLiteral("         ");
inline std::int16_t Paikkaväli = 0;
// The right-coloured placed labels after the last word-placement check.
inline std::vector<std::int16_t> Oikeat_sanat;
// Why the last load refused the set; empty after a good load.
inline QString Latausvirhe;

// The sub-kind of the loaded set: word placement, or sentence placement.
bool Sanasijoittelu();

void Tyhjennä_tiedot();
// The loaded set as items and rows; test mode 0 practice items, -1 test
// items. False (rows as they were) for a set of another kind or one whose
// items cannot make a page.
bool Lue_sijoittelutehtävä(std::int16_t& numero, std::int16_t& testitila);

// Trimmed, and without a last character that is no letter.
QString Karsi_loppumerkki(const QString& teksti);

// Waits on the tick count without letting window events through.
void Odota(std::int32_t ms);
// The tick count in milliseconds (tests step it), and who hears of every
// wait (tests note the pauses).
inline platform::ServicePoint<std::uint32_t()> Tikkilaskuri{"mSijoittelu::Tikkilaskuri",
                                                         platform::Optional{"tests; unset: an elapsed timer"}};
inline platform::ServicePoint<void(std::int32_t ms)> Odotuksen_kuuntelija{"mSijoittelu::Odotuksen_kuuntelija",
                                                                         platform::Optional{"tests"}};

// The status line's refresh after a load; the window sets it.
inline platform::ServicePoint<void()> Päivitä_tilarivi{"mSijoittelu::Päivitä_tilarivi",
                                                     platform::Optional{"set while the window exists"}};

void Nollaa();

}  // namespace mSijoittelu
