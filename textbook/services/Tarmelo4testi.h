#pragma once
// What the textbook services' tests share: every program-wide value reset
// around each test, a users folder and a program folder of the test's own,
// packages written with the content tool's writer, and stand-ins for the
// navigation window's trees, the clipboard and the CD drives.
#include "engine/login/mKirjautuminen.h"
#include "engine/shell/mAsetukset.h"
#include "engine/toolbar/testipaketit.h"
#include "platform/files/paths.h"
#include "platform/forms/textbox.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/demoinstall.h"
#include "platform/testsupport/tempfolder.h"
#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Levyasemat.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Navigointipuut.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basTiedot_kirja.h"
#include "tools/content/formats/textbook_package.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace tarmelo4testi {

class Leikepöytä : public Module2::Leikepöytäpalvelu {
public:
  void Tyhjennä() override {
    teksti.clear();
    ++tyhjennyksiä;
  }
  void Aseta_teksti(const QString& t) override { teksti = t; }
  QString Teksti() override { return teksti; }
  QString teksti = QStringLiteral("käyttäjän oma");
  int tyhjennyksiä = 0;
};

// CD drives by their root ("D:\"), each with the label of the disc in it.
class Levyasemat_testi : public Levyasemat::Palvelu {
public:
  bool On_cd_asema(const QString& juuri) override { return nimet.contains(juuri); }
  QString Levyn_nimi(const QString& juuri) override { return nimet.value(juuri); }
  QMap<QString, QString> nimet;
};

// A tree of the navigation window: nodes in the order they were added,
// recording what is done to them.
class Puu : public Kirjapuu {
public:
  struct Solmu {
    QString avain, teksti, yläavain, kuva;
    bool avattu = false;
  };
  int Solmuja() const override { return static_cast<int>(solmut.size()); }
  QString Avain(int i) const override { return solmut.at(i - 1).avain; }
  QString Teksti(int i) const override { return solmut.at(i - 1).teksti; }
  QString Yläavain(int i) const override { return solmut.at(i - 1).yläavain; }
  bool Avattu(int i) const override { return solmut.at(i - 1).avattu; }
  void Aseta_avattu(int i, bool avattu) override { solmut.at(i - 1).avattu = avattu; }
  int Valittu() const override { return valittu; }
  void Valitse(int i) override { valittu = i; }
  void Tyhjennä() override {
    solmut.clear();
    valittu = 0;
  }
  bool Lisää(const QString& yläavain, const QString& avain, const QString& teksti, const QString& kuva) override {
    if (Paikka(avain) != 0) return false;
    if (!yläavain.isEmpty() && Paikka(yläavain) == 0) return false;
    solmut.push_back({avain, teksti, yläavain, kuva});
    return true;
  }
  void Aseta_teksti(int i, const QString& teksti) override { solmut.at(i - 1).teksti = teksti; }
  QString Kuva(int i) const override { return solmut.at(i - 1).kuva; }
  void Aseta_kuva(int i, const QString& kuva) override { solmut.at(i - 1).kuva = kuva; }
  void Poista(int i) override {
    const QString avain = solmut.at(i - 1).avain;
    solmut.erase(solmut.begin() + (i - 1));
    for (int j = Solmuja(); j >= 1; --j)
      if (j <= Solmuja() && solmut.at(j - 1).yläavain == avain) Poista(j);
    valittu = 0;
  }
  void Aseta_väri(int i, std::int32_t väri) override { värit[Avain(i)] = väri; }
  void Näytä_solmu(int i) override { näytetty = i; }
  bool Näkyvissä() const override { return näkyvissä; }
  void Aseta_näkyvyys(bool n) override { näkyvissä = n; }
  void Tuo_eteen() override { ++eteen; }
  bool Kohdista() override { return näkyvissä; }
  QStringList Avaimet() const {
    QStringList a;
    for (const Solmu& s : solmut) a << s.avain;
    return a;
  }
  QStringList Tekstit() const {
    QStringList a;
    for (const Solmu& s : solmut) a << s.teksti;
    return a;
  }
  QMap<QString, std::int32_t> värit;
  int näytetty = 0, eteen = 0;
  bool näkyvissä = true;
  std::vector<Solmu> solmut;
  int valittu = 0;

private:
  int Paikka(const QString& avain) const {
    for (int i = 0; i < Solmuja(); ++i)
      if (solmut[static_cast<std::size_t>(i)].avain == avain) return i + 1;
    return 0;
  }
};

using testipaketit::Jpeg;

