/*
 * Lists the special characters with a picture, a text and a dividing line for each. The
 * constructor designs row 0, and Form_Load fills it and adds further rows below, each placed from
 * the one before it. Closing goes through the button's Click handler, also from the keyboard.
 */
#include "vocabulary/frame/frm_Emerkit.h"

#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/IMAGES.h"

#include "platform/forms/forms.h"

#include <cmath>

frm_Emerkit::frm_Emerkit()
    : Form(QStringLiteral("frm_Emerkit")), Shape1(*this), Kuva(*this), Teksti(*this), Viiva(*this), Btn_Poistu(*this) {
  setCaption(QStringLiteral("Erikoismerkit"));
  setTag(QStringLiteral("erikoismerkit"));
  setBorderStyle(platform::border::FixedSingle);
  setControlBox(false);
  setKeyPreview(true);
  Move(0, 0, 7710, 4575);
  Shape1.Move(0, 0, 1275, 4815);
  Shape1.setBackColor(0xFFFFC0);
  auto& kuva = Kuva.Add(0);
  kuva.Move(120, 120, 1035, 1035);
  kuva.setStretch(true);
  auto& teksti = Teksti.Add(0);
  teksti.Move(1320, 120, 6195, 975);
  teksti.setWordWrap(true);
  teksti.setFontName(QStringLiteral("Arial"));
  teksti.setFontSize(11.25);
  teksti.setFontBold(true);
  Viiva.Add(0).setPoints(60, 1200, 7560, 1200);
  Btn_Poistu.Move(120, 4020, 1035, 435);
  Btn_Poistu.setCaption(QStringLiteral("&Poistu"));
  Btn_Poistu.Click = [this] { platform::forms::Unload(*this); };
}

void frm_Emerkit::Form_Load() {
  const auto& n = GLOBAL::Näyttötiedot;
  Move(static_cast<std::int32_t>(std::nearbyint(n.Leveys_twip - Width())) / 2,
       static_cast<std::int32_t>(std::nearbyint(n.Korkeus_twip - Height())) / 2);
  const auto& ohjeet = GLOBAL::Erikoismerkkiohjeet;
  // A table without entries leaves the designed row empty.
  const int määrä = static_cast<int>(ohjeet.size()) - 1;
  if (määrä < 1) return;
  IMAGES::Lataa_kuva(Kuva(0), QStringLiteral("W"), QStringLiteral("S"), ohjeet[1].Kuvanumero);
  Teksti(0).setCaption(ohjeet[1].Teksti);
  for (int i = 1; i < määrä; ++i) {
    auto& k = Kuva.Load(i);
    const auto& edellinen = Kuva(i - 1);
    // Each picture sits one height and 60 twips below the last: the tops run 120, 1215, 2310.
    k.Move(edellinen.Left(), edellinen.Top() + edellinen.Height() + 60, edellinen.Width(), edellinen.Height());
    IMAGES::Lataa_kuva(k, QStringLiteral("W"), QStringLiteral("S"), ohjeet[i + 1].Kuvanumero);
    k.setVisible(true);
    k.ZOrder(0);
    auto& t = Teksti.Load(i);
    t.Move(Teksti(0).Left(), k.Top() + 60, Teksti(0).Width(), Teksti(0).Height());
    t.setCaption(ohjeet[i + 1].Teksti);
    t.setVisible(true);
    auto& v = Viiva.Load(i);
    // The line falls 60 twips under its picture, where the next row's picture begins.
    const double y = k.Top() + k.Height() + 60;
    v.setPoints(Viiva(0).X1(), y, Viiva(0).X2(), y);
    v.setVisible(true);
    v.ZOrder(0);
  }
  // Raised last, because long lists reach the button: the fourth picture spans 3405 to 4440 and
  // the button starts at 4020.
  Btn_Poistu.ZOrder(0);
}

void frm_Emerkit::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == 27) Btn_Poistu.Click();
}
