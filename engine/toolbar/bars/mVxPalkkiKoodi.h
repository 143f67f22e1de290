#pragma once
// The toolbar of every window: set-up of the shared table and the skin
// pictures at login, layout, painting of the caption bar and button bar,
// the info field's texts, mouse input and the button dispatcher, the frame
// of the auxiliary windows, the exercise-number field and the score gauge.
#include "engine/toolbar/bars/Painiketaulu.h"

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Palkki_ikkuna;

namespace platform {
class Form;
}  // namespace platform

namespace mVxPalkkiKoodi {

// The names by which the bars' events arrive.
inline const QString Palkin_nimi = QStringLiteral("picPalkki");
inline const QString Otsikkopalkin_nimi = QStringLiteral("picCaptionBar");
// The bars as the dispatcher names them.
inline const QString Palkki = QStringLiteral("palkki");
inline const QString Infopalkki = QStringLiteral("infobar");
inline const QString Otsikkopalkki = QStringLiteral("captionbar");
// A click on the exercise-number field, and the practice/test toggle's
// releases into practice and into test mode.
constexpr std::int32_t Numerokentän_painallus = 1001;
constexpr std::int32_t Harjoitustilaan_painallus = 1002;
constexpr std::int32_t Testitilaan_painallus = 1004;

// The text after the product title and " - " in every caption bar: the
// menu's title, or the running exercise's (set by the go-to-menu step and
// the launcher).
inline QString Otsikkoteksti;

// Once per login, after the skins are chosen and the messages loaded:
// fills the table with its start values and texts and decodes the skin's
// pictures into the memory pictures; and Kytke_palvelut.
void Alusta_painikepalkki();
// The bars' service points of the modules below them: the recording's end,
// the score gauge and the info fields the settings window repaints. The
// programs' wiring calls it.
void Kytke_palvelut();

// The window's resize handler: places both bars for the window's size,
// computes the free widths, paints the caption bar and gives both bars
// their font. The button bar is painted by the caller afterwards.
void Aseta_palkkien_paikat(Palkki_ikkuna& ikkuna);

// Painters.
void Piirrä_painikepalkki(Palkki_ikkuna& ikkuna);
// Only the indicator and the info field with its text.
void Piirrä_infokenttä(Palkki_ikkuna& ikkuna);
void Piirrä_otsikkopalkki(Palkki_ikkuna& ikkuna);

// Whether the pupil has the status line (the info field's texts) on.
bool Tilarivi_käytössä();
// Info-field texts, with the status-line switch on; otherwise nothing.
void Näytä_infoteksti(const QString& teksti, Palkki_ikkuna& ikkuna);
void Aseta_pysyvä_infoteksti(const QString& teksti, Palkki_ikkuna& ikkuna);
// Fits Infoteksti into the info field: "¤" parts the left, middle and end;
// the middle is shortened with "...".
void Sovita_infoteksti(Palkki_ikkuna& ikkuna);
// Width in pixels on the window's button bar, mark-up not counted.
std::int32_t Laske_tekstin_leveys(Palkki_ikkuna& ikkuna, const QString& teksti);
QString Poista_muotoilukoodit(const QString& teksti);

// Mouse events of picPalkki and picCaptionBar (other names are ignored);
// x and y in the bar's pixels, painike the button mask (1 left).
void Palkki_MouseDown(const QString& ohjain, Palkki_ikkuna& ikkuna, int painike, int vaihto, float x, float y);
void Palkki_MouseUp(const QString& ohjain, Palkki_ikkuna& ikkuna, int painike, int vaihto, float x, float y);
void Palkki_MouseMove(const QString& ohjain, Palkki_ikkuna& ikkuna, int painike, int vaihto, float x, float y);
// Runs the action of a button of a bar ("palkki", "infobar", "captionbar").
void Suorita_painike(const QString& palkki, std::int32_t numero, Palkki_ikkuna& ikkuna);

// The bottom bar of the help, dictionary, feedback and report windows,
// drawn into the window and copied into its picture buttons. A button state
// 0 draws the normal face, 1 the pressed face, anything else no button.
void Aseta_formin_ulkoasu(std::int16_t sulje, std::int16_t kuuntele, std::int16_t palaa, bool infolaatikko,
                          platform::Form& ikkuna, std::int16_t tulosta = -1);

// The exercise-number field of the main menu's info strip.
void Aseta_harjoitusnumero(const QString& teksti, Palkki_ikkuna& ikkuna);
void Piirrä_harjoitusnumero(Palkki_ikkuna& ikkuna);
// The score gauge: level 1..15 by the share of the full score, 0 for 0.
void Päivitä_pistemittari(Palkki_ikkuna& ikkuna, float arvo, float täysi);
std::int16_t Pistemittarin_taso(float arvo, float täysi);

// The press in progress: its bar (1 button row, 2 info strip, 3 caption
// bar; never cleared) and its button (0 after every release).
inline std::int32_t Painettu_palkki = 0;
inline std::int16_t Painettu_painike = 0;
// The pointer's last screen position seen by any bar of any window.
inline std::optional<QPoint> Viimeisin_hiiripaikka;
// True while the window whose bar was used is being closed.
inline bool Ikkuna_suljetaan = false;

// What the exercise windows' hover-text helpers last gave the info field,
// each kind with the flag that it is the one shown. A pointer move over a
// bar clears the flags, so that the next hover shows its text again.
inline QString Viimeisin_tilarivi, Viimeisin_kohtavihje, Viimeisin_sanavihje;
inline bool Tilarivi_näkyy = false, Kohtavihje_näkyy = false, Sanavihje_näkyy = false;

// Re-entry guards of the actions that open a window.
enum class Toiminto { Näytön_ohje, Sanakirja, Apunäyttö, Raportti, Asetukset, Erikoismerkit, Tietoja, Määrä };
inline std::array<bool, static_cast<std::size_t>(Toiminto::Määrä)> Toiminto_käynnissä{};

// Module state back to the values before the first login (tests).
void Nollaa();

}  // namespace mVxPalkkiKoodi
