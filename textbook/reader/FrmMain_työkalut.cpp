// The tool palette: its pen page and note page, the pin that keeps a pen
// for more than one stroke, closing it with a roll, dragging it by its
// background, and the note swatches and the eraser laid over the palette's
// background with pure green see-through.
#include "textbook/reader/FrmMain.h"

#include "textbook/reader/Lukijan_kytkentä.h"
#include "textbook/reader/Lukijan_tila.h"

#include "textbook/services/Module2_lappuvärit.h"
#include "textbook/services/Värit.h"
#include "textbook/skin/SkinModule1_lauseke.h"
#include "textbook/skin/SkinModule1_paneelit.h"
#include "textbook/skin/SkinModule1_sovitus.h"
#include "textbook/skin/SkinModule2_napit.h"
#include "textbook/skin/frmApu.h"

#include "platform/drawing/bitmap.h"
#include "platform/forms/twips.h"

#include <cmath>

namespace tarmelo {

namespace {

const QString Kynätyökalu = QStringLiteral("Pic_Työkalu_Kynä"), Muistityökalu = QStringLiteral("Pic_Työkalu_Muisti");
const QColor Läpinäkyvä_vihreä(0, 255, 0);

std::int32_t Kokonaisina(double luku) { return static_cast<std::int32_t>(std::nearbyint(luku)); }

// The button's own picture laid, green see-through, over what lies behind
// it: the palette's drawing at the button's place, or white.
void Koosta_nappi(platform::PictureBox& nappi, const platform::PictureBox* tausta) {
  const QImage oma = nappi.Picture();
  if (oma.isNull()) return;
  const int w = platform::pixelsFromTwipsX(nappi.Width()), h = platform::pixelsFromTwipsY(nappi.Height());
  if (w <= 0 || h <= 0) return;
  platform::Bitmap kuva(w, h, Qt::white);
  if (tausta) {
    const platform::Bitmap taustakuva(tausta->Image());
    kuva.bitBlt(0, 0, w, h, taustakuva, platform::pixelsFromTwipsX(nappi.Left()),
                platform::pixelsFromTwipsY(nappi.Top()));
  }
  const platform::Bitmap omakuva(oma);
  kuva.transparentBlt(QRect(0, 0, w, h), omakuva, QRect(0, 0, std::min(w, omakuva.width()), std::min(h, omakuva.height())),
                      Läpinäkyvä_vihreä);
  nappi.bitmap() = kuva;
  nappi.Refresh();
}

}  // namespace

void FrmMain::Suunnittele_työkalut() {
  Pic_Työkalut.Move(1920, 6480, 2400, 1140);
  Pic_Työkalut.setVisible(false);
  Pic_Työkalut.setAutoRedraw(true);
  Pic_Työkalut.setBorderStyle(0);
  const std::pair<platform::Label*, const char*> työkalut[] = {{&Pic_Työkalu_Kynä, "Pic_Työkalu_Kynä"},
                                                               {&Pic_Työkalu_Muisti, "Pic_Työkalu_Muisti"},
                                                               {&Pic_Työkalu_Nasta, "Pic_Työkalu_Nasta"},
                                                               {&Pic_Työkalu_Exit, "Pic_Työkalu_Exit"}};
  for (const auto& [työkalu, nimi] : työkalut) {
    työkalu->setName(QString::fromUtf8(nimi));
    työkalu->setBackStyle(0);
  }
  Pic_Työkalu_Kynä.Move(60, 60, 375, 375);
  Pic_Työkalu_Muisti.Move(480, 60, 375, 375);
  Pic_Työkalu_Nasta.Move(1740, 60, 195, 165);
  Pic_Työkalu_Exit.Move(2100, 60, 195, 165);
  // Three pens and the eraser, and a swatch for each of the four note kinds
  // and the hidden last one; the skin may add, move and paint them.
  const char* kynät[] = {"keltainen1", "vihreä1", "sininen1", "valkoinen"};
  for (int k = 0; k < 4; ++k) {
    platform::PictureBox& kynä = k == 0 ? Pic_Tussin_Väri.Add(0) : Pic_Tussin_Väri.Load(k);
    kynä.setName(QStringLiteral("Pic_Tussin_Väri"));
    kynä.Move(120 + k * 540, 600, 420, 420);
    kynä.setBackColor(Värit::Väriarvo(QString::fromUtf8(kynät[k])));
    kynä.setBorderStyle(0);
    kynä.setAutoRedraw(true);
    kynä.setVisible(true);
  }
  for (int k = 0; k < 5; ++k) {
    platform::PictureBox& lappu = k == 0 ? Pic_Muistilappu.Add(0) : Pic_Muistilappu.Load(k);
    lappu.setName(QStringLiteral("Pic_Muistilappu"));
    lappu.Move(120 + k * 540, 600, 420, 420);
    lappu.setBackColor(Module2::Anna_lapun_taustaväri(static_cast<std::int16_t>(k)));
    lappu.setFillColor(0xFFFFFF);
    lappu.setBorderStyle(k < 4 ? 1 : 0);
    lappu.setAutoRedraw(true);
    lappu.setVisible(false);
  }
}

void FrmMain::Kytke_työkalut() {
  Pic_Tussin_Väri.MouseDown = [this](int i, int B, int S, float X, float Y) { Pic_Tussin_Väri_MouseDown(i, B, S, X, Y); };
  Pic_Tussin_Väri.MouseUp = [this](int i, int B, int S, float X, float Y) { Pic_Tussin_Väri_MouseUp(i, B, S, X, Y); };
  Pic_Tussin_Väri.DblClick = [this](int i) { Pic_Tussin_Väri_DblClick(i); };
  for (platform::Label* n : {&Pic_Työkalu_Kynä, &Pic_Työkalu_Muisti, &Pic_Työkalu_Exit})
    n->MouseDown = [this, n](int Button, int, float, float) {
      if (Button == 1) Aseta_napin_tila(n->Name(), 1, 0, 0);
    };
  Pic_Työkalu_Kynä.MouseUp = [this](int B, int S, float X, float Y) { Pic_Työkalu_Kynä_MouseUp(B, S, X, Y); };
  Pic_Työkalu_Muisti.MouseUp = [this](int B, int S, float X, float Y) { Pic_Työkalu_Muisti_MouseUp(B, S, X, Y); };
  Pic_Työkalu_Exit.MouseUp = [this](int B, int S, float X, float Y) { Pic_Työkalu_Exit_MouseUp(B, S, X, Y); };
  Pic_Työkalu_Nasta.MouseDown = [this](int B, int S, float X, float Y) { Pic_Työkalu_Nasta_MouseDown(B, S, X, Y); };
  Pic_Työkalu_Nasta.MouseUp = [this](int B, int S, float X, float Y) { Pic_Työkalu_Nasta_MouseUp(B, S, X, Y); };
  Pic_Työkalut.MouseDown = [this](int B, int S, float X, float Y) { Pic_Työkalut_MouseDown(B, S, X, Y); };
  Pic_Työkalut.MouseMove = [this](int B, int S, float X, float Y) { Pic_Työkalut_MouseMove(B, S, X, Y); };
  Pic_Työkalut.MouseUp = [this](int B, int S, float X, float Y) { Pic_Työkalut_MouseUp(B, S, X, Y); };
}

void FrmMain::Pic_Työkalu_Kynä_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (!Aseta_napin_tila(Kynätyökalu, 2, X, Y)) {
    // A release outside keeps the selected look.
    if (Valittu_työkalunappi == Kynätyökalu) SkinModule2::Piirrä_napin_tila(Pic_Työkalut, Pic_Työkalu_Kynä, 1);
    return;
  }
  if (Valittu_työkalunappi == Kynätyökalu) Valittu_työkalunappi.clear();
  Aseta_napin_tila(Kynätyökalu, 1, 0, 0);
  if (!Valittu_työkalunappi.isEmpty()) Aseta_napin_tila(Valittu_työkalunappi, 2, 0, 0);
  Valittu_työkalunappi = Kynätyökalu;
  Ota_nappi_käyttöön();
  Pic_Muistilappu.forEach([](int, platform::PictureBox& lappu) { lappu.setVisible(false); });
  Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) {
    kynä.setBorderStyle(0);
    kynä.setVisible(true);
  });
  Lukijan_tila::Viimeksi_valittu_työkalu = 0;
}

