#pragma once
// The two-way dictionary window: a search box and a list on each side
// (Finnish on the left, the foreign language on the right). Typing into the
// active box moves its list to the first word that begins with the text
// and shows the selected word's translations in the other list; a letter
// that no word continues is taken back. Under the lists the example
// sentences of the chosen word, one label per word, each clickable to look
// it up; the picture of the word; pronunciation, the pupil's recording and
// an instruction box in the right-hand column.
//
// Files: skirja.cpp (design, load, opening, closing, keys), skirja_haku.cpp
// (searches, lists, choice, sides), skirja_lauseet.cpp (sentences,
// picture, sounds, recording, instructions).
#include "vocabulary/dictionary/Sanakirjahaku.h"
#include "vocabulary/frame/Apuformi.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/commandbutton.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/listbox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QStringList>
#include <cstdint>
#include <vector>

// The search boxes' backgrounds: the side typed in, the other side.
namespace Sanakirjan_värit {
constexpr std::int32_t Valkoinen = 0xFFFFFF, Harmaa = 0xC0C0C0;
}

class skirja : public platform::Form, public Äänityspainikkeellinen {
public:
  skirja();

  platform::Image IM_tausta;
  platform::Image Suomenlippu;
  platform::Label Otsikko_SUOMI;
  platform::Shape SU_tekstin_varjo;
  platform::TextBox Suomalainen_teksti;
  platform::Label Label1;
  platform::Image Kirja;
  platform::Shape EN_tekstin_varjo;
  platform::TextBox Englantilainen_teksti;
  platform::Label Otsikko_ENGLANTI;
  platform::Image Englanninlippu;
  platform::ListBox Lista_suomi;
  platform::Image Kuva;
  platform::ListBox Lista_englanti;
  platform::LineControl Line1;
  platform::Shape Alalaatikko;
  platform::CommandButton Poistu;
  platform::CommandButton Ohjeet;
  platform::CommandButton Lausu;
  platform::Image Play;
  platform::Image Rec_Stop;
  platform::Shape Shape1;
  platform::ControlArray<platform::Label> Lause_vieras;
  platform::ControlArray<platform::Label> Lause_koti;
  platform::Image IM_kaiutin;
  platform::VScrollBar Lause_palkki;
  platform::CheckBox Chk_lauseet_lukitse;
  platform::Label Label2;
  platform::TimerControl Kuvakello;
  // The flags of the languages (hidden design pictures).
  platform::Image E_lippu;
  platform::Image SWE_lippu;
  platform::Image GER_lippu;
  platform::Image FRA_lippu;
  platform::Image S_lippu;
  platform::Image F_lippu;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void Form_KeyPress(int& KeyAscii) override;

  // The searches (the text's change runs them).
  void Hae_suomisana(const QString& teksti);
  void Hae_vierassana(const QString& teksti);
  void Suomalainen_teksti_Change();
  void Englantilainen_teksti_Change();
  void Suomalainen_teksti_GotFocus();
  void Englantilainen_teksti_GotFocus();
  void Lista_suomi_Click();
  void Lista_englanti_Click();
  void Lista_suomi_DblClick();
  void Lista_englanti_DblClick();
  void Poistu_Click();

  // The sentence band, picture and sounds.
  void Asettele_lauseet();
  void Lause_palkki_Change();
  void Kuvakello_Timer();
  void Label2_Click();
  void Lause_vieras_Click(int Index);
  void Lause_koti_Click(int Index);
  void Lausu_Click();
  void IM_kaiutin_Click();
  void Ohjeet_Click();
  void Play_MouseUp(int Button, int Shift, float X, float Y);
  void Rec_Stop_MouseUp(int Button, int Shift, float X, float Y);
  void Rec_Stop_Click();
  void Äänitys_pysähtyi() override;

  // The active side: the box with the white background.
  bool Suomi_aktiivinen() const;

  // What the window works with (public for the tests).
  bool Sanakirja_valmis = false;
  std::vector<std::int16_t> Lauseluettelo{0};
  std::vector<std::int16_t> Ääniluettelo{0};
  QStringList Vierassanat{QString()};
  QStringList Kotisanat{QString()};
  std::int16_t Näytetty_kuva = 0;
  std::int16_t Kuvaviive = 0;
  std::int16_t Valinnan_alku = 0;

private:
  void Suunnittele();
  void Kytke_tapahtumat();
  void Hae(Sanakirjahaku::Puoli puoli, const QString& teksti);
  void Valitse(Sanakirjahaku::Puoli puoli);
  void Täytä(Sanakirjahaku::Puoli puoli, std::int16_t m);
  void Ota_merkki_pois(platform::TextBox& ruutu, int& lyhenee);
  void Kursori_loppuun(platform::TextBox& ruutu);
  void Fokus_aktiiviseen();
  void Liiku_listassa(int näppäin);
  void Listan_vihje(platform::ListBox& lista, float Y);
  void Näytä_lauseet(Sanakirjahaku::Puoli puoli);
  void Lataa_kuva(std::int16_t numero);
  void Asettele_rivi(platform::ControlArray<platform::Label>& rivi, QStringList& sanat, const QString& teksti,
                     double vasen, double ylä, double koko);
  void Hae_lausesana(platform::Label& nimiö, platform::TextBox& ruutu, platform::TextBox& toinen);
  void Vaihda_äänitys();

  int Kotiteksti_lyhenee = 0;
  int Vierasteksti_lyhenee = 0;
  bool Korvaus_odottaa = false;
  int Korvaava_merkki = 0;
  int Nappikoko = 0;
};

namespace Sanakirja {
// The main menu's dictionary: opened in the mode given (0: without a
// word), modally.
void Avaa_valikosta(std::int16_t avaustapa);
// The instruction box's text.
QString Ohjeteksti();
}  // namespace Sanakirja
