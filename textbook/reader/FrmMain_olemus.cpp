// The skin reload that lays the window out at its size, and the window
// shapes from the skin's region files.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"
#include "textbook/reader/Regionimitat.h"
#include "textbook/reader/Regiontiedosto.h"
#include "textbook/reader/Vieritys.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/book/Lukijaikkuna.h"
#include "textbook/book/Module1_sisällys.h"
#include "textbook/services/Module1_asetukset.h"
#include "textbook/services/Module2_paketit.h"
#include "textbook/services/Välilehdet.h"
#include "textbook/services/basRES.h"
#include "textbook/skin/SkinModule1_kuvaus.h"
#include "textbook/skin/SkinModule1_luvut.h"
#include "textbook/skin/SkinModule1_mitat.h"
#include "textbook/skin/SkinModule1_paaikkuna.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"
#include "textbook/skin/frmApu.h"
#include "textbook/startup/basMessage.h"

#include "engine/shell/windows/clOdotusDlg.h"
#include "engine/shell/windows/mOdotusProgress.h"
#include "platform/forms/twips.h"
#include "platform/runtime/mousepointer.h"

#include <QCoreApplication>
#include <cmath>
#include <QWidget>

namespace tarmelo {

namespace {

// Lays the reader window out again from the skin's description and cuts its shape from region
// files. Btn_HaeIni_Click is the centre: it saves the scroll position, hides the parts, applies
// the skin entries from the package or from a loose file, then sizes, shapes and zooms, and lastly
// shows what was open before. The flags kept by the panel buttons decide which windows return.
// Navigointia_skaalataan marks a run caused by resizing the navigation window, which leaves the
// panel motions and the text flow alone. The progress dialog is left out during an autostart that
// is not yet complete.
bool Odotusdialogi() { return !basMessage::Automaattikäynnistys || Lukijan_tila::Automaattikäynnistys_valmis; }

// Fetches a file of the skin package as text; skin.ini and the region files are both read through
// here.
QString Olemuksen_teksti(const QString& nimi) {
  std::int16_t numero = 0;
  return Module2::Lue_tiedosto_paketista(Module2::Pakettitila::Olemus, numero, nimi);
}

// True when either side is smaller than the screen, not just the width. It is false only for a
// window that fills the screen both ways.
bool Kapeampi_kuin_näyttö(const platform::Form& f) {
  return f.Width() < platform::Screen::Width() || f.Height() < platform::Screen::Height();
}

// The mask replaces an earlier one; what lies outside it is neither drawn nor clickable.
void Aseta_muoto(QWidget* ikkuna, const platform::Region& alue) {
  if (ikkuna) ikkuna->setMask(alue.qregion());
}

}  // namespace

// Shapes one control of a form. An unknown control, an empty file name or a file that gives no
// shape leaves the present mask in place.
void FrmMain::TeeRegion(platform::Form& ikkuna, const QString& kontrolli, const QString& tiedosto) {
  platform::Control* c = SkinModule1::Etsi_kontrolli(ikkuna, kontrolli, -1);
  // A control that the skin names without a file keeps its shape.
  if (!c || tiedosto.isEmpty()) return;
  const std::optional<Regiontiedosto::Muoto> muoto = Regiontiedosto::Lue(Olemuksen_teksti(tiedosto));
  if (!muoto) return;
  // The shape is fitted to the control's size in pixels: at 15 twips to the pixel, a width of 3000
  // twips gives 200. The control must therefore have its final size before this is called.
  const double w = c->Width() / platform::TwipsPerPixelX(), h = c->Height() / platform::TwipsPerPixelY();
  Aseta_muoto(c->widget(), Regiontiedosto::Alue(*muoto, tiedosto, w, h, platform::pixelsFromTwipsX(c->Width()),
                                                platform::pixelsFromTwipsY(c->Height())));
}

void FrmMain::TeeRegion_FORM(platform::Form& ikkuna, const QString& tiedosto) {
  if (tiedosto.isEmpty()) return;
  const std::optional<Regiontiedosto::Muoto> muoto = Regiontiedosto::Lue(Olemuksen_teksti(tiedosto));
  if (!muoto) return;
  const double w = ikkuna.Width() / platform::TwipsPerPixelX(), h = ikkuna.Height() / platform::TwipsPerPixelY();
  // The inverted shape is cut from the whole window.
  Aseta_muoto(ikkuna.widget(), Regiontiedosto::Alue(*muoto, tiedosto, w, h, platform::pixelsFromTwipsX(ikkuna.Width()),
                                                    platform::pixelsFromTwipsY(ikkuna.Height())));
}

// Gives the window back its full rectangle. Without this, a window grown to the size of the screen
// would keep the mask cut for its smaller size.
void FrmMain::Poista_Region(platform::Form& ikkuna) {
  if (ikkuna.widget()) ikkuna.widget()->clearMask();
}

void FrmMain::Näytä_odotuskuva() {
  // The new background over the window while the controls are skinned
  // behind it; the pass shows Tausta again at its end.
  Picture1.setVisible(false);
  Tausta.setVisible(false);
  ImageOdotus.setPicture(frmApu::Kuvat.PictureTausta.Kuva.image());
  // An image lies under the window's pictures: with Tausta shown again the
  // cover shows only through its reading-area hole.
  ImageOdotus.ZOrder(1);
  // Stretched, the picture fills the size it is given on the next line, which is read from Tausta
  // although that is hidden by now.
  ImageOdotus.setStretch(true);
  ImageOdotus.Move(0, 0, Tausta.Width(), Tausta.Height());
  ImageOdotus.setVisible(true);
  ImageOdotus.Refresh();
}

void FrmMain::Piirrä_suurennusnappi() {
  // Window state 2 is maximized and gets the button's second picture; a normal or minimized window
  // gets the first.
  SkinModule2::Piirrä_napin_tila(Tausta, Pic_Maximize, WindowState() == 2 ? 2 : 1);
}

// Blocks the controls that could disturb a rolling panel and frees them when it ends. The palette
// is disabled only for its own roll, the recorder and the size buttons for that of any panel.
void FrmMain::Paneelin_rullaus(const QString& paneeli, bool rullaa) {
  if (paneeli.toLower() == u"pic_työkalut") Pic_Työkalut.setEnabled(!rullaa);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic_Rec, &Pic_Minimize, &Pic_Maximize,
                                                                        &Pic_KokoNuoli})
    c->setEnabled(!rullaa);
}

