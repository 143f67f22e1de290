// A new pupil of the workbooks: record, data-file entries and empty data.
#include "engine/login/mKirjautuminen.h"

#include "engine/scoring/mYleisetTolp.h"

namespace mKirjautuminen {

// The record goes first, so that the results file takes the record's form
// of the password and a record that could not be written leaves no results
// behind. The look-up first spares drawing names (and the password's hash)
// for a name that is plainly taken; the creation itself decides.
Luonnin_tulos Luo_oppilas(const QString& nimi, const QString& salasana) {
  if (Käyttäjä_olemassa(nimi)) return Luonnin_tulos::Nimi_varattu;
  if (!Alusta_käyttäjä(nimi, salasana)) return Luonnin_tulos::Epäonnistui;
  // The record and its entries are written both or neither.
  if (!Muodosta_käyttäjäindeksi()) {
    Vapauta_merkinnät(Käyttäjä);
    return Luonnin_tulos::Epäonnistui;
  }
  const Luonnin_tulos tulos = Tallenna_uusi_käyttäjä(nimi);
  if (tulos == Luonnin_tulos::Luotu) mYleisetTolp::Alusta_oppilastiedot(nimi, salasana);
  return tulos;
}

}  // namespace mKirjautuminen
