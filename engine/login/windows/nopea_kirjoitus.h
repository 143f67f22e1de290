#pragma once
// For the wiring tests of the programs that share this login window: a
// pupil's name, Return and her password typed faster than the window
// handles them (every key already waiting, one after another or rolled
// over), each case with the pupils it needs on disk; the boxes must hold
// every character in order and the password must open the login. And a new
// pupil made from the keyboard in one burst; a name typed as soon as the
// login shows, or from the splash on, and a click on a greyed button,
// which leaves the keyboard in the name box.
#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/login/windows/frmKirjautuminen.h"
#include "engine/scoring/mYleisetTolp.h"
#include "engine/shell/mAsetukset.h"
#include "platform/files/paths.h"
#include "platform/forms/formtesting.h"
#include "platform/forms/forms.h"
#include "platform/testsupport/keyburst.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace nopea_kirjoitus {

inline void Luo(const QString& nimi) {
  if (mKirjautuminen::Käyttäjä_olemassa(nimi)) return;
  ASSERT_EQ(mKirjautuminen::Luo_oppilas(nimi, QStringLiteral("kissa")), mKirjautuminen::Luonnin_tulos::Luotu);
  mKirjautuminen::Käyttäjä = {};
  mKirjautuminen::Oppilastiedosto.clear();
  mYleisetTolp::Oppilastulokset = {};
}

// Runs every case on the loaded login window, emptied before each.
inline void Tarkista() {
  struct Tapaus {
    QStringList oppilaat;
    QString näppäimet, nimi;
  };
  // The second case passes another pupil's whole name on the way, where
  // the window looks her up.
  const Tapaus tapaukset[] = {
      {{QStringLiteral("Aino Korhonen")}, QStringLiteral("aino korhonen\rkissa"), QStringLiteral("Aino Korhonen")},
      {{QStringLiteral("Aino"), QStringLiteral("Aino Korhonen")}, QStringLiteral("aino korhonen\rkissa"),
       QStringLiteral("Aino Korhonen")},
      {{QStringLiteral("Aino")}, QStringLiteral("aino\rkissa"), QStringLiteral("Aino")},
  };
  for (const auto limitys : {testsupport::Overlap::None, testsupport::Overlap::Rolled}) {
    int n = 0;
    for (const Tapaus& t : tapaukset) {
      SCOPED_TRACE(testing::Message() << "tapaus " << n++ << (limitys == testsupport::Overlap::Rolled ? " limittäin" : ""));
      for (const QString& o : t.oppilaat) Luo(o);
      frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
      ASSERT_NE(w, nullptr);
      w->txtNimi.setText(QString());
      w->txtNimi.SetFocus();
      platform::DoEvents();
      testsupport::queueKeys(t.näppäimet, limitys);
      platform::DoEvents();
      EXPECT_EQ(w->txtNimi.Text(), t.nimi);
      EXPECT_EQ(w->txtSalasana.Text(), QStringLiteral("KISSA"));
      EXPECT_TRUE(w->btnOK.Enabled());
      EXPECT_FALSE(w->Käyttäjähaku);
    }
  }
}

// A name typed as soon as the login shows, while the window still holds
// its input for a new window's moment (`käynnistä` starts the program to
// its login): every letter lands in the name box, in order.
inline void Tarkista_heti_näkyvään(const std::function<void()>& käynnistä) {
  const bool piti = testsupport::typeAsWindowAppears(
      [&]() -> platform::Form* {
        käynnistä();
        return platform::forms::Loaded<frmKirjautuminen>();
      },
      QStringLiteral("aino korhonen"));
  frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(piti) << "the login no longer held its input as the keys came";
  EXPECT_EQ(w->txtNimi.Text(), QStringLiteral("Aino Korhonen"));
}

