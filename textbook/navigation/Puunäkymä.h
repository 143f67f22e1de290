#pragma once
// A navigation tree as the book model and the services work it (Kirjapuu),
// over the window's tree control: node indices from 1 in the order the
// nodes were added, as the control numbers them.
#include "textbook/book/Kirjan_puut.h"

namespace platform {
class Node;
class TreeView;
}  // namespace platform

class Puunäkymä : public Kirjapuu {
 public:
  explicit Puunäkymä(platform::TreeView& puu) : puu_(puu) {}

  int Solmuja() const override;
  QString Avain(int i) const override;
  QString Teksti(int i) const override;
  QString Yläavain(int i) const override;
  bool Avattu(int i) const override;
  void Aseta_avattu(int i, bool avattu) override;
  int Valittu() const override;
  void Valitse(int i) override;
  void Tyhjennä() override;
  bool Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) override;
  void Aseta_teksti(int i, const QString& teksti) override;
  QString Kuva(int i) const override;
  void Aseta_kuva(int i, const QString& kuva) override;
  void Poista(int i) override;
  void Aseta_väri(int i, std::int32_t väri) override;
  void Näytä_solmu(int i) override;
  bool Näkyvissä() const override;
  void Aseta_näkyvyys(bool näkyvissä) override;
  void Tuo_eteen() override;
  bool Kohdista() override;

  platform::TreeView& puu() const { return puu_; }
  platform::Node& solmu(int i) const;
  // The place of a node of the control; 0 for none.
  int Paikka(const platform::Node* solmu) const;

 private:
  platform::TreeView& puu_;
};
