#pragma once
// For tests: a pupil as the programs saved it before the password's current
// form, its record and its results file holding the older one-way form of
// the password "kissa". Needs the users folder, the product's language and
// book and the login's services (mKirjautuminen::Kytke_palvelut) set.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/text/vbnumbers.h"

#include <gtest/gtest.h>

namespace vanha_muoto {

// The older forms of "kissa" and "OLETUS" (any letter case, blanks around).
inline const QString Kissa = QStringLiteral("CiFk5zP6B8EJt/ghehdm");
inline const QString Oletus = QStringLiteral("bHxYBw4c/Y2m/F3uPFMS");

// The stored form in the named pupil's record file.
inline QString Tietueen_muoto(const QString& nimi) {
  const std::optional<QByteArray> tavut = platform::readWholeFile(mKirjautuminen::Käyttäjätiedoston_polku(nimi));
  return tavut ? mKirjautuminen::Lue_käyttäjätietue(*tavut).Salasana : QString();
}

// The stored form in the results file of the pupil's current book.
inline QString Tulosten_muoto(const QString& nimi) {
  const KäyttäjäTietue ennen = mKirjautuminen::Käyttäjä;
  QString muoto;
  if (mKirjautuminen::Lue_käyttäjä(nimi)) {
    const mOppilastiedot::Luettu_tulostiedosto t = mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
    if (t.Tila == mOppilastiedot::Tulostiedoston_tila::Luettu) muoto = t.Tulokset.Salasana;
  }
  mKirjautuminen::Käyttäjä = ennen;
  return muoto;
}

// Writes the older form into the password field of the named pupil's
// saved record file; the rest of the file stays as it is.
inline void Kirjoita_tietueeseen(const QString& nimi, const QString& muoto = Kissa) {
  const QString polku = mKirjautuminen::Käyttäjätiedoston_polku(nimi);
  const std::optional<QByteArray> tavut = platform::readWholeFile(polku);
  ASSERT_TRUE(tavut);
  KäyttäjäTietue tietue = mKirjautuminen::Lue_käyttäjätietue(*tavut);
  ASSERT_NE(tietue.Tunnukset_sotkettu, 0);
  tietue.Salasana = muoto;
  ASSERT_TRUE(platform::saveFileAtomically(polku, mKirjautuminen::Käyttäjätietueen_tavut(tietue)));
}

// Creates the named pupil with the password "kissa" (or "OLETUS" with
// `muoto` Oletus: record, data-file entries, empty results) and writes the
// older form into the record and the results file. Käyttäjä and the loaded
// results are left empty.
inline void Luo_oppilas(const QString& nimi, const QString& muoto = Kissa) {
  const QString salasana = muoto == Oletus ? QStringLiteral("OLETUS") : QStringLiteral("kissa");
  ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(nimi, salasana));
  mKirjautuminen::Muodosta_käyttäjäindeksi();
  ASSERT_TRUE(mKirjautuminen::Tallenna_käyttäjä(nimi));
  mYleisetTolp::Alusta_oppilastiedot(nimi, salasana);

  Kirjoita_tietueeseen(nimi, muoto);
  mKirjautuminen::Pura_tiedostoparit();
  const QString polku = mOppilastiedot::Tulostiedoston_polku();
  ASSERT_FALSE(polku.isEmpty());
  const Tiedostopari& pari = mKirjautuminen::Käyttäjä.Vihkotiedosto(mAsetukset::Tuotevakiot.Kieli_indeksi,
                                                                     platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero));
  ASSERT_TRUE(mKirjautuminen::Luo_kansiopolku(mAsetukset::Kansiot.Users + pari.Kansio));
  OppilastuloksetTietue tulokset = mYleisetTolp::Oppilastulokset;
  tulokset.Salasana = muoto;
  ASSERT_TRUE(platform::saveFileAtomically(polku, Oppilastulostiedosto::Kirjoita(tulokset)));

  mKirjautuminen::Käyttäjä = {};
  mKirjautuminen::Oppilastiedosto.clear();
  mYleisetTolp::Oppilastulokset = {};
  ASSERT_EQ(Tietueen_muoto(nimi), muoto);
  ASSERT_EQ(Tulosten_muoto(nimi), muoto);
}

}  // namespace vanha_muoto
