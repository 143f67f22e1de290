/*
 * Builds the settings window in code, fills it from the user's settings and writes the choices
 * back. The constructor lays out three pages over a tab dialog and connects the events; Form_Load
 * then fills the controls through mAsetukset. A click on a setting goes through Muutos, which
 * enables BtnKäytä. Käytä collects the control values into one struct, passes it on and saves.
 * Asettele_näyte and Asettele_vihje keep the small exercise sample in step with its tick boxes,
 * and Numeroinnin_tila remembers the state of the three-way numbering box between clicks.
 */
#include "engine/shell/settings/frmAsetukset.h"

#include "engine/login/mOppilastiedot.h"
#include "engine/scoring/mHarjoitukset.h"
#include "engine/shell/Paketit.h"
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/shell/mSounds.h"
#include "engine/shell/mSounds_alusta.h"
#include "engine/shell/mYleinen.h"
#include "engine/shell/settings/mAsetukset_ikkuna.h"
#include "engine/shell/settings/mAsetukset_järjestelmä.h"
#include "engine/shell/windows/frmNappikuvat.h"
#include "engine/toolbar/forms/Kuvakohteet.h"
#include "platform/forms/forms.h"
#include "platform/runtime/messagebox.h"

#include <QtGlobal>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <optional>

namespace {

// The tab headers take the top of the tab dialog; its pages start below.
constexpr double Välilehden_otsake = 360;

void Aseta(platform::Visual& c, double vasen, double ylä, double leveys, double korkeus) {
  c.Move(vasen, ylä, leveys, korkeus);
}

// A control of a page, placed as in the tab dialog.
void Sivulle(platform::Visual& c, double vasen, double ylä, double leveys, double korkeus) {
  // `ylä` is measured from the top of the tab dialog, while a page begins below the headers: 540
  // becomes 180 on the page.
  c.Move(vasen, ylä - Välilehden_otsake, leveys, korkeus);
}

void Valintaruutu(platform::CheckBox& c, const QString& teksti) { c.setCaption(teksti); }

// Half of a difference as the layout takes it: rounded to a whole number,
// then halved with whole-number division.
double Puolet(double erotus) { return static_cast<double>(static_cast<long>(std::lround(erotus)) / 2); }

// The sample's background: a quiet page with faint ruled lines.
QImage Näytteen_tausta() {
  // Sized for Image1: its 2775 twips are 185 pixels at 15 twips a pixel, the rate at 96 dpi, and
  // its 2110 twips round to 141.
  QImage kuva(185, 141, QImage::Format_RGB32);
  QPainter p(&kuva);
  QLinearGradient liuku(0, 0, 0, kuva.height());
  liuku.setColorAt(0, QColor(236, 244, 252));
  liuku.setColorAt(1, QColor(206, 222, 240));
  p.fillRect(kuva.rect(), liuku);
  p.setPen(QColor(190, 206, 228));
  // Lines fall at 12, 24 and so on to 132, the last multiple of 12 inside the 141 rows.
  for (int y = 12; y < kuva.height(); y += 12) p.drawLine(0, y, kuva.width(), y);
  return kuva;
}

// A frame inside a frame: the container, not a copy.
platform::Visual& Säiliö(platform::Frame& kehys) { return kehys; }

// Compared without regard to case, so "oletus" is the default as well.
bool Ei_oletus(const QString& arvo) { return arvo.compare(QStringLiteral("Oletus"), Qt::CaseInsensitive) != 0; }

}  // namespace

// qVersion gives the version of the Qt library running now, which can differ from the one the
// program was built against.
QString mAsetukset::Tekstikontrollin_tiedot() {
  return QStringLiteral("Tekstikontrolli: rikas teksti (RTF) ja tallennettu muotoiltu teksti\r\nQt %1")
      .arg(QString::fromLatin1(qVersion()));
}

