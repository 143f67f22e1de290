#pragma once
// The reader window: a borderless skinned window with three text tabs, the
// contents picture page with its hot spots, the cover picture, its own
// scroll bar, the command buttons and navigation arrows, and the title bar's
// buttons. The handlers are spread by their job: FrmMain.cpp (design and
// wiring), _käynnistys (load, book, unload, timers), _sisällys (contents
// page, cover), _olemus (skin reload, regions), _kehys (frame), _välilehdet
// (tabs), _vieritys (scroll bar), _napit (command buttons).
#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Sisällyssivu.h"

#include "engine/shell/windows/cTooltip.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace tarmelo {

class FrmMain : public platform::Form {
public:
  FrmMain();
  ~FrmMain() override;

  // The background and the frame.
  platform::PictureBox Tausta;
  platform::Label FormiTausta;
  platform::Label LbL_Otsikko;
  platform::Label Pic_KokoNuoli;
  platform::Label Pic_Maximize;
  platform::Label Pic_Minimize;
  platform::Label Pic_Info;
  platform::Label Pic_Poistu;
  // Command buttons and navigation arrows.
  platform::Label Pic_Nappi1;  // tool palette
  platform::Label Pic_Nappi2;  // print
  platform::Label Pic_Nappi5;  // help
  platform::Label Pic_Nappi8;  // recorder panel
  platform::Label Pic_NaviB_Ylös;
  platform::Label Pic_NaviB_Alas;
  platform::Label Pic_NaviB_Vasen;
  platform::Label Pic_NaviB_Oikea;
  platform::Label Pic_NaviB_Keski;
  platform::ControlArray<platform::PictureBox> Pic_Paluu;
  // Tabs.
  platform::Label Pic_Tab1;
  platform::Label Pic_Tab2;
  platform::Label Pic_Tab3;
  // Scroll bar.
  platform::PictureBox Pic_Scrolli;
  platform::PictureBox Pic_Scrolli_Palkki;
  platform::Label Pic_Scrolli_ylös;
  platform::Label Pic_Scrolli_alas;
  // The page container and the reading panes.
  platform::PictureBox Picture1;
  platform::ControlArray<platform::RichTextControl> TX;
  platform::Label lblVäritys;
  // Contents picture page and cover.
  platform::PictureBox PicSisällysluettelo;
  platform::PictureBox PicSis;
  platform::Image ImageSisällys;
  platform::ControlArray<platform::Image> ImageNappi;
  platform::Image ImageOdotus;
  platform::PictureBox TempPicture;
  // Panels.
  platform::PictureBox Pic_Rec;
  platform::PictureBox Pic_Työkalut;
  platform::ControlArray<platform::PictureBox> Pic_Tussin_Väri;
  // The palette's note swatches (one per note kind, the last one hidden)
  // and its four tools.
  platform::ControlArray<platform::PictureBox> Pic_Muistilappu;
  platform::Label Pic_Työkalu_Kynä;
  platform::Label Pic_Työkalu_Muisti;
  platform::Label Pic_Työkalu_Nasta;
  platform::Label Pic_Työkalu_Exit;
  // The sticky notes of the section shown: note i is the button and the box
  // of index i (index 0 of both the hidden templates); they lie in the
  // current tab's pane.
  platform::ControlArray<platform::PictureBox> btnMuistilappu;
  platform::ControlArray<platform::RichTextControl> TXMuistilappu;
  platform::Label Pic_Rec_Exit;
  platform::Label Pic_Rec_Play;
  platform::Label Pic_Rec_Stop;
  platform::Label Pic_Rec_Rec;
  platform::Label Pic_Rec_OnOff;
  platform::TimerControl TimerREC;
  // The two hidden reload buttons.
  platform::ControlArray<platform::CommandButton> Btn_HaeIni;
  platform::TimerControl TimerStart;
  platform::TimerControl TimerEnable;
  platform::TimerControl TimerTooltip;
  // The reader's one balloon tooltip object (the panes' and the trees' hints).
  cTooltip Työkaluvihje;

