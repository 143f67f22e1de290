#pragma once
// One pupil, Bertta, made new and going through the same script under
// Pelvio3 or Lindro: as the first pupil of a fresh start, and as the second
// of a run, after Aino or after a pupil without a name (Enter on the empty
// login) who went through the same script. A log-out ends the session whole,
// so each time she gets the same: the same boxes, what the program's script
// records (the commands to her textbook reader, the bars' buttons, her
// figures), and the same files stored (names and times masked).
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/login/windows/uusioppilastesti.h"
#include "engine/scoring/Oppilastulokset.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/startup/mMain_kulku.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/text/vbnumbers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace ensimmäisenä_ja_toisena {

using Jälki = QStringList;

// Who was at the machine before her in the run.
enum class Edellinen { Ei_ketään, Nimetty, Nimetön };

struct Ohjelma {
  // A fresh start from an empty register: every module as before a start,
  // the program wired; "Oletustietojentallennus" 1 for the default pupil.
  std::function<void(bool oletusoppilas)> käynnistä;
  // The program's main menu, when it is up.
  std::function<platform::Form*()> valikko;
  // A pupil's session at the menu after her login, the same for each
  // pupil; what she met goes into the trace.
  std::function<void(Jälki&)> istunto;
  // What a login starts beside the program (Pelvio3's textbook reader),
  // and what it got, after her log-out; empty for a program without one.
  std::function<void()> ennen_kirjautumista;
  std::function<void(Jälki&)> uloskirjautumisen_jälkeen;
  // The boxes the script meets, by a text of the box, and their answers.
  std::vector<std::pair<QString, int>> laatikot;
};

// The boxes on the screen: each one shown goes into the trace; one the
// script does not know fails the test.
class Laatikot : public platform::MessageBoxService {
public:
  explicit Laatikot(const std::vector<std::pair<QString, int>>& tunnetut)
      : tunnetut_(tunnetut), ennen_(platform::messageBoxService()) {
    platform::setMessageBoxService(this);
  }
  ~Laatikot() override { platform::setMessageBoxService(ennen_); }
  Laatikot(const Laatikot&) = delete;
  Laatikot& operator=(const Laatikot&) = delete;

  int showMessage(const platform::MessageBoxRequest& pyyntö) override {
    if (jälki) *jälki << QStringLiteral("laatikko ") + pyyntö.title + u'|' + pyyntö.prompt;
    for (const auto& [teksti, vastaus] : tunnetut_)
      if (pyyntö.prompt.contains(teksti) || pyyntö.title.contains(teksti)) return vastaus;
    ADD_FAILURE() << "unexpected box: " << pyyntö.prompt.toStdString();
    return platform::msgbox::Ok;
  }
  QString showInput(const platform::InputBoxRequest& pyyntö) override {
    ADD_FAILURE() << "unexpected input box: " << pyyntö.prompt.toStdString();
    return {};
  }
  Jälki* jälki = nullptr;

private:
  std::vector<std::pair<QString, int>> tunnetut_;
  platform::MessageBoxService* ennen_;
};

// The states and faces of the bars' entries as the table holds them now.
inline QString Palkit() {
  const PainiketauluTietue& t = mVxPalkkiKoodi::Painiketaulu;
  QStringList osat;
  for (int i = 1; i <= 12; ++i) osat << QStringLiteral("%1:%2/%3").arg(i).arg(t.Painikkeet[i].Kasvo).arg(t.Painikkeet[i].Tila);
  for (int i = 1; i <= 4; ++i) osat << QStringLiteral("i%1:%2").arg(i).arg(t.Infopainikkeet[i].Tila);
  for (int i = 1; i <= 3; ++i) osat << QStringLiteral("o%1:%2").arg(i).arg(t.Otsikkokohdat[i].Tila);
  return osat.join(u' ');
}

// A file's path in the users folder.
inline QString Rekisterissä(const QString& polku) {
  const QDir juuri(QFileInfo(platform::resolvePath(mAsetukset::Kansiot.Users)).absoluteFilePath());
  return juuri.relativeFilePath(QFileInfo(platform::resolvePath(polku)).absoluteFilePath());
}

