#pragma once
// The workbook's register as the cases drive it (Pelvio3, and Lindro on the
// same engine): the settings on a users folder, a pupil made beforehand,
// her login and the save at each exercise's end, through the program's own
// login and save code.
#include "concurrency/Yhteinen_kansio.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/mKirjautuminen_käyttäjän_olemus.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/tuote.h"

namespace yhteinen_kansio::työkirja {

constexpr int Harjoituksia = 40;

inline void Nollaa() {
  mAsetukset::Nollaa();
  mKirjautuminen::Nollaa();
  mOppilastiedot::Nollaa();
  mKäyttäjäasetukset::Nollaa();
  mHarjoitukset::Nollaa();
  mYleisetTolp::Nollaa();
  mYleisetTolp::Oppilastulokset = {};
  mPisteytys::Istunnon_alkutikit = 0;
  mTuote::Nykyinen = Tuote::Pelvio3;
}

// The course's exercises 1..Harjoituksia, all of one group.
inline void Kurssi() {
  for (std::int16_t n = 1; n <= Harjoituksia; ++n) {
    HarjoitusKohtaTietue k;
    k.Numero = n;
    k.Ryhmäkoodi = QStringLiteral("A");
    mHarjoitukset::Harjoituskohdat.push_back(k);
  }
}

// The settings a machine of the class reads: Swedish, the given book, the
// register and its error log on, the users folder `users` (a program path
// ending in "\").
inline void Asetukset(const QString& users, const QString& kirja = QStringLiteral("3")) {
  mAsetukset::Kansiot.Users = users;
  auto& t = mAsetukset::Tuotevakiot;
  t.Kohdekieli = QStringLiteral("ruotsi");
  t.Kirjanumero = kirja;
  t.Kieli_indeksi = 1;
  t.Tuotekoodi = QStringLiteral("PELVIO3");
  mAsetukset::IniAsetukset.Rekisteri = 1;
  mAsetukset::IniAsetukset.VirheLogi = 1;
}
// The same on the folder's own "Users", made as the install makes it.
inline void Asetukset(const testsupport::TempFolder& kansio, const QString& kirja = QStringLiteral("3")) {
  QDir().mkpath(kansio.file(QStringLiteral("Users")));
  Asetukset(kansio.programPath() + QStringLiteral("Users\\"), kirja);
}

// A pupil made beforehand on book 3 in the users folder set, then
// forgotten by this process as by a program that ended.
inline QString Valmis_oppilas() {
  const QString nimi = QStringLiteral("Aino Virtanen");
  EXPECT_EQ(mKirjautuminen::Luo_oppilas(nimi, QStringLiteral("KISSA")), mKirjautuminen::Luonnin_tulos::Luotu);
  mKirjautuminen::Käyttäjä = {};
  mKirjautuminen::Oppilastiedosto.clear();
  mYleisetTolp::Oppilastulokset = {};
  return nimi;
}
inline QString Valmis_oppilas(const testsupport::TempFolder& kansio) {
  Asetukset(kansio);
  return Valmis_oppilas();
}

// A known pupil logs in as the login window does it once the password is
// accepted and OK pressed.
inline void Kirjaudu(const QString& nimi) {
  // The fields as the loaded login window offers them.
  mKirjautuminen::Kirjautumiskentät = [nimi] { return std::pair{nimi, QStringLiteral("KISSA")}; };
  mKirjautuminen::Lue_käyttäjä(nimi);
  mKirjautuminen::Valitse_käyttäjätiedosto();
  mKirjautuminen::Aseta_käyttäjän_olemus();
  mOppilastiedot::Istunto_laskematta = -1;
  if (mKirjautuminen::Oppilastiedosto.isEmpty()) {
    mKirjautuminen::Muodosta_käyttäjäindeksi();
    mKirjautuminen::Tallenna_käyttäjä(nimi);
    mKirjautuminen::Valitse_käyttäjätiedosto();
  }
}

// An exercise done: its result and run stored, then the save that every
// exercise's end makes.
inline void Tee_harjoitus(int n, double tulos) {
  auto& t = mYleisetTolp::Oppilastulokset;
  t.Harjoitustulokset.at(static_cast<std::size_t>(n)) = tulos;
  mYleisetTolp::Lisää_arvoon(t.Suorituskerrat.at(static_cast<std::size_t>(n)), 1);
  mYleisetTolp::Lisää_arvoon(t.Apukerrat, 1);
  mOppilastiedot::Tallenna_oppilastiedot();
}

inline std::optional<OppilastuloksetTietue> Tulokset(const Tiedostopari& pari) {
  if (pari.Tiedosto.isEmpty()) return std::nullopt;
  return Lue_tiedosto<OppilastuloksetTietue>(mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto,
                                             [](const QByteArray& t) { return Oppilastulostiedosto::Lue(t); });
}
// The pupil's results of book 3 as the file holds them now.
inline std::optional<OppilastuloksetTietue> Kirjan_tulokset(const QString& nimi) {
  const std::optional<KäyttäjäTietue> t = Tietue(nimi);
  return t ? Tulokset(t->Vihkotiedosto(1, 3)) : std::nullopt;
}

}  // namespace yhteinen_kansio::työkirja
