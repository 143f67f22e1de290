// Two sessions of one user saving the same reader data: this program's
// changes since the data it last had in common with the file, laid over
// what the file holds now.
#include "textbook/services/LukijaTiedot.h"

#include <QSet>

#include <algorithm>

namespace {

template <class T>
T Oma_jos_muutettu(const T& omat, const T& levyllä, const T& yhteiset) {
  return omat == yhteiset ? levyllä : omat;
}

template <class T>
std::vector<T> Alkiot_ykkösestä(const Tietuetaulukko<T>& t) {
  std::vector<T> alkiot;
  for (int i = std::max(1, t.Alaraja); i <= t.Yläraja(); ++i) alkiot.push_back(t[i]);
  return alkiot;
}

// `pois` less each element of `vähennä` once.
template <class T>
std::vector<T> Erotus(std::vector<T> pois, const std::vector<T>& vähennä) {
  for (const T& alkio : vähennä)
    if (auto kohta = std::find(pois.begin(), pois.end(), alkio); kohta != pois.end()) pois.erase(kohta);
  return pois;
}

// A list of things each made or removed whole (notes, colourings, the own
// collection's nodes): the file's, less what this program removed, and what
// it added after them. A thing changed counts as removed and added, so that
// one both changed is there in both forms. Element 0 stays the file's.
template <class T>
Tietuetaulukko<T> Joukkona(const Tietuetaulukko<T>& omat, const Tietuetaulukko<T>& levyllä,
                           const Tietuetaulukko<T>& yhteiset) {
  if (omat == yhteiset) return levyllä;
  if (levyllä == yhteiset) return omat;
  const std::vector<T> o = Alkiot_ykkösestä(omat), y = Alkiot_ykkösestä(yhteiset);
  std::vector<T> alkiot = Erotus(Alkiot_ykkösestä(levyllä), Erotus(y, o));
  for (T& lisätty : Erotus(o, y)) alkiot.push_back(std::move(lisätty));
  Tietuetaulukko<T> tulos;
  tulos.Mitoita(0, static_cast<int>(alkiot.size()));
  if (levyllä.Onko(0)) tulos[0] = levyllä[0];
  else if (omat.Onko(0)) tulos[0] = omat[0];
  for (std::size_t i = 0; i < alkiot.size(); ++i) tulos[static_cast<int>(i) + 1] = std::move(alkiot[i]);
  return tulos;
}

// The merged collection as its tree can hold it: one node a key (the
// first), a parent before its children. A node whose parent went on one
// side but stays on the other keeps it; one whose parent neither side has
// goes to the top of the collection rather than out of it.
Tietuetaulukko<KokoelmaSolmu> Kokoelmapuuna(const Tietuetaulukko<KokoelmaSolmu>& yhdistetty,
                                            const Tietuetaulukko<KokoelmaSolmu>& omat,
                                            const Tietuetaulukko<KokoelmaSolmu>& levyllä) {
  std::vector<KokoelmaSolmu> solmut;
  QSet<QString> avaimet;
  const auto lisää = [&](const KokoelmaSolmu& s) {
    if (avaimet.contains(s.Avain)) return;
    avaimet.insert(s.Avain);
    solmut.push_back(s);
  };
  for (const KokoelmaSolmu& s : Alkiot_ykkösestä(yhdistetty)) lisää(s);
  const std::vector<KokoelmaSolmu> muualla[] = {Alkiot_ykkösestä(omat), Alkiot_ykkösestä(levyllä)};
  for (std::size_t i = 0; i < solmut.size(); ++i) {
    if (solmut[i].Alisolmu == 0 || avaimet.contains(solmut[i].Yläavain)) continue;
    const QString ylä = solmut[i].Yläavain;
    bool löytyi = false;
    for (const auto& puoli : muualla)
      for (const KokoelmaSolmu& s : puoli)
        if (!löytyi && s.Avain == ylä) {
          lisää(s);
          löytyi = true;
        }
    if (!löytyi) {
      solmut[i].Alisolmu = 0;
      solmut[i].Yläavain.clear();
    }
  }
  // Parents first; a ring of parents, which no tree holds, goes to the top.
  std::vector<KokoelmaSolmu> järjestyksessä;
  QSet<QString> sijoitetut;
  while (järjestyksessä.size() < solmut.size()) {
    bool sijoitettiin = false;
    for (KokoelmaSolmu& s : solmut)
      if (!sijoitetut.contains(s.Avain) && (s.Alisolmu == 0 || sijoitetut.contains(s.Yläavain))) {
        sijoitetut.insert(s.Avain);
        järjestyksessä.push_back(s);
        sijoitettiin = true;
      }
    if (sijoitettiin) continue;
    for (KokoelmaSolmu& s : solmut)
      if (!sijoitetut.contains(s.Avain)) {
        s.Alisolmu = 0;
        s.Yläavain.clear();
        sijoitetut.insert(s.Avain);
        järjestyksessä.push_back(s);
        break;
      }
  }
  Tietuetaulukko<KokoelmaSolmu> tulos;
  tulos.Mitoita(0, static_cast<int>(järjestyksessä.size()));
  if (yhdistetty.Onko(0)) tulos[0] = yhdistetty[0];
  for (std::size_t i = 0; i < järjestyksessä.size(); ++i) tulos[static_cast<int>(i) + 1] = std::move(järjestyksessä[i]);
  return tulos;
}

// Each field on its own: one this program changed goes over the file's.
template <auto... Kentät>
void Kentittäin(LukijaTiedotTietue& t, const LukijaTiedotTietue& omat, const LukijaTiedotTietue& levyllä,
                const LukijaTiedotTietue& yhteiset) {
  ((t.*Kentät = Oma_jos_muutettu(omat.*Kentät, levyllä.*Kentät, yhteiset.*Kentät)), ...);
}

PykäläMerkinnät Pykälän(const Tietuetaulukko<PykäläMerkinnät>& t, int i) { return t.Onko(i) ? t[i] : PykäläMerkinnät{}; }

// Section by section (by its place in the section list).
Tietuetaulukko<PykäläMerkinnät> Merkinnät(const Tietuetaulukko<PykäläMerkinnät>& omat,
                                          const Tietuetaulukko<PykäläMerkinnät>& levyllä,
                                          const Tietuetaulukko<PykäläMerkinnät>& yhteiset) {
  if (omat == yhteiset) return levyllä;
  if (levyllä == yhteiset) return omat;
  Tietuetaulukko<PykäläMerkinnät> tulos;
  tulos.Mitoita(0, std::max({omat.Yläraja(), levyllä.Yläraja(), 0}));
  tulos[0] = levyllä.Onko(0) ? levyllä[0] : Pykälän(omat, 0);
  for (int i = 1; i <= tulos.Yläraja(); ++i) {
    const PykäläMerkinnät o = Pykälän(omat, i), l = Pykälän(levyllä, i), y = Pykälän(yhteiset, i);
    tulos[i].Muistilaput = Joukkona(o.Muistilaput, l.Muistilaput, y.Muistilaput);
    tulos[i].Väritykset = Joukkona(o.Väritykset, l.Väritykset, y.Väritykset);
  }
  return tulos;
}

}  // namespace

