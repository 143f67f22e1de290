// The reader window's load, the book read at start, the unload that saves
// the user's data and ends the program, and the start, enable and tooltip
// timers.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Painoksen_olemus.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Kuva.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_avaus.h"
#include "textbook/book/Module1_historia.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_ikkunaväri.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/Module2_puut.h"
#include "textbook/services/Module2_äänet.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basOrviMB_IB.h"
#include "textbook/services/basRES.h"
#include "textbook/services/basTiedot_kirja.h"
#include "textbook/services/basTiedot_äänilinkit.h"
#include "textbook/services/basYleiset.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_lauseke.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/startup/basMessage.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/desktophints.h"
#include "platform/forms/forms.h"
#include "platform/forms/helpviewer.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"
#include "platform/runtime/programend.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tarmelo {

namespace {

// A loaded window not yet on the screen hears of no new colours from the
// desktop: each loaded window takes the program's colours now.
void Ikkunat_uuteen_väriin() {
  // sendEvent delivers at once, so a window has handled the change before the loop moves to the
  // next one. Null entries and forms without a widget are passed over.
  for (platform::Form* lomake : platform::forms::all()) {
    if (QWidget* w = lomake ? lomake->widget() : nullptr) {
      QEvent muutos(QEvent::ApplicationPaletteChange);
      QCoreApplication::sendEvent(w, &muutos);
    }
  }
}

// False on an automatic start, which shows no progress window and takes its window place from the
// start settings instead of filling the screen.
bool Tavallinen_käynnistys() { return !basMessage::Automaattikäynnistys; }

void Nollaa_välilehdet() {
  // The loop variable is a reference, so the shared tab records themselves are overwritten, not
  // copies of them.
  for (VälilehtiTietue& v : Module1::Välilehdet) v = {-1, 0, {}};
}

// A message of the book's reading; the fatal ones end the program at once.
void Kopin_viesti(const QString& teksti) {
  basOrviMB_IB::Näytä_viesti(QStringLiteral("Virhe!"), teksti, 1, 4);
}

// Does not return, and Lue_koppi relies on that: its calls have no return after them and the code
// below takes the read as done. The message must come before endProgram, or the user would see no
// reason for the stop.
[[noreturn]] void Kopin_virhe(const QString& rivi1, const QString& rivi2) {
  Kopin_viesti(rivi1 + QStringLiteral("\r\n") + rivi2 + QStringLiteral("\r\nOhjelmaa ei voida käynnistää!"));
  platform::endProgram(0);
}

// The logical resolution of the screen differs from the 96 dots per inch
// the books' pages are laid out for.
bool Onko_isot_fontit() {
  // Rounding keeps a screen that reports 96.3 with the ordinary ones, while 120 or 144 counts as
  // large. Without a primary screen the answer is false.
  const QScreen* näyttö = QGuiApplication::primaryScreen();
  return näyttö && std::lround(näyttö->logicalDotsPerInch()) != 96;
}

double Näytön_leveys() { return platform::Screen::Width(); }
double Näytön_korkeus() { return platform::Screen::Height(); }

}  // namespace

// Moves the progress bar to arvo and changes its text unless teksti is 0. processEvents lets the
// progress window repaint while the load holds the thread; it also runs other waiting events, so
// handlers can be entered in the middle of the load.
void FrmMain::Vaihe(std::int16_t arvo, std::int16_t teksti) {
  if (!Tavallinen_käynnistys()) return;
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.setArvo(arvo);
  if (teksti != 0) odotus.setSelite(basRES::Hae_teksti(teksti));
  QCoreApplication::processEvents();
}

