#pragma once
// The textbook link: finds the textbook window of the workbook's language
// by its window tag, starts the textbook when it is installed and not
// running, and sends it numbered text commands, enciphered. One-way: the
// textbook's answers are not looked at. Off in test mode and when the
// "Tarmelo" setting is 0.
#include "engine/shell/mSendMessage_tila.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace mSendMessage {

// A textbook window is known by its window tag; 0 = none found yet.
using Ikkunakahva = std::uint32_t;

inline Ikkunakahva Kirjaikkuna = 0;
// The textbook window's title without the family prefix, read once.
inline QString Kirjaikkunan_otsikko;
// The pupil chose not to see the not-installed notice again in her session
// (the next pupil, who never saw it, is told why her textbook does not open).
inline bool Ei_asennusilmoitusta = false;

// Shown in the not-installed notice.
inline const QString Tuotesivun_osoite = QStringLiteral("www.norvale.fi/tarmelo");
inline const QString Rekisteriavain = QStringLiteral("SOFTWARE\\Norvale\\Verkelo\\");
constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;

// The pupil's name and password as a start or restart of the textbook
// after the login needs them: those typed at this login, which the start
// flow keeps in memory; the program's wiring installs the source.
struct Oppilaan_tunnukset {
  QString nimi;
  QString salasana;
};
void Aseta_tunnusten_lähde(std::function<Oppilaan_tunnukset()> lähde);
// What the source gives now.
Oppilaan_tunnukset Tunnukset();

// Sends command 1..18 (the argument is ignored by commands without one).
// True when a message was sent, also when bringing the window to the front
// failed afterwards; False when the link is off, no textbook window was
// found (the textbook is then started) or the command does not fit the
// textbook's 255-byte buffer (nothing is sent).
bool Lähetä_komento(std::int16_t komento, const QString& lomake, const QString& argumentti = {});
// At a log-out: the textbook that served the pupil who leaves is told to
// quit, in test mode too, so that it never serves the next pupil (it saves
// her reader data and ends); nothing while the link is off ("Tarmelo" 0).
// The next command looks for a textbook anew, and its first section or
// contents command brings the print permission along.
void Lopeta_oppilaan_kirjaohjelma(const QString& lomake);
// The window carrying the language's tag (empty language: `Kohdekieli`),
// 0 when none. `lomake` names the calling window.
Ikkunakahva Etsi_kirjaikkuna(const QString& lomake, const QString& kieli);
// Starts the textbook program of the language; `hiljainen` suppresses the
// not-installed notice. A program that exists but cannot be started raises
// RuntimeError 5. A reader started is owed the print permission anew.
void Käynnistä_kirjaohjelma(const QString& kieli, const QString& nimi, const QString& salasana, bool dialogi,
                            bool näkyvä, bool hiljainen);
bool Lue_rekisteriarvo(std::uint32_t juuriavain, const QString& avainpolku, const QString& arvon_nimi,
                       QString& arvo);
void Hae_kirjaikkunan_otsikko();
// RuntimeError 5 when a registry call's result is not 0.
void Tarkista_rekisteritulos(std::int32_t tulos);
bool Onko_kelvollinen_avainpolku(const QString& avainpolku);

// The command text of number 1..18 with its argument; empty for any other.
QString Komennon_teksti(std::int16_t komento, const QString& argumentti);
// The textbook's start items, as they follow the program's path on its
// command line (beginning with the one blank).
QString Käynnistysrivi(const QString& nimi, const QString& salasana, bool dialogi, bool näkyvä);
// The textbook's executable for a language, empty when it has none.
QString Ohjelmatiedosto(const QString& kieli);

void Nollaa();

}  // namespace mSendMessage
