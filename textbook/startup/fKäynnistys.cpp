#include "textbook/startup/fKäynnistys.h"

#include "textbook/startup/frmKirjautuminen.h"

#include "textbook/services/Leikepöytä.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_dialogikuvat.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basYleiset.h"
#include "textbook/startup/Lukijaikkunaan.h"
#include "textbook/startup/Painoksen_pari.h"
#include "textbook/startup/Työkirjan_valvonta.h"
#include "textbook/startup/basMessage.h"

#include "engine/login/mKirjautuminen.h"
#include "engine/shell/basExtraIni.h"
#include "engine/shell/startup/Edellinen_ilmentymä.h"
#include "platform/ipc/instancechannel.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/files/paths.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/programend.h"
#include "platform/text/random.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>

namespace {

const QString Rv = QStringLiteral("\r\n");
// The claim the workbook holds while it runs (its own start's name).
const QString Työkirjan_ilmentymä = QStringLiteral("Pelvio3");

// Started by the workbook with its start items, the reader serves hidden
// while the workbook steers it and still runs (a workbook that was killed
// leaves a reader nobody can reach); a copy the pupil cannot reach ends as
// the reader's quit ends it, saving the reader's data.
void Lopeta_lukija() {
  if (Kirjaikkuna* lukija = basMessage::Lukuikkuna()) lukija->Lopeta();
  platform::endProgram(0);
}

// The reader the workbook steers now.
bool Työkirjan_lukija() { return basMessage::Etäohjattu && basMessage::Viestit_kytketty(); }

// A start the pupil made herself while the workbook's reader serves out of
// sight: nothing would come up, so she hears where her book is.
void Kerro_työkirjan_lukijasta() {
  if (!fKäynnistys::Komentorivi.trimmed().isEmpty()) return;
  platform::MsgBox(QStringLiteral("Kielioppikirja on jo auki Pelviossa.") + Rv +
                       QStringLiteral("Avaa se Pelvion Kielioppikirja-painikkeella."),
                   platform::msgbox::OkOnly | platform::msgbox::Information,
                   QStringLiteral("Tarmelo on jo käynnissä"));
}

bool Tarmelo4_jo_käynnissä(const QString& ohjelma) {
  mMain::Ilmentymä lukija;
  lukija.Palvelee_piilossa = [] { return Työkirjan_lukija() && platform::instanceHeldElsewhere(Työkirjan_ilmentymä); };
  lukija.Lopeta = Lopeta_lukija;
  // The workbook starts the reader hidden at each login, and at a textbook
  // link when it finds none: a reader it steers served an earlier login,
  // and gives way to the new one, which is the pupil's now.
  const QString& rivi = fKäynnistys::Komentorivi;
  lukija.Piilossa = !rivi.trimmed().isEmpty() && !basMessage::Komentorivin_asetukset(rivi).Näkyvä;
  lukija.Väistyy_piilossa_käynnistyvälle = Työkirjan_lukija;
  lukija.Kun_toinen_palvelee_näkymättä = Kerro_työkirjan_lukijasta;
  return mMain::Edellinen_ilmentymä(ohjelma, std::move(lukija));
}

void Näytä_numerot_ja_kohteet() {
  Module2::LukijaTiedot.Näytä_numerointi = -1;
  Module2::LukijaTiedot.Näytä_kohteet = -1;
}

}  // namespace

fKäynnistys::fKäynnistys()
    : Form(QStringLiteral("fKäynnistys")),
      Timer1(*this),
      TimerQUIT(*this),
      lbWWW(*this),
      lbVersio(*this),
      lbIlmoitus(*this),
      lbInfo(*this) {
  setBorderStyle(0);
  // A user types her name as soon as the program shows anything.
  passTypingOn();
  Move(0, 0, 7770, 4845);
  Timer1.setInterval(500);
  Timer1.setEnabled(false);  // the load switches it on once it has run
  TimerQUIT.setInterval(10);
  TimerQUIT.setEnabled(false);
  lbWWW.Move(6060, 780, 2265, 285);
  lbVersio.Move(3180, 2550, 2265, 345);
  lbIlmoitus.Move(3120, 3060, 3945, 285);
  lbIlmoitus.setAlignment(2);
  lbIlmoitus.setFont(platform::Font{QStringLiteral("MS Sans Serif"), 9.75, true});
  lbInfo.Move(3150, 3540, 4125, 1065);
  for (platform::Label* l : {&lbWWW, &lbVersio, &lbIlmoitus, &lbInfo}) l->setBackStyle(0);
  Timer1.Timer = [this] { Timer1_Timer(); };
  TimerQUIT.Timer = [this] { TimerQUIT_Timer(); };
}