void FrmMain::Pic_Työkalu_Muisti_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  if (!Aseta_napin_tila(Muistityökalu, 2, X, Y)) {
    if (Valittu_työkalunappi == Muistityökalu) SkinModule2::Piirrä_napin_tila(Pic_Työkalut, Pic_Työkalu_Muisti, 1);
    return;
  }
  if (Valittu_työkalunappi == Muistityökalu) Valittu_työkalunappi.clear();
  Aseta_napin_tila(Muistityökalu, 1, 0, 0);
  if (!Valittu_työkalunappi.isEmpty()) Aseta_napin_tila(Valittu_työkalunappi, 2, 0, 0);
  Valittu_työkalunappi = Muistityökalu;
  Vapauta_nasta();
  Poista_nappi_käytöstä();
  Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setVisible(false); });
  Lukijan_tila::Työkalutila = 1;
  lblVäritys.setVisible(false);
  Pic_Muistilappu.forEach([](int, platform::PictureBox& lappu) { lappu.setVisible(true); });
  Piirrä_työkalunapit();
  Lukijan_tila::Viimeksi_valittu_työkalu = 1;
}

void FrmMain::Pic_Työkalu_Nasta_MouseDown(int Button, int, float, float) {
  if (Button == 1) Aseta_napin_tila(Pic_Työkalu_Nasta.Name(), Lukijan_tila::Nasta_päällä ? 2 : 1, 0, 0);
}

