#pragma once
// The reader's navigation window: a borderless skinned tool window with five
// pages, each a tree (contents, search results, own collection, sticky
// notes, page history), chosen by five tab buttons; the title label and the
// background drag it, the menu button opens the page's popup, the exit
// button hides it and the grip resizes it. The skin lays its face in; its
// buttons are transparent labels over that picture.
#include <array>
#include <cstdint>

#include "platform/forms/commandbutton.h"
#include "platform/forms/form.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/textbox.h"
#include "platform/forms/treeview.h"
#include "textbook/navigation/Puunäkymä.h"

class frmMenu;

namespace Navigointi {
// Program-wide flags of the window.
inline bool MuistilappuMuuttunut = false;
inline bool Hakupyyntö = false;
inline bool NaviSkaalausKäynnissä = false;
inline bool NaviUudelleenskaalaus = false;
// The section key of the last current-section search ("" after a whole-book one).
inline QString Hakupykälä;
// The Escape key's state as the search's cancel test reads it: -127 down and
// toggled (what "Keskeytä etsintä" writes), 0 after a cancel.
inline std::int16_t Escape_tila = 0;
// The note of the page the note popup was opened on (from 1).
inline int Muistilapun_indeksi = 0;
// Everything back to the start of a run (tests).
void Nollaa();
}  // namespace Navigointi

class frmNavigointi : public platform::Form {
 public:
  frmNavigointi();
  ~frmNavigointi() override;

  platform::PictureBox Pic_TabLoota;
  platform::Label Pic_Tab_Nappi1, Pic_Tab_Nappi2, Pic_Tab_Nappi3, Pic_Tab_Nappi4, Pic_Tab_Nappi5;
  platform::Label Lbl_Tab_Otsikko;
  platform::Label Pic_Tab_Menu, Pic_Tab_Exit, Pic_Tab_Koko;
  platform::TreeView TV_sisällys, TV_etsi, TV_omakokoelma, TV_muistilaput, TV_historia;
  platform::TextBox TB_Etsi;
  platform::CommandButton Btn_Etsi;
  platform::PictureBox Pic_Tab_Kirjainkoko, Pic_Tab_VainKokoSanat, Pic_Tab_MistäHaetaan1, Pic_Tab_MistäHaetaan2;
  platform::Label lblSamaKirjainkoko, lblKokonaisetSanat, lblKokoKirjasta, lblVainTästäPykälästä;
  platform::ProgressBar ProgressBAR;
  platform::ImageList ImageList_muistilaput;

  // The trees as the book model works them (registered in Kirjan_puut and
  // Navigointipuut while the window exists).
  Puunäkymä Sisällys{TV_sisällys}, Etsi{TV_etsi}, Kokoelma{TV_omakokoelma}, Muistilaput{TV_muistilaput},
      Historia{TV_historia};

  void Form_Load() override;
  // Escape as the window system keeps its state: the toggle flips at every
  // press, and the key reads -127 while down with the toggle set.
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyUp(int& KeyCode, int Shift) override;

  // The tab buttons' release handlers; the left button at 0, 0 selects a page.
  void Pic_Tab_Nappi1_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Tab_Nappi2_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Tab_Nappi3_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Tab_Nappi4_MouseUp(int Button, int Shift, float X, float Y);
  void Pic_Tab_Nappi5_MouseUp(int Button, int Shift, float X, float Y);
  // The grip's press and release (the resize).
  void Pic_Tab_koko_MouseDown(int Button, int Shift, float X, float Y);
  void Pic_Tab_koko_MouseUp(int Button, int Shift, float X, float Y);

  // True when Caps Lock is on.
  static bool CapsLock();