  // True inside Form_Load.
  bool Ensimmäinen_lataus = false;
  std::vector<Sisällyssivu::Nappialue> Nappialueet;
  // The press point of a drag, whole twips; 0 no drag.
  std::int32_t Raahaus_x = 0, Raahaus_y = 0;
  bool Koon_muutos_pakotettu = false;
  // The size (pixels) the last skin pass laid the window out at, and whether
  // the desktop had the window maximised when it was last looked at.
  QSize Sovitettu_koko, Työpöydän_antama;
  bool Työpöydän_suurennus = false;
  bool Sovitus_jonossa = false, Sovitetaan = false;
  QString Aktiivinen_välilehtinappi;
  bool Painike_vapautettu = false;
  std::int32_t Hiiren_y = 0;
  bool Palkkia_raahataan = false;
  // The last state each skinned button was drawn in (1 pressed or selected,
  // 2 normal, 3 disabled).
  std::map<QString, int> Napin_tilat;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_Resize() override;
  // A close from the desktop takes the exit button's way.
  void closeFromDesktop() override;

  // Start-up and shutdown.
  void Alku_asetukset(QString& olemus, QString& paketti);
  void Sivuasetukset();
  void Lue_koppi();
  static QString Anna_oletusskini(std::int16_t valinta);
  void Aseta_otsikko();
  void Otsikkopalkin_napit_päällimmäiseksi();
  // A picture of the window sent to the back: it stays above the window's
  // image and label, which lie under every picture.
  void Taakse(platform::Control& kuva);
  void TimerStart_Timer();
  void TimerEnable_Timer();
  void TimerTooltip_Timer();

  // Contents page and cover.
  void Asettele_sisällys();
  void Rakenna_nappialueet();
  void Näytä_sisällysluettelo(std::int16_t välilehti);
  void Näytä_kuva();
  void Estä_napit();
  void Salli_napit();
  void ImageNappi_Click(int Index);
  void ImageNappi_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void ResizeAreas();

  // Skin and regions.
  void Btn_HaeIni_Click(int Index);
  // Dragged with the right mouse button.
  void Btn_HaeIni_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Btn_HaeIni_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Btn_HaeIni_MouseUp(int Index, int Button, int Shift, float X, float Y);
  static void TeeRegion(platform::Form& ikkuna, const QString& kontrolli, const QString& tiedosto);
  static void TeeRegion_FORM(platform::Form& ikkuna, const QString& tiedosto);
  static void Poista_Region(platform::Form& ikkuna);
  // What the skin engine asks of the window: the new background on the
  // cover image while the skin is applied, the maximise button by the
  // window state, the window buttons (and the palette) disabled during a
  // panel's roll, and the members of a control array that a "load" entry
  // names.
  void Näytä_odotuskuva();
  void Piirrä_suurennusnappi();
  void Paneelin_rullaus(const QString& paneeli, bool rullaa);
  void Luo_jäsen(const QString& nimi, int jäsen);
  // The tips of the window's buttons (and the navigation window's).
  void Aseta_vihjetekstit();

  // Frame.
  void Pic_KokoNuoli_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_KokoNuoli_MouseMove(int Button, int Shift, float X, float Y);
  void LbL_Otsikko_MouseDown(int Button, int Shift, float X, float Y);
  void LbL_Otsikko_MouseMove(int Button, int Shift, float X, float Y);
  void LbL_Otsikko_MouseUp(int Button, int Shift, float X, float Y);
  void LbL_Otsikko_DblClick();
  void Pic_KokoNuoli_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Maximize_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Maximize_MouseUp(int Button, int Shift, float X, float Y);
  // A resize or maximise by the desktop reaches the same fit as the
  // window's own corner and maximise button.
  void Sovita_työpöydän_koko();
  // Lays the window out for the size it has now, as the corner would, with
  // no size of its own asked: the size the desktop gave and keeps.
  void Asettele_annettuun_kokoon();
  void Suurenna_tai_palauta(bool suurenna);
  QSize Pikselikoko() const;
  void Pic_Minimize_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Minimize_MouseUp(int Button, int Shift, float X, float Y);