void FrmMain::Form_Load() {
  // Read before anything else because Alku_asetukset later whitens the window colour. It stays in
  // a local until the user's data have been read, and goes into LukijaTiedot.Ikkunaväri only after
  // that, where Form_Unload finds the colour to put back.
  const std::int32_t väri = Module2::Anna_ikkunaväri();
  Sivuasetukset();
  QString ohjelma = Module1::Ohjelmapolku;
  if (!ohjelma.endsWith(u'\\')) ohjelma += u'\\';
  Lukijan_tila::Ohjetiedosto = ohjelma + QStringLiteral("TARMELO.HLP");
  Module2::Etsi_temppipolku();
  Lukija::Navigointi.Lataa();

  // Works on copies because Alku_asetukset reads the user's data into LukijaTiedot halfway
  // through. The names held now go in as the wish, and the names in force afterwards come back
  // out.
  auto nimet_takaisin = [this] {
    QString olemus = Module2::LukijaTiedot.Olemus, paketti = Module2::LukijaTiedot.Olemustiedosto;
    Alku_asetukset(olemus, paketti);
    Module2::LukijaTiedot.Olemus = olemus;
    Module2::LukijaTiedot.Olemustiedosto = paketti;
  };

  if (Tavallinen_käynnistys()) {
    // The workbook finds a reader started on its own by the edition's tag.
    basMessage::Aseta_ikkunatunniste();
    Ensimmäinen_lataus = true;
    platform::setMousePointer(platform::pointer::Hourglass);
    clOdotusDlg& odotus = mOdotusProgress::Odotus();
    odotus.setMin(0);
    odotus.setMax(100);
    odotus.Avaa(basRES::Hae_teksti(2000), QStringLiteral("-1"), -1, -1, QStringLiteral("-1"));
    Asettele_sisällys();
    Rakenna_nappialueet();
    Move(0, 0, Näytön_leveys(), Näytön_korkeus());
    nimet_takaisin();
    // A valid date with an empty QTime gives midnight, so the stored value carries the day without
    // the hour.
    Module2::LukijaTiedot.Tallennusaika = Module2::Päiväysarvo(QDateTime(QDate::currentDate(), QTime()));
    odotus.setArvo(odotus.Max());
    odotus.setNäkyvissä(false);
    Nollaa_välilehdet();
    Ensimmäinen_lataus = false;
    platform::setMousePointer(0);
    Module2::LukijaTiedot.Ikkunaväri = väri;
    Module2::Palauta_puiden_tila(-1);
    // The first tab is not shown here but in TimerStart_Timer, which gets its turn once the event
    // loop runs.
    TimerStart.setEnabled(true);
    if (!Näyttää_pykälää()) Piilota_vierityspalkki();
    setVisible(true);
  } else {
    try {
      // Lowered first and raised on the last line of the try block, so a load that fails on the
      // way never reports itself ready.
      Lukijan_tila::Automaattikäynnistys_valmis = false;
      setVisible(false);
      basMessage::Kytke_viestit();
      // Asked for, it shows over the workbook's full-screen windows.
      platform::desktop::showOverFullScreens(widget());
      Ensimmäinen_lataus = true;
      Asettele_sisällys();
      Rakenna_nappialueet();
      const KäynnistysasetuksetTietue& k = basMessage::Käynnistysasetukset;
      // In the start settings -1 stands for no wish: left and top become 0, width and height those
      // of the screen. With Vasen 200 and Leveys -1 the window starts at 200 and is a whole screen
      // wide.
      Move(k.Vasen == -1 ? 0 : k.Vasen, k.Ylä == -1 ? 0 : k.Ylä, k.Leveys == -1 ? Näytön_leveys() : k.Leveys,
           k.Korkeus == -1 ? Näytön_korkeus() : k.Korkeus);
      // With an empty name Alku_asetukset would keep whatever the user's data hold. Filling in the
      // edition's default pair first, choice 0 for the name and 1 for its file, makes the default
      // win when both are non-empty.
      if (Module2::LukijaTiedot.Olemus.isEmpty()) {
        Module2::LukijaTiedot.Olemus = Anna_oletusskini(0);
        Module2::LukijaTiedot.Olemustiedosto = Anna_oletusskini(1);
      }
      nimet_takaisin();
      Module2::LukijaTiedot.Tallennusaika = Module2::Päiväysarvo(QDateTime(QDate::currentDate(), QTime()));
      Nollaa_välilehdet();
      Ensimmäinen_lataus = false;
      Module2::LukijaTiedot.Ikkunaväri = väri;
      Module2::Palauta_puiden_tila(-1);
      if (!Näyttää_pykälää()) Piilota_vierityspalkki();
      setVisible(k.Näkyvä);
      TimerStart.setEnabled(true);
      Lukijan_tila::Automaattikäynnistys_valmis = true;
    } catch (const platform::ProgramEnded&) {
      // Passed on ahead of the general handler, so that an end of the program asked for during the
      // load is not reported to the user as a failed start.
      throw;
    } catch (const std::exception&) {
      basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(100), basRES::Hae_teksti(103), 1, 4);
      platform::endProgram(0);
    }
  }
  Pic_Maximize.setToolTipText(basRES::Hae_teksti(1062));
  setWindowState(2);
  // The start lays the window out as it always has: only later changes of
  // size from the desktop are fitted anew.
  Sovitettu_koko = Pikselikoko();
  Aseta_napin_tila(Pic_Maximize.Name(), 2, 0, 0);
}

