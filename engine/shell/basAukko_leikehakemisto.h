#pragma once
// Clip indexes (".in2"): which segments of a clip file belong to each
// exercise, and each segment's id, start and end in milliseconds and its
// number in the same file read as a sound package.
#include "engine/gapfill/Tietuetaulukko.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

struct LeikeväliTietue {
  std::int32_t Ensimmäinen = 0;
  std::int32_t Viimeinen = 0;
  bool operator==(const LeikeväliTietue&) const = default;
};

struct LeikeTietue {
  std::int32_t Tunnus = 0;
  std::int32_t Alku = 0;   // ms
  std::int32_t Loppu = 0;  // ms
  std::int32_t Leikenumero = 0;
  bool operator==(const LeikeTietue&) const = default;
};

struct Leikehakemisto {
  Tietuetaulukko<LeikeväliTietue> Harjoitusvälit;  // by exercise number
  Tietuetaulukko<LeikeTietue> Leikkeet;
  bool operator==(const Leikehakemisto&) const = default;
  // Loaded once its segment list has an upper bound other than 0.
  bool Ladattu() const { return Leikkeet.Mitoitettu && Leikkeet.Yläraja() != 0; }
};

namespace basAukko {

// The record from the whole file's bytes; nothing when the bytes are not
// one whole record.
std::optional<Leikehakemisto> Pura_leikehakemisto(const QByteArray& tavut);
QByteArray Muodosta_leikehakemisto(const Leikehakemisto& hakemisto);
// Saves a clip index atomically (test fixtures and the content tool).
bool Kirjoita_in2_tiedosto(const QString& polku, const Leikehakemisto& hakemisto);

}  // namespace basAukko
