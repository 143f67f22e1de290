#pragma once
// The about window: the program title and four pages of marked-up text from
// "lisenssi.qor" (contacts, licence, pictures, authors) on tabs, scrolled
// line by line.
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/linecontrol.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/tabstrip.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct SivuriviTietue {
  QString Teksti;
  QString Fontti;
  float Koko = 0;
  std::int32_t Väri = 0;
  bool Lihavoitu = false;
  bool Kursivoitu = false;
  std::int16_t Sisennys = 0;
};

// The four sections (1..4; 0 collects a background set before any header)
// and their backgrounds.
struct TietosivutTietue {
  std::array<std::vector<SivuriviTietue>, 5> Rivit;
  std::array<std::int32_t, 5> Taustat{};
};

namespace Tietosivut {

// The page file's lines read into sections; nothing when a text line comes
// before the first section header.
std::optional<TietosivutTietue> Lue(const QStringList& rivit);

}  // namespace Tietosivut

class Tietoja : public platform::Form {
public:
  Tietoja();

  platform::PictureBox Paneeli;
  platform::Shape Tausta2;
  platform::Image Taustakuva;
  platform::PictureBox Pohja;
  platform::VScrollBar Hissi;
  platform::LineControl Line1;
  platform::Shape Tabtausta;
  platform::TabStrip TabS1;
  platform::Image Poistu;
  platform::ControlArray<platform::Label> Teksti;

  TietosivutTietue Sivut;
  int Osio = 1;

  void Form_Load() override;
  void Form_KeyDown(int& KeyCode, int Shift) override;
  void TabS1_Click();
  void Piirrä_sivu(int alkaen);
  void Poistu_Click();
};
