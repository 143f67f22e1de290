// Start-up, the way to the main menu, log-out, and the exit steps the shell
// registers itself.
#include "engine/shell/startup/mMain_kulku.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/login/mOppilastiedot.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/basAukko_media.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "engine/shell/startup/frmKäynnistys.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/mKuvaPaketti.h"
#include "platform/forms/forms.h"
#include "platform/runtime/programend.h"
#include "platform/text/random.h"

namespace mMain {

namespace {

// Exit: the pupil's data saved (unless the pupil left from the login
// window), then Pelvio3 tells the textbook to quit.
void Lisää_kuoren_lopetusvaiheet() {
  // This step is registered for both products, and the pupil's data does not depend on the
  // textbook.
  Lisää_lopetusvaihe([](const QString&) { mOppilastiedot::Tallenna_oppilastiedot(); });
  // Lindro ends with the save step alone; the textbook step below is Pelvio3's.
  if (mTuote::On_lindro()) return;
  Lisää_lopetusvaihe([](const QString& lomake) {
    // A window known from an earlier command is used as it is; the search runs when none is known.
    // If the search also gives 0, nothing is sent and the exit goes on without a textbook.
    if (mSendMessage::Kirjaikkuna == 0)
      mSendMessage::Kirjaikkuna =
          mSendMessage::Etsi_kirjaikkuna(lomake, mAsetukset::Tuotevakiot.Kohdekieli);
    if (mSendMessage::Kirjaikkuna != 0) mSendMessage::Lähetä_komento(4, lomake);
  });
}

// Builds the level letters and codes from the chosen levels; a nonzero entry counts as chosen and
// index 0 is not read. Both strings are cleared first, since they outlive a login. The codes of K
// and E bring their own leading space, so {0, 0, -1, -1} gives "KE" and " K AK KA EK KE E EK KE":
// the space in front stays, and a code shared by two levels stands twice.
void Muodosta_tasot() {
  const auto& tasot = mKirjautuminen::Valitut_tasot;
  Tasokirjaimet.clear();
  Tasokoodit.clear();
  if (tasot[1] != 0) {
    Tasokirjaimet += u'A';
    Tasokoodit += QStringLiteral("A AK KA");
  }
  if (tasot[2] != 0) {
    Tasokirjaimet += u'K';
    Tasokoodit += QStringLiteral(" K AK KA EK KE");
  }
  if (tasot[3] != 0) {
    Tasokirjaimet += u'E';
    Tasokoodit += QStringLiteral(" E EK KE");
  }
}

// The textbook's name and password of this login (Kirjautumisen_tunnukset).
std::pair<QString, QString> Muistetut_tunnukset;

}  // namespace

// Gives a reference to the one stored pair, so a caller that holds on to it sees the next login or
// log-out change it.
const std::pair<QString, QString>& Kirjautumisen_tunnukset() { return Muistetut_tunnukset; }

// Reads the fields of the login window as they are now, so it has to run before
// Sulje_kirjautuminen. A name without a password counts as not filled.
std::pair<QString, QString> Kirjaohjelman_tunnukset() {
  const QString nimi = Vaiheet.Kirjautumisnimi();
  const QString salasana = Vaiheet.Kirjautumissalasana();
  if (!nimi.isEmpty() && !salasana.isEmpty()) return {nimi, salasana};
  // The value must be exactly 1; with 2 the pair stays empty.
  if (mAsetukset::IniAsetukset.Oletustietojentallennus == 1) return {QStringLiteral("Oletus"), Vaiheet.Oletussalasana()};
  return {};
}

QString Tekijänoikeusteksti() { return QStringLiteral("© Norvale Oy. Kaikki oikeudet pidätetään."); }

void Main() {
  const bool lindro = mTuote::On_lindro();
  // Comes before the settings are read and any window is loaded, so a second instance ends with
  // code 0 and leaves no state behind.
  if (Edellinen_ilmentymä(lindro ? QStringLiteral("Lindro") : QStringLiteral("Pelvio3"))) platform::endProgram(0);
  mYleinen::Aseta_osoitin(11);
  platform::vb::Randomize();
  mAsetukset::Aseta_tuotevakiot();
  mAsetukset::Lue_asetukset();  // with "Extra.ini"
  // The flag comes from "Extra.ini", read with the settings just above. Placed earlier, these
  // zeros would be overwritten by the settings file.
  if (basExtraIni::OhitaKirjautuminen) {
    mAsetukset::IniAsetukset.Kirjautuminen = 0;
    mAsetukset::IniAsetukset.Rekisteri = 0;
  }
  Muodosta_paketit();
  if (!lindro) mYleinen::Lue_pakettilista();
  basAukko::Levynumero = 1;
  // Has to be in place before the splash loads, because the splash shows this text.
  if (!lindro) mAsetukset::Tuotevakiot.Versioteksti = QStringLiteral("ver 1.25 NET");
  if (lindro) Vaiheet.Lataa_paitakuva();
  Lisää_kuoren_lopetusvaiheet();
  // The load does the real work: when it returns, the loading steps are done and the login window
  // is loaded but not yet shown.
  platform::forms::Load<frmKäynnistys>();
  Näytä_kirjautuminen();
}

void Näytä_kirjautuminen() {
  platform::forms::Unload<frmKäynnistys>();
  mKuvaPaketti::Alusta_kuvapaketit();
  mYleinen::Aseta_osoitin(0);
  mAsetukset::Palauta_oletusasetukset();
  mSounds::Tutki_äänilaitteet();
  Vaiheet.Näytä_kirjautuminen();
}

// Closes the login window and opens the main menu behind a wait dialog. The amounts given to Lisää
// add up to 60 when Pelvio3 starts the textbook here, 55 when it does not, and 45 for Lindro, so a
// new step changes the sums that the tests expect.
void Siirry_päävalikkoon() {
  const bool lindro = mTuote::On_lindro();
  const QString data = mAsetukset::Kansiot.Data;
  mYleinen::Aseta_osoitin(11);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Siirrytään päävalikkoon"), QStringLiteral("-1"), -1, -1, QStringLiteral("-1"));
  // Taken while the login window is still loaded; it is closed further down, and the textbook's
  // later starts need the pair.
  if (!lindro) Muistetut_tunnukset = Kirjaohjelman_tunnukset();
  if (!lindro && mAsetukset::IniAsetukset.Tarmelo == 1) {
    odotus.Lisää(5, QStringLiteral("Alustetaan tarmelo"));
    const auto& [nimi, salasana] = Muistetut_tunnukset;
    mSendMessage::Käynnistä_kirjaohjelma(mAsetukset::Tuotevakiot.Kohdekieli, nimi, salasana, false, false, true);
  }
  mAsetukset::Valitse_värisarja(mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Vaalennus != 0);
  if (!lindro) {
    // Must come before Lue_tasotiedosto, which is to find the letters of this login and not those
    // of the last one.
    Muodosta_tasot();
    odotus.Lisää(10, QStringLiteral("Ladataan tasotiedot"));
    Vaiheet.Lue_tasotiedosto();
  }
  Tekijänoikeusrivi = Tekijänoikeusteksti();
  odotus.Lisää(10, QStringLiteral("Ladataan painikepalkki"));
  Vaiheet.Alusta_painikepalkki();
  Vaiheet.Lue_valikkotyyli(data, data + QStringLiteral("Oletus.mtk"));
  odotus.Lisää(20, QStringLiteral("Ladataan harjoitustyyppitiedot"));
  Vaiheet.Lue_harjoitustyypit(data + QStringLiteral("ht.ht"));
  odotus.Lisää(5, QStringLiteral("Suljetaan kirjautusmisnäyttö"));
  Vaiheet.Sulje_kirjautuminen();
  odotus.Lisää(10, QStringLiteral("Näytetään päävalikko"));
  // The main menu's load closes the dialog; without a menu (the missing
  // step reported) nothing would.
  const bool valikko = static_cast<bool>(Vaiheet.Näytä_päävalikko);
  Vaiheet.Näytä_päävalikko();
  if (!valikko) odotus.Sulje(1);
  mYleinen::Aseta_osoitin(0);
}

// Her session ends whole when the login window loads: mKirjautuminen::Päätä_istunto.
void Kirjaudu_ulos() {
  mYleinen::Aseta_osoitin(11);
  Muistetut_tunnukset = {};
  mOppilastiedot::Tallenna_oppilastiedot();
  // Her textbook is hers alone: the next pupil's login starts one of her own.
  if (!mTuote::On_lindro()) mSendMessage::Lopeta_oppilaan_kirjaohjelma(QStringLiteral("frmPäävalikko"));
  // The menu is closed last, after the login window is loaded and shown, so the screen is not left
  // without a window in between.
  Vaiheet.Lataa_kirjautuminen();
  Vaiheet.Näytä_kirjautuminen();
  Vaiheet.Sulje_päävalikko();
  mYleinen::Aseta_osoitin(0);
}

// Gives up the instance claim as well, so that a test can go through the start again in the same
// process.
void Nollaa_kulku() {
  Vaiheet.Nollaa();
  Muistetut_tunnukset = {};
  Vapauta_ilmentymän_lukko();
}

}  // namespace mMain
