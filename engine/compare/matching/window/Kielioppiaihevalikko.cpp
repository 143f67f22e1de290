/*
 * Builds the grammar-topic popup, passes its clicks on to callbacks and fills or empties arrays of
 * topic entries. Element 0 of each topic submenu is made in the constructor and stays; Täytä loads
 * higher elements and Tyhjennä unloads them. Täytä removes nothing itself, so entries of an
 * earlier exercise stay until Tyhjennä has run. A click hands over the Tag that Täytä stored in
 * the entry.
 */
#include "engine/compare/matching/window/Kielioppiaihevalikko.h"

#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"

#include <algorithm>

Kielioppiaihevalikko::Kielioppiaihevalikko()
    : mnuPOPUP_Kielioppiaiheet(QStringLiteral("Kielioppiaiheet")),
      mnuPOPUP_Kielioppiaiheet_otsikko(mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("Kielioppiaiheet:"))),
      mnuPOPUP_Kielioppiaiheet_viiva(mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("-"))),
      mnuPOPUP_Tehtävän_kielioppiaiheet(mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("&Tehtävän kielioppiaiheet"))),
      mnuPOPUP_Tehtäväkohdan_kielioppiaiheet(
          mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("Tehtävä&kohdan kielioppiaiheet"))),
      mnuPOPUP_Tehtävän_sisällysluettelo(mnuPOPUP_Kielioppiaiheet.Add(QStringLiteral("&Sisällysluettelo"))) {
  // The blank entry becomes element 0, which Täytä reuses for topic 0 instead of loading a new
  // one.
  mnuPOPUP_Tehtävän_kielioppiaiheet.Add(QString());
  mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.Add(QString());
  // The callback is tested at the click, so the owner may set it after construction; while it is
  // unset, a click does nothing.
  mnuPOPUP_Tehtävän_kielioppiaiheet.ItemClick = [this](int i) {
    if (Tehtävän_aihe_valittu) Tehtävän_aihe_valittu(mnuPOPUP_Tehtävän_kielioppiaiheet.item(i).Tag);
  };
  mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.ItemClick = [this](int i) {
    if (Kohdan_aihe_valittu) Kohdan_aihe_valittu(mnuPOPUP_Tehtäväkohdan_kielioppiaiheet.item(i).Tag);
  };
  mnuPOPUP_Tehtävän_sisällysluettelo.Click = [this] {
    if (Sisällysluettelo_valittu) Sisällysluettelo_valittu();
  };
}

void Kielioppiaihevalikko::Tyhjennä() {
  Tyhjennä(mnuPOPUP_Tehtävän_kielioppiaiheet);
  Tyhjennä(mnuPOPUP_Tehtäväkohdan_kielioppiaiheet);
}

void Kielioppiaihevalikko::Näytä() {
  mnuPOPUP_Tehtävän_sisällysluettelo.Tag = QStringLiteral("sisällysluettelo");
  platform::PopupMenu(mnuPOPUP_Kielioppiaiheet);
}

void Kielioppiaihevalikko::Tyhjennä(platform::Menu& taulukko) {
  // The indices are copied first, because unloading changes the list that the loop walks through.
  std::vector<int> ladatut;
  for (const auto& alkio : taulukko.items())
    if (alkio->Index() > 0) ladatut.push_back(alkio->Index());
  // Sorting through reverse iterators gives descending order: 1, 3, 2 becomes 3, 2, 1.
  std::sort(ladatut.rbegin(), ladatut.rend());
  for (int i : ladatut) taulukko.Unload(i);
  // Element 0 keeps its caption and Tag; only its check mark goes.
  if (!taulukko.items().empty()) taulukko.item(0).setChecked(false);
}

bool Kielioppiaihevalikko::Täytä(platform::Menu& taulukko, const Tietuetaulukko<TekstipariTietue>& aiheet,
                                 std::int16_t kohta) {
  namespace palvelut = Harjoitusikkunan_palvelut;
  bool täytetty = false;
  for (int i = std::max(0, aiheet.Alaraja); i <= aiheet.Yläraja(); ++i) {
    // Skipped topics leave holes, since an entry keeps its topic's index: with topic 1 empty,
    // topics 0 and 2 become entries 0 and 2.
    if (aiheet[i].Teksti1.isEmpty()) continue;
    platform::Menu& kohta_valikossa = i > 0 ? taulukko.Load(i) : taulukko.item(0);
    const auto j = static_cast<std::int16_t>(i);
    kohta_valikossa.setCaption(palvelut::Muodosta_aihevalikko(kohta, j));
    kohta_valikossa.Tag = palvelut::Hae_valittu_aihe(kohta, j);
    kohta_valikossa.setVisible(true);
    täytetty = true;
  }
  return täytetty;
}

QStringList Kielioppiaihevalikko::Aihelista(const Tietuetaulukko<TekstipariTietue>& aiheet) {
  QStringList lista;
  // A pair "12" and "3" is listed as "12#3", a pair with an empty second part as "12".
  for (const TekstipariTietue& pari : aiheet.Alkiot)
    lista << (pari.Teksti2.isEmpty() ? pari.Teksti1 : pari.Teksti1 + u'#' + pari.Teksti2);
  return lista;
}