// Runs the settings and the reading of the book in a fixed order, with Vaihe moving the bar from 0
// to 100. The parameters go both ways: a pair of non-empty names replaces those in the user's
// data, and on return they hold the names in force. If either one is empty, both are ignored.
void FrmMain::Alku_asetukset(QString& olemus, QString& paketti) {
  Lukijan_tila::Koon_muutos_kesken = false;
  Lukijan_tila::Navigointia_skaalataan = false;
  if (Tavallinen_käynnistys()) {
    mOdotusProgress::Odotus().setSelite(QString());
    mOdotusProgress::Odotus().setNäkyvissä(true);
  }
  Vaihe(0);
  QString ohjelma = Module1::Ohjelmapolku;
  if (!ohjelma.endsWith(u'\\')) Module1::Ohjelmapolku = ohjelma + u'\\';
  SkinModule1::Olemuskuvapolku = Module1::Olemuspolku;
  Vaihe(4);
  for (std::int16_t t = 0; t < 3; ++t) {
    basTiedot::Tyhjennä_äänilinkit(t);
    Module1::Sivuhistoriat[t] = {};
  }
  Vaihe(8);
  SkinModule1::Alusta_operaattorit();
  SkinModule1::Alusta_ominaisuudet();
  Vaihe(10, 2001);
  Sivuasetukset();
  Lukijan_tila::Työkalutila = 1;
  Vaihe(15);
  Module2::Valkaise_ikkunaväri();
  Ikkunat_uuteen_väriin();
  Module2::Lue_käyttäjätiedot();
  // Has to follow Lue_käyttäjätiedot, since the names read there would otherwise replace the pair
  // that was passed in.
  if (!olemus.isEmpty() && !paketti.isEmpty()) {
    Module2::LukijaTiedot.Olemus = olemus;
    Module2::LukijaTiedot.Olemustiedosto = paketti;
  }
  Vaihe(20, 2002);
  // May end the program, so the steps below can count on the book's contents having been read.
  Lue_koppi();
  Vaihe(40, 2003);
  Vaihe(50, 2004);
  Lukijaikkuna::Navigointi.Täytä_muistilappupuu(false);
  Vaihe(60, 2005);
  Module2::Täytä_omakokoelma();
  Vaihe(70, 2006);
  // A warning and no more: the load goes on with the screen's resolution as it is.
  if (Onko_isot_fontit()) basOrviMB_IB::Näytä_viesti(basRES::Hae_teksti(107), basRES::Hae_teksti(102), 1, 4);
  Vaihe(80, 2007);
  Aseta_vihjetekstit();
  Vaihe(100);
  Form_Resize();
  Btn_HaeIni_Click(2);
  // Either the saved state of the trees comes back or the reader opens on tab 0 with its table of
  // contents and the first tab button pressed.
  if (Module2::LukijaTiedot.Palauta_tila != 0) {
    Module2::Palauta_puiden_tila(0);
  } else {
    Aseta_napin_tila(QStringLiteral("Pic_Tab1"), 1, 0, 0);
    Module1::Näytä_välilehti(0);
    Näytä_sisällysluettelo(0);
  }
  olemus = Module2::LukijaTiedot.Olemus;
  paketti = Module2::LukijaTiedot.Olemustiedosto;
}

