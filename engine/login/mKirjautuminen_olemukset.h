#pragma once
// The skin catalogue: the pictures folder's menu-background (".ptz"),
// button-bar (".ppz") and exercise-theme (".ttz") packages, one list per
// kind, the three trees the login window shows them in, and the current
// skin of each kind with the package paths it publishes.
//
// The trees are kept here as data; the login window shows them and tells
// the pupil's clicks back. So the choice of a skin by name works, and is
// tested, without a window.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Olemuslaji {
constexpr std::int16_t Valikkotausta = 0, Painikepalkki = 1, Teema = 2;
constexpr int Lajeja = 3;
}  // namespace Olemuslaji

struct SkiniTietue {
  QString Nimi;            // background name, button-bar item or theme name
  QString Ryhmä;           // package file name, button-bar group or theme name
  QString Paketti;         // package file name in the pictures folder
  std::int16_t Solmu = 0;  // node of the current skin in its tree; 0 elsewhere

  bool operator==(const SkiniTietue&) const = default;
};

struct OlemusvalintaTietue {
  SkiniTietue Taustakuva;
  SkiniTietue Painikepalkki;
  SkiniTietue Teema;

  SkiniTietue& operator[](int laji) { return laji == 0 ? Taustakuva : laji == 1 ? Painikepalkki : Teema; }
  const SkiniTietue& operator[](int laji) const { return laji == 0 ? Taustakuva : laji == 1 ? Painikepalkki : Teema; }
  bool operator==(const OlemusvalintaTietue&) const = default;
};

// One node of a skin tree.
struct Olemussolmu {
  QString Avain;  // "nro" + catalogue index, or the name of a button-bar group
  QString Teksti;
  QString Kuva;      // "skini" (a skin) or "parent" (a button-bar group)
  int Vanhempi = 0;  // the parent node, 0 for a top-level node

  bool operator==(const Olemussolmu&) const = default;
};

// Nodes numbered from 1 in the order they were added; keys are unique.
struct Olemuspuu {
  std::vector<Olemussolmu> Solmut;  // node i at index i - 1
  int Valittu = 0;                  // the selected node, 0 for none

  int Määrä() const { return static_cast<int>(Solmut.size()); }
  const Olemussolmu& Solmu(int i) const { return Solmut.at(static_cast<std::size_t>(i - 1)); }
  int Etsi(const QString& avain) const;  // 0 when no node has the key
  bool Onko_lapsia(int i) const;
  // The new node's number, or 0 when its key is taken (nothing is added).
  int Lisää(const Olemussolmu& solmu);
};

// What the login window does with the trees while it is loaded.
class Olemuspuiden_näkymä {
 public:
  virtual ~Olemuspuiden_näkymä() = default;
  // The kind's tree was built anew.
  virtual void Puu_rakennettu(int laji) = 0;
  // The node became the selected one and is scrolled into view.
  virtual void Solmu_valittu(int laji, int solmu) = 0;
};

namespace mKirjautuminen {

// The catalogue; entry 0 of each list is empty, the skins follow from 1 in
// scan order.
inline std::vector<SkiniTietue> Taustakuvalista(1), Painikepalkkilista(1), Teemalista(1);
std::vector<SkiniTietue>& Olemuslista(int laji);
inline std::array<Olemuspuu, Olemuslaji::Lajeja> Olemuspuut;
// The current skin of each kind.
inline OlemusvalintaTietue Valitut_olemukset;
// The login window while it is loaded; not owned.
inline Olemuspuiden_näkymä* Olemusnäkymä = nullptr;

// Scans the three kinds and builds the trees. A missing pictures folder, or
// a kind without any usable package, shows its box and ends the program.
void Lue_olemuspaketit();
void Lue_taustakuvapaketit();
void Lue_painikepalkkipaketit();
void Lue_teemapaketit();
// Fills the trees from the catalogue and makes each kind's forced or default
// skin current.
void Rakenna_olemuspuu();

// Makes the skin of that kind and name current (an empty name: the kind's
// default; a name that is not found: the default, then the first node) and
// publishes it. The name is changed in place: a button-bar name of three
// dash-separated parts is shortened, a name that is not found is emptied.
void Valitse_olemus(std::int16_t laji, QString& nimi);
inline void Valitse_olemus(std::int16_t laji, const QString& nimi) {
  QString kopio = nimi;
  Valitse_olemus(laji, kopio);
}
// The current record of a kind from its tree node (a click in the tree):
// published look names stay, the package path follows.
void Valitse_solmu(int laji, int solmu);

// The settings file's skin key of a kind ("Valikkokuva", "Painikepalkki",
// "Taustamalli"), and whether it fixes the kind's skin (any value but
// "oletus" in any letter case); a fixed kind cannot be chosen by the pupil.
QString Asetustiedoston_olemus(int laji);
bool Olemus_lukittu(int laji);

// The catalogue index in a node key "nro" + index; 0 when there is none.
int Solmun_indeksi(const QString& avain);
// The pictures-folder package of a kind becomes its Paketit entry.
void Aseta_olemuspaketti(int laji, const QString& paketti);

// The settings window's apply: the first menu background of that name
// becomes the current one (its package stays).
void Valitse_taustakuva_luettelosta(const QString& nimi);

}  // namespace mKirjautuminen
