#pragma once
// The run-time record of one gap of the shown text, and the searches over
// the records that every part of the gap-fill run uses. Record n belongs to
// text field n and item n of the exercise; record 0 is never a gap. After
// the load the text holds no field marks for gaps: these records, whose
// positions follow every change of the text, are where the gaps are.
#include <QString>
#include <cstdint>
#include <vector>

struct AukkokenttäTietue {
  std::int16_t Ei_aukko = -1;      // -1 no gap in this mode, or a freed choice word
  std::int16_t Ratkaistu = 0;      // -1 once solved
  std::int16_t Kirjoitettu = 0;    // -1 once the pupil has edited it
  std::int16_t Tarkistamatta = 0;  // -1 when changed since its last check
  std::int16_t Väärä_vastaus = 0;  // -1 while the answer a check found wrong stands untouched
  std::int16_t Numeroitu = 0;      // -1 while a number label stands in front
  std::int32_t Numeron_siirtymä = 0;  // label start relative to Alku (negative)
  std::int32_t Numeron_pituus = 0;
  std::int32_t Ryhmä_ennen = 0;    // choice groups: characters in front of the gap, + 2
  std::int32_t Ryhmä_jälkeen = 0;  // choice groups: characters after it, to the ")"
  double Fonttikoko = 0;
  QString Tyhjä_teksti;            // what the gap shows while unanswered
  std::int16_t Yhteinen_sana = 0;  // -1 when its bank word stands on another gap's label
  QString Konteksti_ennen;
  QString Konteksti_jälkeen;
  std::int32_t Alku = 0;   // caret position of its first character
  std::int32_t Loppu = 0;  // caret position after its last character
  QString Kenttätieto;     // the field's second data; Aukko2: its word label's number
  QString Koodi;           // the field's data, or "O#n" / "V#n#i" in choice groups
  QString Teksti;          // its text as last stored
};

using Aukkokentät = std::vector<AukkokenttäTietue>;

namespace basAukkoField {

// The record whose gap holds the caret position, 0 for none. Choice groups
// (mode 5) count both ends; other modes only Alku < p <= Loppu, so a caret
// right in front of a gap is not in it.
std::int16_t Aukko_kohdassa(const Aukkokentät& kentät, std::int32_t kohta, std::int16_t tila);
// The open unsolved gap after (before) gap g in the text, wrapping round; 0
// when none is open.
std::int16_t Seuraava_avoin_aukko(const Aukkokentät& kentät, std::int16_t g);
std::int16_t Edellinen_avoin_aukko(const Aukkokentät& kentät, std::int16_t g);
// Stores a choice word: the first record from 1 with both positions 0 is
// reused, else one is added. Returns its index.
std::int16_t Lisää_aukkokenttä(Aukkokentät& kentät, const QString& teksti, std::int32_t alku);

}  // namespace basAukkoField

namespace basAukko {

// True unless the record says it is no gap; a record that does not exist is
// no gap.
bool Onko_aukkokenttä(const Aukkokentät& kentät, int g);

}  // namespace basAukko
