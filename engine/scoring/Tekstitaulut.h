#pragma once
// The enciphered text tables of the scoring data in file form: the scoring
// table "Pisteet.qvd", the feedback texts "pal" + language + ".qvd", the
// cumulative feedback "KumuPal.qvd" and the topic index "index." + language.
// Each file is the whole text enciphered in one piece, lines ending in CR LF.
#include "engine/scoring/mHarjoitukset.h"
#include "engine/scoring/mPisteytys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Tekstitaulut {

QByteArray Salattu_teksti(const QStringList& rivit);
// A table field as a 16-bit integer (blanks around it allowed); nothing when
// it is no whole number or out of range.
std::optional<std::int16_t> Kokonaisluku16(const QString& kenttä);
// The plain lines of an enciphered table (the last, empty line after the
// final line break included, as the programs split it).
QStringList Puretut_rivit(const QByteArray& tiedosto);

QByteArray Kirjoita_pisteytystaulu(const std::vector<mPisteytys::Pisteytysrivi>& rivit);
QByteArray Kirjoita_palautetekstit(const std::vector<PalauteTietue>& tekstit);
// Lines of "group digit + sentence", sorted by group.
QByteArray Kirjoita_kumupalaute(const QStringList& rivit);
// Topics numbered from 1 (element 0 is not written), each followed by its
// sub-topics.
QByteArray Kirjoita_aihehakemisto(const std::vector<AiheTietue>& aiheet);

}  // namespace Tekstitaulut
