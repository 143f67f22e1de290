#pragma once
// What the puzzles need of Sorvanta3's word data and exercise state: the
// vocabulary and the pupil's selection, the pupil's word filters, the
// settings they read, and the word pick, text helpers and result recording
// of the start-up subsystem. The start-up registers its implementation; the
// puzzles reach it only here.
#include <QString>
#include <cstdint>
#include <vector>

// The fields of a vocabulary entry the puzzles read (texts as stored,
// blank-padded; the puzzles trim them).
struct Pulmasana {
  QString Vierassana;
  QString Taivutus;
  QString Suomisana;
  std::int16_t Sanaluokka = 0;  // 1 = noun
  std::int16_t Kuvanumero = 0;
  std::int16_t Sanaääni = 0;
  QString Vieraslause;  // the target word between "*" marks
  QString Suomilause;
  std::int16_t Virheitä = 0;  // True = -1
  std::int16_t Ratkaistu = 0;
  std::int16_t Ratkaistu_kahdesti = 0;
};

class Sanastoyhteys {
public:
  virtual ~Sanastoyhteys() = default;

  // Entries 0..n, entry 0 empty.
  virtual const std::vector<Pulmasana>& Sanasto() const = 0;
  // Positions 1..n hold Sanasto indices; position 0 holds 0.
  virtual const std::vector<std::int16_t>& Sanavalinta() const = 0;
  // The pupil's limited words: only unsolved, only with errors.
  virtual bool Ratkaisemattomat_valittu() const = 0;
  virtual bool Virheelliset_valittu() const = 0;
  // Settings: inflection shown, sound mode (0 off, 3 on request), the
  // wrong-answer penalty factor; the foreign language code ("SWE").
  virtual bool Taivutus() const = 0;
  virtual std::int16_t Äänitila() const = 0;
  virtual double Virhevähennys() const = 0;
  virtual QString Vieras_kieli() const = 0;
  // Points of one item of the running exercise (10000 / item count).
  virtual float Kohdan_pisteet() const = 0;
  // The exercise's used-word flags, one per Sanasto index.
  virtual std::vector<std::int16_t>& Käytetyt_sanat() = 0;
  // The current word set, entries 1..n (0 unused).
  virtual void Aseta_sanajoukko(std::vector<std::int16_t> sanat) = 0;

  // The common word pick (arguments as the pick takes them); 0 when no word
  // can be had.
  virtual std::int16_t Valitse_sana(std::int16_t& ohita_käytetyt, std::int16_t& vain_ratkaisemattomat,
                                    std::int16_t& vain_virheelliset, std::int16_t taso, std::int16_t sanaluokka,
                                    std::int16_t aihepiiri, std::int16_t& tarvitsee_kuvan, std::int16_t& lausemerkit,
                                    std::int16_t& merkitse_käytetyksi) = 0;
  // A leading word of the exclusion list dropped, trimmed, cut to the length.
  virtual QString Poista_alkusana(const QString& teksti, std::int16_t pituus) const = 0;
  // The word with "*" where its other spellings differ, or empty; the other
  // spellings as ";" word ";" word ";", or empty for the variant list's own.
  virtual QString Merkitse_vaihtelevat_kirjaimet(const QString& sana, const QString& vaihtoehtosanat) const = 0;
  // A sentence without its "*" marks (0), or the marked part (non-zero).
  virtual QString Käsittele_tähtimerkit(const QString& teksti, std::int16_t merkityt) const = 0;
  // One answer of the pupil: points, and the word's topic statistics.
  virtual void Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, bool oikein) = 0;
};

namespace Pulmat {

// Registered by the start-up (tests register their own); not owned.
void Aseta_sanastoyhteys(Sanastoyhteys* yhteys);
// The one registered; it must have been set before a puzzle loads.
Sanastoyhteys& Sanastot();

}  // namespace Pulmat
