#pragma once
// The textbook's small helpers for settings, paths, drives and splitting.
#include <QString>
#include <QStringList>

namespace basYleiset {

// The most parts Pilko gives.
constexpr int Osien_enimmäismäärä = 10001;

// One settings value; the default when the key is missing or empty (a
// value is cut at 254 characters). With tarkista_osio the default comes only
// when the file's section names (as the 255-character list holds them)
// contain the section, regardless of case; otherwise the result is
// Ei_löydy. An empty default always gives an empty text.
inline const QString Ei_löydy = QStringLiteral("Ei löydy");
QString Lue_ini(const QString& osio, const QString& avain, const QString& tiedosto, const QString& oletus,
                bool tarkista_osio = false);
// The file's section names as the settings call lists them: each followed
// by a NUL, the whole cut to 254 characters.
QString Osioiden_nimet(const QString& tiedosto);
// A leading path macro expanded: "$(APPPATH)" and "$(APPATH)" the program
// folder, "$(CDPATH)" and "$(CD_ROM)" the data CD's root, any other macro
// nothing. tiedosto: one trailing "\" removed; else one added when missing.
QString Laajenna_polku(const QString& polku, bool tiedosto);
// The parts between separators (exact comparison), the part after the last
// one included. A text that is empty or only blanks gives 10001 empty parts;
// an empty separator is ";" and is written back. More than 10001 parts:
// platform::RuntimeError 9.
QStringList Pilko(const QString& teksti, QString& erotin);
QStringList Pilko(const QString& teksti, const QString& erotin);
// tila 1: a file (a path ending with "\" is none); any other: a folder, and
// the path gets a trailing "\". The path is trimmed in place. Never throws.
bool Onko_olemassa(QString& polku, int tila);
// The root ("D:\") of the first CD drive whose root lists a file or cannot
// be listed; empty when there is none.
QString Etsi_cd_asema();
bool Onko_cd_asema(const QString& juuri);

}  // namespace basYleiset
