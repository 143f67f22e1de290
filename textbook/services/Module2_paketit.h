#pragma once
// Entries taken out of the textbook's packages (Kirjapaketti.h): pictures
// for the windows, files written out unchanged, and texts ("skin.ini",
// "region.ini", "sisallys.ini", the search and info entries). Nothing is
// cached: each call reads the package's tables again.
#include <QString>
#include <cstdint>

namespace Module2 {

// Recomputed from Kieli before every package access and kept for the other
// readers (the sound links read Äänipolku).
inline QString Kielikoodi;  // "SWE", "ENG", "FRA", "GER", "FIN", "FIK"
inline QString Kuvapolku;   // the edition's pictures folder
inline QString Äänipolku;   // the edition's sounds folder
// The user declined further messages about missing pictures; for the run.
inline bool OhitaKuvavirheet = false;

// Package modes.
namespace Pakettitila {
constexpr std::int32_t Olemus = 0;         // the chosen skin package
constexpr std::int32_t Yhteinen = 1;       // "BCommon.azz" ("BFinCommon.azz" for the Finnish editions)
constexpr std::int32_t Kirjautuminen = 2;  // "BLogin." + Kielikoodi
constexpr std::int32_t JV = 3;             // the edition's "bjv" package
constexpr std::int32_t WP = 4;             // the edition's "bwp" package
constexpr std::int32_t Haku = 5;           // the edition's search file
constexpr std::int32_t Tietoja = 6;        // the edition's info file
}  // namespace Pakettitila

// Picture decodings.
constexpr std::int16_t Kuvakirjasto = 0;  // a stored picture of any kind
constexpr std::int16_t Jpeg = -1;

// Results of Lataa_kuva_paketista.
constexpr std::int16_t Ladattu = 0, Paketti_puuttuu = -1, Ei_ladattu = 1;

// Sets Kielikoodi, Kuvapolku and Äänipolku from Kieli; an unknown edition
// leaves them as they were.
void Aseta_kielikoodi();
// The package of a mode (after Aseta_kielikoodi); "" for an unknown mode.
QString Tilan_paketti(std::int32_t tila);

// One entry, by name when nimi is not empty (a name found replaces numero),
// else by numero. A name beginning "WP" or "JV" is first rewritten as its
// number in four digits ("WP12" -> "0012"), also in the caller's variable.
// With kohdetiedosto the bytes are written there unchanged; without, the
// picture is decoded for Hae_kuva_leikepöydältä. paketti, when given, is
// the package whatever the mode. Ladattu, Paketti_puuttuu (after the
// file check's own message) or Ei_ladattu; a name not in the package is
// reported once per run unless the user declines further reports.
std::int16_t Lataa_kuva_paketista(std::int32_t tila, std::int16_t& numero, std::int16_t purku, QString& nimi,
                                  const QString& paketti = {}, const QString& kohdetiedosto = {});
// One entry as text, one character per byte (cp1252); "" on any failure.
QString Lue_tiedosto_paketista(std::int32_t tila, std::int16_t& numero, const QString& nimi,
                               const QString& paketti = {});

}  // namespace Module2