void FrmMain::Pic_Työkalu_Nasta_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  const bool osuu = Aseta_napin_tila(Pic_Työkalu_Nasta.Name(), 1, X, Y);
  const auto lopeta_kynä = [this] {
    Lukijan_tila::Työkalutila = 1;
    lblVäritys.setVisible(false);
    Lukijan_tila::Nasta_päällä = false;
  };
  if (osuu && Lukijan_tila::Nasta_päällä) {
    Aseta_napin_tila(Pic_Työkalu_Nasta.Name(), 2, 0, 0);
    lopeta_kynä();
    Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setBorderStyle(0); });
    Näytä_muistilaput();
  } else if (osuu) {
    Lukijan_tila::Nasta_päällä = true;
    int valittu = Kynän_indeksi(Tussin_väri);
    if (valittu < 0) {
      valittu = Pic_Tussin_Väri.LBound();
      Tussin_väri = Kynän_väri(valittu);
    }
    Pic_Tussin_Väri(valittu).setBorderStyle(1);
    Aseta_värityskerros();
  } else if (!Lukijan_tila::Nasta_päällä) {
    Aseta_napin_tila(Pic_Työkalu_Nasta.Name(), 2, 0, 0);
    lopeta_kynä();
    Näytä_muistilaput();
  } else {
    if (Pic_Tussin_Väri.exists(0) && Pic_Tussin_Väri(0).Visible()) {
      lblVäritys.setVisible(true);
      Lukijan_tila::Työkalutila = 2;
    }
    Lukijan_tila::Nasta_päällä = true;
    Piilota_muistilaput();
  }
}

void FrmMain::Pic_Työkalu_Exit_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1) return;
  Piilota_muistilaput();
  if (Aseta_napin_tila(Pic_Työkalu_Exit.Name(), 2, X, Y)) {
    const std::int32_t vasen = Kokonaisina(Pic_Työkalut.Left()), ylä = Kokonaisina(Pic_Työkalut.Top());
    const SkinModule1::Ominaisuuden_lukija lukija = SkinModule1::Ikkunoiden_lukija(this, Lukija::Navigointilomake());
    Pic_Nappi1.setEnabled(false);
    SkinModule1::Siirrä_paneeli(Pic_Työkalut, 1, vasen, ylä, lukija);
    std::int32_t suunta = -1;
    SkinModule1::Näytä_paneeli(Pic_Työkalut, suunta, 100);
    SkinModule1::Siirrä_paneeli(Pic_Työkalut, 2, vasen, ylä, lukija);
    Lukijan_tila::Työkalut_näkyvissä = false;
    Pic_Nappi1.setEnabled(true);
  }
  Näytä_muistilaput();
}

