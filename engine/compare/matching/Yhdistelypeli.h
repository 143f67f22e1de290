#pragma once
// The run of the matching exercise: the shuffled word labels, the selection,
// which labels are solved, the pairing check with its score events, sounds
// and end, and what a press, drag or popup on a label leads to. The matching
// window shows this state (colours, captions) and forwards its events; the
// truth of "solved" lives here, not in a label's colour.
#include "engine/compare/matching/mYhdistely.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// What the play asks of the matching window.
class Yhdistelyikkuna {
public:
  virtual ~Yhdistelyikkuna() = default;
  // All sound stopped, then the item's sentence clip (mYhdistely::Soita_lause).
  virtual void Soita_lause(std::int16_t kohta) = 0;
  // All sound stopped, then the item's word clips (mYhdistely::Soita_sanat).
  virtual void Soita_sanat(std::int16_t kohta) = 0;
  // The 2000 ms colour timer after a wrong match.
  virtual void Käynnistä_värien_palautus() = 0;
  // The end timer on, the toolbar in its feedback preset, the bars redrawn.
  virtual void Harjoitus_valmis() = 0;
  // The status line rebuilt from Tilarivi().
  virtual void AsetaINFO() = 0;
  // The score gauge of the window's button bar.
  virtual void Päivitä_pistemittari(float arvo, float täysi) = 0;
};

// The colour a label shows: the window takes it from Värisarja.
enum class Yhdistelyväri { Normaali, Korostettu, Väärin, Oikein };
// Värisarja's entry for the colour.
std::uint32_t Värisarjan_väri(Yhdistelyväri väri);

// What a press on a label leads to, after the model has changed its state.
enum class Painalluksen_seuraus { Ei_muuta, Kuuntele, Sanavalikko, Lausevalikko };

// Mouse buttons as the window events give them.
namespace Hiiren_painike {
constexpr int Vasen = 1, Oikea = 2, Keski = 4;
}

// One entry of a popup's dictionary list: a word of the label and whether it
// is the word under the pointer.
struct Valikon_sana {
  QString Teksti;
  bool Valittu = false;
  bool operator==(const Valikon_sana&) const = default;
};

// A label's hover texts: its hint, and for a word label its answer text and
// base form.
struct Vihjetiedot {
  QString Vihje;
  QString Vastaus;
  QString Perusmuoto;
  bool Ratkaistu = false;
  bool operator==(const Vihjetiedot&) const = default;
};

class Yhdistelypeli {
public:
  explicit Yhdistelypeli(Yhdistelyikkuna& ikkuna);

  // Score events: (item, event, weight); the scoring module by default.
  std::function<void(std::int16_t kohta, std::int16_t tapahtuma, float paino)> Pisteytä;

  // The window's load: nothing selected, no counts, then Asettele.
  void Aloita();
  // A layout of the loaded items: a new word order, every label unsolved.
  void Asettele();
  // The previous or next exercise in the open window: a layout, no right
  // matches counted; the wrong count stays.
  void Vaihda_harjoitus();

  void Sekoita_sanat();
  void Tarkista_pari(int sana, int lause);
  void Palauta_sanojen_värit();
  void Palauta_lauseiden_värit();
  // The colour timer's tick: wrong colours back to normal, the selection
  // kept.
  void Palauta_väärät_värit();

  // Events of the labels (indices 1..n).
  Painalluksen_seuraus Sana_painettu(int k, int painike);
  // A move with a button held: true when a drag of the word begins.
  bool Sana_liikkuu_painettuna(int k);
  // A release; `kuuntelu_sallittu` is false while the listening button is
  // disabled.
  void Sana_vapautettu(int k, int painike, bool kuuntelu_sallittu);
  void Sana_kaksoisnapsautettu(int k);
  Painalluksen_seuraus Lause_painettu(int s, int painike);
  void Sana_pudotettu_lauseelle(int s);
  void Lause_kaksoisnapsautettu(int s);
  void Enter();
  void Taustaa_napsautettu();

  Vihjetiedot Sanan_vihjeet(int k) const;
  Vihjetiedot Lauseen_vihjeet(int s) const;
  // The dictionary entries of a popup for a label caption: its words
  // without one trailing mark and without "_", blanks and dashes left out;
  // the entry at `paikka` that equals `sana` carries the check mark.
  static std::vector<Valikon_sana> Valikon_sanat(const QString& kuvateksti, const QString& sana, int paikka);
  // The next smaller font size of the sentence fit.
  static std::int16_t Pienennä_fonttikokoa(std::int16_t koko);

  int Kohtien_lkm() const { return static_cast<int>(sanat_.size()) - 1; }
  // The item that word label k shows.
  std::int16_t Sanan_kohta(int k) const;
  bool Sana_ratkaistu(int k) const;
  bool Lause_ratkaistu(int s) const;
  Yhdistelyväri Sanan_väri(int k) const;
  Yhdistelyväri Lauseen_väri(int s) const;
  QString Sanan_teksti(int k) const;
  QString Lauseen_teksti(int s) const;
  // The first unsolved word label in label order, 0 when all are solved.
  int Ensimmäinen_ratkaisematon_sana() const;
  mYhdistely::Tilarivin_arvot Tilarivi() const;

  std::vector<std::int16_t> Sanajärjestys;  // 0..n, element 0 is 0
  int Valittu_sana = -1;
  int Valittu_lause = -1;
  int Oikein_lkm = 0;
  int Väärin_lkm = 0;
  bool Sana_klikattu = false;
  QString Hakusana;
  QString Hakusana2;

private:
  bool On_sana(int k) const { return k >= 1 && k < static_cast<int>(sanat_.size()); }
  bool On_lause(int s) const { return s >= 1 && s < static_cast<int>(lauseet_.size()); }
  const YhdistelykohtaTietue* Kohta(int k) const;
  void Oikea_pari(int sana, int lause);
  void Väärä_pari(int sana, int lause);
  void Valitse_lause(int s);

  Yhdistelyikkuna& ikkuna_;
  std::vector<Yhdistelyväri> sanat_;    // index 0 unused
  std::vector<Yhdistelyväri> lauseet_;  // index 0 unused
};
