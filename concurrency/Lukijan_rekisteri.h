#pragma once
// The textbook's users folder as the cases drive it: Tarmelo4's settings on
// a users folder, a new user through the login's steps, a stored user's
// login, her sticky notes and the reader's save, through the program's own
// login and reader-data code.
#include "concurrency/Yhteinen_kansio.h"

#include "engine/login/mKirjautuminen.h"
#include "textbook/services/LukijaTiedot_tiedosto.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/startup/Painoksen_pari.h"

namespace yhteinen_kansio::lukija {

// The Swedish edition with saving allowed, on the users folder `users` (a
// program path ending in "\").
inline void Asetukset(const QString& users) {
  Module1::Käyttäjäpolku = users;
  Module1::TallennusSallittu = true;
}
// The same on the folder's own "Users", made as the start makes it.
inline void Asetukset(const testsupport::TempFolder& kansio) {
  QDir().mkpath(kansio.file(QStringLiteral("Users")));
  Asetukset(kansio.programPath() + QStringLiteral("Users\\"));
}

// A sticky note of the reader's own in section `pykälä`.
inline void Lisää_lappu(int pykälä, const QString& teksti) {
  auto& merkinnät = Module2::LukijaTiedot.Merkinnät;
  if (!merkinnät.Onko(pykälä)) Mitoita_säilyttäen(merkinnät, pykälä);
  auto& laput = merkinnät[pykälä].Muistilaput;
  const int n = laput.Onko(0) ? laput.Yläraja() + 1 : 1;
  Mitoita_säilyttäen(laput, n);
  laput[n].Otsikko = teksti;
  laput[n].Teksti = teksti;
  laput[n].Leveys = 2000;
}

// A stored user logs in to the edition: record, the edition's pair, data.
inline bool Kirjaudu(const QString& nimi) {
  if (!Module2::Lue_käyttäjä(nimi)) return false;
  Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
  Module2::Lue_käyttäjätiedot();
  return true;
}

// A new user through the login's steps, then the reader: the user's data
// with a note of its own, saved as the reader saves at exit.
inline int Uusi_lukija(int i) {
  using mKirjautuminen::Luonnin_tulos;
  const QString nimi = Oppilas(i);
  Module2::LukijaTiedot = Module2::Nollattu_lukijatieto();
  if (!mKirjautuminen::Alusta_käyttäjä(nimi, Salasana(i))) return -1;
  const Luonnin_tulos luonti = Painoksen_pari::Luo_käyttäjä(nimi);
  if (luonti != Luonnin_tulos::Luotu) return static_cast<int>(luonti);
  if (!Kirjaudu(nimi)) return -2;
  Lisää_lappu(1, nimi);
  return Module2::Tallenna_käyttäjätiedot() ? static_cast<int>(luonti) : -3;
}

inline std::optional<LukijaTiedotTietue> Lukijatiedot(const Tiedostopari& pari) {
  if (pari.Tiedosto.isEmpty()) return std::nullopt;
  return Lue_tiedosto<LukijaTiedotTietue>(Module1::Käyttäjäpolku + pari.Kansio + pari.Tiedosto,
                                          [](const QByteArray& tavut) {
                                            LukijaTiedotTietue t = LukijaTiedot_tiedosto::Lue(tavut);
                                            Module2::Pura_käyttäjätiedot(t);
                                            return t;
                                          });
}
inline QStringList Lappujen_tekstit(const LukijaTiedotTietue& t, int pykälä) {
  QStringList tekstit;
  if (!t.Merkinnät.Onko(pykälä)) return tekstit;
  const auto& laput = t.Merkinnät[pykälä].Muistilaput;
  for (int n = 1; laput.Onko(n); ++n) tekstit << laput[n].Teksti;
  return tekstit;
}
// The notes of a section of the user's data as the file holds them now.
inline QStringList Tallennetut_laput(const QString& nimi, int pykälä) {
  const std::optional<KäyttäjäTietue> t = Tietue(nimi);
  const std::optional<LukijaTiedotTietue> tiedot = t ? Lukijatiedot(t->Kirjatiedostot[2]) : std::nullopt;
  return tiedot ? Lappujen_tekstit(*tiedot, pykälä) : QStringList{};
}

}  // namespace yhteinen_kansio::lukija