void FrmMain::Pic_Työkalut_MouseDown(int Button, int, float X, float Y) {
  if (Button != 1 || SkinModule1::PaneeliLiikkuu[0]) return;
  Raahaus_x = Kokonaisina(X);
  Raahaus_y = Kokonaisina(Y);
  setScaleMode(platform::scale::Twips);
  Piilota_muistilaput();
  Pic_Työkalut.ZOrder(0);
}

void FrmMain::Pic_Työkalut_MouseMove(int Button, int, float X, float Y) {
  if (Button != 1 || SkinModule1::PaneeliLiikkuu[0]) return;
  double x = X, y = Y;
  platform::PictureBox& p = Pic_Työkalut;
  // The palette stays inside the window.
  if (p.Top() + (y - Raahaus_y) + p.Height() > Height()) {
    p.setTop(Height() - p.Height());
    y = 0;
    Raahaus_y = 0;
  }
  if (p.Top() + (y - Raahaus_y) < 0) {
    p.setTop(0);
    y = Raahaus_y;
  }
  if (p.Left() + (x - Raahaus_x) + p.Width() > Width()) {
    p.setLeft(Width() - p.Width());
    x = 0;
    Raahaus_x = 0;
  }
  if (p.Left() + (x - Raahaus_x) < 0) {
    p.setLeft(0);
    x = Raahaus_x;
  }
  p.Move(p.Left() + (x - Raahaus_x), p.Top() + (y - Raahaus_y));
}

void FrmMain::Pic_Työkalut_MouseUp(int, int, float, float) {
  Raahaus_x = Raahaus_y = 0;
  if (Lukijan_tila::Työkalutila != 2) Näytä_muistilaput();
}

void FrmMain::Piirrä_työkalunapit() {
  for (int i = Pic_Muistilappu.LBound(); i < Pic_Muistilappu.UBound(); ++i)
    if (Pic_Muistilappu.exists(i)) Koosta_nappi(Pic_Muistilappu(i), &Pic_Työkalut);
  if (Pic_Muistilappu.Count() > 0) Pic_Muistilappu(Pic_Muistilappu.UBound()).setVisible(false);
  const int kumi = SkinModule1::KuminIndeksi;
  if (Pic_Tussin_Väri.exists(kumi)) Koosta_nappi(Pic_Tussin_Väri(kumi), &Pic_Työkalut);
  btnMuistilappu.forEach([](int, platform::PictureBox& nappi) { Koosta_nappi(nappi, nullptr); });
  // The pane is repainted with its markers in place. Hiding and showing it
  // for that would take the keyboard from a note being written in it.
  Nykyinen_TX().Refresh();
}

void FrmMain::Näytä_työkalut() {
  if (Lukijan_tila::Viimeksi_valittu_työkalu != 0) {
    Pic_Muistilappu.forEach([](int, platform::PictureBox& lappu) { lappu.setVisible(true); });
    Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
  } else {
    Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setVisible(true); });
    Pic_Työkalu_Kynä_MouseUp(1, 0, 0, 0);
  }
}

void FrmMain::Vapauta_nasta() {
  if (!Lukijan_tila::Nasta_päällä && Pic_Työkalu_Nasta.Visible()) return;
  Pic_Työkalu_Nasta_MouseUp(1, 0, 0, 0);
  Pic_Tussin_Väri.forEach([](int, platform::PictureBox& kynä) { kynä.setBorderStyle(0); });
}

void FrmMain::Poista_nappi_käytöstä() {
  Pic_Työkalu_Nasta.setEnabled(false);
  SkinModule2::Piirrä_napin_tila(Pic_Työkalut, Pic_Työkalu_Nasta, 3);
}

void FrmMain::Ota_nappi_käyttöön() {
  Pic_Työkalu_Nasta.setEnabled(true);
  SkinModule2::Piirrä_napin_tila(Pic_Työkalut, Pic_Työkalu_Nasta, 2);
}

}  // namespace tarmelo
