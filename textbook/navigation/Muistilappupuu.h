#pragma once
// The sticky-note page without its window: the tree of every note of the
// book by section, its tooltips, its popup menu's item states, the note
// keys, and the expanded section nodes kept across refills.
#include <QString>
#include <cstdint>
#include <optional>

#include "textbook/navigation/Puuvihje.h"

class Kirjapuu;

namespace Muistilappupuu {

// "Pykälä:" n "|ML:" m: the section's place n and the note's place m (from 1).
QString Lapun_avain(int n, int m);
struct Lappu {
  int Pykälä = 0;
  int Lappu = 0;
};
// The places of a note key; nothing for a section key or a bad one.
std::optional<Lappu> Lue_lapun_avain(const QString& avain);
// The section's place of a section node ("key" + n) or a note node.
int Pykälän_paikka(const QString& avain);

// Module2.Täytä_muistilappupuu: the tree refilled from the reader data,
// the expanded sections kept by index and by the list of expanded keys; the
// tree stays hidden when piilota. Nothing without the data's section list.
void Täytä(Kirjapuu& puu, bool piilota);

// The tooltip of node i; nothing when its note or section is not there.
std::optional<Puuvihje> Vihjeteksti(const Kirjapuu& puu, int i);

// Module2.Aseta_muistilappuvalikko: which items are enabled.
struct Valikkotila {
  bool Poista = false, Poista_tästä = false, Poista_kaikki = false, Pienennä = false, Laajenna = false;
  bool Numerointi = false;  // the check mark
  bool operator==(const Valikkotila&) const = default;
};
Valikkotila Valikon_tila(const Kirjapuu& puu);

}  // namespace Muistilappupuu
