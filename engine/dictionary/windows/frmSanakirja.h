#pragma once
// The two-way dictionary window, shown modally over an exercise or the main
// menu by mSanakirja::Avaa_sanakirja. Typing in a search box searches on
// every change; the searched side is told by the boxes' colours (white the
// searched side, light grey the other); a chosen row shows its entry, its
// translations and, 100 ms after the last click, its info line.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/Sanakirjan_näyttö.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <QPoint>
#include <cstdint>
#include <optional>

class frmSanakirja : public platform::Form {
public:
  frmSanakirja();

  static constexpr std::int32_t Valkoinen = 0xFFFFFF, Harmaa = 0xC0C0C0;

  platform::TextBox Suomalainen_teksti;
  platform::TextBox Englantilainen_teksti;
  platform::ListBox Lista_suomi;
  platform::ListBox Lista_englanti;
  platform::PictureBox Picture1;
  platform::Image Kuva;
  platform::RichTextControl SKinfo;
  platform::Label lSovitus;
  platform::PictureBox im_poistu;
  platform::PictureBox IM_SOITA;
  platform::PictureBox IM_PALAA;
  platform::Image Suomenlippu;
  platform::Image Englanninlippu;
  platform::Image FRA_lippu, GER_lippu, SWE_lippu, S_lippu, E_lippu, F_lippu;
  platform::TimerControl Kuvakello;
  platform::TimerControl NappiKello;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;
  // A close from the desktop is the exit button: the sounds stop, the
  // window goes.
  void closeFromDesktop() override;

  // The searches as the boxes, the keys and the buttons run them; a search
  // that finds nothing takes the box's last character away and searches
  // again.
  void hae_koti_sanastosta(QString& HakuSana);
  void hae_vieras_sanastosta(QString& HakuSana, bool hypätäänkö_taivutetuissa);
  bool LöytyyköSanastosta(QString& HakuSana) { return mSanakirja::LöytyyköSanastosta(HakuSana); }

  // The info line of one entry (the writer of the look-up module).
  void Näytä_sanatiedot(const mSanakirja::Inforivi& rivi);
  // Plays a clip of the sentence sounds, or with 0 every clip of Äänilista.
  void Soita_sanan_äänet(std::int16_t ääni);

  bool Suomi_haettavana() const { return Suomalainen_teksti.BackColor() == Valkoinen; }
  bool Vieras_haettavana() const { return Englantilainen_teksti.BackColor() == Valkoinen; }

  // State shared by the window's handlers.
  bool Nuolihaku = false;
  bool Alaspäin = false;
  std::int16_t Ohita_koti_muutos = 0;
  std::int16_t Ohita_vieras_muutos = 0;
  bool Tieto_näytetty = false;
  bool Paluu_käytössä = false;
  std::int16_t Kuvalaskuri = 0;
  std::int16_t Näytetty_kuva = 0;
  QString Inforivin_vihje;
  bool Inforivin_vuoro = false;
  bool Merkki_odottaa = false;
  std::int16_t Odottava_merkki = 0;
  std::int32_t Edellinen_taustaväri = 0;
  // The shown entry: its translations, rows and sounds.
  mSanakirja::Käännökset Näytetty;
  std::optional<QPoint> Viimeisin_osoitinpaikka;

private:
  void Kytke_tapahtumat();
  void Kytke_painikkeet();
  void Sulje();
  void Työkaluvihje_inforiville(const QString& teksti);
  void Aseta_inforivin_paikka();
  // The bottom bar with its buttons: exit and sound pressed (1) or not (0),
  // the return button by Paluu_käytössä unless a state is given.
  void Piirrä_painikkeet(std::int16_t sulje = 0, std::int16_t kuuntele = 0, std::int16_t palaa = -1);
  // The focus handlers of the boxes (the side switch).
  void Suomalainen_teksti_GotFocus();
  void Englantilainen_teksti_GotFocus();
  void Suomalainen_teksti_Change();
  void Englantilainen_teksti_Change();
  void Pudota_näytetty(bool suomi);
  void Vaihda_puolta(platform::TextBox& x, platform::TextBox& y, std::int16_t& ohita_y, bool suomi);
  bool Kirjoitettu(platform::TextBox& oma, platform::TextBox& toinen, std::int16_t ohita);
  // The entry displays and the translation rows.
  void Näytä_suomenkielinen_sana();
  void Näytä_vieras_sana();
  void Käynnistä_näyttö();
  void Lopeta_näyttö();
  void Lista_suomi_GotFocus();
  void Lista_englanti_GotFocus();
  void Aseta_kuva(std::int16_t numero, std::int16_t laskuri);
  void Aseta_perusmuotolinkki(bool linkki, std::int16_t numero, bool vain_ilman_paluuta);
  // The buttons, the link and the picture.
  void Perusmuotoon(const QString& linkki);
  void Palaa();
  void Soita_painikkeesta(float x, float y);
  void Kuvakello_Timer();
  void NappiKello_Timer();
};
