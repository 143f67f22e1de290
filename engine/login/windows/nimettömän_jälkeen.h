#pragma once
// Pupils in turn on a class machine under Pelvio3 or Lindro, one of them
// without a name: Aino is made and leaves, a pupil presses OK on the empty
// login, answers in an exercise and leaves, then Bertta is made and leaves
// and Aino comes back; the desktop then ends the program. The pupil without
// a name works with the register off, or as the default pupil when the
// settings say so. Each log-out ends the session whole: the login after
// hers is open as at the start, each named pupil is stored with her own
// counts, and nothing of the nameless session (the register off, her login,
// her exercise run) is another pupil's.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/login/windows/oletuskirjautuminen.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/windowtable/Työpöydän_loppu.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "platform/text/vbnumbers.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace nimettömän_jälkeen {

struct Ohjelma {
  // The program's main menu, when it is up.
  std::function<platform::Form*()> valikko;
  // At the menu: the pupil answers one item of an exercise rightly and
  // leaves it; its end feedback shows.
  std::function<void()> vastaa_harjoituksessa;
  // After a named pupil's login: what the program holds of her for the
  // textbook (nothing to check in a program without one).
  std::function<void(const QString& nimi, const QString& salasana)> kirjan_tunnukset;
  // The install and its settings file.
  testsupport::TempFolder* asennus = nullptr;
  QString asetustiedosto;
};

// The pupil's results of the program's book as her files hold them now.
inline std::optional<OppilastuloksetTietue> Tallennetut_tulokset(const QString& nimi) {
  const std::optional<QByteArray> tietue = platform::readWholeFile(mKirjautuminen::Käyttäjätiedoston_polku(nimi));
  if (!tietue) return std::nullopt;
  KäyttäjäTietue t = mKirjautuminen::Lue_käyttäjätietue(*tietue);
  mKirjautuminen::Pura_tiedostoparit(t);
  const int kirja = static_cast<int>(platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero));
  const Tiedostopari& pari = t.Vihkotiedosto(mAsetukset::Tuotevakiot.Kieli_indeksi, kirja);
  if (pari.Tiedosto.isEmpty()) return std::nullopt;
  const std::optional<QByteArray> tavut = platform::readWholeFile(mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto);
  if (!tavut) return std::nullopt;
  return Oppilastulostiedosto::Lue(*tavut);
}

inline int Tallennettuja_suorituksia(const OppilastuloksetTietue& t) {
  int n = 0;
  for (const std::int32_t kerrat : t.Suorituskerrat) n += kerrat;
  return n;
}

inline void Kirjautuminen_on_auki() {
  frmKirjautuminen* k = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(mAsetukset::IniAsetukset.Rekisteri, 1);
  EXPECT_TRUE(k->txtNimi.Enabled());
  EXPECT_TRUE(k->txtSalasana.Enabled());
  EXPECT_TRUE(k->btnUusi.Visible());
  EXPECT_TRUE(k->btnMuuta.Visible());
}

// oletusoppilas: the settings' "Oletustietojentallennus" is 1.
inline void Vuorot(const Ohjelma& o, bool oletusoppilas) {
  const QString aino = QStringLiteral("aino"), bertta = QStringLiteral("bertta");
  if (oletusoppilas) {
    QByteArray asetukset = o.asennus->read(o.asetustiedosto);
    ASSERT_TRUE(asetukset.contains("Oletustietojentallennus = 0"));
    o.asennus->write(o.asetustiedosto, asetukset.replace("Oletustietojentallennus = 0", "Oletustietojentallennus = 1"));
  }
  mMain::Main();
  uusioppilastesti::Kirjaudu_uutena(aino, QStringLiteral("kissa"));
  ASSERT_NE(o.valikko(), nullptr);
  mMain::Kirjaudu_ulos();

  Oletuskirjautuminen::Kirjaudu();
  ASSERT_NE(o.valikko(), nullptr) << "the login without a name";
  o.vastaa_harjoituksessa();
  mMain::Kirjaudu_ulos();
  Kirjautuminen_on_auki();

  uusioppilastesti::Kirjaudu_uutena(bertta, QStringLiteral("koira"));
  ASSERT_NE(o.valikko(), nullptr) << "Bertta made after the login without a name";
  if (o.kirjan_tunnukset) o.kirjan_tunnukset(QStringLiteral("Bertta"), QStringLiteral("KOIRA"));
  // The name her failure log lines and the textbook link take.
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, QStringLiteral("Bertta"));
  mMain::Kirjaudu_ulos();
  const std::optional<OppilastuloksetTietue> bertan = Tallennetut_tulokset(bertta);
  ASSERT_TRUE(bertan) << "Bertta's results file";
  EXPECT_EQ(bertan->Nimi, QStringLiteral("Bertta"));
  EXPECT_EQ(bertan->Istuntoja, 1) << "her one login";
  EXPECT_EQ(Tallennettuja_suorituksia(*bertan), 0);

  uusioppilastesti::Kirjaudu_palaavana(aino, QStringLiteral("kissa"));
  ASSERT_NE(o.valikko(), nullptr) << "Aino back";
  if (o.kirjan_tunnukset) o.kirjan_tunnukset(QStringLiteral("Aino"), QStringLiteral("KISSA"));
  EXPECT_EQ(mYleisetTolp::Oppilaan_nimi, QStringLiteral("Aino"));
  // The desktop ends her session at the menu.
  EXPECT_EQ(testsupport::exitCodeOf([] { Työpöydän_loppu::Lopeta(); }), 0);
  const std::optional<OppilastuloksetTietue> ainon = Tallennetut_tulokset(aino);
  ASSERT_TRUE(ainon) << "Aino's results file";
  EXPECT_EQ(ainon->Istuntoja, 2) << "her two logins";
  EXPECT_EQ(Tallennettuja_suorituksia(*ainon), 0) << "the nameless pupil's run is no one's";

  // The register holds the two pupils, and the default pupil when she was
  // one, with her session and her run.
  const QStringList tietueet =
      QDir(platform::resolvePath(mAsetukset::Kansiot.Users)).entryList({QStringLiteral("*.usr")}, QDir::Files);
  EXPECT_EQ(tietueet.size(), oletusoppilas ? 3 : 2) << tietueet.join(u' ').toStdString();
  const std::optional<OppilastuloksetTietue> oletuksen = Tallennetut_tulokset(mYleisetTolp::Oletusoppilas);
  ASSERT_EQ(oletuksen.has_value(), oletusoppilas);
  if (!oletuksen) return;
  EXPECT_EQ(oletuksen->Istuntoja, 1);
  EXPECT_EQ(Tallennettuja_suorituksia(*oletuksen), 1);
}

}  // namespace nimettömän_jälkeen
