#pragma once
// The reader window in the program: the hand-over from the start and the
// login opens it, and what it needs of the navigation window comes through
// one registration point that the program fills when that window exists.
// Unset members leave their step out.
#include <QStringList>
#include <functional>

namespace platform {
class Form;
}

namespace Lukija {

struct Navigointiikkuna {
  // Loads the navigation window (its trees register themselves); runs
  // before the reader reads the book.
  std::function<void()> Lataa;
  std::function<platform::Form*()> Ikkuna;
  std::function<bool()> Näkyvissä;
  std::function<void(bool)> Aseta_näkyvyys;
  // Module2.Avaa_navigointisivu: the page in Navigointisivu opened again.
  std::function<void()> Avaa_navigointisivu;
  // The search scope re-applied as the option boxes say.
  std::function<void()> Palauta_hakualue;
  std::function<void()> Pura;
  // The navigation window shown at its contents (0) or search (1) page,
  // the search box focused on the search page.
  std::function<void(int sivu)> Näytä_sivu;
  // The popup menus of the texts: the end-mark menu with its items enabled
  // as given, and the menu of several sections (captions and tags).
  struct Loppumerkkivalikko {
    bool Taaksepäin = true, Eteenpäin = true, Edellinen = true, Seuraava = true;
  };
  std::function<void(const Loppumerkkivalikko&)> Näytä_loppumerkkivalikko;
  std::function<void(const QStringList& otsikot, const QStringList& tagit)> Näytä_monilinkkivalikko;
};
inline Navigointiikkuna Navigointi;
// The navigation window, or nullptr while there is none.
inline platform::Form* Navigointilomake() { return Navigointi.Ikkuna ? Navigointi.Ikkuna() : nullptr; }

// Lukijaikkunaan::Avaa := load the reader window; the reader's services for
// the book model and the remote commands are installed when it loads.
void Kytke();

}  // namespace Lukija
