/*
 * Gives the login tests a real window over a real folder. SetUp clears the global state, points
 * the program's paths into a temporary folder, builds the picture packages there and replaces the
 * step to the main menu with a counter. A test then makes its pupils on disk with Luo_oppilas,
 * opens the window with Avaa and drives it by simulated keys and clicks. Because the engine keeps
 * its state in globals, the same clearing runs before and after a test, and pupils made on disk
 * are dropped from memory so that the window has to read them.
 */
#pragma once
// What the login window's tests share: an install tree in a temporary
// folder with the demo login pictures and skins, a users folder, the
// settings the window reads, pupils made on disk, and typing and clicks.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mKirjautuminen_lomake.h"
#include "engine/login/mKirjautuminen_olemukset.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/Kirjautumiskuvat.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/Pisteytyksen_palvelut.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mMain.h"
#include "engine/shell/tuote.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/formtesting.h"
#include "platform/testsupport/scriptedboxes.h"
#include "platform/testsupport/tempfolder.h"
#include "platform/testsupport/testhelpers.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/picture_package.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <map>
#include <gtest/gtest.h>

class Kirjautumistesti : public ::testing::Test {
 protected:
  // The order matters: the product is set before its constants are derived, and the path of the
  // settings file is set after them so that the test's own path stands.
  void SetUp() override {
    Nollaa();
    // A derived fixture can test another product by changing tuote_ before SetUp runs, for example
    // in its constructor.
    mTuote::Nykyinen = tuote_;
    mAsetukset::Aseta_tuotevakiot();
    auto& k = mAsetukset::Kansiot;
    k.Kuvat = kansio.programPath() + QStringLiteral("Kuvat\\");
    k.Users = kansio.programPath() + QStringLiteral("Users\\");
    k.Data = kansio.programPath() + QStringLiteral("Data\\");
    QDir().mkpath(kansio.file(QStringLiteral("Users")));
    Rakenna_kuvat();
    mMain::Paketit.L = k.Kuvat + QStringLiteral("LSWE.KIZ");
    mAsetukset::Tuotevakiot.Inipolku = kansio.programPath() + QStringLiteral("OrviXq.ini");
    kansio.write(QStringLiteral("OrviXq.ini"), "[Yhteiset]\r\nOletussalasana=OLETUS\r\n");
    mAsetukset::Vaalennus_valittavissa = -1;
    // The callback captures this fixture, so it must not outlive it; Nollaa, run by TearDown, sets
    // it back to null.
    frmKirjautuminen::Päävalikkoon = [this] { ++päävalikkoon; };
    mKirjautuminen::Kytke_palvelut();
  }
  void TearDown() override { Nollaa(); }

  // Brings the globals that the window uses back to their starting values. A module with new
  // global state that the login touches has to be added here, or one test's values reach the next.
  static void Nollaa() {
    platform::formtesting::reset();
    mKirjautuminen::Nollaa();
    mOppilastiedot::Nollaa();
    mAsetukset::Nollaa();
    mKäyttäjäasetukset::Nollaa();
    mKuvaPaketti::Nollaa();
    mYleisetTolp::Nollaa();
    mYleisetTolp::Oppilastulokset = {};
    Pisteytyksen_palvelut::Nollaa();
    mMain::Nollaa();
    mMain::Paketit = {};
    mTuote::Nykyinen = Tuote::Pelvio3;
    frmKirjautuminen::Päävalikkoon = nullptr;
  }

  // The demo packages, built from their sources.
  void Rakenna_kuvat() {
    const QDir lähteet(QStringLiteral(ORVI_PELVIO3_KUVAT));
    for (const QString& lähde :
         {QStringLiteral("LSWE"), QStringLiteral("taustat_ruotsi.ptz"), QStringLiteral("taustat_talvi.ptz"),
          QStringLiteral("perus_harmaa.ppz"), QStringLiteral("meri_sininen.ppz"),
          QStringLiteral("antiikin_maailma.ttz"), QStringLiteral("pohjoinen_luonto.ttz")}) {
      QString virhe;
      const auto kohdat = content::collectPackageEntries(lähteet.filePath(lähde), &virhe);
      // A failed assertion leaves this function alone; SetUp goes on after the call, with the
      // packages written so far.
      ASSERT_TRUE(kohdat) << virhe.toStdString();
      const auto tavut = content::writeKuvapaketti(*kohdat, &virhe);
      ASSERT_TRUE(tavut) << virhe.toStdString();
      // The folder LSWE becomes LSWE.KIZ, the file that SetUp names as Paketit.L. The other
      // sources already carry their package's name.
      const QString nimi = lähde == QStringLiteral("LSWE") ? QStringLiteral("LSWE.KIZ") : lähde;
      kansio.write(QStringLiteral("Kuvat/") + nimi, *tavut);
    }
  }

