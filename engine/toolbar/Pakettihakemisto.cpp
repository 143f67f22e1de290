/*
 * Parses a picture package's directory, caches it by resolved path and answers lookups from it.
 * Hae_hakemisto compares the cached file stamp with the current one and has Lue_hakemisto parse
 * the file again when they differ. A lookup goes from a name to a slot with Etsi_nimellä, and
 * Lue_kohta turns the slot into a byte range and reads those bytes from the file. The cache and
 * the read counter are plain statics without a lock, so calls must not overlap between threads.
 */
#include "engine/toolbar/Pakettihakemisto.h"

#include "engine/shell/mFileHandle.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "platform/files/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

#include <limits>

namespace mKuvaPaketti {

namespace {

QHash<QString, std::shared_ptr<const Pakettihakemisto>>& Välimuisti() {
  static QHash<QString, std::shared_ptr<const Pakettihakemisto>> välimuisti;
  return välimuisti;
}

int lukuja = 0;

// Starts from the highest byte, so the bytes 10 02 00 00 (hex) give 0x210 = 528. The shifts are
// done unsigned and the sign comes back only in the final cast.
std::int32_t Pikkupäisenä(const QByteArray& tavut, qsizetype alku) {
  std::uint32_t arvo = 0;
  for (int i = 3; i >= 0; --i) arvo = (arvo << 8) | static_cast<std::uint8_t>(tavut.at(alku + i));
  return static_cast<std::int32_t>(arvo);
}

QStringView Polkuosa(const QString& rivi) {
  const qsizetype puolipiste = rivi.indexOf(QLatin1Char(';'));
  return QStringView(rivi).left(puolipiste < 0 ? rivi.size() : puolipiste);
}

// Without a backslash lastIndexOf gives -1, so mid(0) returns the whole path.
QStringView Viimeinen_osa(QStringView polku) { return polku.mid(polku.lastIndexOf(QLatin1Char('\\')) + 1); }

// The last `osia` components of the stored path joined with "\" (all of
// them when the path has fewer).
QStringView Viimeiset_osat(QStringView polku, int osia) {
  // Steps back one backslash per round. For "a\b\c" and osia 2, alku goes from 5 to 3 to 1, and
  // mid(2) gives "b\c".
  qsizetype alku = polku.size();
  for (int i = 0; i < osia; ++i) {
    if (alku <= 0) return polku;
    const qsizetype kenoviiva = polku.lastIndexOf(QLatin1Char('\\'), alku - 1);
    if (kenoviiva < 0) return polku;
    alku = kenoviiva;
  }
  return polku.mid(alku + 1);
}

// The header and slot table through the engine's package primitives, which
// check them against the file; the slot table is read in one piece and
// un-shifted as a whole (slot k's shift starts at 4(k - 1), which is where
// its bytes lie in the table).
std::shared_ptr<Pakettihakemisto> Lue_hakemisto(const QString& paketti, const QString& tiedosto,
                                                 const platform::FileStamp& leima) {
  auto h = std::make_shared<Pakettihakemisto>();
  h->Tiedosto = tiedosto;
  h->Leima = leima;
  h->Koko = leima.size;
  try {
    const std::int32_t datan_alku = mFileHandle::Hakemiston_loppu(paketti);
    // The data area must start after the header and inside the file.
    if (datan_alku < 8 || datan_alku > h->Koko) return nullptr;
    h->Datan_alku = datan_alku;
    const qsizetype paikkoja = mFileHandle::Lue_alkuhakemisto(paketti).size() / 4;
    // The table starts at byte 8 with four bytes per slot, so 10 slots need a file of at least 48
    // bytes.
    if (8 + 4 * std::int64_t(paikkoja) > h->Koko) return nullptr;
    if (paikkoja > 0) {
      QByteArray taulu;
      if (platform::readFileRange(paketti, 8, 4 * paikkoja, taulu) != platform::ReadOk) return nullptr;
      taulu = platform::toCp1252(mFileHandle::Palauta_merkit(mFileHandle::Tavut_tekstiksi(taulu), 0));
      h->Paikat.reserve(paikkoja);
      for (qsizetype k = 0; k < paikkoja; ++k) h->Paikat.push_back(Pikkupäisenä(taulu, 4 * k));
    }
    mYleinen::Jaa_osiin(mFileHandle::Lue_loppuhakemisto(paketti), h->Rivit, QStringLiteral("\n"));
  } catch (const platform::RuntimeError&) {
    return nullptr;
  }
  // Stays at the line count when every line has a ";".
  h->Pysäytysrivi = static_cast<int>(h->Rivit.size());
  for (int i = 0; i < h->Rivit.size(); ++i) {
    const QString& rivi = h->Rivit.at(i);
    if (!rivi.contains(QLatin1Char(';'))) {
      h->Pysäytysrivi = i;
      break;
    }
    const QString avain = Viimeinen_osa(Polkuosa(rivi)).toString().toCaseFolded();
    // Only the first line with a given name is stored, so the hash finds the same line as a search
    // from the top.
    if (!h->Nimien_rivit.contains(avain)) h->Nimien_rivit.insert(avain, i);
  }
  ++lukuja;
  return h;
}

}  // namespace

std::shared_ptr<const Pakettihakemisto> Hae_hakemisto(const QString& paketti) {
  const QString tiedosto = platform::resolvePath(paketti);
  if (tiedosto.isEmpty()) return nullptr;
  // The stamp is taken before the file is read, so a change to its size or time during the read
  // shows as a mismatch on the next call.
  const platform::FileStamp leima = platform::fileStamp(paketti);
  auto& välimuisti = Välimuisti();
  if (!leima.exists || leima.isFolder) {
    välimuisti.remove(tiedosto);
    return nullptr;
  }
  const auto löytyi = välimuisti.constFind(tiedosto);
  if (löytyi != välimuisti.constEnd() && (*löytyi)->Leima == leima) return *löytyi;
  // A failed read is not cached: the old entry is dropped and the next call tries again. Callers
  // that still hold the old directory keep it alive through their shared_ptr.
  std::shared_ptr<const Pakettihakemisto> uusi = Lue_hakemisto(paketti, tiedosto, leima);
  if (uusi)
    välimuisti.insert(tiedosto, uusi);
  else
    välimuisti.remove(tiedosto);
  return uusi;
}

void Vapauta_hakemistot() { Välimuisti().clear(); }

int Hakemistolukuja() { return lukuja; }

// Stored starts count from 1 within the data area. With Datan_alku 100, Koko 500 and Paikat {1, 0,
// 51}, slot 1 covers offsets 100 to 149, slot 2 gives nothing, and slot 3 runs from 150 to the
// end, 350 bytes.
std::optional<Kohdan_alue> Kohdan_alue_paketissa(const Pakettihakemisto& h, int paikka) {
  if (paikka < 1 || paikka > h.Paikkoja()) return std::nullopt;
  const std::int32_t alku = h.Paikat[paikka - 1];
  if (alku <= 0) return std::nullopt;
  std::int64_t loppu = h.Koko;
  for (int j = paikka + 1; j <= h.Paikkoja(); ++j) {
    if (h.Paikat[j - 1] != 0) {
      loppu = h.Paikat[j - 1] - 1 + h.Datan_alku;
      break;
    }
  }
  Kohdan_alue alue;
  alue.Siirtymä = alku - 1 + h.Datan_alku;
  alue.Pituus = loppu - alue.Siirtymä;
  if (alue.Pituus <= 0 || alue.Siirtymä + alue.Pituus > h.Koko) return std::nullopt;
  return alue;
}

std::optional<QByteArray> Lue_kohta(const Pakettihakemisto& h, int paikka) {
  const auto alue = Kohdan_alue_paketissa(h, paikka);
  if (!alue) return std::nullopt;
  QByteArray tavut;
  // The file may have become shorter since its directory was read, so a short read counts as a
  // failure.
  if (platform::readFileRange(h.Tiedosto, alue->Siirtymä, alue->Pituus, tavut) != platform::ReadOk ||
      tavut.size() != alue->Pituus)
    return std::nullopt;
  return tavut;
}

// "a.bmp;12" and "a.bmp;12x" give 12, while "a;b;3", "a.bmp;" and "a.bmp;40000" give 0. The limit
// is tested after each digit, so luku cannot overflow however long the number is.
std::int32_t Rivin_paikka(const QString& rivi) {
  if (rivi.count(QLatin1Char(';')) != 1) return 0;
  std::int32_t luku = 0;
  for (qsizetype i = rivi.indexOf(QLatin1Char(';')) + 1; i < rivi.size(); ++i) {
    const char16_t merkki = rivi.at(i).unicode();
    if (merkki < u'0' || merkki > u'9') break;
    luku = luku * 10 + (merkki - u'0');
    if (luku > std::numeric_limits<std::int16_t>::max()) return 0;
  }
  return luku;
}

std::int32_t Etsi_nimellä(const Pakettihakemisto& h, const QString& nimi, bool kokopolku) {
  const int kenoviivoja = kokopolku ? static_cast<int>(nimi.count(QLatin1Char('\\'))) : 0;
  // Keys hold no backslash, so a plain name is one hash lookup, and with kokopolku false a name
  // containing a backslash finds nothing.
  if (kenoviivoja == 0) {
    const auto löytyi = h.Nimien_rivit.constFind(nimi.toCaseFolded());
    if (löytyi == h.Nimien_rivit.constEnd() || *löytyi >= h.Pysäytysrivi) return -1;
    return Rivin_paikka(h.Rivit.at(*löytyi));
  }
  for (int i = 0; i < h.Pysäytysrivi; ++i) {
    const QString& rivi = h.Rivit.at(i);
    // A name with one backslash is compared with the last two components of each line's path.
    if (Viimeiset_osat(Polkuosa(rivi), kenoviivoja + 1).compare(nimi, Qt::CaseInsensitive) == 0)
      return Rivin_paikka(rivi);
  }
  return -1;
}

}  // namespace mKuvaPaketti
