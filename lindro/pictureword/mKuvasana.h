#pragma once
// Lindro's picture-word exercise (exercise type 12, "Kuvasana", kinds 1-5):
// the items of the loaded exercise, the items the window shows, the run's
// counters and selection, the geometry of its layouts, the check of a word
// put to a picture and the first-letters hint. The window shows the
// pictures and word labels and reaches them for the check through
// Kuvasananäkymä.
#include "lindro/dictation/Kuvaskaalaus.h"

#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <vector>

namespace lindro {

struct KuvasanakohtaTietue {
  std::int16_t Pisteetön = 0;
  std::int16_t Testikohta = 0;
  std::int16_t Kuvanumero = 0;
  QString Sana;       // as stored
  QString Suomennos;  // the cue text, as stored
  QString Liite;      // the first inflected form, trimmed
  QString Lisätieto;  // the second inflected form, trimmed
  std::int16_t Äänenumero = 0;
  QString Kuvateksti;  // nothing fills it
  QString Lisätieto2;
  bool operator==(const KuvasanakohtaTietue&) const = default;
};

struct KuvasanakohdeTietue {
  std::int16_t Kohta = 0;  // in Kuvasanakohdat
  QString Sana;            // trimmed; "" once solved
  QString Sanateksti;      // the word, also after solving
  QString Kuvateksti;
  QString Suomennos;
  std::int16_t Kuvanumero = 0;  // 0: a word without a picture (kinds 4 and 5)
  std::int16_t Tila = 0;
  bool operator==(const KuvasanakohdeTietue&) const = default;
};

// What the check needs of the window's word labels, captions and pointer.
// Label k and caption k belong to item k of mKuvasana::Kohteet.
class Kuvasananäkymä {
public:
  virtual ~Kuvasananäkymä() = default;
  virtual QString Sanan_teksti(int k) const = 0;
  virtual bool Sana_vihreä(int k) const = 0;
  virtual bool Sana_näkyvissä(int k) const = 0;
  virtual void Piilota_sana(int k) = 0;
  virtual void Sanan_väri(int k, std::int32_t väri) = 0;
  // The caption of solved picture t: white on green with the tooltip 265.
  virtual void Näytä_ratkaistu_kuvateksti(int t, const QString& teksti) = 0;
  virtual void Lopeta_äänet() = 0;
  virtual void Soita_ääni(std::int16_t leike) = 0;
  virtual void AsetaINFO() = 0;
  virtual void Päivitä_pistemittari(int kohta) = 0;
  virtual void Siirrä_kuvaosoitin() = 0;
  // Pointer and separator lines hidden, pending events let through and the
  // end-of-exercise timer started.
  virtual void Harjoitus_valmis() = 0;
};

namespace mKuvasana {

inline std::vector<KuvasanakohtaTietue> Kuvasanakohdat(1);
// Items shown at 0..Kohteita-1; two spare entries follow.
inline std::vector<KuvasanakohdeTietue> Kohteet;
inline std::int16_t Kohteita = 0;
inline std::int16_t Kuvia = 0;
inline std::int16_t Ratkaistuja = 0;
inline std::int16_t Oikein = 0, Väärin = 0;
inline std::int16_t Laji = 1;
inline std::int16_t Harjoituksen_numero = 0;
inline std::vector<std::int16_t> Sanajärjestys;  // display position -> word label
inline std::vector<std::int16_t> Ääninumerot;
// Per display position: the picture shown there, its Left and Top.
inline std::vector<std::array<std::int32_t, 3>> Kuvapaikat;
inline std::int16_t Valittu_paikka = 0;
inline std::int16_t Kohdekuva = 0;
inline std::int16_t Nykyinen_kohta = 0;
inline std::int16_t Klikkauslähde = 0;
inline bool Ikkuna_auki = false;
inline bool Tarkistus_käynnissä = false;
inline std::int16_t Kuvalliset = 0, Kuvattomat = 0;
inline KuvaSuorakulmio Sana_alue;
inline std::int32_t Kuvan_leveys = 0;
inline float Fonttikoko = 0;
constexpr std::int32_t Taustaväri = 0xC0FFC0, Valintaväri = 0xFF0000;
constexpr std::int32_t Vihreä = 0x8000, Virheväri = 0xC0;
inline QString Levein_kuvateksti, Leveimmän_liite, Levein_sana, Korkein_sana;

// The scoring's flag "a solved item is still penalised" is
// mPisteytys::Ratkaistukin_sakotetaan; the window sets it through this.
void Aseta_sakko_ratkaistusta(bool päällä);

void Tyhjennä_kuvasanakohdat();
// Testitila -1 leaves out the not-scored items, 0 the test items.
bool Lue_kuvasanakohdat(std::int16_t& Harjoituksen_numero, std::int16_t& Testitila);
// Items with a picture first, each group in random order.
void Sekoita_kuvasanakohdat();
// The items shown for the kind mHarjoitukset::Nykyinen_alityyppi.
void Valitse_kohteet(std::int16_t n);

// Kind 2: each word cut out of its gap sentence ("|" round the word); the
// caption shows " _ " in its place.
void Muodosta_aukkolauseet();
// Kinds 4 and 5: the first 25 (kind 4) or 16 pictured items keep their
// picture, later ones are shown as words.
void Muodosta_Sovellus45_sisältö();

// The item of shown entry i, or nullptr.
const KuvasanakohtaTietue* Kohteen_kohta(int i);

// " (" + the first letters + "...)": five after "en ", six after "ett ",
// four after "i ", else two.
QString Muodosta_vihje(const QString& sana);

// Score events (slot, event) with the flag on and the weight 100; unset:
// the scoring module.
inline std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Pisteytä;
void Anna_pisteet(int kohta, std::int16_t tapahtuma);
// An event counted without a penalty (slot, event); unset: the scoring
// module.
inline std::function<void(std::int16_t kohta, std::int16_t tapahtuma)> Kirjaa_maksutta;
void Anna_maksutta(int kohta, std::int16_t tapahtuma);

// The selected word (label at Sanajärjestys(Valittu_paikka)) judged for
// the target picture Kohdekuva: 1 right, 0 otherwise.
std::int16_t Tarkista_vastaus(Kuvasananäkymä& näkymä);

inline void Nollaa() {
  Tyhjennä_kuvasanakohdat();
  Kohteet.clear();
  Kohteita = Kuvia = Ratkaistuja = Oikein = Väärin = 0;
  Laji = 1;
  Harjoituksen_numero = 0;
  Sanajärjestys.clear();
  Ääninumerot.clear();
  Kuvapaikat.clear();
  Valittu_paikka = Kohdekuva = Nykyinen_kohta = Klikkauslähde = 0;
  Ikkuna_auki = Tarkistus_käynnissä = false;
  Kuvalliset = Kuvattomat = 0;
  Sana_alue = {};
  Kuvan_leveys = 0;
  Fonttikoko = 0;
  Levein_kuvateksti.clear();
  Leveimmän_liite.clear();
  Levein_sana.clear();
  Korkein_sana.clear();
  Aseta_sakko_ratkaistusta(false);
  Pisteytä = nullptr;
  Kirjaa_maksutta = nullptr;
}

}  // namespace mKuvasana
}  // namespace lindro
