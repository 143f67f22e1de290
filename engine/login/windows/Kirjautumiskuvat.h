#pragma once
// The login window's picture stores and its picture buttons. Each button
// shows one picture of a set of three (a normal, b pressed, c disabled)
// taken from a store box of the hidden service window frmNappikuvat
// (PicLogin_OK(0..2) and so on) whose Tag names the picture in the login
// package ("L" of Paketit).
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class PictureBox;
}

namespace Kirjautumiskuva {
inline const QString Tausta = QStringLiteral("PicLogin_Tausta");
inline const QString Kehys = QStringLiteral("PicLogin_Kehys");
inline const QString OK = QStringLiteral("PicLogin_OK");
inline const QString Peruuta = QStringLiteral("PicLogin_Peruuta");
inline const QString Uusi = QStringLiteral("PicLogin_Uusi");
inline const QString Olemus = QStringLiteral("PicLogin_Olemus");
inline const QString Muuta = QStringLiteral("PicLogin_Muuta");
inline const QString Lopeta = QStringLiteral("PicLogin_Lopeta");
inline const QString TasoA = QStringLiteral("PicLogin_TasoA");
inline const QString TasoK = QStringLiteral("PicLogin_TasoK");
inline const QString TasoE = QStringLiteral("PicLogin_TasoE");
inline const QString TabValikkokuva = QStringLiteral("PicOlemus_TabValikkokuva");
inline const QString TabPainikepalkki = QStringLiteral("PicOlemus_TabPainikepalkki");
inline const QString TabHarjoitusteema = QStringLiteral("PicOlemus_TabHarjoitusteema");
// The sets of three in their loading order.
inline const QStringList Sarjat = {
    OK, Peruuta, Uusi, Olemus, Muuta, Lopeta, TasoA, TasoK, TasoE, TabValikkokuva, TabPainikepalkki, TabHarjoitusteema};
}  // namespace Kirjautumiskuva

// Button states of Piirrä_kuvanappi.
namespace Napin_tila {
constexpr std::int32_t Painettu = 1, Normaali = 2, Estetty = 3;
}

namespace mKirjautuminen {

// The store box by its name ("PicLogin_OK", "PicLogin_Tausta") and index
// (0 a, 1 b, 2 c; 0 for the single boxes PicLogin_Tausta and
// PicLogin_Kehys); frmNappikuvat is loaded on first use.
platform::PictureBox& Kirjautumiskuvan_ruutu(const QString& laatikko, int indeksi);

// Sets the store boxes' Tags and loads the button sets' pictures from the
// login package by name, as JPEG pictures; the two backgrounds keep only
// their names, which the window loads its own background controls by.
void Lataa_kirjautumiskuvat();
// Empties every store box (the login window's unload); the Tags stay.
void Vapauta_kirjautumiskuvat();
// The button's picture for the state, by its Tag ("ok", "taso1",
// "valinta1", ...): 1 the b picture; 2 a (a level button: c); any other c
// (a level button or a skin tab: a). A Tag that is no key gives no picture.
void Piirrä_kuvanappi(platform::PictureBox& nappi, std::int32_t tila);

}  // namespace mKirjautuminen
