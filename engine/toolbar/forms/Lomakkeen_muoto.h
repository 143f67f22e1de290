#pragma once
// A form of the forms layer as a window that a point file shapes.
#include "engine/toolbar/mRegion.h"

namespace platform {
class Form;
}  // namespace platform

class Lomakkeen_muoto : public mRegion::Muotoiltava_ikkuna {
public:
  explicit Lomakkeen_muoto(platform::Form& lomake) : lomake_(lomake) {}
  int ScaleMode() const override;
  void setScaleMode(int mode) override;
  double Width() const override;
  double Height() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  void Aseta_alue(const platform::Region& alue) override;

private:
  platform::Form& lomake_;
};

namespace mRegion {
std::optional<platform::Region> Aseta_ikkunan_muoto(platform::Form& ikkuna, const QString& nimi,
                                                    const QString& pistetiedosto);
}  // namespace mRegion
