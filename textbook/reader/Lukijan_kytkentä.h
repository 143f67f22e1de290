#pragma once
// The reader window in the program. What it needs of the navigation window,
// which lies above it, comes through the points of Lukija::Navigointi; what
// the layers below it ask of it (the book model, the skin engine, the
// start-up's hand-over and the recorder) Lukija::Kytke fills with the
// loaded reader window. The program's wiring calls both sides.
#include "platform/runtime/servicepoint.h"

#include <QString>

class QWidget;

namespace platform {
class Form;
}
namespace tarmelo {
class FrmMain;
}

namespace Lukija {

struct Navigointiikkuna {
  // Loads the navigation window (its trees register themselves); runs
  // before the reader reads the book.
  platform::ServicePoint<void()> Lataa{"Lukija::Navigointi.Lataa"};
  // The navigation window, or nullptr while there is none.
  platform::ServicePoint<platform::Form*()> Ikkuna{"Lukija::Navigointi.Ikkuna"};
  platform::ServicePoint<bool()> Näkyvissä{"Lukija::Navigointi.Näkyvissä"};
  platform::ServicePoint<void(bool)> Aseta_näkyvyys{"Lukija::Navigointi.Aseta_näkyvyys"};
  // Module2.Avaa_navigointisivu: the page in Navigointisivu opened again.
  platform::ServicePoint<void()> Avaa_navigointisivu{"Lukija::Navigointi.Avaa_navigointisivu"};
  // The search scope re-applied as the option boxes say, and the option
  // boxes' check pictures put back at their new sizes.
  platform::ServicePoint<void()> Palauta_hakualue{"Lukija::Navigointi.Palauta_hakualue"};
  platform::ServicePoint<void()> Pura{"Lukija::Navigointi.Pura"};
  // After a skin pass: the search-option labels take the smallest of their
  // font sizes, the trees the size of the first within 8..12, and the
  // progress bar covers the search box.
  platform::ServicePoint<void()> Sovita_kirjasimet{"Lukija::Navigointi.Sovita_kirjasimet"};
  // The tips of the navigation window's buttons.
  platform::ServicePoint<void()> Aseta_vihjetekstit{"Lukija::Navigointi.Aseta_vihjetekstit"};
  // The navigation window shown at its contents (0) or search (1) page,
  // the search box focused on the search page.
  platform::ServicePoint<void(int sivu)> Näytä_sivu{"Lukija::Navigointi.Näytä_sivu"};
  // The remote searches: the words into the search box, the scope chosen
  // and the search run.
  platform::ServicePoint<void(const QString& sanat, bool koko_kirjasta)> Etsi{"Lukija::Navigointi.Etsi"};
  // The popup menus of the texts: the end-mark menu (from the end mark, or
  // from a right click in the text), and the menu of the sections a link
  // names (false when the link is an ordinary one after all).
  platform::ServicePoint<void(bool loppumerkistä)> Näytä_loppumerkkivalikko{
      "Lukija::Navigointi.Näytä_loppumerkkivalikko"};
  platform::ServicePoint<bool(const QString& linkki)> Näytä_monilinkkivalikko{
      "Lukija::Navigointi.Näytä_monilinkkivalikko"};
  // The note menu of the note Lukijan_tila::Valittu_muistilappu names
  // (shown: "Pienennä" with move and resize; minimised: "Suurenna"), opened
  // so that it leaves the note's box (when shown) in view.
  platform::ServicePoint<void(bool näkyvissä, const QWidget* laatikko)> Näytä_muistilappuvalikko{
      "Lukija::Navigointi.Näytä_muistilappuvalikko"};
  // The eraser's menu ("Poista väritykset").
  platform::ServicePoint<void()> Näytä_kumivalikko{"Lukija::Navigointi.Näytä_kumivalikko"};
};
inline Navigointiikkuna Navigointi;
// The navigation window, or nullptr while there is none.
inline platform::Form* Navigointilomake() { return Navigointi.Ikkuna(); }

// The loaded reader window; nullptr before it loads and after it unloads.
tarmelo::FrmMain* Lukuikkuna();

// Fills what the book model, the skin engine, the start-up and the recorder
// ask of the reader window: each acts on the loaded window, and does
// nothing (or answers empty) while none is loaded.
void Kytke();

}  // namespace Lukija