// A textbook package of (stored path, bytes) entries, numbered in order.
inline QByteArray Paketti(const std::vector<content::PackageEntry>& kohdat, bool hakemisto = true) {
  QString virhe;
  const auto tavut = content::writeKirjapaketti(kohdat, hakemisto, &virhe);
  EXPECT_TRUE(tavut) << virhe.toStdString();
  return tavut.value_or(QByteArray());
}

// Program-wide state reset before and after each test; the program folder
// and the users folder are folders of the test.
class Testi : public ::testing::Test {
protected:
  void SetUp() override {
    Nollaa();
    platform::setProgramFolder(kansio.path());
    Module1::Ohjelmapolku = platform::programFolder();
    Module1::Käyttäjäpolku = kansio.programPath() + QStringLiteral("users\\");
    Module1::Kieli = QStringLiteral("Ruotsi");
    Module2::Aseta_leikepöytäpalvelu(&leikepöytä);
    Levyasemat::Aseta_palvelu(&asemat);
  }
  // A pupil's typing: each key down, then the character into the field.
  static void Kirjoita(platform::TextBox& kenttä, const QString& teksti) {
    for (const QChar c : teksti) {
      int koodi = c.toUpper().unicode();
      if (kenttä.KeyDown) kenttä.KeyDown(koodi, 0);
      kenttä.setSelText(QString(c));
    }
  }

  // A click with the left button at (X, Y).
  static void Napsauta(platform::Control& c, float X = 1, float Y = 1) {
    if (c.MouseDown) c.MouseDown(1, 0, X, Y);
    if (c.MouseUp) c.MouseUp(1, 0, X, Y);
  }
  void TearDown() override {
    Nollaa();
    platform::setProgramFolder({});
    Module2::Aseta_leikepöytäpalvelu(nullptr);
    Levyasemat::Aseta_palvelu(nullptr);
  }
  static void Nollaa() {
    Module1::Nollaa();
    Module2::Nollaa();
    basTiedot::Nollaa();
    mKirjautuminen::Nollaa();
    mAsetukset::Nollaa();
    Navigointipuut::Nykyiset = {};
    Navigointipuut::ML_expanded.clear();
    basOrviMB_IB::Viestiikkuna = nullptr;
  }
  // The program path of a name inside the test's folder.
  QString Polku(const QString& nimi) const { return kansio.programPath() + nimi; }
  // The Swedish edition's files in the test folder's "tekstit\" and
  // "kuvat\" and "aanet\".
  void Aseta_ruotsin_kansiot() {
    KieliTiedostotTietue& t = Module1::KieliTiedostot[0];
    t.Tekstikansio = Polku(QStringLiteral("tekstit\\"));
    t.Kuvakansio = Polku(QStringLiteral("kuvat\\"));
    t.Äänikansio = Polku(QStringLiteral("aanet\\"));
    t.Koppitiedosto = t.Tekstikansio + QStringLiteral("index.swe");
    t.Kohdetiedosto = t.Tekstikansio + QStringLiteral("target.swe");
    t.Hakutiedosto = t.Tekstikansio + QStringLiteral("search.swe");
    t.Pykälätiedosto = t.Tekstikansio + QStringLiteral("text.swe");
    t.Tietotiedosto = t.Tekstikansio + QStringLiteral("info.swe");
    t.JVpaketti = QStringLiteral("bjv.swe");
    t.WPpaketti = QStringLiteral("bwp.swe");
    t.Äänipakettinimi = QStringLiteral("bsound.swe");
  }

  testsupport::TempFolder kansio;
  Leikepöytä leikepöytä;
  Levyasemat_testi asemat;
};

#ifdef TARMELO4_DEMO
// The same on a copy of the demo install tree (the program's folder and the
// current folder while it lives), with its users folder inside the copy.
class Demotesti : public Testi {
protected:
  void SetUp() override {
    Testi::SetUp();
    ASSERT_TRUE(asennus.ok()) << "build the demo content first";
    platform::setProgramFolder(asennus.path());
    Module1::Ohjelmapolku = platform::programFolder();
    Module1::Käyttäjäpolku = asennus.programPath() + QStringLiteral("Users\\");
    QByteArray ini = asennus.read(QStringLiteral("OrviXj.ini"));
    ini.replace("$(APPPATH)\\..\\pelvio3\\Users\\", "$(APPPATH)\\Users\\");
    asennus.write(QStringLiteral("OrviXj.ini"), ini);
  }
  testsupport::DemoInstall asennus{QStringLiteral(TARMELO4_DEMO), QStringLiteral("tarmelosh"), {QStringLiteral("Users")}};
};
#endif

}  // namespace tarmelo4testi
