#pragma once
// The directory of a picture package, read once per file and kept: every
// window loads many pictures from the same few packages. A cached
// directory is used while the file keeps its path, size and modification
// time; a changed file is read again.
//
// The file is untrusted: the header and slot table are checked against the
// file's length, and an entry that would reach past the end of the file
// cannot be read.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include "platform/files/filereads.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace mKuvaPaketti {

struct Pakettihakemisto {
  QString Tiedosto;  // local path
  platform::FileStamp Leima;  // the file as it was read
  std::int64_t Koko = 0;
  std::int64_t Datan_alku = 0;       // offset of the data area (P2 - 1)
  std::vector<std::int32_t> Paikat;  // slot k (from 1) at index k - 1, 0 = empty
  QStringList Rivit;                 // the directory's lines; the text ends with a line feed
  // First line (from 0) whose last path component folds to the key, and
  // the first line without ";" (where every search stops).
  QHash<QString, int> Nimien_rivit;
  int Pysäytysrivi = 0;

  int Paikkoja() const { return static_cast<int>(Paikat.size()); }
};

// The directory of the package (a program path); nothing when the file is
// missing or its header does not fit it.
std::shared_ptr<const Pakettihakemisto> Hae_hakemisto(const QString& paketti);
// Drops every cached directory (program end, tests).
void Vapauta_hakemistot();
// How many directories were read from files so far (tests, benchmarks).
int Hakemistolukuja();

struct Kohdan_alue {
  std::int64_t Siirtymä = 0;  // file offset
  std::int64_t Pituus = 0;
};
// Entry of slot k: from its start to the start of the next non-empty slot,
// or to the end of the file. Nothing for an empty slot, a slot outside the
// table, or an extent of no bytes or past the end of the file.
std::optional<Kohdan_alue> Kohdan_alue_paketissa(const Pakettihakemisto& hakemisto, int paikka);
// The entry's bytes; nothing when it cannot be read whole.
std::optional<QByteArray> Lue_kohta(const Pakettihakemisto& hakemisto, int paikka);

// The slot number of a directory line: the leading digits after its ";";
// 0 when the line has not exactly one ";" or the number is beyond 16 bits.
std::int32_t Rivin_paikka(const QString& rivi);

// Search by name, any letter case, from the first line. kokopolku: the
// name may hold "\" and then matches as many trailing components (the JPEG
// reader); otherwise only the last component is compared. Returns the slot
// of the first matching line (0 when that line has no valid number), or -1
// when no line before the first line without ";" matches.
std::int32_t Etsi_nimellä(const Pakettihakemisto& hakemisto, const QString& nimi, bool kokopolku);

}  // namespace mKuvaPaketti
