// The word cover's character above the columns (a resting picture, a
// blink now and then, the second picture while the pupil is idle), its
// speech bubble with the hints of the message table, and the hovers of the
// background controls.
#include "vocabulary/cover/Sananpeitto.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Painikkeet.h"
#include "vocabulary/startup/VIESTIT.h"

#include "platform/drawing/svgpicture.h"
#include "platform/forms/twips.h"
#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

#include <QCursor>

namespace {

int Satunnainen(int väli) { return int(platform::vb::Int(platform::vb::Rnd() * väli)); }

// A character picture kept as it came, and shown on its hidden image.
class Hahmokuvan_kohde : public Kuvan_kohde {
public:
  Hahmokuvan_kohde(Pakkauskuva& kuva, platform::Image& kontrolli) : kuva_(kuva), kontrolli_(kontrolli) {}
  void Aseta_kuva(const Pakkauskuva& kuva) override {
    kuva_ = kuva;
    kontrolli_.setPicture(kuva.Kuvana(kontrolli_.pixelGeometry().size()));
  }
  void Tyhjennä_kuva() override {
    kuva_ = {};
    kontrolli_.setPicture(QImage());
  }

private:
  Pakkauskuva& kuva_;
  platform::Image& kontrolli_;
};

QString Kuplan_viesti(std::int16_t n) {
  const auto& v = VIESTIT::Viestit;
  return n >= 0 && std::size_t(n) < v.size() ? v[std::size_t(n)].Teksti : QString();
}

}  // namespace

void Sananpeitto::Kytke_hahmo() {
  Einari_tausta.MouseMove = [this](int, int, float X, float Y) {
    VELMARO::Aseta_vihjeteksti(Einari_tausta, X, Y, 175, -1);
    Piilota_kehys();
    if (Tehtävätapa == Kuuntelu) Näytä_puhekupla(175);
  };
  Taustakuva.MouseMove = [this](int, int, float, float) {
    Piilota_kehys();
    if (Tehtävätapa != Kuuntelu) return;
    const bool käynnissä = Kasetti.Tag() == Askeltaen || Kasetti.Tag() == Jatkuvasti;
    Näytä_puhekupla(käynnissä ? 174 : 170);
  };
  for (platform::Control* c : {static_cast<platform::Control*>(&Kupla), static_cast<platform::Control*>(&LBL_Ohjeteksti),
                               static_cast<platform::Control*>(&Pic_Kuva), static_cast<platform::Control*>(&Valokuva)})
    c->MouseMove = [this](int, int, float, float) { Piilota_kehys(); };
  räpsäytä.Timer = [this] { räpsäytä_Timer(); };
}

void Sananpeitto::Ota_hahmon_tausta() { Einari_tausta.setVisible(false); }

void Sananpeitto::Lataa_hahmokuva(int i, std::int16_t numero) {
  Hahmokuvan_kohde kohde(Hahmokuvat[std::size_t(i)], Apu_einari(i));
  IMAGES::Lataa_kuva(kohde, IMAGES::Näytön_muoto, IMAGES::Näytön_laji, numero);
}

// The stage is recomposed from what lies under it now: the window's image
// at its place, then the character over it. Its lower edge covers the top
// rows of the columns, which would otherwise stay as they were at the mode
// switch.
void Sananpeitto::Piirrä_hahmo() {
  Einari_tausta.setVisible(false);
  Einari_tausta.setPicture(Paneeli.clientWidget()->grab(Einari_tausta.pixelGeometry()).toImage());
  // The figure over white in einari(0) and over black in einari(1).
  const Pakkauskuva& hahmo = Hahmokuvat[std::size_t(std::clamp(Hahmon_kuva, 0, 2))];
  for (int i = 0; i < 2; ++i) {
    auto& kuva = einari(i);
    kuva.Cls();
    if (!hahmo.Svg.isEmpty())
      platform::renderSvg(kuva.drawingBitmap(), hahmo.Svg, QRectF(QPointF(0, 0), QSizeF(kuva.bitmap().size())));
    else if (!hahmo.Bittikartta.isNull())
      kuva.PaintPicture(hahmo.Bittikartta, 0, 0, kuva.Width(), kuva.Height());
  }
  // OR over black keeps the background where the picture is empty, AND
  // over white puts the figure.
  Einari_tausta.PaintPicture(einari(1).Image(), 0, 0, Einari_tausta.Width(), Einari_tausta.Height(), {},
                             platform::rop::SrcPaint);
  Einari_tausta.PaintPicture(einari(0).Image(), 0, 0, Einari_tausta.Width(), Einari_tausta.Height(), {},
                             platform::rop::SrcAnd);
  Einari_tausta.setVisible(true);
}

