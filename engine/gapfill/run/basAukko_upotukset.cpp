/*
 * Ties the picture objects of a gap-fill text to the exercise's records without changing the text.
 * As the exercise loads, embedded objects get their records and anchors, each group's pictures are
 * chosen by object name, and the plain entries learn their object. When the instructions later go
 * in at the top, the anchors are first shifted by the change in length and then set from the
 * pictures' actual positions.
 */
#include "engine/gapfill/run/basAukko_upotukset.h"

#include "platform/richtext/richdocument.h"

namespace basAukko {

namespace {

constexpr int Upotettu = 1;

bool Ryhmän_kuva(const platform::PictureInfo& kuva, int ryhmä) { return !kuva.fixed && kuva.group == ryhmä; }

template <class Kuva>
QString Objektin_nimi(const Kuva& k) {
  return k.Objektinimi.trimmed().toLower();
}

}  // namespace

std::int16_t Tekstikuva::Numero() const {
  bool luku = false;
  const int n = Kuvanimi.trimmed().toInt(&luku);
  // "12" gives 12, while "0", "40000" and "kuva.jpg" give 0, on which the window loads by name
  // instead.
  return luku && n > 0 && n <= 32767 ? static_cast<std::int16_t>(n) : 0;
}

void Kerää_upotukset(const platform::RichDocument& teksti, bool säilytä, Tietuetaulukko<UpotusTietue>& upotukset) {
  if (!säilytä) upotukset.Mitoita(0, 0);
  int tietue = 1;
  for (const platform::PictureInfo& kuva : teksti.pictures()) {
    if (!Ryhmän_kuva(kuva, Upotettu)) continue;
    // Kept records are the exercise's own: none is added to them.
    if (!upotukset.Onko(tietue)) {
      if (säilytä) break;
      // Grows just far enough for this record: with a lower bound of 0, record 1 needs a size of
      // 2.
      upotukset.Alkiot.resize(std::size_t(tietue - upotukset.Alaraja + 1));
    }
    UpotusTietue& u = upotukset[tietue];
    u.Objekti = static_cast<std::int16_t>(kuva.id);
    u.Ikkuna = kuva.id;
    if (u.Ankkuri >= 0) u.Ankkuri = kuva.position;
    ++tietue;
  }
}

std::vector<Tekstikuva> Lataa_tekstikuvat(int ryhmä, const platform::RichDocument& teksti,
                                          const TehtävätiedotTietue& tiedot) {
  std::vector<Tekstikuva> kuvat;
  const auto valitse = [&](const auto& lista) {
    // An entry serves one object only, so two objects of the same name take the first and the
    // second entry of that name.
    std::vector<bool> käytetty(lista.Alkiot.size(), false);
    for (const platform::PictureInfo& kuva : teksti.pictures()) {
      if (!Ryhmän_kuva(kuva, ryhmä)) continue;
      const QString nimi = kuva.name.trimmed().toLower();
      for (std::size_t i = 0; i < lista.Alkiot.size(); ++i) {
        if (käytetty[i] || Objektin_nimi(lista.Alkiot[i]) != nimi) continue;
        käytetty[i] = true;
        QString kuvanimi = lista.Alkiot[i].Kuvanimi.trimmed();
        // Opettaja() compares the whole name, so a longer one is cut down to the word:
        // "Opettaja1.jpg" becomes "opettaja".
        if (kuvanimi.contains(QStringLiteral("opettaja"), Qt::CaseInsensitive)) kuvanimi = QStringLiteral("opettaja");
        if (!kuvanimi.isEmpty()) kuvat.push_back({kuva.id, kuvanimi});
        break;
      }
    }
  };
  if (ryhmä == 1) valitse(tiedot.Kuvat1);
  else if (ryhmä == 2) valitse(tiedot.Kuvat2);
  return kuvat;
}

void Liitä_kuvaikkunat(const platform::RichDocument& teksti, TehtävätiedotTietue& tiedot) {
  auto& lista = tiedot.Kuvat2.Alkiot;
  // A single entry with a blank picture name counts as an empty list.
  if (lista.empty() || (lista.size() == 1 && lista[0].Kuvanimi.trimmed().isEmpty())) return;
  for (const platform::PictureInfo& kuva : teksti.pictures()) {
    if (!Ryhmän_kuva(kuva, 2)) continue;
    // Compared as they stand, untrimmed; a later object of the same name
    // takes the record over.
    for (Kuva2Tietue& k : lista)
      if (k.Objektinimi.toLower() == kuva.name.toLower()) {
        k.Ikkuna = kuva.id;
        break;
      }
  }
}

void Siirrä_ankkurit(std::int32_t uusi_pituus, std::int32_t vanha_pituus, std::int32_t muutoskohta,
                     Tietuetaulukko<UpotusTietue>& upotukset) {
  if (uusi_pituus == vanha_pituus) return;
  // With the length going from 100 to 130 at 40, an anchor of 50 becomes 80, 10 stays and 0
  // becomes 30.
  for (UpotusTietue& u : upotukset.Alkiot)
    if (u.Ankkuri == 0 || u.Ankkuri >= muutoskohta) u.Ankkuri += uusi_pituus - vanha_pituus;
}

void Ankkuroi_upotukset(const platform::RichDocument& teksti, Tietuetaulukko<UpotusTietue>& upotukset) {
  for (UpotusTietue& u : upotukset.Alkiot) {
    if (u.Ankkuri < 0 || u.Objekti == 0) continue;
    // If the object is no longer in the text, or is fixed, the record keeps the anchor it had.
    if (const auto kuva = teksti.picture(u.Objekti); kuva && !kuva->fixed) u.Ankkuri = kuva->position;
  }
}

}  // namespace basAukko
