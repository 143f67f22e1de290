#pragma once
// The reader window's own applier: one skin entry for a control of the
// reader window or of the navigation window, whichever holds it by name.
// On top of the generic control entries it records the skin geometry,
// takes fonts, alignment, panel motions and regions, and paints the
// numbered picture sets of "picture" entries.
#include "platform/runtime/servicepoint.h"

#include <QString>
#include <cstdint>

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace SkinModule1 {

// A skin has been applied to the reader at least once.
inline bool OlemusLadattu = false;
// Only the navigation window's controls take entries (its own resize).
inline bool VainNavigointi = false;
// The files of the last "region" and "ulkoregion" entries.
inline QString Regiontiedosto, Ulkoregiontiedosto;
// The background has been put on the cover image in this application.
inline bool OdotuskuvaNäytetty = false;

// The two windows the skin applies to (the reader window and the
// navigation window lie above the skin engine); either answers nullptr
// while it is not loaded.
struct Olemusikkunat {
  platform::ServicePoint<platform::Form*()> Lukuikkuna{"SkinModule1::Ikkunat.Lukuikkuna"};
  platform::ServicePoint<platform::Form*()> Navigointi{"SkinModule1::Ikkunat.Navigointi"};
};
inline Olemusikkunat Ikkunat;

// What the reader window does itself: the cover image while the skin is
// applied (shown once, redrawn at every background entry), the maximise button redrawn on the new background, removing the
// window's region when it covers the screen.
struct Lukuikkunan_palvelut {
  platform::ServicePoint<void()> Näytä_odotuskuva{"SkinModule1::Lukuikkunan_toimet.Näytä_odotuskuva"};
  platform::ServicePoint<void()> Päivitä_odotuskuva{"SkinModule1::Lukuikkunan_toimet.Päivitä_odotuskuva"};
  platform::ServicePoint<void()> Piirrä_suurennusnappi{"SkinModule1::Lukuikkunan_toimet.Piirrä_suurennusnappi"};
  platform::ServicePoint<void(platform::Form&)> Poista_alue{"SkinModule1::Lukuikkunan_toimet.Poista_alue"};
};
inline Lukuikkunan_palvelut Lukuikkunan_toimet;

// One entry; ikkuna comes back as the window that holds the control (null
// when neither window is there). olemusajo: true from the skin load, false
// from the contents page's layout. False when the entry was dropped or the
// window has no such control.
bool Aseta_pääikkunan_ominaisuus(platform::Form*& ikkuna, const QString& nimi, std::int16_t indeksi,
                                 const QString& ominaisuus, QString& arvo, bool olemusajo);

// A "picture" entry: the set of the value painted onto the control (its
// pictures loaded into the store once), or the picture cleared for a value
// that names no set. A label ignores it.
void Aseta_kuvasarja(platform::Control& kontrolli, const QString& arvo);

}  // namespace SkinModule1