  // A pupil on disk, as the window makes one: record, data-file entries and
  // empty data.
  void Luo_oppilas(const QString& nimi, const QString& salasana) {
    ASSERT_TRUE(mKirjautuminen::Alusta_käyttäjä(nimi, salasana));
    // The index is built between setting up the record and saving it, so that the saved record
    // contains the data-file entries.
    mKirjautuminen::Muodosta_käyttäjäindeksi();
    ASSERT_TRUE(mKirjautuminen::Tallenna_käyttäjä(nimi));
    mYleisetTolp::Alusta_oppilastiedot(nimi, salasana);
    // The pupil now exists on disk alone. Without these three resets the window could seem to load
    // a pupil that was still in memory.
    mKirjautuminen::Käyttäjä = {};
    mKirjautuminen::Oppilastiedosto.clear();
    mYleisetTolp::Oppilastulokset = {};
  }
  bool Tietue_olemassa(const QString& nimi) const { return mKirjautuminen::Käyttäjä_olemassa(nimi); }

  frmKirjautuminen& Avaa() {
    frmKirjautuminen& ikkuna = platform::forms::Load<frmKirjautuminen>();
    ikkuna.Show();
    // Pending events are handled here, so the window has been shown and settled before the first
    // key arrives.
    platform::DoEvents();
    return ikkuna;
  }
  static frmKirjautuminen* Ikkuna() { return platform::forms::Loaded<frmKirjautuminen>(); }

  // Typed key by key into a field, as the keyboard gives the keys; other
  // characters come as input-method text.
  static void Kirjoita(platform::TextBox& kenttä, const QString& teksti) {
    static const std::map<char16_t, int> muut = {{u' ', Qt::Key_Space},      {u'-', Qt::Key_Minus},
                                                 {u'\'', Qt::Key_Apostrophe}, {u'ä', Qt::Key_Adiaeresis},
                                                 {u'ö', Qt::Key_Odiaeresis},  {u'å', Qt::Key_Aring}};
    for (const QChar c : teksti) {
      const char16_t u = c.unicode();
      Qt::KeyboardModifiers muuntimet = Qt::NoModifier;
      int näppäin = 0;
      if (u >= u'a' && u <= u'z') {
        // The offset from the letter a is added to Key_A: c is 2 further on and gives Key_C.
        // Capitals use the same key with Shift.
        näppäin = Qt::Key_A + (u - u'a');
      } else if (u >= u'A' && u <= u'Z') {
        näppäin = Qt::Key_A + (u - u'A');
        muuntimet = Qt::ShiftModifier;
      } else if (u >= u'0' && u <= u'9') {
        näppäin = Qt::Key_0 + (u - u'0');
      } else if (const auto m = muut.find(u); m != muut.end()) {
        näppäin = m->second;
      }
      // A character without an entry above leaves the key at 0, as the capital Å does, and is then
      // committed as finished text.
      if (näppäin) platform::formtesting::typeKey(kenttä.widget(), näppäin, QString(c), muuntimet);
      else platform::formtesting::commitText(kenttä.widget(), QString(c));
    }
  }
  // A new pupil through the window: name, password, New, the password
  // again, OK.
  static void Luo_ikkunassa(frmKirjautuminen& w, const QString& nimi, const QString& eka, const QString& toka) {
    // Stops after the first OK: with equal entries the pupil has been created but not logged in,
    // and with different ones nothing has been created.
    Kirjoita(w.txtNimi, nimi);
    Kirjoita(w.txtSalasana, eka);
    Napsauta(w.btnUusi);
    Kirjoita(w.txtSalasana, toka);
    Napsauta(w.btnOK);
  }
  static void Näppäin(platform::Control& c, int qt_näppäin, const QString& teksti = {}) {
    platform::formtesting::typeKey(c.widget(), qt_näppäin, teksti);
  }
  // Return is sent with its carriage return, so handlers that look at the character see it as well
  // as those that look at the key.
  static void Enter(platform::Control& c) { Näppäin(c, Qt::Key_Return, QStringLiteral("\r")); }
  // A left click on a picture button (press and release on it).
  static void Napsauta(platform::Control& c) { platform::formtesting::click(c.widget(), {2, 2}); }

  // The picture of the store box, to compare with what a button shows.
  static QImage Varastokuva(const QString& laatikko, int indeksi) {
    return mKirjautuminen::Kirjautumiskuvan_ruutu(laatikko, indeksi).Picture();
  }
  static bool Näyttää(const platform::PictureBox& nappi, const QString& laatikko, int indeksi) {
    const QImage odotettu = Varastokuva(laatikko, indeksi);
    // A missing expected picture fails the comparison, since two null images would otherwise be
    // equal. Both sides are converted to one format, so a difference in storage alone does not
    // count.
    return !odotettu.isNull() &&
           nappi.Picture().convertToFormat(QImage::Format_RGB32) == odotettu.convertToFormat(QImage::Format_RGB32);
  }

  Tuote tuote_ = Tuote::Pelvio3;
  // The install tree of one test; paths given to the engine start from its programPath.
  testsupport::TempFolder kansio;
  // How many times the window has gone on to the main menu, which is how the tests see a completed
  // log-in.
  int päävalikkoon = 0;
};
