// The word-hit window's design, load and unload, and its tick's link to
// the program's operating-system timer.
#include "engine/wordhit/window/frmOsuma.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/menu/mOsuma_apu.h"
#include "engine/shell/mSendMessage.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/shell/windows/mYleinen_ajastin.h"
#include "engine/toolbar/bars/Painiketaulu.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/wordhit/mOsuma.h"
#include "platform/forms/forms.h"
#include "platform/forms/ostimer.h"
#include "platform/runtime/messagebox.h"
#include "platform/forms/twips.h"
#include "platform/text/vbnumbers.h"

#include <QCursor>
#include <cmath>

// Child controls take their parent from members built before them, so the declaration order in the
// class matters: Paneeli has to exist before the boxes placed on it. The body then applies the
// design, attaches the handlers and finally hands two callbacks to the game and timer modules.
frmOsuma::frmOsuma()
    : Palkkilomake(QStringLiteral("frmOsuma")),
      Paneeli(*this),
      Osuma_Pohja(static_cast<platform::Visual&>(Paneeli)),
      P2(Osuma_Pohja),
      L1(Paneeli),
      LB0(*this),
      lblApu(*this),
      Nopeuden_valitsin(Paneeli),
      picNopeus_pohja(static_cast<platform::Visual&>(Paneeli)),
      picNopeus_palkki(static_cast<platform::Visual&>(picNopeus_pohja)),
      picNopeusPalkki(*this),
      picMIINUS(static_cast<platform::Visual&>(Paneeli)),
      picPLUS(static_cast<platform::Visual&>(Paneeli)),
      Kuuntelu_pohja(static_cast<platform::Visual&>(Paneeli)),
      Lausu_ääniosuma(static_cast<platform::Visual&>(Kuuntelu_pohja)),
      picLaite(*this),
      picValinta1(*this),
      picValinta2(*this),
      picValintaMaski(*this),
      picTMP(*this),
      picTyypin_valinta(static_cast<platform::Visual&>(Paneeli)),
      picTyyppi(picTyypin_valinta),
      Lausunta_tauko(*this),
      timerSalli_valinta(*this),
      mnuPOPUP_Lause_Kuuntele(mnuPOPUP_Lause.Add(QStringLiteral("&Kuuntele teksti"))),
      mnuPOPUP_Lause_SK(mnuPOPUP_Lause.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Lause_Sanakirja(mnuPOPUP_Lause.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Lause_Koppiaiheet(mnuPOPUP_Lause.Add(QStringLiteral("&Kielioppiaiheet"))),
      mnuPOPUP_Lause_Apunäyttö(mnuPOPUP_Lause.Add(QStringLiteral("&Apunäyttö"))) {
  // The design values are set before any handler is attached, so giving the speed bar its starting
  // 10 can't run Nopeuden_valitsin_Change on a half-built window.
  Rakenna_näkymä();
  Kytke_tapahtumat();
  Osoittimen_paikka = [] { return QCursor::pos(); };
  mOsuma::Päivitä_tilarivi = [this] { AsetaINFO(); };
  // The timer module gets a test for whether a move is running and the tick to run. Both this and
  // the status line callback live outside the window, and the destructor has to take them back.
  mYleinen::Aseta_osuman_ajastus({[] { return mOsuma::Siirto_käynnissä; }, [this] { Siirto_timer(); }});
}

// The timer stops first, then the callbacks are withdrawn. They capture this window's address, so
// a tick or a status update after destruction would otherwise reach a dead object.
frmOsuma::~frmOsuma() {
  Pysäytä_oma_ajastin();
  mYleinen::Aseta_osuman_ajastus({});
  mOsuma::Päivitä_tilarivi = nullptr;
}

void frmOsuma::Rakenna_näkymä() {
  setTag(QStringLiteral("Osuma"));
  setBorderStyle(platform::border::None);
  setControlBox(false);
  setShowInTaskbar(false);
  setBackColor(0);
  // These boxes keep their own bitmap through AutoRedraw, which the layout code draws into
  // directly.
  for (platform::PictureBox* p : {&Paneeli, &Osuma_Pohja, &picNopeus_pohja, &picNopeus_palkki, &picMIINUS, &picPLUS,
                                  &Kuuntelu_pohja, &Lausu_ääniosuma, &picTyypin_valinta}) {
    p->setBorderStyle(0);
    p->setAutoRedraw(true);
  }
  Paneeli.setName(QStringLiteral("Paneeli"));
  Osuma_Pohja.setName(QStringLiteral("Osuma_Pohja"));
  Osuma_Pohja.setBackColor(0xFFFFFF);
  Osuma_Pohja.setVisible(false);
  for (int i = 0; i < Osumapeli::Kuvia; ++i) {
    platform::PictureBox& p = P2.Add(i);
    p.setName(QStringLiteral("P2"));
    p.setAutoRedraw(true);
    p.setBorderStyle(0);
    p.setBackColor(0xFFFFFF);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontBold(true);
    p.setVisible(false);
  }
  for (int i = 0; i < Osumapeli::Tekstejä; ++i) {
    platform::Label& l = L1.Add(i);
    l.setName(QStringLiteral("L1"));
    l.setFont({QStringLiteral("Arial"), 9.75, true});
    l.setBackStyle(0);
    l.setAlignment(2);
    // With mnemonics off, an ampersand in an exercise text is shown as it is instead of
    // underlining the next letter.
    l.setUseMnemonic(false);
    // A tag of -1 means that the label has no target slot; Näytä_tila later writes the real slot
    // number here.
    l.setTag(QStringLiteral("-1"));
    l.setVisible(false);
  }
  // LB0 is never shown by the layout: it sizes itself to a text so that Laske_Osuma_Tekstifontti
  // can measure it.
  for (platform::Label* l : {&LB0, &lblApu}) {
    l->setFont({QStringLiteral("Arial"), 9.75, true});
    l->setAutoSize(true);
    l->setUseMnemonic(false);
    l->setVisible(false);
  }
  Nopeuden_valitsin.setMin(1);
  Nopeuden_valitsin.setMax(200);
  Nopeuden_valitsin.setSmallChange(1);
  Nopeuden_valitsin.setLargeChange(20);
  Nopeuden_valitsin.setValue(10);
  Nopeuden_valitsin.setVisible(false);
  // Hidden boxes that serve as stores and work surfaces for the device, mode panel and speed
  // handle images.
  for (platform::PictureBox* p : {&picNopeusPalkki, &picLaite, &picValinta1, &picValinta2, &picValintaMaski, &picTMP})
    p->setVisible(false);
  picNopeusPalkki.setBorderStyle(0);
  picNopeusPalkki.Move(0, 0, 225, 240);
  Kuuntelu_pohja.setBackColor(0xFFFFFF);
  Kuuntelu_pohja.setVisible(false);
  Lausu_ääniosuma.setName(QStringLiteral("Lausu_ääniosuma"));
  Lausu_ääniosuma.setTag(QStringLiteral("Ylhäällä"));
  picTyypin_valinta.setVisible(false);
  // Button 0 chooses the listening mode and button 1 the text mode; picTyyppi_MouseUp relies on
  // these indexes.
  for (int i = 0; i <= 1; ++i) {
    platform::PictureBox& p = picTyyppi.Add(i);
    p.setBorderStyle(0);
    p.setAutoRedraw(true);
  }
  timerSalli_valinta.setInterval(500);
  timerSalli_valinta.setEnabled(false);
  Lausunta_tauko.setEnabled(false);
  Lausunta_tauko.setInterval(0);
  mnuPOPUP_Lause_Sanakirja.Add(QStringLiteral("sana1"));
  mnuPOPUP_Lause_Koppiaiheet.Add(QStringLiteral("koppi1"));
}

// Ties the control events to the window's methods. The control arrays pass the element's index
// first, so one method serves all pictures or all labels.
void frmOsuma::Kytke_tapahtumat() {
  P2.Click = [this](int i) { P2_Click(i); };
  P2.DragDrop = [this](int i, platform::Control& c, float x, float y) { P2_DragDrop(i, c, x, y); };
  P2.MouseDown = [this](int i, int b, int s, float x, float y) { P2_MouseDown(i, b, s, x, y); };
  L1.MouseDown = [this](int i, int b, int s, float x, float y) { L1_MouseDown(i, b, s, x, y); };
  L1.MouseUp = [this](int i, int b, int s, float x, float y) { L1_MouseUp(i, b, s, x, y); };
  L1.DblClick = [this](int i) { L1_DblClick(i); };
  // Moving over the bare field or panel refreshes the status line.
  Osuma_Pohja.MouseMove = [this](int, int, float, float) { AsetaINFO(); };
  Paneeli.MouseMove = [this](int, int, float, float) { AsetaINFO(); };
  Nopeuden_valitsin.Change = [this] { Nopeuden_valitsin_Change(); };
  picMIINUS.Click = [this] { picMIINUS_Click(); };
  picPLUS.Click = [this] { picPLUS_Click(); };
  picNopeus_pohja.MouseDown = [this](int b, int s, float x, float y) { picNopeus_pohja_MouseDown(b, s, x, y); };
  picNopeus_palkki.MouseDown = [this](int b, int s, float x, float y) { picNopeus_palkki_MouseDown(b, s, x, y); };
  picNopeus_palkki.MouseMove = [this](int b, int s, float x, float y) { picNopeus_palkki_MouseMove(b, s, x, y); };
  picNopeus_palkki.MouseUp = [this](int b, int s, float x, float y) { picNopeus_palkki_MouseUp(b, s, x, y); };
  Lausu_ääniosuma.Click = [this] { Lausu_ääniosuma_Click(); };
  Lausu_ääniosuma.MouseDown = [this](int b, int s, float x, float y) { Lausu_ääniosuma_MouseDown(b, s, x, y); };
  Lausu_ääniosuma.MouseUp = [this](int b, int s, float x, float y) { Lausu_ääniosuma_MouseUp(b, s, x, y); };
  Lausu_ääniosuma.MouseMove = [this](int, int, float, float) {
    Harjoitusikkunan_palvelut::Näytä_ohjeteksti(Lausu_ääniosuma, {}, 0, 0, 0, 0);
    Harjoitusikkunan_palvelut::Näytä_kohtavihje(*this, {}, 0, 0, 0);
  };
  picTyyppi.MouseDown = [this](int i, int b, int s, float x, float y) { picTyyppi_MouseDown(i, b, s, x, y); };
  picTyyppi.MouseUp = [this](int i, int b, int s, float x, float y) { picTyyppi_MouseUp(i, b, s, x, y); };
  timerSalli_valinta.Timer = [this] { timerSalli_valinta_Timer(); };
  Lausunta_tauko.Timer = [this] { Lausunta_tauko_Timer(); };
  Kielioppiaiheet.Tehtävän_aihe_valittu = [](const QString& aihe) {
    mSendMessage::Lähetä_komento(6, QStringLiteral("frmOsuma"), aihe);
    mSendMessage::Lähetä_komento(10, QStringLiteral("frmOsuma"), QStringLiteral("true"));
  };
  // Both kinds of topic share one handler. This copies it, so the line must stay after the
  // assignment above.
  Kielioppiaiheet.Kohdan_aihe_valittu = Kielioppiaiheet.Tehtävän_aihe_valittu;
  Kielioppiaiheet.Sisällysluettelo_valittu = [] { mSendMessage::Lähetä_komento(16, QStringLiteral("frmOsuma"), {}); };
}

// Loads the exercise, lays out the window and deals the targets, then either offers the mode
// choice or goes straight to the text mode. The exercise must be read before the layout, because
// the number of pictures and the label grid depend on it.
void frmOsuma::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  // The mode buttons stay dead until timerSalli_valinta fires, half a second after it is started
  // below.
  for (int i = 0; i <= 1; ++i) picTyyppi(i).setEnabled(false);
  // The run state is replaced as a whole, so the speed has to be set after this line.
  Peli = {};
  Pysäytä_oma_ajastin();
  mOsuma::Ohjetila = mOsuma::Tekstitila;
  // The starting speed is 85 % of the bar's range: 200 * 0.85 = 170.
  Peli.Nopeus = platform::vb::CInt(Nopeuden_valitsin.Max() * 0.85);
  mOsuma::Siirto_käynnissä = false;
  mOsuma::Loppupalaute_odottaa = false;
  makeFullScreen();
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mOsuma::Lue_osumaharjoitus(false);
  // The field needs four different targets to move; with fewer no question
  // could be answered and the game would never end.
  if (mOsuma::Osumakohteita < 4) {
    // The wait window closes before the message opens, and the method returns right after the
    // unload so that nothing below works on a closing window.
    odotus.Sulje(1);
    platform::MsgBox(Liian_vähän_kohteita, platform::msgbox::OkOnly | platform::msgbox::Exclamation);
    platform::forms::Unload(*this);
    return;
  }
  odotus.Vaihda(20, QStringLiteral("-1"));
  // The layout fails only with fewer than four targets, which was ruled out above, so the first
  // round succeeds; the bound of six keeps the loop finite.
  for (int kerta = 0; kerta < 6 && !Aseta_osumanäkymä(); ++kerta) {
  }
  odotus.Vaihda(40, QStringLiteral("-1"));
  Peli.Kuuntelu_odottaa = true;
  // Needs the layout's picture count and label sizes, so it can't move above the loop.
  Alusta_osumakohteet();
  odotus.Vaihda(60, QStringLiteral("-1"));
  mOsuma::Aseta_hiiren_osoitin(0);
  Harjoitusikkunan_palvelut::Luo_työkaluvihjeet(*this);
  odotus.Vaihda(80, QStringLiteral("-1"));
  PalkkiTila().Harjoitus();
  if (!Harjoitusikkunan_palvelut::Painike_käytössä(Harjoitusikkunan_palvelut::Painike::Kuuntelu)) {
    // Without listening there is nothing to choose, so a release on button 1 is played by hand.
    // The point 0, 0 counts as inside the button, and the text mode starts.
    picTyyppi_MouseUp(1, 1, 0, 0, 0);
  } else {
    for (int i = 0; i < Osumapeli::Tekstejä; ++i) L1(i).setVisible(false);
    // The panel is centred and its top lies at 70 % of the first label's top. Tee_kuvat copies the
    // background from this very place, so the move has to come first.
    picTyypin_valinta.Move((Paneeli.ScaleWidth() - picValinta1.Width()) / 2, 0.7 * L1(0).Top(), picValinta1.Width(),
                           picValinta1.Height());
    picTyypin_valinta.setVisible(true);
    picTyypin_valinta.setEnabled(true);
    picTyypin_valinta.ZOrder(0);
    Osuma_Pohja.setVisible(false);
    picNopeus_palkki.setVisible(false);
    Tee_kuvat();
    // The buttons are cut from the faces that Tee_kuvat has just composed, so they are drawn after
    // it.
    Piirrä_nappi(0, 0);
    Piirrä_nappi(1, 0);
    Piilota_palkkinapit();
    timerSalli_valinta.setEnabled(true);
  }
  odotus.Vaihda(99, QStringLiteral("-1"));
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  PalkkiTila().Harjoitus();
  PalkkiTila().Redraw(this);
  Nopeuden_valitsin.setValue(Peli.Nopeus);
  // Called outright so that the speed is applied without relying on setValue to raise the Change
  // event.
  Nopeuden_valitsin_Change();
}

// Only the bars follow a resize; the playing field keeps the layout made at load.
void frmOsuma::Form_Resize() {
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
}

// Stops everything that could still fire into the closing window: the pause and mode timers, the
// shared timer and the window's own move timer. Clearing Loppupalaute_odottaa also drops an
// end-of-game feedback that was still waiting.
void frmOsuma::Form_Unload(int&) {
  mOsuma::Loppupalaute_odottaa = false;
  Lausunta_tauko.setEnabled(false);
  timerSalli_valinta.setEnabled(false);
  mYleinen::Pysäytä_ajastin();
  Pysäytä_oma_ajastin();
}

// A handle of 0 means that no timer runs, so this may be called repeatedly; load, unload, start
// and the destructor all do so.
void frmOsuma::Pysäytä_oma_ajastin() {
  if (mOsuma::Siirtoajastin != 0) platform::KillTimer(mOsuma::Siirtoajastin);
  mOsuma::Siirtoajastin = 0;
}

// Stops the old timer first, so a second start can't leave two timers driving the same pictures.
void frmOsuma::Käynnistä_timeri() {
  Pysäytä_oma_ajastin();
  // The callback captures nothing; the tick finds its way to this window through the callbacks
  // that the constructor registered with mYleinen.
  mOsuma::Siirtoajastin = platform::SetTimer(10, [](int) { mYleinen::Ajastimen_kutsu(); });
  // Zero means that the system gave no timer, and then one tick is run directly.
  if (mOsuma::Siirtoajastin == 0) Siirto_timer();
}

// Tilarivi works out the texts from the run's hits and misses, and the service writes them to the
// bar. Mouse moves call this, and so can mOsuma through Päivitä_tilarivi.
void frmOsuma::AsetaINFO() {
  const mYhdistely::Tilarivin_arvot a =
      mYhdistely::Tilarivi(mOsuma::Osumanumero, Peli.Oikein, Peli.Väärin, mOsuma::Osumaharjoitus.Aihe);
  Harjoitusikkunan_palvelut::Muodosta_tilarivi(*this, a.Tulos, a.Paras_tulos, a.Oikein, a.Väärin, a.Aihe);
}

// The two directions have their own ratio, so heights and tops must pass false. At 15 twips to the
// pixel, 100 twips are 6.67 and give 7.
int frmOsuma::Px(double twips, bool vaaka) {
  return static_cast<int>(std::nearbyint(twips / (vaaka ? platform::TwipsPerPixelX() : platform::TwipsPerPixelY())));
}
