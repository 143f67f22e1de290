#pragma once
// The pictures of the skinned message and input boxes and of the login form,
// loaded from the packages into a hidden store (the textbook's
// frmNappikuvat), and the pictures a button of those windows shows in each
// state.
#include "platform/drawing/bitmap.h"

#include <QString>
#include <array>
#include <cstdint>

// One picture box of the store: its package entry name and its picture.
struct Nappikuva {
  QString Tag;
  platform::Bitmap Kuva;
};

// Element 0 normal (a), 1 pressed (b), 2 disabled (c).
struct NappikuvatTietue {
  Nappikuva PicTausta;
  std::array<Nappikuva, 2> PicOK, PicPeruuta, PicEi, PicKyllä;
  Nappikuva PicLogin_Tausta, PicLogin_Kehys;
  std::array<Nappikuva, 3> PicLogin_OK, PicLogin_Peruuta, PicLogin_Uusi, PicLogin_Olemus, PicLogin_Muuta,
      PicLogin_Lopeta;
};

// The check box's up and down pictures of the skin engine's store (frmApu),
// which the skin engine fills.
struct ValintaruutukuvatTietue {
  platform::Bitmap PicCHK1, PicCHK2;
};

namespace Module2 {

inline NappikuvatTietue Nappikuvat;
inline ValintaruutukuvatTietue Valintaruutukuvat;
// All nine message and input box pictures were loaded: messages go through
// the skinned box, otherwise through the plain one.
inline bool DialogikuvatLadattu = false;

// The nine pictures from the common package, stopping at the first that
// cannot be loaded.
void Lataa_dialogikuvat();
// The twenty pictures from the edition's login package; every one is tried
// and a box takes whatever the fetch gives.
void Lataa_kirjautumiskuvat();

// By the button's Tag (any letter case): "kyllä", "ei", "peruuta", "ok",
// "check"; an empty picture for any other.
const platform::Bitmap& Dialogin_nappikuva(const QString& tag, bool painettu);
// By the Tag ("ok", "peruuta", "uusi", "muuta", "skini", "lopeta") and the
// state: 2 normal, 1 pressed, any other disabled.
const platform::Bitmap& Kirjautumisen_nappikuva(const QString& tag, std::int32_t tila);

// A button of those windows (anything with Tag() and setPicture()).
template <class Nappi>
void Vaihda_dialogin_nappikuva(Nappi& nappi, bool painettu) {
  nappi.setPicture(Dialogin_nappikuva(nappi.Tag(), painettu));
}
template <class Nappi>
void Vaihda_kirjautumisen_nappikuva(Nappi& nappi, std::int32_t tila) {
  nappi.setPicture(Kirjautumisen_nappikuva(nappi.Tag(), tila));
}

}  // namespace Module2
