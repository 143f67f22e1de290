#pragma once
// Lindro's dictation window: the listen button, the answer boxes (kinds 1
// and 2: a box per word or sentence; kind 4: one box) or the pictures of
// the picture kinds in one exercise panel, between the caption and button
// bars. The run's rules and state are Kuvasanelumalli's; the window builds
// the boxes and pictures, shows what the model writes and forwards events.
//
// Files by job: frmSanelu.cpp (design, load, activation, what the model
// asks), _asettelu (panel, answer boxes, pictures, listen button),
// _tapahtumat (boxes, pictures, timers, listen button), _komennot (toolbar
// methods and bars).
#include "engine/dictation/Vastauskentän_napsautus.h"
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/button/Näppäin.h"
#include "lindro/dictation/Kuvasanelumalli.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <QImage>
#include <cstdint>
#include <memory>

namespace lindro {

class frmSanelu : public Palkkilomake, private Kuvasaneluikkuna {
public:
  frmSanelu();
  ~frmSanelu() override;

  // --- Controls ----------------------------------------------------------
  platform::ControlArray<platform::PictureBox> Kuvapaneeli;
  platform::PictureBox Paneeli;
  platform::PictureBox PicTMP;
  // Made on the exercise panel once that exists.
  std::unique_ptr<Näppäin> Kuuntelu_Näppäin;
  platform::ControlArray<platform::PictureBox> kuva;
  platform::ControlArray<platform::RichTextControl> Teksti;
  platform::ControlArray<platform::PictureBox> Palaute;
  platform::ControlArray<platform::PictureBox> Valinta;
  platform::Label KuvaTeksti;
  platform::Label Apu;
  platform::Label lblAPU;
  platform::TimerControl NelosTaimeri;
  platform::TimerControl TimerFocus;
  platform::TimerControl oldLopetuskello;

  Kuvasanelumalli Peli;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;

  void AsetaINFO() override;
  void Näytä_INFO(int i) override;

  // --- Toolbar methods (frmSanelu_komennot.cpp) ---------------------------
  void ppPalaa() override;
  void ppPoistu() override;
  void ppExit() override;
  void ppKuuntelu() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;
  void ppTarmelo() override {}
  void ppTulosta() override {}
  void ppEdellinenharjoitus() override {}
  void ppSeuraavaharjoitus() override {}
  void ppMinimize() override {}

  // --- Events (frmSanelu_tapahtumat.cpp) -----------------------------------
  void Teksti_GotFocus(int Index);
  void Teksti_KeyDown(int Index, int& KeyCode, int Shift);
  void Teksti_KeyPress(int Index, int& KeyAscii);
  void Teksti_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Teksti_MouseUp(int Index, int Button);
  void Teksti_MouseMove(int Index);
  void kuva_MouseMove();
  void Kuuntelu_Näppäin_MouseMove();
  void TimerFocus_Timer();
  // The unmarked copy of the picked picture, while one is held.
  QImage Kuvan_kopio;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  void Kytke_kenttä(int k, platform::RichTextControl& kenttä);
  // Layout (frmSanelu_asettelu.cpp).
  void Valmistele_näyttö(std::int16_t tila);
  void Muodosta_vastauskentät();
  void Aseta_kuvat();
  void Aseta_kuuntelupainike();
  void Näytä_infoteksti(std::int32_t viesti);

  // What the model asks of the window.
  QString Kentän_teksti(int k) const override;
  void Kirjoita_kenttä(int k, const Värillinen_teksti& teksti) override;
  void Päivitä_kenttä(int k) override;
  void Musta_kirjoitusväri(int k) override;
  void Siirrä_palautelaatikkoon(int k) override;
  bool Palautelaatikko_näkyvissä(int k) const override;
  void Fokus_palautelaatikolle(int k) override;
  void Aseta_kentän_vihje(int k, std::int32_t viesti) override;
  void Anna_fokus(int k) override;
  void Valitse_vastaus(int k) override;
  bool Kehys_kentällä(int k) const override;
  void Sijoita_kehys(int k) override;
  void Piilota_kehykset() override;
  void Päivitä_pistemittari(float arvo, float täysi) override;
  void Lopeta_äänet() override;
  void Soita_ääni(std::int16_t leike, std::int32_t lippu) override;
  bool Leike_löytyi() const override;
  void Näytä_kohdan_kuva(std::int16_t kuvanumero) override;
  void Harjoitus_valmis() override;
  void Merkitse_oikea_kuva(int i) override;
  void Merkitse_ohitettu_kuva(int i) override;
  void Tyhjennä_kuva(int i) override;
  void Piirrä_kuvan_reunus(int i, std::int32_t väri) override;
  void Tallenna_kuva(int i) override;
  void Palauta_kuva(int i) override;
  void Vapauta_kopio() override;
  void Ajastimet_muuttuivat() override;

  bool Ladattu() const;
  bool aktivoitu_ = false;
  // A focus tick came while a help window was up: the next one, or the
  // screen help's closing, does its work.
  bool fokus_odottaa_ = false;
  int fokuksen_saanut_ = -1;
  Vastauskentän_napsautus napsautus_;
};

}  // namespace lindro
