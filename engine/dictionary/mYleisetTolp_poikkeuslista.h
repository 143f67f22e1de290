#pragma once
// The exclusion list of the dictionary look-up ("excl" + language + ".qvd"
// in the data folder) and the whole-file text reader the dictionary uses.
// The list is stored shifted character by character (mFileHandle's shift,
// start 0), entries one a line.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mYleisetTolp {

QString Poikkeuslistan_nimi();
// Fills Poikkeuslista (engine/scoring/mYleisetTolp.h) with the file's
// entries, lower-cased; a missing or unreadable file gives an empty list.
void Lue_poikkeuslista();

// The entries of a stored list: un-shifted, lower-cased, split at CR LF,
// empty lines left out.
QStringList Pura_poikkeuslista(const QByteArray& tavut);
// The stored form of a list: the entries one a line, each ending in CR LF,
// shifted.
QByteArray Kirjoita_poikkeuslista(const QStringList& rivit);

// The whole file as cp1252 text, or "" when it is missing or unreadable.
QString Lue_tekstitiedosto(const QString& polku);

}  // namespace mYleisetTolp
