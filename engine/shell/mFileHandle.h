#pragma once
// Byte ranges of files and the primitives of picture packages: the two
// header values, the two enciphered directories and the shifted offset table.
//
// Package files are untrusted: a header whose values point backwards or
// beyond the file (H1 < 9, H2 < H1, a directory past the end) gives an empty
// directory, and an offset that cannot be read gives 0, without reading or
// allocating out of range. A missing package is a platform::RuntimeError (53)
// for the caller.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace mFileHandle {

// The modulus of the position-dependent character shift; every writer and
// reader of shifted data uses this one.
constexpr int Siirtomoduli = 13;

QString Tavut_tekstiksi(const QByteArray& tavut);
// 0 or a failure code (-4 open, -5 seek, -6 allocate, -8 short read, -9 close).
// lohko receives the bytes read.
std::int32_t Lue_tiedosto_muistiin(const QString& polku, std::int32_t alku, std::int32_t pituus, QByteArray& lohko);
QString Lue_alkuhakemisto(const QString& paketti);
QString Lue_loppuhakemisto(const QString& paketti);
// H2 - 1: the 0-based offset of the first byte after the second directory,
// whatever H1 and the file's size are (bytes past a short file read as 0).
std::int32_t Hakemiston_loppu(const QString& paketti);
// Entry offset n (from 1), un-shifted.
std::int32_t Lue_paketin_osoite(const QString& paketti, std::int32_t n);
// Forward shift, start 0.
QString Sekoita_merkit(const QString& teksti);
// The forward shift with a start, as package writers shift slot n (start 4(n - 1)).
QString Sekoita_merkit(const QString& teksti, std::int32_t alku);
// Reverse shift from the given start.
QString Palauta_merkit(const QString& teksti, std::int32_t alku);

}  // namespace mFileHandle
