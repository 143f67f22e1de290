#include "textbook/services/Kirjapaketti.h"

#include "engine/shell/mFileHandle.h"
#include "platform/files/filereads.h"
#include "platform/runtime/runtimeerror.h"

namespace Kirjapaketti {

namespace {

// The shifted bytes at an offset, made plain from shift position 0.
QString Palauta(const QString& paketti, std::int64_t alku, std::int64_t pituus) {
  if (pituus <= 0) return {};
  QByteArray tavut;
  if (mFileHandle::Lue_tiedosto_muistiin(paketti, static_cast<std::int32_t>(alku), static_cast<std::int32_t>(pituus),
                                         tavut) != 0)
    return {};
  return mFileHandle::Palauta_merkit(mFileHandle::Tavut_tekstiksi(tavut), 0);
}

// The start table's length as the shared package primitives check it
// against the file (they decipher it, which keeps its length): H1 - 9.
std::int64_t Alkuhakemiston_pituus(const QString& paketti) { return mFileHandle::Lue_alkuhakemisto(paketti).size(); }

}  // namespace

QString Lue_alkuhakemisto(const QString& paketti) { return Palauta(paketti, 8, Alkuhakemiston_pituus(paketti)); }

QString Lue_loppuhakemisto(const QString& paketti) {
  const std::int64_t h1 = 9 + Alkuhakemiston_pituus(paketti);
  const std::int64_t h2 = std::int64_t(mFileHandle::Hakemiston_loppu(paketti)) + 1;
  // A second value that does not lie after the header reads no directory.
  if (h2 <= 1) return {};
  return Palauta(paketti, h1 - 1, h2 - h1);
}

int Kohtia(const QString& paketti) { return static_cast<int>(Alkuhakemiston_pituus(paketti) / 4); }

std::optional<Alue> Kohdan_alue(const QString& paketti, int n) {
  try {
    const int kohtia = Kohtia(paketti);
    if (n < 1 || n > kohtia) return std::nullopt;
    const std::int64_t data = mFileHandle::Hakemiston_loppu(paketti);
    if (data <= 0) return std::nullopt;
    const std::int64_t alku = mFileHandle::Lue_paketin_osoite(paketti, n);
    if (alku < 1) return std::nullopt;
    std::int64_t pituus = 0;
    if (n < kohtia)
      pituus = std::int64_t(mFileHandle::Lue_paketin_osoite(paketti, n + 1)) - alku + 1;
    else
      pituus = platform::fileSize(paketti) - alku - data + 1;
    // An entry must lie inside the file: a damaged table would otherwise
    // have the reader allocate what it claims before the read falls short.
    if (pituus <= 0 || data + alku - 1 + pituus > platform::fileSize(paketti)) return std::nullopt;
    return Alue{data + alku - 1, pituus};
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

std::optional<QByteArray> Lue_kohta(const QString& paketti, int n) {
  const std::optional<Alue> alue = Kohdan_alue(paketti, n);
  if (!alue) return std::nullopt;
  QByteArray tavut;
  if (platform::readFileRange(paketti, alue->Siirtymä, alue->Pituus, tavut) != platform::ReadOk) return std::nullopt;
  return tavut;
}

}  // namespace Kirjapaketti
