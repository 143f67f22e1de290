/*
 * Lets the region code shape a form: the adapter passes sizes, scale mode and twips through to the
 * form, and hands the finished region to the form's widget.
 */
#include "engine/toolbar/forms/Lomakkeen_muoto.h"

#include "platform/drawing/widgetregion.h"
#include "platform/forms/form.h"
#include "platform/forms/twips.h"

int Lomakkeen_muoto::ScaleMode() const { return lomake_.ScaleMode(); }
void Lomakkeen_muoto::setScaleMode(int mode) { lomake_.setScaleMode(mode); }
double Lomakkeen_muoto::Width() const { return lomake_.Width(); }
double Lomakkeen_muoto::Height() const { return lomake_.Height(); }
double Lomakkeen_muoto::TwipsPerPixelX() const { return platform::TwipsPerPixelX(); }
double Lomakkeen_muoto::TwipsPerPixelY() const { return platform::TwipsPerPixelY(); }

void Lomakkeen_muoto::Aseta_alue(const platform::Region& alue) {
  // A form that has no widget is left as it is, without an error.
  if (QWidget* ikkuna = lomake_.widget()) {
    platform::setWidgetRegion(*ikkuna, &alue);
    ikkuna->update();
  }
}

namespace mRegion {
std::optional<platform::Region> Aseta_ikkunan_muoto(platform::Form& ikkuna, const QString& nimi,
                                                    const QString& pistetiedosto) {
  // The adapter is a local that only refers to the form; the caller gets the region by value, so
  // nothing returned depends on the adapter.
  Lomakkeen_muoto sovitin(ikkuna);
  return Aseta_ikkunan_muoto(static_cast<Muotoiltava_ikkuna&>(sovitin), nimi, pistetiedosto);
}
}  // namespace mRegion
