#pragma once
// The report window: the report page by page at a chosen magnification,
// for this session or the previous one kept in the pupil's results file,
// with paging, scrolling and printing of as many copies as asked.
#include "vocabulary/startup/Oppilas.h"

#include "platform/forms/combobox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/textbox.h"

class Raportin_tulostus : public platform::Form {
public:
  Raportin_tulostus();

  platform::Frame Frame1;
  platform::CommandButton Btn_Tulosta;
  platform::ControlArray<platform::OptionButton> Tulostus_valinta;
  platform::ControlArray<platform::CommandButton> Selain;
  platform::TextBox TXT_Sivu_nro;
  platform::Label Lbl_Sivu;
  platform::ComboBox Zoomiprosentti;
  platform::Label Lbl_koko;
  platform::CommandButton Btn_Peruuta;
  platform::PictureBox Esikatselu;
  platform::PictureBox Picture1;
  platform::HScrollBar SB_vaaka;
  platform::VScrollBar SB_Pysty;
  platform::CommonDialog Tulostimen_valinta;
  // The window's menu, never shown: the session items follow the option
  // buttons (check mark and enabled) and run them; print and close run the
  // buttons.
  platform::Menu Menu_Tulostus{QStringLiteral("&Tulostus")};
  platform::Menu& Menu_istunnot;
  platform::Menu& Menu_istunto(int i) { return Menu_istunnot.item(i); }
  platform::Menu& Menu_Tulosta_raportti;
  platform::Menu& Menu_sulje;

  std::int16_t Sivuja = 0;

  void Skaalaa_näyttö();
  void Tulostus_valinta_Click(int Index);
  void Zoomiprosentti_Click();
  void TXT_Sivu_nro_Change();
  void Selain_Click(int Index);
  void Btn_Tulosta_Click();
  void Btn_Peruuta_Click();
  void Menu_istunto_Click(int Index);

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

  // The zoom text's number, clamped to 20 ... 200.
  static int Zoomi(const QString& teksti);

private:
  void Askella_zoomia(int muutos);
  TulosTietue tämä_, edellinen_;
  bool valmis_ = false;
};
