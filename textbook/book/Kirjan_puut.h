#pragma once
// The navigation window's trees as the book model works them: the services'
// view of a tree (Navigointipuu) with what the contents, history, search and
// own-collection trees need besides: texts and pictures rewritten, nodes
// removed, target colours, visibility, focus and scrolling a node into view.
// The navigation window registers its trees here while it exists.
#include "textbook/services/Navigointipuut.h"

#include <QString>
#include <cstdint>

class Kirjapuu : public Navigointipuu {
public:
  virtual void Aseta_teksti(int i, const QString& teksti) = 0;
  virtual QString Kuva(int i) const = 0;
  virtual void Aseta_kuva(int i, const QString& kuva) = 0;
  // Node i and everything under it.
  virtual void Poista(int i) = 0;
  // &H00BBGGRR.
  virtual void Aseta_väri(int i, std::int32_t väri) = 0;
  virtual void Näytä_solmu(int i) = 0;
  virtual bool Näkyvissä() const = 0;
  virtual void Aseta_näkyvyys(bool näkyvissä) = 0;
  // False when the tree does not take the focus (its window hidden).
  virtual bool Kohdista() = 0;
};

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