// Each control takes its container as the argument. C++ builds members in the order the class
// declares them, not in the order of this list, so a page or frame must be declared before the
// controls placed in it.
frmAsetukset::frmAsetukset()
    : Form(QStringLiteral("frmAsetukset")),
      BtnOK(*this),
      BtnPeruuta(*this),
      BtnKäytä(*this),
      TabAsetukset(*this),
      SivuYleiset(*this),
      SivuValikko(*this),
      SivuTietoja(*this),
      FrmÄänet(Säiliö(SivuYleiset)),
      ChkÄänetKäytössä(FrmÄänet),
      ChkPalauteÄänet(FrmÄänet),
      ChkKuunteleVastaus(FrmÄänet),
      ChkKuunteleKonteksti(FrmÄänet),
      ChkToolTip(SivuYleiset),
      ChkValikonTilarivi(SivuYleiset),
      ChkKuvavaalennus(SivuYleiset),
      FrmAukkoHarjoitukset(Säiliö(SivuYleiset)),
      Image1(FrmAukkoHarjoitukset),
      ShpAukkoA(FrmAukkoHarjoitukset),
      ShpAukkoB(FrmAukkoHarjoitukset),
      LblAukkoA(FrmAukkoHarjoitukset),
      LblAukkoB(FrmAukkoHarjoitukset),
      LblAukkoText(FrmAukkoHarjoitukset),
      LblAukkoVihje(FrmAukkoHarjoitukset),
      ChkTXAB(FrmAukkoHarjoitukset),
      ChkNumeroiAukko(FrmAukkoHarjoitukset),
      ChkAukkoVihje(FrmAukkoHarjoitukset),
      FrmValikonToiminta(Säiliö(SivuValikko)),
      LblValikonSijoitus(FrmValikonToiminta),
      OptValikonSijoitus(FrmValikonToiminta),
      ChkValikonSulkeminen(FrmValikonToiminta),
      FrmTulosesitys(Säiliö(SivuValikko)),
      OptTulos(FrmTulosesitys),
      LblArvosana(FrmTulosesitys),
      ListTuloksenEsitystapa(FrmTulosesitys),
      FrmValikkotyyli(Säiliö(SivuValikko)),
      ComboValikkotyyli(FrmValikkotyyli, 2),
      LblFonttikoko(FrmValikkotyyli),
      OptFonttikoko(FrmValikkotyyli),
      ChkValikonNumerointi(FrmValikkotyyli),
      ChkValikonLiukuvärjäys(FrmValikkotyyli),
      ComboValikkoTausta(FrmValikkotyyli, 2),
      ImgValikkoTausta(FrmValikkotyyli),
      LblTaustakuva(FrmValikkotyyli),
      Frame1(Säiliö(SivuTietoja)),
      btnTXVersio(Frame1),
      RtfInfo(Frame1, true) {
  setCaption(QStringLiteral("Asetukset"));
  setKeyPreview(true);
  setBorderStyle(platform::border::FixedSingle);
  setShowInTaskbar(false);
  // The client area is 7485 x 5685 twips.
  Move(0, 0, 7485, 5685);
  // Comes after Move, since centring depends on the size set there.
  centreOnScreen();

  BtnOK.setCaption(QStringLiteral("&OK"));
  Aseta(BtnOK, 2940, 5040, 1395, 495);
  BtnPeruuta.setCaption(QStringLiteral("&Peruuta"));
  Aseta(BtnPeruuta, 4440, 5040, 1395, 495);
  BtnKäytä.setCaption(QStringLiteral("&Käytä"));
  Aseta(BtnKäytä, 5940, 5040, 1395, 495);
  // Stays off until Muutos reports a change.
  BtnKäytä.setEnabled(false);

  Aseta(TabAsetukset, 120, 120, 7245, 4815);
  TabAsetukset.AddTab(QStringLiteral("Yleiset"));
  TabAsetukset.AddTab(QStringLiteral("Valikko"));
  TabAsetukset.AddTab(QStringLiteral("Tietoja"));
  // The pages are borderless frames that belong to the form, not to the tab dialog, and are laid
  // over it. Each lands at 150, 480 with a size of 7185 x 4425, inside the dialog's edges. The
  // dialog therefore does not switch them; Näytä_sivu does.
  for (platform::Frame* sivu : {&SivuYleiset, &SivuValikko, &SivuTietoja}) {
    sivu->setBorderStyle(0);
    Aseta(*sivu, 120 + 30, 120 + Välilehden_otsake, 7245 - 60, 4815 - Välilehden_otsake - 30);
  }

  // "Yleiset"
  FrmÄänet.setCaption(QStringLiteral("Äänet"));
  Sivulle(FrmÄänet, 300, 540, 3255, 1575);
  Valintaruutu(ChkÄänetKäytössä, QStringLiteral("Äänet käytössä"));
  // The left edges 240, 480 and 720 show the dependence wired in Kytke_tapahtumat: the first box
  // governs the second, and both govern the two innermost ones.
  Aseta(ChkÄänetKäytössä, 240, 240, 2775, 255);
  Valintaruutu(ChkPalauteÄänet, QStringLiteral("Palauteäänet"));
  Aseta(ChkPalauteÄänet, 480, 540, 2535, 255);
  Valintaruutu(ChkKuunteleVastaus, QStringLiteral("Kuuntele vastaus"));
  Aseta(ChkKuunteleVastaus, 720, 840, 2235, 255);
  Valintaruutu(ChkKuunteleKonteksti, QStringLiteral("Kuuntele konteksti"));
  Aseta(ChkKuunteleKonteksti, 720, 1140, 2235, 255);
  Valintaruutu(ChkToolTip, QStringLiteral("Näytä painikevihjeet"));
  Sivulle(ChkToolTip, 300, 2280, 3015, 255);
  Valintaruutu(ChkValikonTilarivi, QStringLiteral("Näytä tilarivi"));
  Sivulle(ChkValikonTilarivi, 300, 2640, 2895, 255);
  Valintaruutu(ChkKuvavaalennus, QStringLiteral("Käytä vaalennettuja taustakuvia"));
  Sivulle(ChkKuvavaalennus, 300, 3000, 3015, 255);

  FrmAukkoHarjoitukset.setCaption(QStringLiteral("Harjoitukset (kertomukset)"));
  Sivulle(FrmAukkoHarjoitukset, 3720, 540, 3255, 3495);
  // The picture is scaled to the control, so the sample covers the frame even where the pixel
  // sizes do not match exactly.
  Image1.setStretch(true);
  Image1.setBorderStyle(1);
  Aseta(Image1, 240, 300, 2775, 2110);
  Image1.setPicture(Näytteen_tausta());
  for (platform::Shape* s : {&ShpAukkoA, &ShpAukkoB}) {
    s->setFillStyle(0);
    s->setBorderColor(0x00808080);
  }
  ShpAukkoA.setFillColor(0x00FFFFFF);
  ShpAukkoB.setFillColor(0x00E0E0E0);
  Aseta(ShpAukkoA, 300, 360, 2085, 1995);
  Aseta(ShpAukkoB, 2400, 360, 555, 1995);
  for (platform::Label* l : {&LblAukkoA, &LblAukkoB}) {
    l->setBackStyle(0);
    l->setFontBold(true);
  }
  LblAukkoA.setCaption(QStringLiteral("A"));
  Aseta(LblAukkoA, 1140, 480, 315, 255);
  LblAukkoB.setCaption(QStringLiteral("B"));
  Aseta(LblAukkoB, 2520, 480, 315, 255);
  // Starting places only: with setAutoSize the widths follow the texts, and Asettele_näyte chains
  // the labels by their real widths when it runs.
  const double tekstin_vasen[] = {420, 900, 1200, 1680};
  const QString tekstit[] = {QStringLiteral("Abcd "), QStringLiteral("(1) "), QStringLiteral("____ "),
                             QStringLiteral("xyz.")};
  for (int i = 0; i <= 3; ++i) {
    // The indexes matter later: 1 is the number that ChkNumeroiAukko shows or hides, and 2 is the
    // gap under which the hint is placed.
    platform::Label& l = LblAukkoText.Add(i);
    l.setBackStyle(0);
    l.Move(tekstin_vasen[i], 1020, 300, 195);
    l.setAutoSize(true);
    l.setCaption(tekstit[i]);
  }
  LblAukkoText(1).setForeColor(0x00FF0000);
  LblAukkoText(1).setFontBold(true);
  LblAukkoVihje.setBackStyle(0);
  LblAukkoVihje.setForeColor(0x000000FF);
  LblAukkoVihje.setFontBold(true);
  LblAukkoVihje.Move(1200, 1260, 900, 195);
  LblAukkoVihje.setAutoSize(true);
  LblAukkoVihje.setCaption(QStringLiteral("efghijklm"));
  Valintaruutu(ChkTXAB, QStringLiteral("Tekstisarake vasemmalla"));
  Aseta(ChkTXAB, 240, 2580, 2775, 255);
  Valintaruutu(ChkNumeroiAukko, QStringLiteral("Numeroi tehtäväkohta"));
  Aseta(ChkNumeroiAukko, 240, 2820, 2775, 255);
  Valintaruutu(ChkAukkoVihje, QStringLiteral("Vihje keskellä"));
  Aseta(ChkAukkoVihje, 240, 3060, 2775, 255);

  // "Valikko"
  FrmValikonToiminta.setCaption(QStringLiteral("Toiminta"));
  Sivulle(FrmValikonToiminta, 300, 540, 3255, 1695);
  LblValikonSijoitus.setCaption(QStringLiteral("Sijainti"));
  Aseta(LblValikonSijoitus, 240, 240, 2835, 255);
  // The index of a button is what Käytä passes on as the choice, so reordering these captions
  // would change what a chosen value means.
  const QString sijoitukset[] = {QStringLiteral("Vierekkäin"), QStringLiteral("Päällekkäin")};
  for (int i = 0; i <= 1; ++i) {
    platform::OptionButton& o = OptValikonSijoitus.Add(i);
    o.setCaption(sijoitukset[i]);
    Aseta(o, 480, 480 + 240 * i, 2655, 255);
  }
  ChkValikonSulkeminen.setCaption(QStringLiteral("Sulkeutuu automaattisesti"));
  Aseta(ChkValikonSulkeminen, 240, 1020, 2895, 255);

  FrmTulosesitys.setCaption(QStringLiteral("Arvostelun esitystapa"));
  Sivulle(FrmTulosesitys, 300, 2340, 3255, 2235);
  // As above, the position is the value passed on. The last one, index 5, also enables the list
  // beside the buttons, so a caption added before it would break that link.
  const QString tulokset[] = {QStringLiteral("Ei mitään"), QStringLiteral("Prosentti"),
                              QStringLiteral("Numero"),    QStringLiteral("Palkki"),
                              QStringLiteral("Pätkitty palkki"), QStringLiteral("Arvosana")};
  for (int i = 0; i <= 5; ++i) {
    platform::OptionButton& o = OptTulos.Add(i);
    o.setCaption(tulokset[i]);
    Aseta(o, 240, 480 + 240 * i, 1395, 255);
  }
  LblArvosana.setCaption(QStringLiteral("Arvosana:"));
  Aseta(LblArvosana, 1740, 300, 1335, 255);
  ListTuloksenEsitystapa.setSorted(true);
  Aseta(ListTuloksenEsitystapa, 1680, 540, 1395, 1425);

  FrmValikkotyyli.setCaption(QStringLiteral("Tyyli"));
  Sivulle(FrmValikkotyyli, 3720, 540, 3255, 4035);
  Aseta(ComboValikkotyyli, 240, 300, 2835, 315);
  LblFonttikoko.setCaption(QStringLiteral("Kirjasinkoko"));
  Aseta(LblFonttikoko, 240, 720, 2775, 195);
  // The order gives the index that Käytä passes on as the font size.
  const QString koot[] = {QStringLiteral("Oletus"), QStringLiteral("Pieni"), QStringLiteral("Suuri")};
  for (int i = 0; i <= 2; ++i) {
    platform::OptionButton& o = OptFonttikoko.Add(i);
    o.setCaption(koot[i]);
    Aseta(o, 540, 960 + 240 * i, 2535, 255);
  }
  ChkValikonNumerointi.setCaption(QStringLiteral("Rivien numerointi"));
  Aseta(ChkValikonNumerointi, 240, 1740, 2895, 255);
  ChkValikonLiukuvärjäys.setCaption(QStringLiteral("Rivien liukuvärjäys"));
  Aseta(ChkValikonLiukuvärjäys, 240, 1980, 2895, 255);
  Aseta(ComboValikkoTausta, 240, 2340, 1875, 315);
  ImgValikkoTausta.setStretch(true);
  ImgValikkoTausta.setBorderStyle(1);
  Aseta(ImgValikkoTausta, 240, 2700, 1875, 1245);
  LblTaustakuva.setCaption(QStringLiteral("Valikon tausta"));
  LblTaustakuva.setAlignment(2);
  LblTaustakuva.setWordWrap(true);
  Aseta(LblTaustakuva, 2280, 3060, 735, 555);

  // "Tietoja"
  Frame1.setCaption(QStringLiteral("Tietoja järjestelmästä"));
  Sivulle(Frame1, 240, 540, 6735, 3975);
  btnTXVersio.setCaption(QStringLiteral("TX versio"));
  Aseta(btnTXVersio, 5520, 240, 975, 375);
  RtfInfo.setLocked(true);
  Aseta(RtfInfo, 300, 660, 6195, 3135);

  const auto& palvelut = mAsetukset::Ikkunan_palvelut;
  // A player supplied through the window's services goes first; without one the ordinary clip
  // player is created.
  AseMCI = palvelut.Uusi_soitin ? palvelut.Uusi_soitin() : mSounds::Uusi_leikesoitin();
  Näytä_sivu(1);
  // Connected last, so that nothing set while the window is built can run a handler.
  Kytke_tapahtumat();
}