// The users folder's files, by their path in it, with their bytes.
using Kansion_kuva = std::map<QString, QByteArray>;
inline Kansion_kuva Kuva() {
  Kansion_kuva kuva;
  QDirIterator kaikki(platform::resolvePath(mAsetukset::Kansiot.Users), QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
  while (kaikki.hasNext()) {
    const QString polku = kaikki.next();
    if (std::optional<QByteArray> tavut = platform::readWholeFile(polku)) kuva[Rekisterissä(polku)] = std::move(*tavut);
  }
  return kuva;
}

// Her record without what a save draws at random (the password's salt, the
// names of her data files: their presence stays).
inline QString Tietue_peitettynä(const QByteArray& tavut) {
  KäyttäjäTietue t = mKirjautuminen::Lue_käyttäjätietue(tavut);
  mKirjautuminen::Pura_tiedostoparit(t);
  QStringList osat{QStringLiteral("tietue"), t.Käyttäjänimi, t.Salasana.isEmpty() ? QString() : QStringLiteral("*"),
                   QString::number(t.Tunnukset_sotkettu)};
  for (std::size_t i = 0; i < t.Vihkotiedostot.size(); ++i)
    if (!t.Vihkotiedostot[i].Tiedosto.isEmpty()) osat << QStringLiteral("vihko%1").arg(i);
  for (std::size_t i = 0; i < t.Kirjatiedostot.size(); ++i)
    if (!t.Kirjatiedostot[i].Tiedosto.isEmpty()) osat << QStringLiteral("kirja%1").arg(i);
  return osat.join(u' ');
}

// Her results without their dates and use time, as the file would hold them.
inline QString Tulokset_peitettyinä(const QByteArray& tavut) {
  OppilastuloksetTietue t = Oppilastulostiedosto::Lue(tavut);
  t.Luontipäivä = t.Tallennuspäivä = QStringLiteral("*");
  if (!t.Salasana.isEmpty()) t.Salasana = QStringLiteral("*");
  t.Käyttöpäivät = t.Käyttötunnit = t.Käyttöminuutit = 0;
  int suorituksia = 0;
  for (const std::int32_t n : t.Suorituskerrat) suorituksia += n;
  return QStringLiteral("tulokset %1 istuntoja %2 apuja %3 sanakirjaa %4 suorituksia %5 ")
             .arg(t.Nimi)
             .arg(t.Istuntoja)
             .arg(t.Apukerrat)
             .arg(t.Sanakirjakerrat)
             .arg(suorituksia) +
         QString::fromLatin1(Oppilastulostiedosto::Kirjoita(t).toHex());
}

// The files her session wrote or changed in the users folder, in the order
// of their masked names: her record, results and look by what they are, a
// drawn name as "*"; her record and results read with their dates, times
// and drawn parts masked, any other file whole.
inline Jälki Tallennetut(const Kansion_kuva& ennen, const QString& nimi) {
  const Kansion_kuva nyt = Kuva();
  const QString tietue = Rekisterissä(mKirjautuminen::Käyttäjätiedoston_polku(nimi));
  QString tulostiedosto, olemustiedosto;
  if (auto t = nyt.find(tietue); t != nyt.end()) {
    KäyttäjäTietue k = mKirjautuminen::Lue_käyttäjätietue(t->second);
    mKirjautuminen::Pura_tiedostoparit(k);
    const auto polku = [](const Tiedostopari& pari) {
      return pari.Tiedosto.isEmpty() ? QString() : Rekisterissä(mAsetukset::Kansiot.Users + pari.Kansio + pari.Tiedosto);
    };
    const int sarake = mAsetukset::Tuotevakiot.Kieli_indeksi;
    tulostiedosto = polku(k.Vihkotiedosto(sarake, static_cast<int>(platform::vb::Val(mAsetukset::Tuotevakiot.Kirjanumero))));
    olemustiedosto = polku(k.Vihkotiedosto(sarake, 0));
  }
  Jälki jälki;
  for (const auto& [polku, tavut] : nyt) {
    if (auto e = ennen.find(polku); e != ennen.end() && e->second == tavut) continue;
    const QString kansio = QFileInfo(polku).path() + u'/';
    if (polku == tietue)
      jälki << QStringLiteral("<nimi>.usr: ") + Tietue_peitettynä(tavut);
    else if (polku == tulostiedosto)
      jälki << kansio + QStringLiteral("<tulokset>: ") + Tulokset_peitettyinä(tavut);
    else if (polku == olemustiedosto)
      jälki << kansio + QStringLiteral("<olemus>: ") + QString::fromLatin1(tavut.toHex());
    else
      jälki << polku + QStringLiteral(": ") + QString::fromLatin1(tavut.toHex());
  }
  std::sort(jälki.begin(), jälki.end());
  return jälki;
}

// The install as a fresh one: its settings file as shipped (`asetukset`)
// but "Oletustietojentallennus" 1 for the default pupil, an empty register.
inline void Uusi_asennus(testsupport::TempFolder& asennus, const QString& asetustiedosto, const QByteArray& asetukset,
                         bool oletusoppilas) {
  QByteArray a = asetukset;
  if (oletusoppilas) a.replace("Oletustietojentallennus = 0", "Oletustietojentallennus = 1");
  asennus.write(asetustiedosto, a);
  QDir(asennus.file(QStringLiteral("Users"))).removeRecursively();
  QDir().mkpath(asennus.file(QStringLiteral("Users")));
}

// Enter in the empty name box of the login window.
inline void Kirjaudu_nimettä() {
  frmKirjautuminen* k = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(k, nullptr);
  ASSERT_TRUE(k->txtNimi.Text().isEmpty());
  platform::formtesting::typeKey(k->txtNimi.widget(), Qt::Key_Return, QStringLiteral("\r"));
  platform::forms::collectUnloaded();
}

// A fresh start, the pupil before her (if any) through the script, then
// Bertta's session: its trace.
inline Jälki Bertan_jälki(const Ohjelma& o, Edellinen edellinen, bool oletusoppilas) {
  o.käynnistä(oletusoppilas);
  Laatikot laatikot(o.laatikot);
  Jälki muut, jälki;
  const auto istunto = [&o](Jälki& j, const std::function<void()>& kirjaudu) {
    if (o.ennen_kirjautumista) o.ennen_kirjautumista();
    kirjaudu();
    if (!o.valikko()) {
      ADD_FAILURE() << "no menu after the login";
      return;
    }
    o.istunto(j);
    mMain::Kirjaudu_ulos();
    if (o.uloskirjautumisen_jälkeen) o.uloskirjautumisen_jälkeen(j);
  };
  mMain::Main();
  laatikot.jälki = &muut;
  if (edellinen == Edellinen::Nimetty)
    istunto(muut, [] { uusioppilastesti::Kirjaudu_uutena(QStringLiteral("aino"), QStringLiteral("kissa")); });
  else if (edellinen == Edellinen::Nimetön)
    istunto(muut, Kirjaudu_nimettä);
  const Kansion_kuva ennen = Kuva();
  laatikot.jälki = &jälki;
  istunto(jälki, [] { uusioppilastesti::Kirjaudu_uutena(QStringLiteral("bertta"), QStringLiteral("koira")); });
  laatikot.jälki = nullptr;
  jälki << Tallennetut(ennen, QStringLiteral("bertta"));
  return jälki;
}

// Her trace as the second pupil, after a named pupil and after one without
// a name, equals her trace as the first pupil of a start. The first trace is
// returned for the caller's checks that the script met what it is about.
inline Jälki Sama_kuin_ensimmäisenä(const Ohjelma& o, bool oletusoppilas) {
  const Jälki ensimmäisenä = Bertan_jälki(o, Edellinen::Ei_ketään, oletusoppilas);
  const std::string odotettu = ensimmäisenä.join(u'\n').toStdString();
  EXPECT_EQ(Bertan_jälki(o, Edellinen::Nimetty, oletusoppilas).join(u'\n').toStdString(), odotettu)
      << "after Aino";
  EXPECT_EQ(Bertan_jälki(o, Edellinen::Nimetön, oletusoppilas).join(u'\n').toStdString(), odotettu)
      << (oletusoppilas ? "after the default pupil" : "after a pupil with the register off");
  return ensimmäisenä;
}

}  // namespace ensimmäisenä_ja_toisena
