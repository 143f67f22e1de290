/*
 * Passes the puzzles' requests on to the start-up's global word data, settings and exercise state,
 * so the puzzles need not know where these live. The vocabulary is the exception: it is copied
 * into sanat_, while the other getters read the current globals at each call. Writes go straight
 * through to the shared exercise state or to the start-up's own functions.
 */
#include "vocabulary/crossword/windows/Pulmasanasto.h"

#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"
#include "vocabulary/startup/Vastineet.h"

// Rebuilds the whole copy in the same order, so an index means the same word here and in
// MODULE1::Sanasto. References into the earlier copy must not be used afterwards.
void Pulmasanasto::Päivitä() {
  sanat_.clear();
  sanat_.reserve(MODULE1::Sanasto.size());
  for (const SanaTietue& s : MODULE1::Sanasto) {
    Pulmasana p;
    p.Vierassana = s.Vierassana;
    p.Taivutus = s.Taivutus;
    p.Suomisana = s.Suomisana;
    p.Sanaluokka = s.Sanaluokka;
    // A picture number without a stored picture is no picture.
    p.Kuvanumero = s.On_kuva != 0 ? s.Kuvanumero : 0;
    p.Sanaääni = s.Sanaääni;
    p.Vieraslause = s.Vieraslause;
    p.Suomilause = s.Suomilause;
    p.Virheitä = s.Virheitä;
    p.Ratkaistu = s.Ratkaistu;
    p.Ratkaistu_kahdesti = s.Ratkaistu_kahdesti;
    sanat_.push_back(p);
  }
}

const std::vector<Pulmasana>& Pulmasanasto::Sanasto() const {
  // A differing size triggers a refresh, which also covers the first call. A word edited in place
  // leaves the size alone and stays unseen until Päivitä is called.
  if (sanat_.size() != MODULE1::Sanasto.size()) const_cast<Pulmasanasto*>(this)->Päivitä();
  return sanat_;
}

const std::vector<std::int16_t>& Pulmasanasto::Sanavalinta() const { return MODULE1::Sanavalinta; }
bool Pulmasanasto::Ratkaisemattomat_valittu() const { return MODULE1::Vain_ratkaisemattomat != 0; }
bool Pulmasanasto::Virheelliset_valittu() const { return MODULE1::Vain_virheelliset != 0; }
bool Pulmasanasto::Taivutus() const { return GLOBAL::Perusasetukset.Taivutus != 0; }
std::int16_t Pulmasanasto::Äänitila() const { return GLOBAL::Äänitila; }
double Pulmasanasto::Virhevähennys() const { return GLOBAL::Perusasetukset.Virhevähennys; }
QString Pulmasanasto::Vieras_kieli() const { return GLOBAL::Kohdekieli(); }
float Pulmasanasto::Kohdan_pisteet() const { return GLOBAL::Harjoitustila.Tehtäväpisteet; }
// Hands out the exercise's own list, so what a puzzle adds is seen by the start-up at once.
std::vector<std::int16_t>& Pulmasanasto::Käytetyt_sanat() { return GLOBAL::Harjoitustila.Käytetyt_sanat; }
void Pulmasanasto::Aseta_sanajoukko(std::vector<std::int16_t> sanat) { GLOBAL::Harjoitustila.Sanajoukko = std::move(sanat); }

std::int16_t Pulmasanasto::Valitse_sana(std::int16_t& ohita_käytetyt, std::int16_t& vain_ratkaisemattomat,
                                        std::int16_t& vain_virheelliset, std::int16_t taso, std::int16_t sanaluokka,
                                        std::int16_t aihepiiri, std::int16_t& tarvitsee_kuvan,
                                        std::int16_t& lausemerkit, std::int16_t& merkitse_käytetyksi) {
  // The reference arguments go through unchanged, so the caller sees whatever the selection writes
  // back.
  return MODULE1::Valitse_sana(ohita_käytetyt, vain_ratkaisemattomat, vain_virheelliset, taso, sanaluokka, aihepiiri,
                               tarvitsee_kuvan, lausemerkit, merkitse_käytetyksi);
}

QString Pulmasanasto::Poista_alkusana(const QString& teksti, std::int16_t pituus) const {
  return MODULE1::Poista_alkusana(teksti, pituus);
}

QString Pulmasanasto::Merkitse_vaihtelevat_kirjaimet(const QString& sana, const QString& vaihtoehtosanat) const {
  // The generators hand the word group they built; an empty one lets the
  // variant list find the word's own.
  MODULE1::Ristikon_vastineryhmä = vaihtoehtosanat;
  // The word group travels in a global, so it has to be set before this call, and it stays set
  // afterwards.
  return MODULE1::Merkitse_vaihtelevat_kirjaimet(sana);
}

QString Pulmasanasto::Käsittele_tähtimerkit(const QString& teksti, std::int16_t merkityt) const {
  return MODULE1::Käsittele_tähtimerkit(teksti, merkityt);
}

void Pulmasanasto::Kirjaa_vastaus(std::int16_t sana, std::int16_t pisteet, bool oikein) {
  MODULE1::Kirjaa_vastaus(sana, pisteet, oikein ? -1 : 0);
}