  // Tabs.
  void Pic_Tab_MouseMove(int n);
  void Pic_Tab_MouseUp(int n, int Button, float X, float Y);
  QString Välilehden_vihje(int n) const;

  // Scroll bar.
  // The page container over the page area (in the text's colour), the pane
  // inside it.
  void Sijoita_sivu();
  // The page area's height from the skin's "region.ini"; 0 before it is read.
  double Sivualueen_korkeus() const;
  void Siirrä_TX(std::int32_t& a);
  void TX_VScroll(int i);
  void Tallenna_vieritys();
  void Palauta_vieritys();
  void Asettele_vierityspalkki(std::int32_t alue);
  void Piilota_vierityspalkki();
  // The track from the skin's background and the thumb from its three
  // pictures over it (yellow see-through).
  void Piirrä_vierityspalkki();
  void Korjaa_vierityspainike();
  void Laske_vierityksen_tila();
  void Sovita_tekstikentän_korkeus(int i);
  void Pic_Scrolli_alas_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_alas_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_Ylös_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_Ylös_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_Palkki_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_Palkki_MouseMove(int Button, int Shift, float X, float Y);
  void Pic_Scrolli_Palkki_MouseUp(int Button, int Shift, float X, float Y);

  // Text-control events.
  void TX_LinkClick(int i, int FieldId, int Kind, const QString& Data);
  void TX_FieldHover(int i, int FieldId, int& Pointer);
  // Ctrl+E and Ctrl+S open the navigation window's search or contents page
  // from anywhere in the window; true when the key was one of them.
  bool Navigoinnin_pikanäppäin(int KeyCode, int Shift);
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void TX_KeyDown(int i, int& KeyCode, int Shift);
  void TX_KeyUp(int i, int& KeyCode, int Shift);
  void TX_MouseDown(int i, int Button, int Shift, float X, float Y);
  void TX_MouseMove(int i, int Button, int Shift, float X, float Y);
  void TX_MouseUp(int i, int Button, int Shift, float X, float Y);
  void TX_DragDrop(int i, platform::Control& Source, float X, float Y);

  // Highlighter. The eraser's colour is Kumi: its strokes whiten the text
  // and leave no colouring.
  static constexpr std::int32_t Kumi = -1;
  std::int32_t Tussin_väri = 0;
  // The colour a swatch gives the pen (Kumi for the skin's eraser) and the
  // first swatch that gives a colour (-1 none); the colour a stroke paints.
  std::int32_t Kynän_väri(int Index);
  int Kynän_indeksi(std::int32_t väri);
  std::int32_t Vedon_väri() const;
  int Värityksen_alku = -1;
  void Pic_Tussin_Väri_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Pic_Tussin_Väri_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void Pic_Tussin_Väri_DblClick(int Index);
  void Aseta_värityskerros();
  // The palette's tools: the pen page, the note page, the pin and closing;
  // the palette dragged by its background.
  QString Valittu_työkalunappi;
  void Pic_Työkalu_Kynä_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Työkalu_Muisti_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Työkalu_Nasta_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Työkalu_Nasta_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Työkalu_Exit_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Työkalut_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Työkalut_MouseMove(int Button, int Shift, float X, float Y);
  void Pic_Työkalut_MouseUp(int Button, int Shift, float X, float Y);
  // Module2's palette services: the note swatches and the eraser laid over
  // the palette's background, the chosen page shown again after a skin
  // pass, the pin mode released, the pin disabled and enabled.
  void Piirrä_työkalunapit();
  void Näytä_työkalut();
  void Vapauta_nasta();
  void Poista_nappi_käytöstä();
  void Ota_nappi_käyttöön();