// Reads the book in steps of unequal weight. A contents file that is missing or unreadable ends
// the program, while a failure with the target file or the full text gives a message and the
// reader starts without them. value_or turns an absent answer into an empty path or a failure.
void FrmMain::Lue_koppi() {
  QString polku = Module1::Anna_kirjan_tiedosto(QStringLiteral("koppitiedosto")).value_or(QString());
  // The check gets its own copy, so polku stays whole for the messages and the read even if the
  // call changes its argument.
  QString tarkistettava = polku;
  if (!basYleiset::Onko_olemassa(tarkistettava, 1))
    Kopin_virhe(QStringLiteral("Tiedostoa: "), polku + QStringLiteral(" ei ole olemassa."));
  Kirjapuu* sisällys = Kirjan_puut::Nykyiset.Sisällys;
  // Without the navigation window the book is read without its tree.
  const bool luettu = sisällys ? Module1::Täytä_sisällysluettelo(polku, *sisällys).value_or(false)
                               : basTiedot::Lue_koppitiedosto(polku);
  if (!luettu) Kopin_virhe(QStringLiteral("Tiedoston: "), polku + QStringLiteral(" lukeminen ei onnistunut."));
  // The values 30 and 35 fall between the steps 20 and 40 of Alku_asetukset. Unlike Vaihe, these
  // go by whether the progress window is in view.
  if (mOdotusProgress::Odotus().Näkyvissä()) mOdotusProgress::Odotus().setArvo(30);
  if (!Module1::Lue_kohdetiedosto().value_or(false)) Kopin_viesti(QStringLiteral("Kohdetiedoston lukeminen ei onnistunut."));
  if (sisällys && Module2::LukijaTiedot.Näytä_kohteet != 0) Module1::Näytä_kohteet(true, *sisällys);
  if (sisällys && Module2::LukijaTiedot.Näytä_numerointi != 0) Module1::Aseta_numerointi(true, *sisällys);
  if (mOdotusProgress::Odotus().Näkyvissä()) mOdotusProgress::Odotus().setArvo(35);
  if (!basYleiset::Lue_koko_teksti())
    Kopin_viesti(QStringLiteral(
        "Koko kielioppitekstin lukeminen ei onnistunut, etsi toiminto ei toimi koko kirjan osalta."));
}

void FrmMain::Sivuasetukset() { Module1::Aseta_sivumitat(); }

QString FrmMain::Anna_oletusskini(std::int16_t valinta) {
  return Painoksen_olemus::Anna_oletusskini(Module1::Kieli, valinta);
}

void FrmMain::Aseta_otsikko() {
  const std::optional<QString> otsikko = Painoksen_olemus::Ikkunan_otsikko(Module1::Kieli);
  // Without a title for this language both captions stay as they are.
  if (!otsikko) return;
  LbL_Otsikko.setCaption(*otsikko);
  setCaption(*otsikko);
}

void FrmMain::Otsikkopalkin_napit_päällimmäiseksi() {
  // Each call lifts its button above the ones before it, so the order of the list is also the
  // stacking order, with Pic_Poistu foremost.
  for (platform::Label* nappi : {&Pic_Info, &Pic_Minimize, &Pic_Maximize, &Pic_Poistu}) nappi->ZOrder(0);
}

