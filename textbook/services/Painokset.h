#pragma once
// The six language editions of the textbook. The current one is named by
// Module1::Kieli, stored in any letter case and always compared in lower case.
#include <QString>
#include <array>

struct Painos {
  const char16_t* Kieli;  // Kieli in lower case
  const char16_t* Osio;   // its section of the settings file
  const char16_t* Pääte;  // ending of its book files
  const char16_t* Koodi;  // Kielikoodi
};

namespace Painokset {

// In the order of Module1::KieliTiedostot.
inline constexpr std::array<Painos, 6> Kaikki{{
    {u"ruotsi", u"Ruotsi", u".swe", u"SWE"},
    {u"englanti", u"Englanti", u".eng", u"ENG"},
    {u"saksa", u"Saksa", u".ger", u"GER"},
    {u"ranska", u"Ranska", u".fra", u"FRA"},
    {u"suomi", u"Suomi", u".fin", u"FIN"},
    {u"suomikir", u"Suomi kirjallisuus", u".fik", u"FIK"},
}};

// The edition of a Kieli value, any letter case; -1 for none of the six.
int Indeksi(const QString& kieli);
// The current edition (Module1::Kieli); -1 for none.
int Nykyinen();
// Both Finnish editions, which share the common package "BFinCommon".
bool On_suomenkielinen(const QString& kieli);

}  // namespace Painokset
