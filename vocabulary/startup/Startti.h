#pragma once
// The start-up of Sorvanta3: the procedures that the start window runs
// while its splash is shown. They hold no window of their own, so the
// splash window (`Startti::Ikkuna`, vocabulary/login/Startti_ikkuna.h)
// only shows pictures around them. The start-time table loaders are
// declared beside the tables they fill.
#include <QString>
#include <cstdint>
#include <functional>

namespace Startti {

// The product constants and the program title (steps 2 to 4).
void Aseta_tuotevakiot();
void Aseta_ohjelman_nimi();

// Ends the program at once, silently, when another copy of the same
// edition (the same title in any letter case) serves the user. This copy
// keeps its claim until the process ends; when a later start finds it
// showing nothing, it ends through Lopeta_tallentaen.
void Tarkista_kaksoiskäynnistys();
// What every end keeps of a logged-in pupil: the settings marks of sound
// and sentences, the pupil and (when scores are kept) the results.
void Tallenna_oppilas_lopuksi();
// The end without a question: resources freed, the pupil saved.
[[noreturn]] void Lopeta_tallentaen();
// The name of the edition's instance lock, from its lower-cased title.
QString Painoksen_tunnus();

// The frame tables of the feedback animation; the first also sets the
// frame index to -1.
void Alusta_väärin_animaatio();
void Alusta_oikein_animaatio();

// The screen's size and colours (steps 8 and 12).
void Lue_näyttötiedot();

// --- Settings (Orviqor.ini) ---------------------------------------------
void Lue_komentorivi();
void Tutki_asema();
bool Onko_cd_asema(const QString& juuri);
// The value, or "unknown" when the key is missing or empty.
QString Lue_ini_arvo(const QString& osio, const QString& avain);
void Lue_kieliasetukset();
void Lue_yhteiset_asetukset();
void Lue_palauterajat(const QString& teksti);
bool Testaa_kirjoitusoikeus(const QString& kansio);
[[noreturn]] void Ilmoita_ini_virhe(const QString& osio, const QString& avain);
void hae_Käyttöliittymä();
// The folder layout and both sections in their order (step 10), for the
// program folder in Polut.Ohjelmakansio.
void Lue_asetukset();

// --- The sequence -------------------------------------------------------
// Steps 1 to 13: constants, title, single-instance guard, screen, settings,
// sound devices, picture-set lists. The start window
// (vocabulary/login/Startti_ikkuna.h) runs them with its splash.
void Valmistele_käynnistys();
// Step 17: the start tune "Sound00.MID" of the sounds folder when the
// machine has a MIDI output, sound is on and the settings want it (without
// MIDI output the setting is turned off).
void Soita_aloitussävel();
// Step 18: the start-time tables in their order.
void Lataa_aloitustaulut();
// The fast start without a login: an anonymous pupil, the level marks, the
// vocabulary (progress from 0 to 1 to `edistyminen`) and the two sentence
// switches. The windows of the hand-over are the caller's.
void Pikakäynnistys(const std::function<void(double)>& edistyminen = {});

// Module state back to its start values (tests).
void Nollaa();

}  // namespace Startti
