#pragma once
// The navigation window's trees as the book model works them (Kirjapuu).
// The navigation window registers its trees here while it exists.
#include "textbook/services/Navigointipuut.h"

#include <QString>

namespace Kirjan_puut {

struct Puut {
  Kirjapuu* Sisällys = nullptr;     // TV_sisällys
  Kirjapuu* Etsi = nullptr;         // TV_etsi
  Kirjapuu* Historia = nullptr;     // TV_historia
  Kirjapuu* Kokoelma = nullptr;     // TV_omakokoelma
  Kirjapuu* Muistilaput = nullptr;  // TV_muistilaput
};
// Not owned; set by the navigation window.
inline Puut Nykyiset;

// The index of the node with that key; 0 when none.
int Etsi_avain(const Navigointipuu& puu, const QString& avain);
// The node's texts from its top-level node down, joined by "\".
QString Koko_polku(const Navigointipuu& puu, int i);
// The number of nodes directly under node i.
int Lapsia(const Navigointipuu& puu, int i);

}  // namespace Kirjan_puut