void fKäynnistys::Form_Load() {
  Module2::OhitaKuvavirheet = false;
  const QString ohjelma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const auto jo_käynnissä = Jo_käynnissä ? Jo_käynnissä.function() : Tarmelo4_jo_käynnissä;
  if (jo_käynnissä(ohjelma.isEmpty() ? QStringLiteral("tarmelo4") : ohjelma)) platform::endProgram(0);

  lbVersio.setCaption(QStringLiteral("v1.00 NET"));
  lbIlmoitus.setCaption(QStringLiteral("© Norvale Oy. Kaikki oikeudet pidätetään."));
  lbWWW.setCaption(QStringLiteral("www.norvale.fi"));

  Module1::CDpolku = basYleiset::Etsi_cd_asema();
  QString kansio = platform::programFolder();
  if (!kansio.endsWith(u'\\')) kansio += u'\\';
  Module1::Asetustiedosto = kansio + QStringLiteral("OrviXj.ini");
  Module1::Ohjelmapolku = kansio;
  Onko_käynnistetty_CDltä();

  const bool rivi = !Komentorivi.isEmpty();
  Module1::Lue_asetukset(rivi);  // with "Extra.ini"
  if (basExtraIni::OhitaKirjautuminen) Module1::OhitaKirjautuminen = true;

  if (Komentorivi.trimmed().isEmpty() && Module1::OhitaKirjautuminen) {
    basMessage::Käynnistysasetukset = KäynnistysasetuksetTietue{};
    basMessage::Käynnistysasetukset.Dialogi = true;
    basMessage::Käynnistysasetukset.Näkyvä = true;
    basMessage::Automaattikäynnistys = true;
    Näytä_numerot_ja_kohteet();
    Module1::TallennusSallittu = false;
    fKäynnistys_tila::NimetönKäynnistys = true;
  } else if (Komentorivi.trimmed().isEmpty()) {
    fKäynnistys_tila::NimetönKäynnistys = false;
  }

  Module2::Aseta_kielikoodi();
  Module2::Lataa_dialogikuvat();

  basMessage::Etäohjattu = false;
  if (rivi) {
    basMessage::Etäohjattu = true;
    Työkirjan_valvonta::Aloita(Työkirjan_ilmentymä, Lopeta_lukija);
    basMessage::Lue_komentorivi(Komentorivi);
    if (!basMessage::Käynnistysasetukset.Dialogi) setVisible(false);
    fKäynnistys_tila::NimetönKäynnistys = false;
    if (!basMessage::Käynnistysasetukset.Käyttäjä.isEmpty()) Valmistele_nimetty_käyttäjä();
    if (basMessage::Käynnistysasetukset.Käyttäjä.isEmpty()) {
      Module1::TallennusSallittu = false;
      Näytä_numerot_ja_kohteet();
    }
    if (!basMessage::Käynnistysasetukset.Dialogi) {
      TimerQUIT.setEnabled(true);
      return;
    }
  }

  std::int16_t numero = 0;
  QString nimi = QStringLiteral("starttausta.jpg");
  if (Module2::Lataa_kuva_paketista(Module2::Pakettitila::Kirjautuminen, numero, Module2::Jpeg, nimi) !=
      Module2::Ladattu) {
    platform::MsgBox(QStringLiteral("Ohjelmaa ei voida käynnistää, koska kuvien lataus ei onnistunut.") + Rv + Rv +
                         QStringLiteral("Tarkista, että OrviXj.ini -tiedostossa olevat polkumääritykset ovat oikein "
                                        "ja että kansioihin on riittävät oikeudet."),
                     platform::msgbox::OkOnly | platform::msgbox::Exclamation, QStringLiteral("Virhe!"));
    mOdotusProgress::Pysäytä_animaatio(mOdotusProgress::Odotusajastin);
    platform::endProgram(1);
  }
  setPicture(Module2::Hae_kuva_leikepöydältä().image());
  Module2::Tyhjennä_luettu_kuva();
  centreOnScreen();
  Timer1.setEnabled(true);
  Vaihe = 1;
}