frmAsetukset::~frmAsetukset() = default;

// Pages count from 1, in the order of the AddTab calls, as the tab click passes SelectedIndex
// straight in. Any other number would hide all three.
void frmAsetukset::Näytä_sivu(int sivu) {
  SivuYleiset.setVisible(sivu == 1);
  SivuValikko.setVisible(sivu == 2);
  SivuTietoja.setVisible(sivu == 3);
}

// Filling the controls can raise their clicks and so lead here as well, which is why Form_Load
// disables the button as its last step.
void frmAsetukset::Muutos() {
  if (!BtnKäytä.Enabled()) BtnKäytä.setEnabled(true);
}

void frmAsetukset::Kytke_tapahtumat() {
  TabAsetukset.Click = [this] {
    const int sivu = TabAsetukset.SelectedIndex();
    Näytä_sivu(sivu);
    // Coming back to the first page takes the state from the box itself, so the next click
    // continues the cycle from what is on view.
    if (sivu == 1) Numeroinnin_tila = static_cast<std::int16_t>(ChkNumeroiAukko.Value());
  };
  // Switching sounds on brings back the two innermost boxes only if feedback sounds are ticked;
  // switching them off disables all three. The ticks themselves are left alone, so the earlier
  // choices are there when sounds come back.
  ChkÄänetKäytössä.Click = [this] {
    Muutos();
    if (ChkÄänetKäytössä.Value() == 1) {
      ChkPalauteÄänet.setEnabled(true);
      if (ChkPalauteÄänet.Value() == 1) {
        ChkKuunteleKonteksti.setEnabled(true);
        ChkKuunteleVastaus.setEnabled(true);
      }
    } else {
      ChkPalauteÄänet.setEnabled(false);
      ChkKuunteleKonteksti.setEnabled(false);
      ChkKuunteleVastaus.setEnabled(false);
    }
  };
  // The two listening choices can be changed only while feedback sounds are ticked.
  ChkPalauteÄänet.Click = [this] {
    Muutos();
    const bool päällä = ChkPalauteÄänet.Value() == 1;
    ChkKuunteleKonteksti.setEnabled(päällä);
    ChkKuunteleVastaus.setEnabled(päällä);
  };
  ChkNumeroiAukko.Click = [this] {
    // The setValue further down raises this same click. Without the guard the handler would call
    // itself and step the cycle again.
    if (numerointia_asetetaan_) return;
    Muutos();
    // A click raised while the settings are being filled in is no choice of the user: it clears
    // the flag and leaves the cycle where it is. The flag covers one such click, so the next one
    // counts as the user's.
    if (mAsetukset::Asetukset_täytössä) {
      mAsetukset::Asetukset_täytössä = false;
      return;
    }
    // The cycle is cleared, grayed, ticked, counted from what the box
    // showed before the click.
    const std::int16_t uusi = Numeroinnin_tila == 0 ? 2 : Numeroinnin_tila == 2 ? 1 : 0;
    numerointia_asetetaan_ = true;
    // The click has already changed the box by its own rule, so the value is written over with the
    // cycle's: from 0 the box goes to 2, then 1, then 0 again.
    ChkNumeroiAukko.setValue(uusi);
    numerointia_asetetaan_ = false;
    Numeroinnin_tila = uusi;
    // The number shows for both the grayed and the ticked state. Visibility must be set before
    // Asettele_näyte, which reads it to decide where the gap label starts.
    LblAukkoText(1).setVisible(uusi != 0);
    Asettele_näyte();
  };
  ChkTXAB.Click = [this] {
    Muutos();
    Asettele_näyte();
  };
  ChkAukkoVihje.Click = [this] {
    Muutos();
    Asettele_vihje();
  };
  OptTulos.Click = [this](int) {
    Muutos();
    // The list of grades is open only while option 5, "Arvosana", is chosen.
    ListTuloksenEsitystapa.setEnabled(OptTulos(5).Value());
  };
  ComboValikkoTausta.Click = [this] {
    Muutos();
    // The preview comes from the package by the name shown in the combo: the chosen text with
    // ".jpg" added must be an entry there.
    mKuvaPaketti::Lataa_kuva_paketista(ImgValikkoTausta, mMain::Paketit.Valikkotaustapaketti, 0,
                                       ComboValikkoTausta.Text() + QStringLiteral(".jpg"), mKuvaPaketti::tila::Jpeg);
  };
  // These settings have no sample or dependent control to update, so their clicks only mark the
  // change.
  for (platform::CheckBox* c : {&ChkKuunteleVastaus, &ChkKuunteleKonteksti, &ChkToolTip, &ChkValikonTilarivi,
                                &ChkKuvavaalennus, &ChkValikonSulkeminen, &ChkValikonNumerointi,
                                &ChkValikonLiukuvärjäys})
    c->Click = [this] { Muutos(); };
  OptValikonSijoitus.Click = [this](int) { Muutos(); };
  OptFonttikoko.Click = [this](int) { Muutos(); };
  ListTuloksenEsitystapa.Click = [this] { Muutos(); };
  ComboValikkotyyli.Click = [this] { Muutos(); };

  BtnKäytä.Click = [this] {
    // Disabled before the values are applied, so a change raised later can enable it again.
    BtnKäytä.setEnabled(false);
    Käytä();
  };
  BtnOK.Click = [this] {
    // Applies the values even if nothing was changed. It must run before Unload, since it reads
    // them from the controls.
    Käytä();
    platform::forms::Unload(*this);
  };
  // Closes without calling Käytä, so what the controls hold is dropped.
  BtnPeruuta.Click = [this] { platform::forms::Unload(*this); };
  btnTXVersio.Click = [] {
    platform::MsgBox(mAsetukset::Tekstikontrollin_tiedot(), platform::msgbox::OkOnly | platform::msgbox::Information,
                     QStringLiteral("TX versio"));
  };
}

