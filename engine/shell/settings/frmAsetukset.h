#pragma once
// The settings window: the pupil's sounds, tips, status line, dimmed
// backgrounds and gap-fill layout ("Yleiset"), the main menu's behaviour,
// result marks and style ("Valikko") and the system report ("Tietoja").
// Nothing is applied until OK or Käytä.
#include "engine/shell/mSounds_laitteet.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/shape.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <memory>

class frmAsetukset : public platform::Form {
public:
  frmAsetukset();
  ~frmAsetukset() override;

  platform::CommandButton BtnOK;
  platform::CommandButton BtnPeruuta;
  platform::CommandButton BtnKäytä;
  platform::TabStrip TabAsetukset;
  // The tabs' pages, in the tab dialog's place below its headers.
  platform::Frame SivuYleiset;
  platform::Frame SivuValikko;
  platform::Frame SivuTietoja;
  // The text control's about box (btnTXVersio): Tekstikontrollin_tiedot.
  std::unique_ptr<mSounds::Leikesoitin> AseMCI;  // hidden player of the playback tests

  // "Yleiset"
  platform::Frame FrmÄänet;
  platform::CheckBox ChkÄänetKäytössä;
  platform::CheckBox ChkPalauteÄänet;
  platform::CheckBox ChkKuunteleVastaus;
  platform::CheckBox ChkKuunteleKonteksti;
  platform::CheckBox ChkToolTip;
  platform::CheckBox ChkValikonTilarivi;
  platform::CheckBox ChkKuvavaalennus;
  platform::Frame FrmAukkoHarjoitukset;
  platform::Image Image1;
  platform::Shape ShpAukkoA;
  platform::Shape ShpAukkoB;
  platform::Label LblAukkoA;
  platform::Label LblAukkoB;
  platform::ControlArray<platform::Label> LblAukkoText;
  platform::Label LblAukkoVihje;
  platform::CheckBox ChkTXAB;
  platform::CheckBox ChkNumeroiAukko;
  platform::CheckBox ChkAukkoVihje;

  // "Valikko"
  platform::Frame FrmValikonToiminta;
  platform::Label LblValikonSijoitus;
  platform::ControlArray<platform::OptionButton> OptValikonSijoitus;
  platform::CheckBox ChkValikonSulkeminen;
  platform::Frame FrmTulosesitys;
  platform::ControlArray<platform::OptionButton> OptTulos;
  platform::Label LblArvosana;
  platform::ListBox ListTuloksenEsitystapa;
  platform::Frame FrmValikkotyyli;
  platform::ComboBox ComboValikkotyyli;
  platform::Label LblFonttikoko;
  platform::ControlArray<platform::OptionButton> OptFonttikoko;
  platform::CheckBox ChkValikonNumerointi;
  platform::CheckBox ChkValikonLiukuvärjäys;
  platform::ComboBox ComboValikkoTausta;
  platform::Image ImgValikkoTausta;
  platform::Label LblTaustakuva;

  // "Tietoja"
  platform::Frame Frame1;
  platform::CommandButton btnTXVersio;
  platform::TextBox RtfInfo;

  // The value ChkNumeroiAukko showed last (0, 1 or 2).
  std::int16_t Numeroinnin_tila = 0;

  void Form_Load() override;
  // Esc is Peruuta.
  void Form_KeyDown(int& KeyCode, int Shift) override;

  // The sample line and its hint laid out for the current boxes.
  void Asettele_näyte();
  void Asettele_vihje();
  // The apply sequence of OK and Käytä.
  void Käytä();

private:
  void Muutos();
  void Näytä_sivu(int sivu);
  void Kytke_tapahtumat();
  bool numerointia_asetetaan_ = false;
};
