#pragma once
// Pelvio3's main menu: the full-screen window between the caption bar and
// the button bar that shows the menu grid as a cascade of up to five boxes,
// takes keys, the pointer and a typed exercise number, starts exercises
// through the launcher and carries the toolbar. The rules it follows are
// the menu module's (mValikkoMain_navigointi.h); the window forwards its
// events and draws.
#include "engine/menu/Valikkoikkuna.h"
#include "engine/shell/mKäyttäjäasetukset.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"

class frmPäävalikko : public Palkkilomake, public Valikkoikkuna, public mKäyttäjäasetukset::Valikon_asetukset {
public:
  frmPäävalikko();
  ~frmPäävalikko() override;

  platform::TimerControl tmrHarjoitusnumero;
  platform::PictureBox aluePic;
  platform::ControlArray<platform::PictureBox> vata;
  platform::Menu popUpValikko;
  platform::Menu& PalaaPopUp;
  platform::Menu& popUpValikkoVäli;
  platform::Menu& PoistuPopUp;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_Unload(int& Cancel) override;

  void ppPalaa() override;
  void ppPoistu() override;
  void ppTarmelo() override;
  void ppSanakirja() override;
  void ppApunäyttö() override {}
  void ppKuuntelu() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override;
  void ppSeuraavaharjoitus() override;
  void ppMinimize() override {}
  void ppExit() override;

  // Valikkoikkuna
  Palkki_ikkuna& Palkit() override { return *this; }
  platform::PictureBox& Laatikko(int i) override { return vata(i); }
  platform::PictureBox& Valikkoalue() override { return aluePic; }
  void Aseta_numeroajastin(bool päällä) override { tmrHarjoitusnumero.setEnabled(päällä); }
  bool Valinta_näkyvissä() const override { return valinta_näkyvissä_; }
  void Aseta_valinta_näkyviin(bool näkyy) override { valinta_näkyvissä_ = näkyy; }

  // The pupil's menu settings (mAsetukset::Aseta_valikkoasetukset).
  void Aseta_sijoitus(std::int32_t sijoitus) override;
  void Aseta_sulkeutuminen(bool sulkeutuu) override;
  void Aseta_tulosmerkintä(std::int32_t tila) override;
  void Lue_arvosteluasteikko(const QString& polku) override;
  void Lue_valikkotyyli(const QString& polku) override;
  void Aseta_rivien_numerointi(bool numeroidaan) override;
  void Aseta_liukuvärjäys(bool liukuvärjätään) override;
  void Aseta_valikkofontti(std::optional<std::int16_t> askel) override;
  void Piirrä_näkyvät_sarakkeet() override;
  void Piirrä_valikkotausta(const QString& kuvan_nimi) override;

private:
  void Lataa_valikko();
  void Piirrä_tausta();
  bool valinta_näkyvissä_ = false;
};