// The form sees the key first because the constructor turned key preview on. Zeroing KeyCode keeps
// the key from the focused control, and raising the button's click keeps one path for cancelling.
void frmAsetukset::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != 27) return;
  KeyCode = 0;
  BtnPeruuta.raiseClick();
}

void frmAsetukset::Form_Load() {
  widget()->setWindowIcon(QPixmap::fromImage(platform::forms::Load<frmNappikuvat>().Icon()));
  const auto& ini = mAsetukset::IniAsetukset;
  // A reference, so the zeros written below go straight into the user's settings and not into a
  // copy.
  Asetuslohko& a = mKäyttäjäasetukset::Käyttäjäasetukset.Asetukset;
  // With sounds off in the ini file, the user's four sound choices are cleared and the whole frame
  // is disabled. This comes before Näytä_asetukset, so that the controls are filled from values
  // already cleared.
  if (ini.Ääni == 0) {
    a.Äänet_käytössä = 0;
    a.Palauteäänet = 0;
    a.Kuuntele_konteksti = 0;
    a.Kuuntele_vastaus = 0;
    FrmÄänet.setEnabled(false);
  }
  if (ini.Painikeohjeet == 0) {
    ChkToolTip.setValue(0);
    // Disabling only stops the user: Käytä still reads the value of a disabled box.
    ChkToolTip.setEnabled(false);
  }
  // A background named in the ini file, that is anything but "Oletus", takes the choice away from
  // the user.
  if (Ei_oletus(ini.Valikkokuva)) ComboValikkoTausta.setEnabled(false);
  mAsetukset::Näytä_asetukset();
  mAsetukset::Kerää_järjestelmätiedot();
  mAsetukset::Muodosta_järjestelmäraportti();
  // Must stay last: the filling above can run the click handlers, and they would leave the button
  // enabled with nothing changed by the user.
  BtnKäytä.setEnabled(false);
}