void FrmMain::Aseta_vihjetekstit() {
  // The text numbers do not follow the order of the controls, so a new button needs its own row
  // with its own number.
  const std::pair<platform::Control*, std::int16_t> vihjeet[] = {
      {&Pic_NaviB_Keski, 1000}, {&Pic_NaviB_Alas, 1002},   {&Pic_NaviB_Oikea, 1004},  {&Pic_NaviB_Vasen, 1006},
      {&Pic_NaviB_Ylös, 1008},  {&Pic_Tab1, 1010},         {&Pic_Tab2, 1012},         {&Pic_Tab3, 1014},
      {&Pic_Nappi1, 1016},      {&Pic_Nappi2, 1018},       {&Pic_Nappi5, 1024},       {&Pic_Nappi8, 1030},
      {&Pic_Info, 1066},        {&Pic_Minimize, 1058},     {&Pic_Maximize, 1060},     {&Pic_Poistu, 1064},
      {&Pic_Scrolli_alas, 1068}, {&Pic_Scrolli_ylös, 1070}, {&Pic_Rec_Play, 1100},    {&Pic_Rec_Rec, 1102},
      {&Pic_Rec_Stop, 1104}};
  for (const auto& [kontrolli, teksti] : vihjeet) kontrolli->setToolTipText(basRES::Hae_teksti(teksti));
  // The balloon tips of the reading panes: their link hints come and go
  // with the pointer, each in the colour of its kind of link.
  Työkaluvihje.Create(*this);
  Työkaluvihje.setMaxTipWidth(300);
  Työkaluvihje.setDelayTime(cTooltip::Näyttöaika, 5000);
  // The panes are registered with an empty text, the state to which TimerTooltip_Timer later
  // returns the current pane.
  TX.forEach([this](int, platform::RichTextControl& tx) { Työkaluvihje.AddTool(tx, QString()); });
  Module2::LukijaTiedot.Alkulippu = 0;
  Module2::LukijaTiedot.Vihjelippu = -1;
  Lukija::Navigointi.Aseta_vihjetekstit();
}

void FrmMain::TimerStart_Timer() {
  // Stopped before the work begins, so that a slow first tab is not started again by the next
  // tick.
  TimerStart.setEnabled(false);
  VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  v.Sisällys = -1;
  v.Tyhjä = 0;
  Module1::Näytä_välilehti(0);
  Näytä_sisällysluettelo(0);
  Pic_Scrolli.setVisible(false);
}

// Fires once and gives input back to the window and to the three tab buttons, which are enabled
// separately from it.
void FrmMain::TimerEnable_Timer() {
  TimerEnable.setEnabled(false);
  setEnabled(true);
  for (platform::Label* välilehti : {&Pic_Tab1, &Pic_Tab2, &Pic_Tab3}) välilehti->setEnabled(true);
}

void FrmMain::TimerTooltip_Timer() {
  // The interval is set back to 3000 for the next use, whatever length this round was given.
  TimerTooltip.setInterval(3000);
  Työkaluvihje.setToolText(Nykyinen_TX(), QString());
  TimerTooltip.setEnabled(false);
}

// Ends the program, and the order counts: the tree state and the notes must be in LukijaTiedot
// before Tallenna_käyttäjätiedot writes it, and endProgram comes last because nothing after it
// could be relied on to run.
void FrmMain::Form_Unload(int&) {
  // Before the save, which may wait for the pupil: the workbook's next
  // pupil gets a reader of her own meanwhile.
  basMessage::Luovu_lukijan_paikasta();
  Module2::Aseta_ikkunaväri(Module2::LukijaTiedot.Ikkunaväri);
  Ikkunat_uuteen_väriin();
  Kuva::Poista_väliaikaistiedostot();
  // With restoring turned off the stored tree state is emptied, so that no state from an earlier
  // run stays in the data about to be saved.
  if (Module2::LukijaTiedot.Palauta_tila != 0) Module2::Tallenna_puiden_tila();
  else Module2::Tyhjennä_puiden_tila();
  // A note still being written (the workbook's "quit" comes with no focus
  // change that would keep it) goes with the data.
  if (Lukijan_tila::Muistilappuja_muutettu) Tallenna_muistilaput(true);
  Module2::Tallenna_käyttäjätiedot();
  setVisible(false);
  Lukija::Navigointi.Aseta_näkyvyys(false);
  Lukija::Navigointi.Pura();
  platform::closeHelpFile();
  platform::endProgram(0);
}

}  // namespace tarmelo
