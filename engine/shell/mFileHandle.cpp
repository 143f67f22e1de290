#include "engine/shell/mFileHandle.h"

#include "platform/cipher/textcipher.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace mFileHandle {

namespace {

// The header and the file size, read once per call.
struct Otsake {
  std::int64_t koko = 0;
  std::int64_t H1 = 0;
  std::int64_t H2 = 0;
};

std::int32_t Pikkupäisenä(const QByteArray& tavut, int alku) {
  std::uint32_t arvo = 0;
  for (int i = 3; i >= 0; --i) arvo = (arvo << 8) | static_cast<std::uint8_t>(tavut.at(alku + i));
  return static_cast<std::int32_t>(arvo);
}

// A missing or unopenable package is a run-time error for the caller; the
// bytes of a file shorter than the header read as zeros.
Otsake Lue_otsake(const QString& paketti) {
  if (!platform::fileExists(paketti)) throw platform::RuntimeError(platform::FileNotFound, paketti);
  QByteArray tavut;
  if (platform::readFileRange(paketti, 0, 8, tavut) == platform::CannotOpen)
    throw platform::RuntimeError(platform::PathFileAccess, paketti);
  tavut.resize(8, '\0');
  Otsake o;
  o.koko = platform::fileSize(paketti);
  o.H1 = Pikkupäisenä(tavut, 0);
  o.H2 = Pikkupäisenä(tavut, 4);
  return o;
}

bool Ensimmäinen_kelpaa(const Otsake& o) { return o.H1 >= 9 && o.H1 - 1 <= o.koko; }
bool Toinen_kelpaa(const Otsake& o) { return Ensimmäinen_kelpaa(o) && o.H2 >= o.H1 && o.H2 - 1 <= o.koko; }

// A directory of `pituus` bytes at `alku`, deciphered; empty when it cannot
// be read.
QString Lue_hakemisto(const QString& paketti, std::int64_t alku, std::int64_t pituus) {
  if (pituus <= 0) return {};
  QByteArray lohko;
  if (Lue_tiedosto_muistiin(paketti, static_cast<std::int32_t>(alku), static_cast<std::int32_t>(pituus), lohko) != 0)
    return {};
  platform::decipherInPlace(lohko);
  return Tavut_tekstiksi(lohko);
}

int Siirto(std::int64_t paikka, std::int64_t alku) {
  const std::int64_t s = (paikka + alku) % Siirtomoduli;
  return static_cast<int>(s < 0 ? s + Siirtomoduli : s);
}

// The shift over cp1252 bytes; position p counts from 1.
void Siirrä(QByteArray& tavut, std::int64_t alku, bool palauta) {
  char* data = tavut.data();
  for (qsizetype i = 0; i < tavut.size(); ++i) {
    const int määrä = Siirto(i + 1, alku);
    int koodi = static_cast<std::uint8_t>(data[i]);
    if (palauta) {
      koodi += määrä;
      if (koodi >= 256) koodi -= 256;
    } else {
      koodi -= määrä;
      if (koodi < 0) koodi += 256;
    }
    data[i] = static_cast<char>(koodi);
  }
}

}  // namespace

QString Tavut_tekstiksi(const QByteArray& tavut) { return platform::fromCp1252(tavut); }

std::int32_t Lue_tiedosto_muistiin(const QString& polku, std::int32_t alku, std::int32_t pituus, QByteArray& lohko) {
  return platform::readFileRange(polku, alku, pituus, lohko);
}

QString Lue_alkuhakemisto(const QString& paketti) {
  const Otsake o = Lue_otsake(paketti);
  if (!Ensimmäinen_kelpaa(o)) return {};
  return Lue_hakemisto(paketti, 8, o.H1 - 9);
}

QString Lue_loppuhakemisto(const QString& paketti) {
  const Otsake o = Lue_otsake(paketti);
  if (!Toinen_kelpaa(o)) return {};
  return Lue_hakemisto(paketti, o.H1 - 1, o.H2 - o.H1);
}

// The header value as it stands: the callers that read data from it check
// it against the file themselves.
std::int32_t Hakemiston_loppu(const QString& paketti) {
  const Otsake o = Lue_otsake(paketti);
  return static_cast<std::int32_t>(o.H2 - 1);
}

std::int32_t Lue_paketin_osoite(const QString& paketti, std::int32_t n) {
  if (n < 1) return 0;
  const std::int64_t alku = 4 * (std::int64_t(n) - 1);
  const std::int64_t koko = platform::fileSize(paketti);
  if (koko < 0) throw platform::RuntimeError(platform::FileNotFound, paketti);
  if (8 + alku + 4 > koko) return 0;
  QByteArray lohko;
  if (Lue_tiedosto_muistiin(paketti, static_cast<std::int32_t>(8 + alku), 4, lohko) != 0) return 0;
  Siirrä(lohko, alku, true);
  return Pikkupäisenä(lohko, 0);
}

QString Sekoita_merkit(const QString& teksti) { return Sekoita_merkit(teksti, 0); }

QString Sekoita_merkit(const QString& teksti, std::int32_t alku) {
  QByteArray tavut = platform::toCp1252(teksti);
  Siirrä(tavut, alku, false);
  return platform::fromCp1252(tavut);
}

QString Palauta_merkit(const QString& teksti, std::int32_t alku) {
  QByteArray tavut = platform::toCp1252(teksti);
  Siirrä(tavut, alku, true);
  return platform::fromCp1252(tavut);
}

}  // namespace mFileHandle
