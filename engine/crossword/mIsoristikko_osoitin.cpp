// The pointer on the crossword grid: the cell under it, the left press and
// the hover text.
#include "engine/crossword/Ristikkonäkymä.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;

// An index outside the table gives a shared empty word, so the hover code can read Sana and Vihje
// without checking first.
const RistikkosanaTietue& Sana(int w) {
  static const RistikkosanaTietue ei_mitään;
  return w >= 0 && w < Ristikkosanoja ? Ristikkosanat[static_cast<std::size_t>(w)] : ei_mitään;
}

}  // namespace

std::optional<std::pair<int, int>> Ruutu_pisteessä(double x, double y) {
  // Both comparisons include equality, so a point exactly on the margin is outside. The size test
  // also keeps the divisions below from dividing by zero before the grid is laid out.
  if (Ruudun_koko <= 0 || x <= Vasen_marginaali || y <= Ylämarginaali) return std::nullopt;
  // With a margin of 500 and cells of 100, x 750 gives 2.5 and so column 2.
  const int sarake = static_cast<int>(vb::Int((x - Vasen_marginaali) / Ruudun_koko));
  const int rivi = static_cast<int>(vb::Int((y - Ylämarginaali) / Ruudun_koko));
  if (sarake >= 26 || rivi >= 24) return std::nullopt;
  return std::pair{sarake, rivi};
}

void Hiiri_alas(double x, double y, bool siirrä_kursoria, Ristikkonäkymä& näkymä) {
  const auto ruutu = Ruutu_pisteessä(x, y);
  if (!ruutu) return;
  // Holds for a press on any cell until the cursor has moved to a letter, so a press that may not
  // move the cursor leaves clicks silent. A press off the grid returned above and keeps the old
  // value.
  Osoitin_sanan_ulkopuolella = true;
  if (siirrä_kursoria && On_kirjain(ruutu->first, ruutu->second)) {
    näkymä.Poista_kursori();
    Kursori_sarake = static_cast<std::int16_t>(ruutu->first);
    Kursori_rivi = static_cast<std::int16_t>(ruutu->second);
    Valitse_suunta(0, näkymä);
    näkymä.Näytä_valittu_sana();
    näkymä.Piirrä_kursori();
    Osoitin_sanan_ulkopuolella = false;
  }
  // Reads the cursor's cell, not the pressed one: after a press on an empty cell the gauge shows
  // the slot of the unmoved cursor.
  const RuutuTietue& c = Kursorin_ruutu();
  näkymä.Päivitä_pistemittari(Suunta == 0 ? c.Pystypistepaikka : c.Vaakapistepaikka);
}

// Depends on Valittu_sana, which Valitse_näytettävä_sana sets, and on the flag that both presses
// and hovers update.
bool Klikkaus_soittaa() { return !Osoitin_sanan_ulkopuolella && On_ratkaistu(Valittu_sana); }

bool Kaksoisklikkaus_soittaa() { return !Osoitin_sanan_ulkopuolella; }

QString Osoittimen_vihje(double x, double y, const QString& vihjerivi, bool vihjeet_käytössä,
                         Osoittimen_kohta* kohta) {
  QString t;
  Osoittimen_kohta laji = Osoittimen_kohta::Ulkona;
  const auto ruutu = Ruutu_pisteessä(x, y);
  if (ruutu) {
    Osoitin_sanan_ulkopuolella = true;
    laji = Osoittimen_kohta::Tyhjä_ruutu;
  }
  // The rule works on the shared cursor, so the cursor is lent to the hovered cell and put back
  // below. A return added in between would leave it moved.
  if (ruutu && On_kirjain(ruutu->first, ruutu->second)) {
    // The direction rule picks the word; the cursor itself does not move.
    const std::int16_t sarake = Kursori_sarake, rivi = Kursori_rivi, suunta = Suunta;
    Kursori_sarake = static_cast<std::int16_t>(ruutu->first);
    Kursori_rivi = static_cast<std::int16_t>(ruutu->second);
    Valitse_suunta_piirtämättä();
    const RuutuTietue& c = Kursorin_ruutu();
    const std::int16_t w = Suunta == 1 ? c.Vaakasana : c.Pystysana;
    const std::int16_t o = Suunta == 1 ? c.Pystysana : c.Vaakasana;
    const bool kaksi_sanaa = !Sana(c.Vaakasana).Sana.isEmpty() && !Sana(c.Pystysana).Sana.isEmpty();
    laji = Osoittimen_kohta::Vihje;
    // The order matters: a solved word gets the listening text even when its clue is in the clue
    // row, and the clue itself appears only for a word not already shown there. Both clues appear
    // only while both words are unsolved.
    if (On_ratkaistu(w)) {
      t = QStringLiteral("Kuuntele ratkaistu kohta klikkaamalla sitä hiirellä.");
      laji = Osoittimen_kohta::Ratkaistu;
    } else if (vb::Trim(vihjerivi) == Sana(w).Vihje) {
      t = mTuote::On_lindro() ? mViestit::Hae_viesti(122) : QStringLiteral("Ratkaise kohta!");
      laji = Osoittimen_kohta::Korostettu;
    } else if (!kaksi_sanaa || On_ratkaistu(o)) {
      t = Sana(w).Vihje;
    } else {
      t = QStringLiteral("Pystysanan vihje: ") + Sana(c.Pystysana).Vihje + QStringLiteral("\r\n\r\nVaakasanan vihje: ") +
          Sana(c.Vaakasana).Vihje;
    }
    Osoitin_sanan_ulkopuolella = false;
    Kursori_sarake = sarake;
    Kursori_rivi = rivi;
    Suunta = suunta;
  }
  // The kind is reported even when hints are off and the returned text is empty.
  if (kohta) *kohta = laji;
  return vihjeet_käytössä ? t : QString();
}

}  // namespace mIsoristikko
