// The matching window: its design, load, unload and keys, and what the
// model asks of it.
#include "engine/compare/matching/window/frmYhdistely.h"

#include "engine/compare/matching/mYhdistely.h"
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/tuote.h"
#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "engine/toolbar/bars/cPalkkiTila.h"
#include "engine/toolbar/bars/mVxPalkkiKoodi.h"
#include "engine/toolbar/bars/mVxPalkkiKutsut.h"
#include "platform/forms/forms.h"
#include "platform/forms/twips.h"
#include "platform/runtime/messagebox.h"
#include "platform/runtime/runtimeerror.h"

namespace {

constexpr int Enter = 13;

// Prepares element 0 of the label arrays, and lblAPU, as hidden labels. Alusta_kontrollit loads
// and unloads from 1 up, so these stay for the window's whole life.
void Mallilabel(platform::Label& label, const QString& teksti) {
  label.setCaption(teksti);
  label.setAutoSize(true);
  label.setBackStyle(0);
  label.setFont({QStringLiteral("Arial"), 8.25});
  label.setVisible(false);
}

}  // namespace

// Members are built in the order the class declares them, which the list relies on: PicTausta
// exists before the controls placed in it, and each popup before the references to its entries.
// Peli gets the window as its Yhdistelyikkuna, through which it asks for sounds, the colour timer
// and the score meter.
frmYhdistely::frmYhdistely()
    : Palkkilomake(QStringLiteral("frmYhdistely")),
      PicTausta(*this),
      picPKtausta(PicTausta),
      imgKuva(PicTausta),
      lblLauseVarjo(PicTausta),
      lblLause(PicTausta),
      lblSanaVarjo(PicTausta),
      lblSana(PicTausta),
      lblAPU(PicTausta),
      imgTaustakuva(PicTausta),
      timerPalauta_värit(*this),
      mnuPOPUP_Lause(QStringLiteral("Lause")),
      mnuPOPUP_Lause_Kuuntele(mnuPOPUP_Lause.Add(QStringLiteral("&Kuuntele lause"))),
      mnuPOPUP_Lause_Sanakirja(mnuPOPUP_Lause.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Lause_Koppiaiheet(mnuPOPUP_Lause.Add(QStringLiteral("&Kielioppiaiheet"))),
      mnuPOPUP_Lause_Apunäyttö(mnuPOPUP_Lause.Add(QStringLiteral("&Apunäyttö"))),
      mnuPOPUP_Sana(QStringLiteral("Sana")),
      mnuPOPUP_Sana_Kuuntele(mnuPOPUP_Sana.Add(QStringLiteral("&Kuuntele sana(t)"))),
      mnuPOPUP_Sana_Sanakirjaan(mnuPOPUP_Sana.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Sana_Sanakirja(mnuPOPUP_Sana.Add(QStringLiteral("&Sanakirja"))),
      mnuPOPUP_Sana_Koppiaiheet(mnuPOPUP_Sana.Add(QStringLiteral("Kieli&oppiaiheet"))),
      mnuPOPUP_Sana_Apunäyttö(mnuPOPUP_Sana.Add(QStringLiteral("&Apunäyttö"))),
      Peli(*this) {
  Rakenna_näkymä();
  Kytke_tapahtumat();
  Kytke_valikot();
}

frmYhdistely::~frmYhdistely() = default;

void frmYhdistely::Rakenna_näkymä() {
  setBorderStyle(platform::border::None);
  setControlBox(false);
  // The window sees keys before the focused control does, so Enter reaches Form_KeyPress wherever
  // the focus is.
  setKeyPreview(true);
  setShowInTaskbar(false);
  setBackColor(0xFF8080);
  picCaptionBar.setBackColor(0x8080FF);
  picPalkki.setBackColor(0xC0C0FF);

  PicTausta.setName(QStringLiteral("PicTausta"));
  PicTausta.setBackColor(0xFFC0C0);
  PicTausta.setAutoRedraw(true);
  // The layout measures are in twips, so the panel's coordinates must be too.
  PicTausta.setScaleMode(platform::scale::Twips);

  platform::PictureBox& kehys = picPKtausta.Add(0);
  kehys.setBackColor(0xFFFFFF);
  kehys.setVisible(false);
  platform::Image& kuva = imgKuva.Add(0);
  kuva.setStretch(true);
  kuva.setVisible(false);
  Mallilabel(lblLauseVarjo.Add(0), QStringLiteral("LAUSEVARJO"));
  Mallilabel(lblLause.Add(0), QStringLiteral("LAUSE"));
  Mallilabel(lblSanaVarjo.Add(0), QStringLiteral("SANAVARJO"));
  Mallilabel(lblSana.Add(0), QStringLiteral("SANA"));
  Mallilabel(lblAPU, QStringLiteral("APU"));
  lblAPU.setName(QStringLiteral("lblAPU"));
  imgTaustakuva.setName(QStringLiteral("imgTaustakuva"));
  imgTaustakuva.setStretch(true);

  // Two seconds, in milliseconds. The timer stays off until the model calls
  // Käynnistä_värien_palautus.
  timerPalauta_värit.setInterval(2000);
  timerPalauta_värit.setEnabled(false);
}

// The label arrays have one handler each, which gets the element's index first, so labels loaded
// for a new exercise need no wiring of their own.
void frmYhdistely::Kytke_tapahtumat() {
  lblSana.MouseDown = [this](int i, int b, int s, float x, float y) { lblSana_MouseDown(i, b, s, x, y); };
  lblSana.MouseMove = [this](int i, int b, int s, float x, float y) { lblSana_MouseMove(i, b, s, x, y); };
  lblSana.MouseUp = [this](int i, int b, int s, float x, float y) { lblSana_MouseUp(i, b, s, x, y); };
  lblSana.DblClick = [this](int i) { lblSana_DblClick(i); };
  lblLause.MouseDown = [this](int i, int b, int s, float x, float y) { lblLause_MouseDown(i, b, s, x, y); };
  lblLause.MouseMove = [this](int i, int b, int s, float x, float y) { lblLause_MouseMove(i, b, s, x, y); };
  lblLause.DragDrop = [this](int i, platform::Control& c, float x, float y) { lblLause_DragDrop(i, c, x, y); };
  lblLause.DblClick = [this](int i) { lblLause_DblClick(i); };
  imgTaustakuva.Click = [this] { imgTaustakuva_Click(); };
  imgTaustakuva.MouseMove = [this](int b, int s, float x, float y) { imgTaustakuva_MouseMove(b, s, x, y); };
  PicTausta.MouseMove = [this](int b, int s, float x, float y) { PicTausta_MouseMove(b, s, x, y); };
  timerPalauta_värit.Timer = [this] { timerPalauta_värit_Timer(); };
}

// Loads the exercise, creates its controls, resets the run and only then lays the window out,
// since the layout needs both the item count and the word order. A wait dialog covers the work and
// is closed on both ways out.
void frmYhdistely::Form_Load() {
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  odotus.Avaa(QStringLiteral("Avataan harjoitus..."), QStringLiteral("Odota hetki..."), -1, -1, QStringLiteral("-1"));
  // Stays off during play; Harjoitus_valmis turns it on again.
  mSounds::Lopetuskello().Aseta_Enabled(false);
  // Set before the controls are created, because Alusta_kontrollit loads frames and pictures only
  // in modes 1 and 2.
  mYhdistely::Kuvatila = 1;
  // Hidden until the last line, so that the half-built layout is not seen.
  PicTausta.setVisible(false);
  setBackColor(0);
  odotus.Vaihda(20, QStringLiteral("-1"));

  const bool lindro = mTuote::On_lindro();
  // With lindro the load is tried whatever the number is; otherwise a number of 0 or less loads
  // nothing.
  if (lindro || mYhdistely::Harjoitusnumero > 0) {
    mYhdistely::Lataa_yhdistely(mYhdistely::Harjoitusnumero, 0);
    Alusta_kontrollit(mYhdistely::Kohtien_lkm);
  }
  // The selection and counts start afresh, with the word order of the
  // layout below.
  Peli.Aloita();
  Näytön_ohje_näytetty = false;
  Lataus_epäonnistui = false;
  // An empty load ends here with a message. The flag makes Form_Activate unload the window, so
  // nothing below may be taken as done in that case.
  if (lindro && mYhdistely::Kohtien_lkm < 1) {
    platform::MsgBox(QStringLiteral("Yhdistelyharjoitusta ei saatu ladattua."), platform::msgbox::OkOnly);
    mYhdistely::Alusta_yhdistely();
    odotus.Sulje(1);
    Lataus_epäonnistui = true;
    return;
  }

  makeFullScreen();
  odotus.Vaihda(50, QStringLiteral("-1"));
  Harjoitusikkunan_palvelut::Luo_työkaluvihjeet(*this);
  odotus.Vaihda(99, QStringLiteral("-1"));
  odotus.Vaihda(100, QStringLiteral("-1"));
  odotus.Sulje(1);
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  Näytä_kontrollit();
  // Raised only around this first layout; Form_Resize calls Skaalaa_näyttö without raising it.
  Asettelu_valmis = true;
  Skaalaa_näyttö();
  Asettelu_valmis = false;
  AsetaINFO();
  // Lets waiting events run before the finished panel appears.
  platform::DoEvents();
  PicTausta.setVisible(true);
}

void frmYhdistely::Form_Activate() {
  if (!mTuote::On_lindro()) return;
  // The window closes itself here, at activation, after Form_Load has returned from a failed load.
  if (Lataus_epäonnistui || mYhdistely::Kohtien_lkm < 1) {
    platform::forms::Unload(*this);
    return;
  }
  if (Näytön_ohje_näytetty) return;
  // Set before the help is shown, so that another activation meanwhile does not show it twice.
  Näytön_ohje_näytetty = true;
  mVxPalkkiKutsut::Näytä_näytön_ohje();
}

void frmYhdistely::Form_Resize() {
  // A minimized window has no useful size to lay out for.
  if (WindowState() == platform::windowstate::Minimized) return;
  mVxPalkkiKoodi::Aseta_palkkien_paikat(*this);
  mVxPalkkiKoodi::Piirrä_painikepalkki(*this);
  // The background picture is hidden while the controls are moved and shown again once they are in
  // place.
  imgTaustakuva.setVisible(false);
  Skaalaa_näyttö();
  imgTaustakuva.setVisible(true);
  Näytä_kontrollit();
}

void frmYhdistely::Form_Unload(int&) {
  // Stopped first, so that no tick repaints labels that are being unloaded.
  timerPalauta_värit.setEnabled(false);
  Alusta_kontrollit(0);
}

void frmYhdistely::Form_KeyPress(int& KeyAscii) {
  // Enter drops the selected word on the selected sentence.
  if (KeyAscii == Enter) Tarkista_pari(Peli.Valittu_sana, Peli.Valittu_lause);
}

// Rebuilds the arrays for n items, and n = 0 just empties them. The upper bound of lblSana serves
// for the other five arrays too, as the word labels are loaded for every item while frames and
// pictures may be absent.
void frmYhdistely::Alusta_kontrollit(int n) {
  // Unloading an element that was never loaded raises a RuntimeError, which is expected for frames
  // and pictures without a picture mode, so it is swallowed and the loop goes on.
  const auto pura = [](auto& taulukko, int c) {
    try {
      taulukko.Unload(c);
    } catch (const platform::RuntimeError&) {
    }
  };
  // An index that fails to load is likewise passed over, leaving the rest to be loaded.
  const auto lataa = [](auto& taulukko, int i) {
    try {
      taulukko.Load(i);
    } catch (const platform::RuntimeError&) {
    }
  };
  // The bound is read again on each round. Going upwards keeps it steady: with 3 labels it remains
  // 3 until element 3 itself is unloaded.
  for (int c = 1; c <= lblSana.UBound(); ++c) {
    pura(lblSana, c);
    pura(lblLause, c);
    pura(imgKuva, c);
    pura(picPKtausta, c);
    pura(lblSanaVarjo, c);
    pura(lblLauseVarjo, c);
  }
  const bool kuvat = mYhdistely::Kuvatila == 1 || mYhdistely::Kuvatila == 2;
  for (int i = 1; i <= n; ++i) {
    lataa(lblSana, i);
    lataa(lblLause, i);
    lataa(lblSanaVarjo, i);
    lataa(lblLauseVarjo, i);
    if (kuvat) {
      lataa(picPKtausta, i);
      lataa(imgKuva, i);
    }
  }
}

// Called by the model. Sounds are stopped first, so that the new clip replaces what is playing and
// does not wait behind it. Both calls go through the replaceable points of Ikkunan_äänet.
void frmYhdistely::Soita_lause(std::int16_t kohta) {
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_lause(kohta);
}

void frmYhdistely::Soita_sanat(std::int16_t kohta) {
  Ikkunan_äänet::Lopeta();
  Ikkunan_äänet::Soita_sanat(kohta);
}

void frmYhdistely::Käynnistä_värien_palautus() { timerPalauta_värit.setEnabled(true); }

void frmYhdistely::timerPalauta_värit_Timer() {
  // The wrong colours last until the tick; the selection is left alone.
  timerPalauta_värit.setEnabled(false);
  // The model restores its colours first, then Näytä_tila paints the labels from it; in the other
  // order the wrong colours would stay on screen.
  Peli.Palauta_väärät_värit();
  Näytä_tila();
}

// The model's notice that the exercise is solved: the bell that Form_Load turned off is enabled,
// and the toolbar state is changed before it is redrawn.
void frmYhdistely::Harjoitus_valmis() {
  mSounds::Lopetuskello().Aseta_Enabled(true);
  PalkkiTila().Palaute();
  PalkkiTila().Redraw(this);
}

void frmYhdistely::Päivitä_pistemittari(float arvo, float täysi) {
  mVxPalkkiKoodi::Päivitä_pistemittari(*this, arvo, täysi);
}

// Passes the model's current score, best score, right and wrong counts and topic to the status
// line. Without items it leaves the line untouched.
void frmYhdistely::AsetaINFO() {
  if (mYhdistely::Kohtien_lkm < 1) return;
  const mYhdistely::Tilarivin_arvot arvot = Peli.Tilarivi();
  Harjoitusikkunan_palvelut::Muodosta_tilarivi(*this, arvot.Tulos, arvot.Paras_tulos, arvot.Oikein, arvot.Väärin,
                                               arvot.Aihe);
}
