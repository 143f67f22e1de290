#pragma once
// The logged-in pupil's preferences: the look part (kept per language in the
// look file) and the settings block (kept inside the pupil's results).
// A value-initialised record is the cleared state (all 0, texts empty);
// Oletusasetukset() gives the defaults a pupil starts from.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

struct OlemusTietue {
  QString Painikepalkin_olemus;  // button-bar skin name
  QString Teema;                 // exercise theme name
  std::int16_t Vaalennus = 0;    // dimmed backgrounds, 1 on, 0 off
  std::int16_t Olemus_varalla = 0;  // never set; written back as read
  QString Valikkotausta;         // menu background name

  bool operator==(const OlemusTietue&) const = default;
};

// Stored field by field in this order. The original declares fields 6 to 9
// as a sound group (7 to 9 a sub-group) and 10 to 19 as a menu group; the
// grouping does not change the byte order, so the fields stand flat here.
// Switches hold check-box values (0 off, 1 on).
struct Asetuslohko {
  std::int16_t Painikevihjeet = 0;
  std::int16_t Vaalennetut_taustat = 0;  // equals the look part's Vaalennus after every apply
  std::int16_t Tekstisarake_vasemmalla = 0;
  std::int16_t Aukkojen_numerointi = 0;  // 0 never, 1 always, 2 as the item kind says
  std::int16_t Vihje_keskellä = 0;
  // Sound group.
  std::int16_t Äänet_käytössä = 0;
  std::int16_t Palauteäänet = 0;
  std::int16_t Kuuntele_vastaus = 0;
  std::int16_t Kuuntele_konteksti = 0;
  // Menu group.
  std::int16_t Valikon_sijoitus = 0;      // 0 side by side, 1 overlapping
  std::int16_t Valikon_sulkeutuminen = 0;
  std::int16_t Tilarivi = 0;
  std::int16_t Tuloksen_esitystapa = 0;   // 0..5: nothing, %, number, bar, segmented bar, grade
  QString Arvosteluasteikon_nimi;
  QString Valikkotyylin_nimi;
  std::int16_t Valikon_fonttikoko = 0;    // 0 the style's, 1 smaller, 2 larger
  std::int16_t Rivien_numerointi = 0;
  std::int16_t Rivien_liukuvärjäys = 0;
  QString Valikkotausta;                  // equals the look part's Valikkotausta after every apply

  bool operator==(const Asetuslohko&) const = default;
};

namespace platform {
class RecordReader;
class RecordWriter;
}  // namespace platform

struct KäyttäjäasetuksetTietue {
  OlemusTietue Olemus;
  Asetuslohko Asetukset;

  bool operator==(const KäyttäjäasetuksetTietue&) const = default;
};

namespace mKäyttäjäasetukset {

inline KäyttäjäasetuksetTietue Käyttäjäasetukset;

// The settings block a new pupil starts from.
Asetuslohko Oletusasetukset();

// Program-wide state back to the values before start-up (tests).
inline void Nollaa() { Käyttäjäasetukset = {}; }

// The settings block as the results file holds it: its 19 fields in order,
// integers as 2 bytes, texts as a 16-bit length and cp1252 bytes. The reader
// throws platform::RecordFormatError when the bytes end inside the block.
void Kirjoita_asetuslohko(platform::RecordWriter& kirjoittaja, const Asetuslohko& lohko);
Asetuslohko Lue_asetuslohko(platform::RecordReader& lukija);

// What the settings window's controls show when OK or Käytä is pressed.
// An option group with no button selected is empty and leaves its field.
struct Asetusikkunan_valinnat {
  std::int16_t ChkToolTip = 0;
  std::int16_t ChkKuvavaalennus = 0;
  std::int16_t ChkTXAB = 0;
  std::int16_t ChkNumeroiAukko = 0;  // 0, 1 or 2 (grayed)
  std::int16_t ChkAukkoVihje = 0;
  std::int16_t ChkÄänetKäytössä = 0;
  std::int16_t ChkPalauteÄänet = 0;
  std::int16_t ChkKuunteleVastaus = 0;
  std::int16_t ChkKuunteleKonteksti = 0;
  std::optional<std::int16_t> OptValikonSijoitus;
  std::int16_t ChkValikonSulkeminen = 0;
  std::int16_t ChkValikonTilarivi = 0;
  std::optional<std::int16_t> OptTulos;
  QString ListTuloksenEsitystapa;
  QString ComboValikkotyyli;
  std::optional<std::int16_t> OptFonttikoko;
  std::int16_t ChkValikonNumerointi = 0;
  std::int16_t ChkValikonLiukuvärjäys = 0;
  QString ComboValikkoTausta;
};

// The main menu's side of the push: the menu module implements it and
// registers itself while its window exists. Values are the menu's own codes.
class Valikon_asetukset {
public:
  virtual ~Valikon_asetukset() = default;
  virtual void Aseta_sijoitus(std::int32_t sijoitus) = 0;  // 1 side by side, 20 overlapping
  virtual void Aseta_sulkeutuminen(bool sulkeutuu) = 0;
  // 1 none, 5 percentage, 6 number, 8 bar, 0 segmented bar, 10 grade.
  virtual void Aseta_tulosmerkintä(std::int32_t tila) = 0;
  // mValikkoMain.Lue_valikkolista of a grade-scale file into the grade table.
  virtual void Lue_arvosteluasteikko(const QString& polku) = 0;
  // The current style-file path and mValikkoMain.Lue_valikkotyyli into slot 0.
  virtual void Lue_valikkotyyli(const QString& polku) = 0;
  virtual void Aseta_rivien_numerointi(bool numeroidaan) = 0;
  virtual void Aseta_liukuvärjäys(bool liukuvärjätään) = 0;
  // mValikkoMain.Aseta_valikkofontti with the step -1, 0 or +1; empty: the
  // step the menu holds stays and is applied again.
  virtual void Aseta_valikkofontti(std::optional<std::int16_t> askel) = 0;
  // Every visible column 0..4 repainted whole, the active one marked.
  virtual void Piirrä_näkyvät_sarakkeet() = 0;
  // The picture name + ".jpg" from the menu-background package over the
  // menu window's background box.
  virtual void Piirrä_valikkotausta(const QString& kuvan_nimi) = 0;
};

// The registered menu, or nullptr while no main menu exists. Not owned.
void Aseta_valikko(Valikon_asetukset* valikko);
Valikon_asetukset* Valikko();

}  // namespace mKäyttäjäasetukset

namespace mAsetukset {

// Every field of the settings block back to its default; the look part stays.
void Palauta_oletusasetukset();

// The settings window's choices into both parts, and Värisarja switched.
// The menu-background skin entry (Valitut_olemukset.Taustakuva) is chosen by
// the skin module, which registers the step with Aseta_taustakuvan_valinta.
void Käytä_asetuksia(const mKäyttäjäasetukset::Asetusikkunan_valinnat& valinnat);
void Aseta_taustakuvan_valinta(std::function<void(const QString& nimi)> valinta);

// Fields 10 to 19 into the registered main menu; nothing without a menu.
void Aseta_valikkoasetukset();

}  // namespace mAsetukset