// "Aino Korhonen" typed from the moment the program's first window (its
// splash) shows, in each of the typist's ways, on a loaded machine:
// `käynnistä` starts the program to its login, `alusta` makes the next
// start a fresh one. Every letter lands in the name box, once and in order.
inline void Tarkista_ensimmäisestä_ikkunasta(const std::function<void()>& käynnistä,
                                            const std::function<void()>& alusta) {
  testsupport::TypistFromFirstWindow::eachWay(QStringLiteral("Aino Korhonen"), alusta, [&](auto& kirjoittaja, const auto& tapa) {
    SCOPED_TRACE(tapa.name);
    käynnistä();
    EXPECT_TRUE(kirjoittaja.finish());
    frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtNimi.Text(), QStringLiteral("Aino Korhonen"));
    EXPECT_EQ(w->txtSalasana.Text(), QString());
  });
}

// Each button the fresh login shows greyed, clicked as the desktop clicks:
// the keyboard stays in the name box and the next letter lands there.
inline void Tarkista_harmaat_napit() {
  frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
  ASSERT_NE(w, nullptr);
  std::vector<std::pair<const char*, platform::PictureBox*>> napit = {{"Uusi", &w->btnUusi}, {"Muuta", &w->btnMuuta}};
  for (int i = 1; i <= 3; ++i)
    if (w->btnTaso.exists(i) && w->btnTaso(i).Visible()) napit.push_back({"Taso", &w->btnTaso(i)});
  int harmaita = 0;
  for (const auto& [nimi, nappi] : napit) {
    if (nappi->Enabled()) continue;
    SCOPED_TRACE(nimi);
    ++harmaita;
    w->txtNimi.setText(QString());
    w->txtNimi.SetFocus();
    platform::DoEvents();
    QWidget* n = nappi->widget();
    platform::formtesting::desktopClick(n, n->rect().center());
    EXPECT_EQ(w->widget()->focusWidget(), w->txtNimi.widget());
    testsupport::queueKeys(QStringLiteral("a"));
    testsupport::deliverQueuedKeys();
    EXPECT_EQ(w->txtNimi.Text(), QStringLiteral("A"));
  }
  EXPECT_GE(harmaita, 2) << "New and Change are greyed on a fresh login";
}

// The pupil records in the users folder.
inline int Tietueita() {
  return static_cast<int>(QDir(platform::resolvePath(mAsetukset::Kansiot.Users))
                              .entryList({QStringLiteral("*.usr")}, QDir::Files)
                              .size());
}

// The window back to empty for the next pupil, as Cancel leaves it.
inline frmKirjautuminen* Tyhjennä() {
  frmKirjautuminen* w = platform::forms::Loaded<frmKirjautuminen>();
  if (!w) return nullptr;
  if (w->btnPeruuta.Enabled()) w->btnPeruuta_MouseUp(1, 0, 0, 0);
  w->txtNimi.setText(QString());
  w->txtNimi.SetFocus();
  platform::DoEvents();
  return w;
}