void FrmMain::Luo_jäsen(const QString& nimi, int jäsen) {
  // The control arrays a skin's "load" entry may extend.
  const QString pieni = nimi.toLower();
  // A member that exists already is not loaded a second time, and a name outside these four arrays
  // is ignored.
  if (pieni == u"pic_tussin_väri" && !Pic_Tussin_Väri.exists(jäsen)) Lataa_jäsen(Pic_Tussin_Väri, jäsen);
  else if (pieni == u"pic_muistilappu" && !Pic_Muistilappu.exists(jäsen)) Lataa_jäsen(Pic_Muistilappu, jäsen);
  else if (pieni == u"pic_paluu" && !Pic_Paluu.exists(jäsen)) Lataa_jäsen(Pic_Paluu, jäsen);
  else if (pieni == u"imagenappi" && !ImageNappi.exists(jäsen)) Lataa_jäsen(ImageNappi, jäsen);
}

// Starts a drag with the right button, as the left one is for the click. The grab point is kept in
// the same two fields that the recorder panel's drag uses.
void FrmMain::Btn_HaeIni_MouseDown(int, int Button, int, float X, float Y) {
  if (Button != 2) return;
  Raahaus_x = static_cast<std::int32_t>(std::lround(X));
  Raahaus_y = static_cast<std::int32_t>(std::lround(Y));
}

