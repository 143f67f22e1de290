#pragma once
// The about box: a borderless picture window with four tab buttons, four
// read-only pages of rich text and a close button, all drawn from the two
// backgrounds of the about-box package; dragged by its background within
// the screen. Shown modally; the close button or Enter, Space or Esc hides
// it (it stays loaded).
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/richtext/richtextcontrol.h"

#include <QPoint>

class frmTietoja_ohjelmasta : public platform::Form {
public:
  frmTietoja_ohjelmasta();

  platform::PictureBox PicTausta;
  platform::PictureBox PicTausta2;
  platform::ControlArray<platform::PictureBox> PicNappi;
  platform::PictureBox PicExit;
  platform::ControlArray<platform::RichTextControl> TX;
  platform::PictureBox PicTX;

  void Hae_kuvat();
  // True when every page could be read.
  bool Hae_tekstit();
  void TX_asetukset();
  // An entry of a package (empty: the about-box package) by name or number;
  // empty when it cannot be read.
  QString Lue_tiedosto_paketista(std::int16_t numero, const QString& nimi, const QString& paketti, bool = false);
  // The window moved by the pointer's offset from the grab point, kept on
  // the screen.
  static void Tutki_formin_sijainti(platform::Form& ikkuna, float x, float y, float tartunta_x, float tartunta_y);
  // The entry of each page (3: by the target language).
  static QString Sivun_tiedosto(int sivu);

  int Valittu_välilehti() const { return valittu_; }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyPress(int& KeyAscii) override;
  // A close from the desktop is the close button: the box hides.
  void closeFromDesktop() override { Sulje(0, 0); }

private:
  void Piirrä_painikkeet();
  void Piirrä(platform::PictureBox& painike, const platform::PictureBox& tausta);
  void Valitse(int indeksi);
  void Sulje(float x, float y);
  int valittu_ = 0;
  QPoint tartunta_{0, 0};
};
