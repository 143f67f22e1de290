#pragma once
// The screen help: what to do on the current screen, a message of the
// message table chosen by the window, the exercise type and its kind, after
// the exercise's own instruction (".sa2") for an exercise window. Shown in
// the screen-help pane of frmPalaute, fitted to the pane.
#include <QString>
#include <cstdint>

namespace Lindro::mApu {

// Each exercise window sets it false when it loads; its first activation
// shows the screen help and sets it true.
inline bool Näytön_ohje_näytetty = false;

enum class Ohjeen_ikkuna { Harjoitus, Päävalikko, Nopeuspeli };

// The message number for the screen, 0 for none.
std::int32_t Näytön_ohjeen_viesti(Ohjeen_ikkuna ikkuna, std::int16_t valikkotila, std::int16_t tyyppi,
                                  std::int16_t alityyppi);
// The longest word after the first blank (a text without blanks as a
// whole); the first of equally long words.
QString Pisin_sana(const QString& teksti);
// The help text of the current screen.
QString Näytön_ohjeen_teksti(Ohjeen_ikkuna ikkuna);
// Whether the screen has an active control: its active window holds one
// that has or can take the focus. Without one the screen help is empty.
bool Aktiivinen_ohjain_on();
// The pane's font size for the longest word: from the pane's size down one
// point at a time while the word, in the pane's font, does not fit the
// pane's width with 50 twips to spare (never below one point). The
// measuring label of the help window keeps the pane's font.
double Pisimmän_sanan_koko(const QString& sana, const QString& fontti, double koko, double leveys);

void Näytä_näytön_ohje();

}  // namespace Lindro::mApu
