#pragma once
// Product constants, the product settings file and the folders it names.
#include "engine/shell/tuote.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct TuotevakiotTietue {
  QString Versioteksti;
  QString Ikkunaotsikko;
  QString Ohjelmakansio;  // ends with "\"
  QString Inipolku;
  std::int16_t Testitila = 0;
  QString Kohdekieli;
  QString Kielitunnus;
  std::int16_t Kieli_indeksi = 0;
  QString Kirjanumero;
  QString Tuotekoodi;
  std::array<QString, 3> Oletusolemukset;  // menu background, button bar, exercise theme
};

struct IniAsetuksetTietue {
  std::int16_t Tervetuloa = 0;
  std::int16_t Kirjautuminen = 1;
  float Arvostelutiukkuus = 1;
  std::int16_t Apunäyttö = 1;
  std::int16_t Kirjasarja = 0;  // Lindro only
  std::int16_t Sanakirja = 1;
  std::int16_t Tarmelo = 1;
  std::int16_t Asetusnäyttö = 1;
  std::int16_t Ääni = 1;
  std::int16_t Tulostus = 1;
  std::int16_t Tulostusmoodi = 2;
  std::int16_t VirheLogi = 1;
  std::int16_t Rekisteri = 1;
  std::int16_t Painikeohjeet = 1;
  QString Valikkokuva = QStringLiteral("Oletus");
  QString Painikepalkki = QStringLiteral("Oletus");
  QString Taustamalli = QStringLiteral("Oletus");
  std::int16_t Taustavaalennus = 1;
  std::int16_t Oletustietojentallennus = 0;
};

// Every folder ends with "\".
struct KansiotTietue {
  QString Data, Tehtavat, Kuvat, Aanet, Aanet2, Saanto, Saanto2, Users;
};

// One entry of the grade-scale and menu-style catalogues.
struct Nimetty_tiedosto {
  QString Näyttönimi;
  QString Tiedostopolku;  // the data folder followed by the file name
};

namespace mAsetukset {

inline TuotevakiotTietue Tuotevakiot;
inline IniAsetuksetTietue IniAsetukset;
inline KansiotTietue Kansiot;
// Six marking colours, &H00BBGGRR, positions 1..6 (index 0 unused).
inline std::array<std::uint32_t, 7> Värisarja{};
inline std::int16_t Vaalennus_valittavissa = 0;

// The two colour sets.
void Valitse_värisarja(bool himmennetty);

void Aseta_tuotevakiot();
// The product settings file (or the one "/INI:" names) into IniAsetukset and
// Kansiot, then "Extra.ini" (basExtraIni), then the register folder's test.
// A missing file or "Tehtavat" key ends the program.
void Lue_asetukset();
// One value of the settings file; "unknown" when missing or empty.
QString Lue_asetus(const QString& osio, const QString& avain);
// "Yhteiset" first, then the product section. A value found is taken from its
// leading digits, rounded; one outside the variable's range, or no value at
// all, leaves the variable as the caller set it.
void Lue_numeroasetus(std::int16_t& muuttuja, const QString& avain);
void Lue_numeroasetus(float& muuttuja, const QString& avain);
QString Lue_ini_arvo(const QString& osio, const QString& avain, const QString& tiedosto);
// Trimmed, ending with "\".
QString Lisää_kenoviiva(const QString& polku);
// tila 1: the fatal box, then the program ends; any other: a warning.
void Ilmoita_puuttuva_määrittely(const QString& osio, const QString& avain, int tila);

// Write test of a folder (ends with "\"): a file is created and deleted.
bool Testaa_kirjoitusoikeus(const QString& kansio);

// Catalogues of the data folder's grade scales ("*.asr") and menu styles
// ("*.mtk"), numbered from 1 in listing order; position 0 stays empty.
inline std::vector<Nimetty_tiedosto> Asteikkotiedostot(1);
inline std::vector<Nimetty_tiedosto> Tyylitiedostot(1);
void Listaa_arvosteluasteikot();
void Listaa_valikkotyylit();
QString Lue_asteikon_nimi(const QString& polku);
QString Lue_valikkotyylin_nimi(const QString& polku);

// Program-wide state back to the values before start-up (tests).
void Nollaa();

}  // namespace mAsetukset
