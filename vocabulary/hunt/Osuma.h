#pragma once
// The word hunt (types 3 "Sanaosuma" and 4 "Ääniosuma"): word pictures
// glide from left to right along a strip and come back in at its left end,
// while the word labels stand still below it. In type 3 the pupil picks a
// label and clicks its picture (or drags the label onto it); in type 4 the
// labels stay hidden, the listen button says a word three times and the
// pupil clicks its picture. The program's one operating-system timer
// (10 ms) moves the strip through MODULE1::Kutsu_siirtoajastinta.
//
// Files: Osuma.cpp (design, load, moving, unload), Osuma_asettelu.cpp
// (layout and the first items), Osuma_osumat.cpp (labels, presses, the hit
// check and the refill), Osuma_toiminnot.cpp (listening, announcing and the
// toolbar).
#include "vocabulary/frame/Kehysikkuna.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/timer.h"

#include <cstdint>

class Osuma : public Kehysikkuna {
public:
  Osuma();

  platform::Image Pohja2;  // the theme photo under the background
  platform::Image Pohja;   // the background picture with its frame
  platform::PictureBox Osuma_Pohja;
  platform::ControlArray<platform::PictureBox> P2;  // 0..9, in Osuma_Pohja
  platform::VScrollBar Nopeuden_valitsin;
  platform::PictureBox Kuuntelu_pohja;
  platform::Image Lausu_ääniosuma;
  platform::ControlArray<platform::Label> L1;  // 0..9, the word labels
  platform::Label LB0;                         // measures the words
  platform::TimerControl Lausunta_tauko;

  static constexpr int Ruutuja = 10;
  static constexpr std::int32_t Sanan_väri = 0xE0FFFF, Valitun_väri = 0xC00000, Löydetyn_väri = 0xC000;
  static constexpr std::int16_t Viimeinen_kohta = 15;  // the item list runs 0..15

  std::int16_t Etummainen_kuva = 0;  // the box furthest right: the next to wrap
  std::int16_t Kuvamäärä = 0;        // boxes in use, at most 9
  std::int16_t Siirtoaskel = 0;      // twips a tick
  std::int16_t Valittu_sana = 0;     // the selected label
  std::int16_t Kuunneltava_kohta = 0;
  std::int16_t Ratkaistuja = 0;
  std::int16_t Lausuntakerta = 0;
  bool Siirto_käynnissä = false;
  bool Käsittely_kesken = false;
  bool Kuuntelu_aloittamatta = false;
  int Siirtoajastimen_tunnus = 0;

  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

  // One step of the strip (the move timer's callback).
  void Siirto_timer();
  void Nopeuden_valitsin_Change();

  // False when the items cannot make an exercise (fewer than four).
  bool Asettele_ikkuna();
  void Aseta_alkusanat();

  void L1_MouseDown(int i, int Button);
  void L1_DblClick(int i);
  void P2_MouseDown(int i);
  void P2_DragDrop(int i);
  // The hit check of a click on box i.
  void P2_Click(int i);
  void Lausunta_tauko_Timer();

  void Poistu_tehtävästä() override;
  void OL_Apua_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Sanakirja_MouseUp(int Button, int Shift, float X, float Y) override;
  void OL_Lausu_MouseUp(int Button, int Shift, float X, float Y) override;
  void LK_Kaiutin_MouseUp(int Button, int Shift, float X, float Y) override;
  std::int16_t Ohjeviestin_numero() const override { return Ääniosuma() ? 131 : 121; }

  bool Ääniosuma() const;
  bool Tehtävä_ohi() const;
  // The item on the selected label; -1 for none.
  int Valittu_kohta() const;

private:
  void Kytke_tapahtumat();
  void Näytä_lauseet(int kohta);
  void Aseta_valituksi(int i, bool valittu);
  void Merkitse_löydetyksi(int i);
  void Täydennä(int i);
  void Lopeta_siirto();
  void Soita_sana(int kohta, bool pyydetty);
};