  // Sticky notes on the page.
  void Lisää_muistilappu(std::int32_t x, std::int32_t y, std::int16_t laji);
  void Muotoile_muistilappu(int n);
  void Asettele_muistilappu(int n);
  void Piilota_muistilaput();
  void Näytä_muistilaput();
  void Pienennä_muistilappu(int n);
  void Poista_muistilappu(int n);
  void Poista_muistilappukontrollit();
  void Väritä_teksti(bool piilota_puu);
  void Päivitä_merkinnät();
  void Tallenna_muistilaput(bool pidä_kontrollit);
  bool Muistilappuja_sivulla() const;
  // The note menu's move (true) or resize of a note's box with the mouse.
  void Siirrä_muistilappua(int n, bool siirto);
  // The notes follow the text when it scrolls.
  void Sijoita_muistilaput();
  void btnMuistilappu_DblClick(int Index);
  void btnMuistilappu_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void btnMuistilappu_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void btnMuistilappu_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void btnMuistilappu_DragDrop(int Index, platform::Control& Source, float X, float Y);
  void Pic_Muistilappu_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Pic_Muistilappu_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Pic_Muistilappu_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void TXMuistilappu_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void TXMuistilappu_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void TXMuistilappu_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void TXMuistilappu_DragDrop(int Index, platform::Control& Source, float X, float Y);
  void TXMuistilappu_FrameChanged(int Index);
  void TXMuistilappu_LostFocus(int Index);
  void TXMuistilappu_KeyDown(int Index, int& KeyCode, int Shift);
  void lblVäritys_MouseDown(int Button, int Shift, float X, float Y);
  void lblVäritys_MouseMove(int Button, int Shift, float X, float Y);
  void lblVäritys_MouseUp(int Button, int Shift, float X, float Y);
  // The stored colourings of a section on a text; a section without them
  // is whitened when valkaise.
  static void Näytä_väritykset(platform::RichDocument& teksti, const QString& avain, bool valkaise = true);

  // Recorder panel.
  bool Nauhoitus_käynnissä = false;
  int Ajastinlaskuri = 0;
  void Pic_Nappi8_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_Rec_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_Stop_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_Play_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_OnOff_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Rec_OnOff_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_Exit_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Rec_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Rec_MouseMove(int Button, int Shift, float X, float Y);
  void TimerREC_Timer();
  void Aseta_äänitinnapit(bool päällä);
  void Äänimuutos(bool päällä);
  // The reader's controls locked while a recording runs.
  void Salli_nauhoituksen_ohjaimet(bool päällä);

  // Command buttons.
  void Pic_Nappi1_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Nappi2_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Nappi5_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_NaviB_Ylös_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_NaviB_Alas_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_NaviB_Vasen_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_NaviB_Oikea_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_NaviB_Keski_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Poistu_MouseUp(int Button, int Shift, float X, float Y);
  // The exit: started by the workbook, the reader only hides; otherwise it
  // asks, records the notes and unloads (which saves and ends).
  void Poistu();
  void Pic_Info_MouseUp(int Button, int Shift, float X, float Y);

  // SkinModule1.Aseta_napin_tila: the button drawn in a state; true when
  // the point lies on it.
  bool Aseta_napin_tila(const QString& nimi, int tila, double X, double Y);
  // The text control of the current tab.
  platform::RichTextControl& Nykyinen_TX();
  // The current tab shows a section.
  bool Näyttää_pykälää() const;

private:
  // A new member of a control array, named as its first member: handlers
  // that tell controls apart by name (drops, skin entries) know it too.
  template <class T>
  static T& Lataa_jäsen(platform::ControlArray<T>& taulukko, int jäsen) {
    T& uusi = taulukko.Load(jäsen);
    uusi.setName(taulukko(taulukko.LBound()).Name());
    return uusi;
  }
  // A note's box top at the text's scroll position 0, by note.
  std::map<int, double> lapun_ylä_;
  void Muista_lapun_paikka(int n);
  void Suunnittele();
  void Suunnittele_työkalut();
  void Suunnittele_muistilaput();
  void Kytke_työkalut();
  void Kytke_muistilaput();
  void Kytke_tapahtumat();
  void Kytke_nappi(platform::Label& nappi, void (FrmMain::*toiminto)(int, int, float, float));
  void Vaihe(std::int16_t arvo, std::int16_t teksti = 0);
};

}  // namespace tarmelo