namespace {

// The user's record with the edition's pair, the data read and the record
// saved: the start of a user the record of which was read or set up.
void Täytä_ja_tallenna(const QString& nimi) {
  Painoksen_pari::Täytä();
  Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
  Module2::Lue_käyttäjätiedot();
  Module2::Tallenna_käyttäjä(nimi);
}

// A new user of the command line, its record made only where none is.
// False when the name turns out to be a record another program made a
// moment ago, read into Käyttäjä for the caller to check; a record there
// that cannot be read is replaced, as any unreadable record is.
bool Luo_nimetty_käyttäjä(const KäynnistysasetuksetTietue& a) {
  if (!mKirjautuminen::Alusta_käyttäjä(a.Käyttäjä, a.Salasana)) return true;
  if (Painoksen_pari::Luo_käyttäjä(a.Käyttäjä) != mKirjautuminen::Luonnin_tulos::Nimi_varattu) {
    Module2::Käyttäjätiedosto = Module2::Anna_käyttäjätiedosto();
    Module2::Lue_käyttäjätiedot();
    return true;
  }
  if (Module2::Lue_käyttäjä(a.Käyttäjä)) return false;
  if (mKirjautuminen::Alusta_käyttäjä(a.Käyttäjä, a.Salasana)) Täytä_ja_tallenna(a.Käyttäjä);
  return true;
}

}  // namespace

void fKäynnistys::Valmistele_nimetty_käyttäjä() {
  const KäynnistysasetuksetTietue& a = basMessage::Käynnistysasetukset;
  if (!Module2::Lue_käyttäjä(a.Käyttäjä) && Luo_nimetty_käyttäjä(a)) return;
  // A password that does not match starts as without a user.
  if (!mKirjautuminen::Tunnukset_täsmäävät(a.Käyttäjä, a.Salasana, mKirjautuminen::Käyttäjä)) {
    basMessage::Käynnistysasetukset.Käyttäjä.clear();
    basMessage::Käynnistysasetukset.Salasana.clear();
    return;
  }
  // The save below writes the older form of the password in the current one.
  mKirjautuminen::Uudista_salasanan_muoto(mKirjautuminen::Käyttäjä, a.Salasana);
  Täytä_ja_tallenna(a.Käyttäjä);
}

void fKäynnistys::Onko_käynnistetty_CDltä() {
  const QString juuri = Module1::Ohjelmapolku.left(3);
  if (!juuri.startsWith(u'\\') && basYleiset::Onko_cd_asema(juuri)) {
    Module1::AjetaanCDltä = true;
    Module1::TallennusSallittu = false;
    Module1::CDpolku = juuri;
  } else {
    Module1::AjetaanCDltä = false;
  }
}

void fKäynnistys::Timer1_Timer() {
  static constexpr std::int16_t Tavallinen[5] = {2020, 2021, 2022, 2023, 2024};
  static constexpr std::int16_t Automaattinen[5] = {2030, 2031, 0, 0, 0};
  if (Vaihe >= 1 && Vaihe <= 5) {
    const std::int16_t numero = (basMessage::Automaattikäynnistys ? Automaattinen : Tavallinen)[Vaihe - 1];
    if (numero != 0) Lisää_info(basRES::Hae_teksti(numero));
    if (Vaihe == 5) TimerQUIT.setEnabled(true);
    ++Vaihe;
  }
  Timer1.setInterval(static_cast<int>(platform::vb::Rnd() * 1000 + 50));
}

void fKäynnistys::Lisää_info(const QString& teksti) {
  QString otsikko = lbInfo.Caption() + Rv + teksti;
  const QFontMetrics mitat(QFont(lbInfo.Font().Name, static_cast<int>(lbInfo.Font().Size)));
  const double korkeus = platform::twipsFromPixelsY(mitat.lineSpacing()) * (otsikko.count(Rv) + 1);
  if (korkeus > lbInfo.Height()) {
    const int rivinvaihto = otsikko.indexOf(Rv);
    if (rivinvaihto >= 0) otsikko = otsikko.mid(rivinvaihto + 2);
  }
  lbInfo.setCaption(otsikko);
}

void fKäynnistys::TimerQUIT_Timer() {
  TimerQUIT.setEnabled(false);
  if (basMessage::Onko_jo_käynnissä()) platform::endProgram(0);
  if (basMessage::Automaattikäynnistys) Lukijaikkunaan::Avaa();
  else platform::forms::Load<tarmelo::frmKirjautuminen>().Show();
  platform::forms::Unload(*this);
}
