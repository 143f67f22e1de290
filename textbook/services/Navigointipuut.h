#pragma once
// The navigation window's trees as the textbook services see them: node
// indices from 1 in the order the nodes were added, keys, texts, parents,
// expanded and selected state. The navigation window registers its three
// trees here while it exists; without it there are no trees and the services
// that pack or restore tree state leave the stored state as it is.
#include <QString>
#include <QStringList>
#include <cstdint>

class Navigointipuu {
public:
  virtual ~Navigointipuu() = default;
  virtual int Solmuja() const = 0;
  // Node i, 1 <= i <= Solmuja().
  virtual QString Avain(int i) const = 0;
  virtual QString Teksti(int i) const = 0;
  // The parent's key; "" for a top-level node.
  virtual QString Yläavain(int i) const = 0;
  virtual bool Avattu(int i) const = 0;
  virtual void Aseta_avattu(int i, bool avattu) = 0;
  // The selected node's index; 0 when none is selected.
  virtual int Valittu() const = 0;
  virtual void Valitse(int i) = 0;
  virtual void Tyhjennä() = 0;
  // Adds a node at the end (as the last child of the node keyed yläavain,
  // or at the top level when yläavain is empty), with a picture of the
  // navigation window's image list. False when it cannot be added: the
  // parent is not there or the key is taken.
  virtual bool Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) = 0;
};

// The same with what the book model needs besides (contents, history,
// search and own-collection trees): texts and pictures rewritten, nodes
// removed, target colours, visibility, focus and scrolling a node into view.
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
  // Over the other trees of its window.
  virtual void Tuo_eteen() = 0;
  // False when the tree does not take the focus (its window hidden).
  virtual bool Kohdista() = 0;
};

namespace Navigointipuut {

struct Puut {
  Navigointipuu* Sisällys = nullptr;     // TV_sisällys, the contents
  Navigointipuu* Kokoelma = nullptr;     // TV_omakokoelma, the own collection
  Navigointipuu* Muistilaput = nullptr;  // TV_muistilaput, the sticky notes
};
// Set by the navigation window while it exists; not owned.
inline Puut Nykyiset;

// The keys of the expanded nodes of the sticky-note tree, kept across its
// refills.
inline QStringList ML_expanded;
void Lisää_ML_expanded_listalle(const QString& avain);
void Poista_ML_Expanded_listalta(const QString& avain);

}  // namespace Navigointipuut