void Sananpeitto::Päivitä_hahmo_rivin_yllä(const platform::PictureBox& sarake, int rivi) {
  if (!Einari_tausta.Visible()) return;
  const double ylä = sarake.Top() + double(rivi) * Rivin_korkeus;
  if (ylä > Einari_tausta.Top() + Einari_tausta.Height()) return;
  if (sarake.Left() > Einari_tausta.Left() + Einari_tausta.Width() ||
      sarake.Left() + sarake.Width() < Einari_tausta.Left())
    return;
  Piirrä_hahmo();
}

void Sananpeitto::räpsäytä_Timer() {
  Einari_tausta.setVisible(false);
  const QPoint osoitin = QCursor::pos();
  int joutilaana = räpsäytä.Tag().toInt();
  if (osoitin.x() == Osoitin_x && osoitin.y() == Osoitin_y) {
    joutilaana = std::min(joutilaana + 1, 40);
  } else {
    Osoitin_x = osoitin.x();
    Osoitin_y = osoitin.y();
    joutilaana = 0;
  }
  räpsäytä.setTag(QString::number(joutilaana));
  Hahmon_kuva = 1;
  if (Einari_tausta.Tag().isEmpty() && joutilaana < 40) {
    Einari_tausta.setTag(QStringLiteral("Kiinni"));
    Hahmon_kuva = 0;
    räpsäytä.setInterval(Satunnainen(8000) + 1000);
  } else {
    Einari_tausta.setTag(QString());
    const int r = Satunnainen(100) + 1;
    if (joutilaana < 40 && r % 10 == 0) {
      Hahmon_kuva = 2;
      räpsäytä.setInterval(Satunnainen(100) + 1);
    } else {
      räpsäytä.setInterval(Satunnainen(200) + 1);
    }
  }
  Piirrä_hahmo();
}

void Sananpeitto::Näytä_puhekupla(std::int16_t viesti) {
  if (viesti == 0) {
    LBL_Ohjeteksti.setVisible(false);
    Kupla.setVisible(false);
    LBL_Ohjeteksti.setCaption(QString());
    return;
  }
  const QString teksti = Kuplan_viesti(viesti);
  if (LBL_Ohjeteksti.Caption() == teksti && Kupla.Visible()) return;
  LBL_Ohjeteksti.setVisible(false);
  LBL_Ohjeteksti.setCaption(teksti);
  LBL_Ohjeteksti.setAutoSize(false);
  LBL_Ohjeteksti.Move(LBL_Ohjeteksti.Left(), LBL_Ohjeteksti.Top(), 0.7 * Kupla.Width(), 0.7 * Kupla.Height());
  Sovita_tekstin_koko(LBL_Ohjeteksti);
  LBL_Ohjeteksti.setAutoSize(true);
  LBL_Ohjeteksti.Move(Kupla.Left() + (Kupla.Width() - LBL_Ohjeteksti.Width()) / 2,
                      Kupla.Top() + (Kupla.Height() - LBL_Ohjeteksti.Height()) / 2);
  LBL_Ohjeteksti.setVisible(true);
  Kupla.setVisible(true);
}