  // Module2.Avaa_navigointisivu: the page Navigointisivu names (1 contents,
  // 2 search, 3 own collection, 4 sticky notes, 5 page history; any other
  // value the contents) opened through its tab.
  void Avaa_navigointisivu();
  // The reader's navigation button: the window shown and flagged, its page
  // and its search scope chosen again. The reader makes it owned.
  void Näytä_navigointi();
  // The remote commands "navi.etsi_pykälästä" and "navi.etsi_kirjasta": the
  // words into the box, the scope chosen, the search run; the page stays.
  void Etsi_komennosta(const QString& sanat, bool koko_kirjasta);
  // Module2.Aseta_vihjetekstit for this window: the tab, exit and menu
  // buttons' tips (the grip has none).
  void Aseta_vihjetekstit();
  // The search box and its options shown (without the search button) or
  // hidden.
  void Näytä_hakukentät(bool näytä);
  // After a skin pass: the search options' check pictures at their new
  // sizes (their state kept), the label fonts and the tree fonts.
  void Palauta_hakualue();
  void Sovita_kirjasimet();
  // The reader's popups on frmMenu: the note menu and the eraser's menu.
  void Näytä_muistilappuvalikko(bool näkyvissä, const QWidget* laatikko);
  void Näytä_kumivalikko();

  // The search page.
  void Btn_Etsi_Click();
  void Pic_Tab_MistäHaetaan1_Click();
  void Pic_Tab_MistäHaetaan2_Click();
  void Pic_Tab_Kirjainkoko_Click();
  void Pic_Tab_VainKokoSanat_Click();
  bool Haku_käynnissä() const { return haku_käynnissä_; }

  // The contents popup's actions on the tree its tag names.
  void Pienennä_kaikki();
  void Laajenna_kaikki();
  void TV_sisällys_NodeClick(platform::Node& solmu);

  // The expanded section nodes of the note tree.
  void Lisää_ML_expanded_listalle(const QString& avain);
  void Poista_ML_Expanded_listalta(const QString& avain);

  // State of the window.
  QString Valittu_navinappi;
  std::int32_t TartuntaX = 0, TartuntaY = 0;
  bool ÄänitinNäkyvissä = false, TyökalutNäkyvissä = false;
  // Label editing of the own collection.
  bool Muokataan = false;
  int Muokattava = -1;
  int Näppäimiä = 0;

 private:
  void Luo_ohjaimet();
  void Kytke_sivut();
  void Kytke_valikot(frmMenu& m);
  void Kytke_kokoelmavalikko(frmMenu& m);
  void Kytke_muistilappuvalikot(frmMenu& m);
  void Irrota_valikot();
  void Kytke_haku();
  void Kytke_kokoelma();
  void Kytke_muistilaput();
  void Kytke_historia();
  void Kytke_sisällys();
  void Kytke_koko();

  void Valitse_sivu(platform::Label& nappi, std::int16_t teksti, int sivu, int Button, float X, float Y);
  void Kytke_raahaus(platform::Control& kahva, bool otsikko);
  void Pic_Tab_Menu_MouseUp(int Button, float X, float Y);
  void Pic_Tab_Exit_MouseUp(int Button, float X, float Y);
  // The close button's way: the window is hidden, never unloaded, so it
  // comes back whole.
  void Sulje();
  void closeFromDesktop() override { Sulje(); }
  // The skin's press/normal look and the hit test of a button.
  bool Aseta_napin_tila(platform::Label& nappi, int tila, float X, float Y);
  // A button drawn in a state without the hit test.
  void Piirrä_napin_tila(const QString& nimi, int tila);
  platform::TreeView& Valikon_puu() const;
  void Aseta_kaikki(bool avattu);

  void Avaa_hakuvalikko();
  void Avaa_kokoelmavalikko();
  void Avaa_historiavalikko();
  void Avaa_muistilappuvalikko();
  void Etsi_pykälästä(const QStringList& sanat);
  void Etsi_kirjasta(const QStringList& sanat);
  void Lopeta_haku(int sanoja);
  void Salli_valinnat(bool sallittu);
  void Piirrä_valinta(platform::PictureBox& laatikko);
  void Näytä_osuma(std::int32_t kohta, std::int32_t pituus);
  void TV_etsi_DblClick();

  void Kokoelman_vihje(float X, float Y);
  void TV_omakokoelma_AfterLabelEdit(int& Cancel, QString& NewString);
  void TV_omakokoelma_DblClick(bool tallenna_tilat);
  void TV_omakokoelma_DragDrop(platform::Control& Source, float X, float Y);
  void Luo_otsikko();

  void Lappujen_vihje(float X, float Y);
  void TV_muistilaput_DblClick();
  void Poista_väritykset();

  void TV_historia_NodeClick(platform::Node& solmu);

  bool haku_käynnissä_ = false;
};