// A new pupil from the keyboard, every key of it already waiting: the name,
// Return (to the password box), the password, Return (which takes the first
// entry and is "Uusi"), the password again, Return (which creates her). New
// repaints in the middle of its work, so the second entry arrives while
// "Anna salasana uudestaan" is being drawn. Each case checks the boxes, the
// title, the record with her password and her data file on disk.
inline void Tarkista_uusi_oppilas() {
  struct Tapaus {
    const char* selitys;
    QString näppäimet;
    testsupport::Overlap limitys;
    QString nimi, salasanakenttä;
  };
  using testsupport::Overlap;
  const QString luotu = QStringLiteral("Uusi käyttäjätunnus luotu.");
  const Tapaus tapaukset[] = {
      {"one key at a time", QStringLiteral("aino\rkissa\rkissa\r"), Overlap::None, QStringLiteral("Aino"),
       QStringLiteral("KISSA")},
      // Return held over the first letter of the password, and over the
      // first letter of its repetition while New is at work.
      {"rolled over", QStringLiteral("eino\rkissa\rkissa\r"), Overlap::Rolled, QStringLiteral("Eino"),
       QStringLiteral("KISSA")},
      {"finnish letters", QStringLiteral("åke äijälä\rkissa\rkissa\r"), Overlap::Rolled,
       QStringLiteral("Åke Äijälä"), QStringLiteral("KISSA")},
      // A letter goes down while the creating Return is still down: it
      // follows the creation, into the password box.
      {"letter during the success", QStringLiteral("iida\rkissa\rkissa\rx"), Overlap::Rolled,
       QStringLiteral("Iida"), QStringLiteral("KISSAX")},
      // The entries differ; the next two are a new try.
      {"second try", QStringLiteral("oona\rkissa\rkisa\rkissa\rkissa\r"), Overlap::Rolled,
       QStringLiteral("Oona"), QStringLiteral("KISSA")},
      // Tab on to "Uusi" and Space or Return on it, which acts when it
      // comes up and moves to the password box; then the repetition.
      {"tab and space to new", QStringLiteral("sini\tkissa\t\t kissa\r"), Overlap::Rolled, QStringLiteral("Sini"),
       QStringLiteral("KISSA")},
      {"tab and return to new", QStringLiteral("lumi\tkissa\t\t\rkissa\r"), Overlap::Rolled, QStringLiteral("Lumi"),
       QStringLiteral("KISSA")},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.selitys);
    frmKirjautuminen* w = Tyhjennä();
    ASSERT_NE(w, nullptr);
    const int ennen = Tietueita();
    testsupport::queueKeys(t.näppäimet, t.limitys);
    testsupport::deliverQueuedKeys();
    EXPECT_EQ(w->txtNimi.Text(), t.nimi);
    EXPECT_EQ(w->txtSalasana.Text(), t.salasanakenttä);
    EXPECT_EQ(w->lblOtsikko.Caption(), luotu);
    EXPECT_EQ(w->Tila, 1);
    EXPECT_TRUE(w->btnOK.Enabled());
    EXPECT_FALSE(w->Käyttäjähaku);
    EXPECT_EQ(Tietueita(), ennen + 1);

    // On disk: her record with the password's form, and her data file
    // under the entry of this book.
    mKirjautuminen::Käyttäjä = {};
    if (!mKirjautuminen::Lue_käyttäjä(t.nimi)) {
      ADD_FAILURE() << "no record";
      continue;
    }
    EXPECT_TRUE(mKirjautuminen::Tunnukset_täsmäävät(t.nimi, QStringLiteral("kissa"), mKirjautuminen::Käyttäjä));
    EXPECT_FALSE(mKirjautuminen::Tunnukset_täsmäävät(t.nimi, QStringLiteral("kisa"), mKirjautuminen::Käyttäjä));
    const mOppilastiedot::Luettu_tulostiedosto tiedot =
        mOppilastiedot::Lue_tulostiedosto(mOppilastiedot::Tulostiedoston_polku());
    EXPECT_EQ(tiedot.Tila, mOppilastiedot::Tulostiedoston_tila::Luettu);
    EXPECT_EQ(tiedot.Tulokset.Nimi, t.nimi);
  }
}

// Return went down on the empty login and stayed down while the pupil
// typed her name: her letters wait behind it, and its release must not log
// in without a name (the default pupil, or no register), which would keep
// nothing of hers. Her name comes into the box and her own password logs
// her in. One press of Return, the letters, the release: no auto-repeat.
inline void Tarkista_pidetty_return() {
  Luo(QStringLiteral("Aino Korhonen"));
  frmKirjautuminen* w = Tyhjennä();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(mAsetukset::IniAsetukset.Rekisteri, 0);
  ASSERT_EQ(QApplication::focusWidget(), w->txtNimi.widget());
  testsupport::typeWhileReturnIsDown(QStringLiteral("aino korhonen"));
  ASSERT_EQ(platform::forms::Loaded<frmKirjautuminen>(), w) << "no log-in without a name";
  EXPECT_EQ(w->txtNimi.Text(), QStringLiteral("Aino Korhonen"));
  EXPECT_NE(mAsetukset::IniAsetukset.Rekisteri, 0) << "the register stays on";
  EXPECT_EQ(w->Tila, 1);

  testsupport::queueKeys(QStringLiteral("\rkissa\r"));
  testsupport::deliverQueuedKeys();
  EXPECT_EQ(platform::forms::Loaded<frmKirjautuminen>(), nullptr) << "her own log-in";
  EXPECT_EQ(mYleisetTolp::Oppilastulokset.Nimi, QStringLiteral("Aino Korhonen")) << "her data loaded";
  EXPECT_NE(mAsetukset::IniAsetukset.Rekisteri, 0);
}

}  // namespace nopea_kirjoitus