void frmAsetukset::Asettele_näyte() {
  platform::Shape& a = ShpAukkoA;
  platform::Shape& b = ShpAukkoB;
  // The text column A goes left or right of B with a gap of 30. Ticked, A is at 300 and B at 300 +
  // 2085 + 30 = 2415; cleared, B is at 300 and A at 300 + 555 + 30 = 885.
  if (ChkTXAB.Value() == 1) {
    a.setLeft(300);
    b.setLeft(a.Left() + a.Width() + 30);
  } else {
    b.setLeft(300);
    a.setLeft(b.Left() + b.Width() + 30);
  }
  // Centres the letter over its column, so the columns must be in place first. With widths 2085
  // and 315 the offset is 1770 / 2 = 885, which puts the letter at 1185 when A starts at 300.
  LblAukkoA.setLeft(a.Left() + Puolet(a.Width() - LblAukkoA.Width()));
  LblAukkoB.setLeft(b.Left() + Puolet(b.Width() - LblAukkoB.Width()));
  const auto oikea = [this](int i) { return LblAukkoText(i).Left() + LblAukkoText(i).Width(); };
  // Each label starts where the one before it ends, so they must be moved in the order 0 to 3.
  // When the number is hidden, the gap label follows label 0 directly and no hole is left in the
  // line.
  LblAukkoText(0).setLeft(a.Left() + 120);
  LblAukkoText(1).setLeft(oikea(0));
  LblAukkoText(2).setLeft(LblAukkoText(1).Visible() ? oikea(1) : oikea(0));
  LblAukkoText(3).setLeft(oikea(2));
  // The hint hangs on the gap label, which has just moved.
  Asettele_vihje();
}

