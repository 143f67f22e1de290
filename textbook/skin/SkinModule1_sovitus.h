#pragma once
// Applying skin entries to a window's controls and to the window itself:
// geometry through value expressions, pictures and texts, flags, colours
// and fonts, and what a reference reads of a control. Controls are found by
// their Name and, in a control array, their Index.
#include "textbook/skin/SkinModule1_lauseke.h"

#include "platform/runtime/servicepoint.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace SkinModule1 {

// The folder ("\" at the end) of the files that entries name.
inline QString Olemuskuvapolku;

// The window's control of that name (index -1: not in an array, else that
// member); nullptr when it has none.
platform::Control* Etsi_kontrolli(const platform::Form& ikkuna, const QString& nimi, std::int16_t indeksi);
// "left", "top", "width", "height" (in the container's units), "picture"
// (0 without one), "text", "autosize" ("True"/"False"); "" for any other.
QString Anna_ominaisuuden_arvo(const platform::Control& kontrolli, const QString& ominaisuus);
// A reference reader over the reader window and the navigation window
// (either may be missing; its references read as nothing).
Ominaisuuden_lukija Ikkunoiden_lukija(const platform::Form* lukuikkuna, const platform::Form* navigointi);

// What the windows themselves supply: the region builder of a control
// ("region") and of the window ("formregion"), and the members a "load"
// entry creates (the window knows its control arrays).
struct Ikkunan_palvelut {
  platform::ServicePoint<void(platform::Form&, const QString& kontrolli, const QString& tiedosto)> Tee_alue{
      "SkinModule1::Palvelut.Tee_alue"};
  platform::ServicePoint<void(platform::Form&, const QString& tiedosto)> Tee_ikkunan_alue{
      "SkinModule1::Palvelut.Tee_ikkunan_alue"};
  platform::ServicePoint<void(platform::Form&, const QString& kontrolli, int jäsen)> Luo_jäsen{
      "SkinModule1::Palvelut.Luo_jäsen"};
};
inline Ikkunan_palvelut Palvelut;

// One control entry. A geometry value comes back computed. False when the
// window has no such control (nothing changed); unknown properties do
// nothing and answer true.
bool Aseta_kontrollin_ominaisuus(platform::Form& ikkuna, const QString& nimi, std::int16_t indeksi,
                                 const QString& ominaisuus, QString& arvo, const Ominaisuuden_lukija& lukija);
// One window entry: geometry in twips, visibility, tag, colours, region.
void Aseta_formin_ominaisuus(platform::Form& ikkuna, const QString& ominaisuus, QString& arvo,
                             const Ominaisuuden_lukija& lukija);

// A picture box or image shows the picture (a picture box stops sizing
// itself to it); other controls have none.
void Aseta_kontrollin_kuva(platform::Control& kontrolli, const QImage& kuva);

// The largest Tahoma-like font size at which a label's caption fits it.
float Sovita_kontrollin_fonttikoko(const QString& teksti, const QString& fontti, double leveys, double korkeus,
                                   std::int16_t pienin, std::int16_t suurin);

}  // namespace SkinModule1