LukijaTiedotTietue Yhdistetyt_lukijatiedot(const LukijaTiedotTietue& omat, const LukijaTiedotTietue& levyllä,
                                           const LukijaTiedotTietue& yhteiset) {
  if (levyllä == yhteiset) return omat;
  LukijaTiedotTietue t = levyllä;
  using L = LukijaTiedotTietue;
  // The trees' states too, as the last to change them left them.
  Kentittäin<&L::Näytä_numerointi, &L::Näytä_kohteet, &L::Varattu1, &L::Olemus, &L::Olemustiedosto, &L::Versio,
             &L::Ikkunaväri, &L::Palauta_tila, &L::Vihjelippu, &L::Alkulippu, &L::Varattu2, &L::Varattu3,
             &L::Lapun_leveys, &L::Lapun_korkeus, &L::Sisällyspuun_tila, &L::Kokoelmapuun_tila, &L::Lappupuun_tila>(
      t, omat, levyllä, yhteiset);
  // The page histories tab by tab.
  for (std::size_t i = 0; i < t.Historiat.size(); ++i)
    t.Historiat[i] = Oma_jos_muutettu(omat.Historiat[i], levyllä.Historiat[i], yhteiset.Historiat[i]);
  t.Tallennusaika = omat.Tallennusaika;
  t.Merkinnät = Merkinnät(omat.Merkinnät, levyllä.Merkinnät, yhteiset.Merkinnät);
  t.Kokoelma = Joukkona(omat.Kokoelma, levyllä.Kokoelma, yhteiset.Kokoelma);
  if (t.Kokoelma != omat.Kokoelma && t.Kokoelma != levyllä.Kokoelma)
    t.Kokoelma = Kokoelmapuuna(t.Kokoelma, omat.Kokoelma, levyllä.Kokoelma);
  return t;
}