void frmAsetukset::Asettele_vihje() {
  const platform::Label& aukko = LblAukkoText(2);
  // A hint wider than the gap gives a negative offset and sticks out equally on both sides: with
  // widths 400 and 700 it starts 150 left of the gap. Without the tick it starts level with the
  // gap.
  if (ChkAukkoVihje.Value() == 1) LblAukkoVihje.setLeft(aukko.Left() + Puolet(aukko.Width() - LblAukkoVihje.Width()));
  else LblAukkoVihje.setLeft(aukko.Left());
}

void frmAsetukset::Käytä() {
  // The pointer stays changed for the whole run and is put back on the last line.
  mYleinen::Aseta_osoitin(11);
  mAsetukset::Päivitä_infokentät();
  mKäyttäjäasetukset::Asetusikkunan_valinnat v;
  v.ChkToolTip = static_cast<std::int16_t>(ChkToolTip.Value());
  v.ChkKuvavaalennus = static_cast<std::int16_t>(ChkKuvavaalennus.Value());
  v.ChkTXAB = static_cast<std::int16_t>(ChkTXAB.Value());
  v.ChkNumeroiAukko = static_cast<std::int16_t>(ChkNumeroiAukko.Value());
  v.ChkAukkoVihje = static_cast<std::int16_t>(ChkAukkoVihje.Value());
  v.ChkÄänetKäytössä = static_cast<std::int16_t>(ChkÄänetKäytössä.Value());
  v.ChkPalauteÄänet = static_cast<std::int16_t>(ChkPalauteÄänet.Value());
  v.ChkKuunteleVastaus = static_cast<std::int16_t>(ChkKuunteleVastaus.Value());
  v.ChkKuunteleKonteksti = static_cast<std::int16_t>(ChkKuunteleKonteksti.Value());
  // Gives the index of the first chosen button, or no value when none is chosen, so that "nothing
  // chosen" is not mistaken for index 0. The visit goes through the whole group, and the test of
  // `i` keeps the first hit.
  const auto valittu = [](const platform::ControlArray<platform::OptionButton>& ryhmä) {
    std::optional<std::int16_t> i;
    ryhmä.forEach([&i](int indeksi, const platform::OptionButton& o) {
      if (o.Value() && !i) i = static_cast<std::int16_t>(indeksi);
    });
    return i;
  };
  v.OptValikonSijoitus = valittu(OptValikonSijoitus);
  v.ChkValikonSulkeminen = static_cast<std::int16_t>(ChkValikonSulkeminen.Value());
  v.ChkValikonTilarivi = static_cast<std::int16_t>(ChkValikonTilarivi.Value());
  v.OptTulos = valittu(OptTulos);
  v.ListTuloksenEsitystapa = ListTuloksenEsitystapa.Text();
  v.ComboValikkotyyli = ComboValikkotyyli.Text();
  v.OptFonttikoko = valittu(OptFonttikoko);
  v.ChkValikonNumerointi = static_cast<std::int16_t>(ChkValikonNumerointi.Value());
  v.ChkValikonLiukuvärjäys = static_cast<std::int16_t>(ChkValikonLiukuvärjäys.Value());
  v.ComboValikkoTausta = ComboValikkoTausta.Text();
  mAsetukset::Käytä_asetuksia(v);
  // Written to the user's settings before Aseta_valikkoasetukset and before the save, so both come
  // after the new background is in place.
  mKäyttäjäasetukset::Käyttäjäasetukset.Olemus.Valikkotausta = ComboValikkoTausta.Text();
  mAsetukset::Aseta_valikkoasetukset();
  // Saving follows all the changes to the settings, so that the stored data includes them.
  mOppilastiedot::Tallenna_oppilastiedot();
  const auto& palvelut = mAsetukset::Ikkunan_palvelut;
  const bool käynnissä = palvelut.Harjoitus_käynnissä();
  // Rescaling is needed only while an exercise runs whose type is Aukko or comes after it in the
  // order of the types. The service is optional and is skipped when not set.
  if (käynnissä && mHarjoitukset::Nykyinen_tyyppi >= Harjoitustyyppi::Aukko && palvelut.Skaalaa_AukkoNäyttö)
    palvelut.Skaalaa_AukkoNäyttö();
  mYleinen::Aseta_osoitin(0);
}
