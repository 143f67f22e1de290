#pragma once
// Lindro's picture-word window: pictures, their captions and word labels in
// the exercise area `pohja`. Kinds 1 and 2 drag words onto pictures (or
// press Enter or double-click), kind 3 first hears words and clicks them,
// kind 4 reveals words by clicks, kind 5 types the words. The items, the
// check and the geometry are mKuvasana's; the window places the controls,
// forwards their events and keeps the timer of kind 3.
//
// Files by job: frmKuvasana.cpp (design, load, activation, keys, what the
// check asks), _asettelu (display and layouts), _hiiri (mouse and the
// listening step), _komennot (typed answers, toolbar, timer).
#include "engine/toolbar/bars/Palkkilomake.h"
#include "lindro/button/Näppäin.h"
#include "lindro/pictureword/mKuvasana.h"

#include "engine/dictation/Vastauskentän_napsautus.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "platform/richtext/richtextcontrol.h"

#include <cstdint>
#include <vector>

namespace lindro {

class frmKuvasana : public Paluulomake, private Kuvasananäkymä {
public:
  frmKuvasana();
  ~frmKuvasana() override;

  // Every colour channel c made c + 0.8 x (255 - c), to the nearest value,
  // as kind 3 shows its pictures while the words are only heard.
  static QImage Vaalennettu(const QImage& kuva);
  // The target pointer's picture: an arrow pointing left into the picture.
  static QImage Osoitinkuva();

  platform::TimerControl Lausuntakello;
  platform::PictureBox pohja;
  Näppäin Kuuntelu_Näppäin;  // kind 3's listening step
  platform::RichTextControl Palaute;
  platform::Image Loppukuva;
  platform::ControlArray<platform::LineControl> pohjan_erotinviiva;
  platform::ControlArray<platform::Image> Im_kuva;
  platform::ControlArray<platform::Label> KuvaTeksti;
  platform::ControlArray<platform::Label> LB_sana;
  platform::Image kuvaosoitin;  // marks the picture Enter or a double click answers
  platform::Label LB0;

  int Lausuntatila = 2;
  int Toistokerrat = 0;
  int Kuultuja_oikein = 0;
  int Viimeksi_kuultu = 0;
  std::vector<std::int16_t> Kuva_ratkaistu;
  bool Vastaus_muuttunut = false;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
  void Form_KeyPress(int& KeyAscii) override;

  void AsetaINFO() override;
  int arvoSeuraavaTehtava();

  // --- Mouse (frmKuvasana_hiiri.cpp) ----------------------------------------
  void LB_sana_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void LB_sana_DblClick(int Index);
  void LB_sana_MouseMove(int Index);
  void LB_sana_MouseUp(int Index);
  void Im_kuva_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Im_kuva_DragDrop(int Index);
  void Im_kuva_DblClick(int Index);
  void Im_kuva_Click(int Index);
  void Im_kuva_MouseMove(int Index);
  void KuvaTeksti_DragDrop(int Index);
  void KuvaTeksti_DblClick(int Index);
  void KuvaTeksti_Click(int Index);
  void KuvaTeksti_MouseMove(int Index);
  void Kuuntelu_Näppäin_MouseUp();
  void Kuuntelu_Näppäin_MouseMove();

  // --- Typing, toolbar, timer (frmKuvasana_komennot.cpp) ---------------------
  void Palaute_KeyPress(int& KeyAscii);
  // Kind 5's box holds a wrong answer as the check wrote it back, untouched.
  bool Vanha_vastaus() const;
  void Lausuntakello_Timer();
  void ppPalaa() override;
  void ppKuuntelu() override;
  void ppSanakirja() override;
  void ppApunäyttö() override;

private:
  void Rakenna_näkymä();
  void Kytke_tapahtumat();
  // Display and layouts (frmKuvasana_asettelu.cpp).
  void Lataa_ohjaimet();
  void Näytä_sanat_ja_kuvat();
  void Asettele_ikkuna();
  void Asettele_kuvat();
  void Asettele_sanat();
  void Asettele_sovellus45();
  void Valmistele_kuuntelu();
  void Lopeta_kuuntelu();
  // Helpers.
  bool Vihreä(int k) const;
  void Osoitin_kuvalle(int j);
  void Soita(int i);
  void Mittari(int i);
  void Näytä_info(const QString& teksti);
  void Avaa_vastaus_kuvalle(int i);
  void Avaa_vastaus_sanalle(int i);
  void Paljasta(int i);
  QString Avoin_kuvateksti(int i) const;
  QString Ratkaistu_kuvateksti(int i) const;
  void Aseta_uusi_väli(int väli);

  // What the check asks of the window.
  QString Sanan_teksti(int k) const override;
  bool Sana_vihreä(int k) const override { return Vihreä(k); }
  bool Sana_näkyvissä(int k) const override;
  void Piilota_sana(int k) override;
  void Sanan_väri(int k, std::int32_t väri) override;
  void Näytä_ratkaistu_kuvateksti(int t, const QString& teksti) override;
  void Lopeta_äänet() override;
  void Soita_ääni(std::int16_t leike) override;
  void Päivitä_pistemittari(int kohta) override { Mittari(kohta); }
  void Siirrä_kuvaosoitin() override;
  void Harjoitus_valmis() override;

  // The wrong answer shown selected: the first key replaces it.
  void Valitse_vanha_vastaus();

  bool aktivoitu_ = false;
  Vastauskentän_napsautus napsautus_;
};

}  // namespace lindro