void FrmMain::Btn_HaeIni_MouseMove(int Index, int Button, int, float X, float Y) {
  // A zero in either field means that no drag is under way; the release sets both to zero.
  if (Button != 2 || Raahaus_x == 0 || Raahaus_y == 0) return;
  platform::CommandButton& nappi = Btn_HaeIni(Index);
  // Moves by the distance from the grab point: grabbed at 50 and now at 80, a button at 1000 goes
  // to 1030.
  nappi.Move(nappi.Left() + X - Raahaus_x, nappi.Top() + Y - Raahaus_y);
  nappi.Refresh();
}

void FrmMain::Btn_HaeIni_MouseUp(int, int, int, float, float) { Raahaus_x = Raahaus_y = 0; }

// Reloads the skin and lays out the window. A nonzero Index reads skin.ini from the package, and 0
// reads the loose file for each control; both then go through the common end.
void FrmMain::Btn_HaeIni_Click(int Index) {
  platform::setMousePointer(platform::pointer::Hourglass);
  // Saved before the bar and the page are hidden; Palauta_vieritys brings the position back at the
  // end.
  Tallenna_vieritys();
  Piilota_vierityspalkki();
  ImageOdotus.setVisible(true);
  Picture1.setVisible(false);
  // Panel motions are emptied only when the skin's entries will set them again. In a resize of the
  // navigation window those entries are skipped below.
  if (!Lukijan_tila::Navigointia_skaalataan) Module2::Tyhjennä_paneeliliikkeet();
  Pic_Scrolli.setVisible(false);
  PicSisällysluettelo.setVisible(false);
  Nykyinen_TX().setVisible(true);
  PicSisällysluettelo.setTag(QStringLiteral("ei skaalattu!"));
  Lukija::Navigointi.Aseta_näkyvyys(false);
  Pic_Rec.setVisible(false);
  Pic_Työkalut.setVisible(false);
  clOdotusDlg& odotus = mOdotusProgress::Odotus();
  if (Odotusdialogi()) odotus.setNäkyvissä(true);

  platform::Form* navigointi = Lukija::Navigointilomake();
  const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, navigointi);
  if (Index != 0) {
    const QString teksti = Olemuksen_teksti(QStringLiteral("skin.ini"));
    const int rivejä = static_cast<int>(SkinModule1::Kuvauksen_rivit(teksti).size());
    if (Odotusdialogi()) {
      odotus.setMin(0);
      // The counter starts at 0, so 400 lines give a maximum of 399. The cap keeps a very long
      // description within the 16 bits the dialog takes.
      odotus.setMax(static_cast<std::int16_t>(std::min(rivejä - 1, 32767)));
      odotus.setArvo(0);
      odotus.setKehote(basRES::Hae_teksti(2000));
      odotus.setSelite(basRES::Hae_teksti(2008));
    }
    // The progress step below processes events, so without this the user could click in a
    // half-skinned window. It is enabled again as the last step but one.
    setEnabled(false);
    // A resize of the navigation window lets the skin make the search box
    // smaller; its "autosize" entry gives it a fitting font again.
    if (Lukijan_tila::Navigointia_skaalataan && navigointi)
      if (platform::Control* etsi = SkinModule1::Etsi_kontrolli(*navigointi, QStringLiteral("TB_Etsi"), -1))
        etsi->setFontSize(1);
    int rivi = 0;
    SkinModule1::OdotuskuvaNäytetty = false;
    // Set for the length of the walk and cleared right after it, so that later skin calls do not
    // run as if for the navigation window alone.
    SkinModule1::VainNavigointi = Lukijan_tila::Navigointia_skaalataan;
    SkinModule1::Kulje_kuvaus(
        teksti,
        [&](const SkinModule1::Olemusmerkintä& m) {
          QString arvo = m.Arvo;
          const QString avain = m.Ominaisuus.toLower();
          // Sends each entry to the navigation window, a single control or the main window. A
          // return inside the lambda ends that entry, not the walk.
          switch (SkinModule1::Merkinnän_sovittaja(SkinModule1::Olemusversio, m.Osio)) {
            case SkinModule1::Sovittaja::Navigointi:
              // After the first load the navigation window keeps its present size; the skin's
              // width and height would undo a resize.
              if (!Ensimmäinen_lataus && (avain == u"width" || avain == u"height")) return;
              if (navigointi) SkinModule1::Aseta_formin_ominaisuus(*navigointi, m.Ominaisuus, arvo, lukija);
              return;
            case SkinModule1::Sovittaja::Kontrolli:
              SkinModule1::Aseta_kontrollin_ominaisuus(*this, m.Osio, m.Indeksi, m.Ominaisuus, arvo, lukija);
              return;
            case SkinModule1::Sovittaja::Pääikkuna:
              break;
          }
          // The entry's own value is not used: the picture depends on whether the window is
          // maximized.
          if (m.Osio.toLower() == u"pic_maximize" && avain == u"picture") {
            Piirrä_suurennusnappi();
            return;
          }
          // Panel motions are kept through a resize of the navigation window.
          if ((avain == u"moveleft" || avain == u"movetop" || avain == u"direction") &&
              Lukijan_tila::Navigointia_skaalataan)
            return;
          platform::Form* ikkuna = nullptr;
          SkinModule1::Aseta_pääikkunan_ominaisuus(ikkuna, m.Osio, m.Indeksi, m.Ominaisuus, arvo, true);
        },
        [&] {
          if (Odotusdialogi()) {
            odotus.setArvo(static_cast<std::int16_t>(std::min(rivi++, 32767)));
            // Lets the dialog repaint during the long walk.
            QCoreApplication::processEvents();
          }
        });
    SkinModule1::VainNavigointi = false;
    SkinModule1::OlemusLadattu = true;
  } else {
    try {
      const QString tiedosto = Module1::Olemuspolku + QStringLiteral("skin.ini");
      for (platform::Control* c : Controls()) {
        // A control tagged "poistettu" is hidden, and its skin values are not read.
        if (c->Tag().toLower() == u"poistettu") {
          c->setVisible(false);
          continue;
        }
        const QString osio = SkinModule1::Irtokuvauksen_osio(c->Name(), static_cast<std::int16_t>(c->Index()));
        for (const QString& ominaisuus : SkinModule1::Ominaisuudet) {
          QString arvo = SkinModule1::Lue_ini_arvo(osio, ominaisuus, tiedosto);
          // "unknown" stands for a property the file does not give, and the control keeps its
          // present value.
          if (arvo == u"unknown") continue;
          SkinModule1::Aseta_kontrollin_ominaisuus(*this, c->Name(), static_cast<std::int16_t>(c->Index()), ominaisuus,
                                                   arvo, lukija);
        }
      }
    } catch (const std::exception&) {
      // A value that cannot be applied leaves the rest as it is.
    }
  }

  // Common end: the window laid out at its size.
  Aseta_otsikko();
  // Sized before the region is cut, because TeeRegion fits the shape to the control's size at that
  // moment.
  Tausta.Move(Tausta.Left(), Tausta.Top(), FormiTausta.Width(), FormiTausta.Height());
  TeeRegion(*this, Tausta.Name(), SkinModule1::Regiontiedosto);
  if (Kapeampi_kuin_näyttö(*this)) TeeRegion_FORM(*this, SkinModule1::Ulkoregiontiedosto);
  else Poista_Region(*this);
  Tausta.setVisible(true);
  for (int i = 0; i < TX.Count(); ++i) Sovita_tekstikentän_korkeus(i);
  // 100 holds if there is no text field. Otherwise each field gets a zoom from its own width and
  // page, and the notes take that of the last one.
  int zoomi = 100;
  for (int i = 0; i < TX.Count(); ++i) {
    platform::RichTextControl& tx = TX(i);
    const platform::PageLayout& sivu = tx.document().pageLayout();
    zoomi = Vieritys::Zoomi(tx.Width(), sivu.width, sivu.width - sivu.right);
    tx.setZoom(zoomi);
    tx.setTop(0);
  }
  TXMuistilappu.forEach([zoomi](int, platform::RichTextControl& lappu) { lappu.setZoom(zoomi); });
  static const QString Välilehtinapit[] = {QStringLiteral("Pic_Tab1"), QStringLiteral("Pic_Tab2"),
                                           QStringLiteral("Pic_Tab3")};
  Aseta_napin_tila(Välilehtinapit[Module1::Nykyinen_välilehti], 1, 0, 0);
  if (!Lukijan_tila::Navigointia_skaalataan && Näyttää_pykälää()) {
    // Opening the section again can change the scroll record, so a copy is taken first and written
    // back afterwards. The key is emptied so that the tab names no open section in the meantime.
    const VieritysTilaTietue kopio = Vieritys::VieritysTila[Module1::Nykyinen_välilehti];
    Module1::Välilehdet[Module1::Nykyinen_välilehti].Avain.clear();
    // The text flows again at the new size.
    if (Kirjapuu* puu = Kirjan_puut::Nykyiset.Sisällys) Module1::Siirry_solmuun(puu, puu->Valittu(), true, true);
    Picture1.setVisible(false);
    Vieritys::VieritysTila[Module1::Nykyinen_välilehti] = kopio;
    Nykyinen_TX().setScrollPosition(kopio.Tekstin_paikka);
    TX_VScroll(Module1::Nykyinen_välilehti);
    Palauta_vieritys();
  }
  // A y of 0 means the measures are not there yet. If they are still 0 after the reading, the page
  // is not placed at all.
  if (Regionimitat::Mitat.y == 0) Regionimitat::Lue_regionit();
  // The container as the scrolling places it: no band of the window below.
  if (Regionimitat::Mitat.y != 0) Sijoita_sivu();
  Lukija::Navigointi.Palauta_hakualue();
  Piirrä_työkalunapit();
  Lukija::Navigointi.Avaa_navigointisivu();
  Näytä_työkalut();
  if (Odotusdialogi()) {
    odotus.setNäkyvissä(false);
    odotus.Sulje(1);
  }
  Picture1.setVisible(true);
  // These windows were hidden at the start whatever their state, so they return by the remembered
  // flags and not by what is visible now.
  Lukija::Navigointi.Aseta_näkyvyys(basMessage::NavigointiNäkyvissä);
  Pic_Rec.setVisible(Lukijan_tila::Nauhuri_näkyvissä);
  Pic_Työkalut.setVisible(Lukijan_tila::Työkalut_näkyvissä);
  // Comes after the panels are shown, so that the title bar's buttons end up above them.
  Otsikkopalkin_napit_päällimmäiseksi();
  Lukija::Navigointi.Sovita_kirjasimet();
  const VälilehtiTietue& v = Module1::Välilehdet[Module1::Nykyinen_välilehti];
  // One of three pages is shown again. The cover and the contents go without a scroll bar; a
  // section gets its position back first and has its bar drawn last.
  if (v.Tyhjä != 0) {
    Näytä_kuva();
    Piilota_vierityspalkki();
  } else if (v.Sisällys != 0) {
    Näytä_sisällysluettelo(Module1::Nykyinen_välilehti);
    Piilota_vierityspalkki();
  } else {
    Nykyinen_TX().Refresh();
    Palauta_vieritys();
    Pic_Scrolli.Refresh();
    Vieritys::Ohita_palkin_siirto = false;
    TX_VScroll(Module1::Nykyinen_välilehti);
    Piirrä_vierityspalkki();
  }
  // Records the size in pixels that this layout was made for.
  Sovitettu_koko = Pikselikoko();
  setEnabled(true);
  platform::setMousePointer(0);
}

}  // namespace tarmelo
