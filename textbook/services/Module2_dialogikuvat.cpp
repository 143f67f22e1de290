/*
 * Fills the shared Nappikuvat store from the picture packages and picks from it the picture for a
 * button's Tag and state. Loading first writes the entry names into the Tags, then fetches each
 * box's picture by its Tag. The dialog set is all or nothing for DialogikuvatLadattu, while the
 * login set sets no flag. The lookups return references into the store, so a later load changes
 * what they refer to.
 */
#include "textbook/services/Module2_dialogikuvat.h"

#include "platform/text/vbstrings.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module2_paketit.h"

#include <vector>

namespace Module2 {

namespace {

// Lookups return references, so the empty picture for an unknown Tag must outlive the call.
const platform::Bitmap Tyhjä_kuva;

// One picture of the store by its Tag from a package mode; the package
// reader's result.
std::int16_t Lataa(Nappikuva& laatikko, std::int32_t tila) {
  std::int16_t numero = 0;
  // A copy is handed over, so the box's own Tag keeps the entry name whatever the reader does with
  // its argument.
  QString nimi = laatikko.Tag;
  const std::int16_t tulos = Lataa_kuva_paketista(tila, numero, Jpeg, nimi);
  // The picture is taken whatever the result, so a failed fetch replaces the box's earlier picture
  // too. It must be taken before the next line clears it.
  laatikko.Kuva = Hae_kuva_leikepöydältä();
  Tyhjennä_luettu_kuva();
  return tulos;
}

// The array's length picks the overload: two pictures for dialog buttons, three for login buttons.
// "ok" becomes "ok_a.jpg" and "ok_b.jpg".
void Aseta(std::array<Nappikuva, 2>& kuvat, const QString& nimi) {
  kuvat[0].Tag = nimi + QStringLiteral("_a.jpg");
  kuvat[1].Tag = nimi + QStringLiteral("_b.jpg");
}

void Aseta(std::array<Nappikuva, 3>& kuvat, const QString& nimi) {
  kuvat[0].Tag = nimi + QStringLiteral("_a.jpg");
  kuvat[1].Tag = nimi + QStringLiteral("_b.jpg");
  kuvat[2].Tag = nimi + QStringLiteral("_c.jpg");
}

}  // namespace

void Lataa_dialogikuvat() {
  NappikuvatTietue& n = Nappikuvat;
  n.PicTausta.Tag = QStringLiteral("tausta.jpg");
  Aseta(n.PicOK, QStringLiteral("ok"));
  Aseta(n.PicPeruuta, QStringLiteral("peruuta"));
  Aseta(n.PicEi, QStringLiteral("ei"));
  Aseta(n.PicKyllä, QStringLiteral("kyllä"));
  const std::vector<Nappikuva*> järjestys{&n.PicTausta, &n.PicOK[0], &n.PicOK[1],    &n.PicPeruuta[0], &n.PicPeruuta[1],
                                          &n.PicEi[0],  &n.PicEi[1], &n.PicKyllä[0], &n.PicKyllä[1]};
  // Lowered before loading, so the early return below leaves messages plain even if an earlier
  // load had succeeded. Boxes after the failing one keep their old pictures.
  DialogikuvatLadattu = false;
  for (Nappikuva* laatikko : järjestys)
    if (Lataa(*laatikko, Pakettitila::Yhteinen) != Ladattu) return;
  DialogikuvatLadattu = true;
}

void Lataa_kirjautumiskuvat() {
  NappikuvatTietue& n = Nappikuvat;
  // The same entry name as the dialog background; the package mode passed to Lataa tells them
  // apart.
  n.PicLogin_Tausta.Tag = QStringLiteral("tausta.jpg");
  n.PicLogin_Kehys.Tag = QStringLiteral("kehystausta.jpg");
  Aseta(n.PicLogin_OK, QStringLiteral("ok"));
  Aseta(n.PicLogin_Peruuta, QStringLiteral("peruuta"));
  Aseta(n.PicLogin_Uusi, QStringLiteral("uusi"));
  Aseta(n.PicLogin_Olemus, QStringLiteral("olemus"));
  Aseta(n.PicLogin_Muuta, QStringLiteral("muuta"));
  Aseta(n.PicLogin_Lopeta, QStringLiteral("lopeta"));
  Lataa(n.PicLogin_Tausta, Pakettitila::Kirjautuminen);
  Lataa(n.PicLogin_Kehys, Pakettitila::Kirjautuminen);
  for (auto* kuvat : {&n.PicLogin_OK, &n.PicLogin_Peruuta, &n.PicLogin_Uusi, &n.PicLogin_Muuta, &n.PicLogin_Olemus,
                      &n.PicLogin_Lopeta})
    for (Nappikuva& laatikko : *kuvat) Lataa(laatikko, Pakettitila::Kirjautuminen);
}

const platform::Bitmap& Dialogin_nappikuva(const QString& tag, bool painettu) {
  const QString t = platform::vb::LCase(tag);
  const std::size_t i = painettu ? 1 : 0;
  if (t == u"kyllä") return Nappikuvat.PicKyllä[i].Kuva;
  if (t == u"ei") return Nappikuvat.PicEi[i].Kuva;
  if (t == u"peruuta") return Nappikuvat.PicPeruuta[i].Kuva;
  if (t == u"ok") return Nappikuvat.PicOK[i].Kuva;
  if (t == u"check") return painettu ? Valintaruutukuvat.PicCHK2 : Valintaruutukuvat.PicCHK1;
  return Tyhjä_kuva;
}

const platform::Bitmap& Kirjautumisen_nappikuva(const QString& tag, std::int32_t tila) {
  const QString t = platform::vb::LCase(tag);
  // The state numbers run against the array order: 2 gives element 0, 1 gives element 1, and 0, 3
  // or 5 give element 2.
  const std::size_t i = tila == 2 ? 0 : tila == 1 ? 1 : 2;
  if (t == u"ok") return Nappikuvat.PicLogin_OK[i].Kuva;
  if (t == u"peruuta") return Nappikuvat.PicLogin_Peruuta[i].Kuva;
  if (t == u"uusi") return Nappikuvat.PicLogin_Uusi[i].Kuva;
  if (t == u"muuta") return Nappikuvat.PicLogin_Muuta[i].Kuva;
  // The one Tag that differs from its entry name: "skini" shows the "olemus" pictures.
  if (t == u"skini") return Nappikuvat.PicLogin_Olemus[i].Kuva;
  if (t == u"lopeta") return Nappikuvat.PicLogin_Lopeta[i].Kuva;
  return Tyhjä_kuva;
}

}  // namespace Module2
