#pragma once
// The gap-fill exercise record, one ".tht" file each: the exercise text as a
// rich-text document, its settings and picture lists, the items and the
// sentence, paragraph and box tables. Fields the program does not interpret
// are carried through so that the fields after them land right.
#include "engine/gapfill/Tietuetaulukko.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

struct TyyppiasetusTietue {
  QByteArray Varalla = QByteArray(8, '\0');  // 8 bytes
  std::int16_t Numerointi_1 = 0;
  std::int16_t Numerointi_2 = 0;
  std::int16_t Numerointi_3 = 0;
  QString Tyyppiteksti;  // enciphered on disk
  bool operator==(const TyyppiasetusTietue&) const = default;
};

struct PykälälinkkiTietue {
  QString Teksti1;  // both enciphered on disk
  QString Teksti2;
  bool operator==(const PykälälinkkiTietue&) const = default;
};

struct HarhasanaTietue {
  QString Sana;  // both enciphered on disk
  QString Lisäteksti;
  bool operator==(const HarhasanaTietue&) const = default;
};

struct Kuva2Tietue {
  std::int32_t Ikkuna = 0;
  QString Objektinimi;  // the four texts enciphered on disk
  QString Kuvanimi;
  QString Teksti3;
  QString Teksti4;
  QByteArray Varalla = QByteArray(10, '\0');
  bool operator==(const Kuva2Tietue&) const = default;
};

struct Kuva1Tietue {
  QByteArray Varalla1 = QByteArray(4, '\0');
  QString Objektinimi;  // the four texts enciphered on disk
  QString Kuvanimi;
  QString Teksti3;
  QString Teksti4;
  QByteArray Varalla2 = QByteArray(12, '\0');
  QByteArray Varalla3 = QByteArray(8, '\0');
  bool operator==(const Kuva1Tietue&) const = default;
};

struct UpotusTietue {
  std::int32_t Ikkuna = 0;
  QByteArray Varalla1 = QByteArray(4, '\0');
  std::int32_t Pystysiirto = 0;
  QString Teksti;  // stored plain, never read
  std::int32_t Ankkuri = 0;
  QByteArray Varalla2 = QByteArray(4, '\0');
  std::int16_t Objekti = 0;
  std::int32_t Syöttörivi = 0;
  bool operator==(const UpotusTietue&) const = default;
};

struct TehtävätiedotTietue {
  std::int16_t Numero = 0;
  QString Teksti2;  // enciphered
  QString Teksti3;  // enciphered
  QByteArray Varalla4 = QByteArray(4, '\0');
  QString Teksti5;  // enciphered
  QByteArray Varalla6 = QByteArray(6, '\0');
  std::array<TyyppiasetusTietue, 4> Tyyppiasetukset;  // 1 "Aukko", 2 "Cloze", 3 "Valinta"; 0 unused
  Tietuetaulukko<PykälälinkkiTietue> Tehtäväpykälät;
  Tietuetaulukko<HarhasanaTietue> Harhasanat;
  QString Lisäohje;     // enciphered
  QString Toinen_ohje;  // enciphered
  QString Ohjeteksti;   // enciphered
  Tietuetaulukko<Kuva2Tietue> Kuvat2;
  Tietuetaulukko<Kuva1Tietue> Kuvat1;
  Tietuetaulukko<UpotusTietue> Upotukset;
  bool operator==(const TehtävätiedotTietue&) const = default;
};

struct VaihtoehtoTietue {
  QString Teksti;  // enciphered
  std::int16_t Tila = 0;
  std::int32_t Leike_vastaus = 0;
  std::int32_t Leike_konteksti = 0;
  bool operator==(const VaihtoehtoTietue&) const = default;
};

struct ValintaTietue {
  QString Teksti;  // enciphered
  std::int32_t Leike = 0;
  bool operator==(const ValintaTietue&) const = default;
};

struct AukkokohtaTietue {
  std::int16_t Ohitetaan = 0;
  Tietuetaulukko<VaihtoehtoTietue> Vastaukset;
  Tietuetaulukko<QString> Suomennokset;  // enciphered
  Tietuetaulukko<ValintaTietue> Vaihtoehdot;
  Tietuetaulukko<QString> Tekstit5;      // enciphered, not read further
  QString Aukon_infoteksti;              // enciphered
  QString Vihje;                         // enciphered
  QString Teksti8;                       // plain, never read
  std::array<QString, 3> Tekstit9;       // plain, never read
  std::array<QString, 4> Cloze_vihjeet;  // 1..3 enciphered; 0 unused
  std::int16_t Pois_1 = 0;
  std::int16_t Pois_2 = 0;
  Tietuetaulukko<PykälälinkkiTietue> Aukkopykälät;
  std::array<std::int16_t, 21> Tilat{};
  std::int16_t Pistenumero = 0;
  std::int32_t Merkintä_ennen = 0;
  std::int32_t Merkintä_jälkeen = 0;
  std::int32_t Kontekstimerkit_ennen = 0;
  std::int32_t Kontekstimerkit_jälkeen = 0;
  std::int32_t Vihjeen_siirto = 0;
  std::int32_t Varalla21 = 0;
  bool operator==(const AukkokohtaTietue&) const = default;
};

struct RajaTietue {
  std::int16_t Alku = 0;
  std::int16_t Loppu = 0;
  std::int16_t Edellisen_leike = 0;
  std::int16_t Jatka_taaksepäin = 0;
  bool operator==(const RajaTietue&) const = default;
};

struct LaatikkoTietue {
  std::int16_t Alku = 0;
  std::int16_t Loppu = 0;
  std::int16_t Varalla = 0;
  QString Pykälä;  // plain
  bool operator==(const LaatikkoTietue&) const = default;
};

struct TekstirakenneTietue {
  std::int16_t Virkkeitä = 0;
  std::int16_t Varalla = 0;
  std::int16_t Laatikoita = 0;
  Tietuetaulukko<RajaTietue> Virkkeet;
  Tietuetaulukko<RajaTietue> Kappaleet;
  Tietuetaulukko<LaatikkoTietue> Laatikot;
  bool operator==(const TekstirakenneTietue&) const = default;
};

struct AukkotehtäväTietue {
  Tietuetaulukko<std::uint8_t> Teksti;  // every byte enciphered on its own
  TehtävätiedotTietue Tiedot;
  Tietuetaulukko<AukkokohtaTietue> Kohdat;
  TekstirakenneTietue Rakenne;
  bool operator==(const AukkotehtäväTietue&) const = default;
};

namespace Aukkotehtävätiedosto {

// Parses a whole ".tht" file. Throws platform::RecordFormatError when the
// bytes end inside the record, a count or length does not fit, or bytes
// follow the record.
AukkotehtäväTietue Lue(const QByteArray& tavut);
// The record in file form (fixtures and the content tool).
QByteArray Kirjoita(const AukkotehtäväTietue& tehtävä);

}  // namespace Aukkotehtävätiedosto

namespace basAukko {

// Deciphers the text fields of a freshly read record in place, in the order
// the files were enciphered; items marked Ohitetaan, item 0, the plain
// fields and the embedded objects' texts are left as they are.
void Pura_tehtävän_salaus(AukkotehtäväTietue& tehtävä);
// The counterpart used to build files: enciphers the same fields.
void Salaa_tehtävä(AukkotehtäväTietue& tehtävä);
// Deciphers one text in place and returns a copy.
QString Pura_teksti(QString& teksti);

}  // namespace basAukko
