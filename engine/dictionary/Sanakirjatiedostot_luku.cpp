// Reading the dictionary's binary tables and the plain alphabet table.
#include "engine/dictionary/Sanakirjatiedostot.h"

#include "engine/shell/mMain.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/records.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

namespace Sanakirjatiedostot {

namespace {

using platform::RecordFormatError;

// Seven empty texts and the flag.
constexpr int Sanan_vähimmäiskoko = 7 * 2 + 2;

// The element count of a one-dimensional array from 0 that holds the
// placeholder and at most Sanoja_enintään entries.
std::int32_t Alkioiden_määrä(platform::RecordReader& r, int alkion_vähimmäiskoko) {
  const std::vector<platform::ArrayDimension> ulottuvuudet = r.readArrayHeader(1, alkion_vähimmäiskoko);
  if (ulottuvuudet.empty()) throw RecordFormatError(QStringLiteral("the table was never dimensioned"));
  const platform::ArrayDimension& u = ulottuvuudet.front();
  if (u.lowerBound != 0) throw RecordFormatError(QStringLiteral("lower bound %1, not 0").arg(u.lowerBound));
  if (u.count < 1) throw RecordFormatError(QStringLiteral("no placeholder element"));
  // The count includes the placeholder, so 32768 elements pass and 32769 are refused. The limit
  // keeps entry numbers within std::int16_t.
  if (u.count - 1 > mSanakirja::Sanoja_enintään)
    throw RecordFormatError(QStringLiteral("%1 entries do not fit a 16-bit count").arg(u.count - 1));
  return u.count;
}

// Each read moves the reader on, so the statements must stay in the file's field order; swapping
// two would put one field's text in another without an error.
VierassanaTietue Lue_sana(platform::RecordReader& r) {
  VierassanaTietue s;
  s.Sana = r.readString();
  s.Perusmuoto = r.readString();
  s.Taivutus = r.readString();
  s.Suomennos = r.readString();
  s.Lisätieto = r.readString();
  s.Kuvanumero = r.readString();
  s.Äänenumero = r.readString();
  s.Lippu = r.readInt16();
  return s;
}

}  // namespace

std::vector<std::int16_t> Lue_sanastoindeksi(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  const std::int32_t määrä = Alkioiden_määrä(r, 2);
  std::vector<std::int16_t> indeksi;
  indeksi.reserve(static_cast<std::size_t>(määrä));
  for (std::int32_t i = 0; i < määrä; ++i) indeksi.push_back(r.readInt16());
  // Bytes left after the last element mean a damaged file; one extra zero byte is enough to be
  // refused.
  r.expectEnd();
  return indeksi;
}

std::vector<VierassanaTietue> Lue_vieras_sanasto(const QByteArray& tavut) {
  platform::RecordReader r(tavut);
  // An entry takes at least 16 bytes: seven 16-bit text lengths and the 16-bit flag.
  const std::int32_t määrä = Alkioiden_määrä(r, Sanan_vähimmäiskoko);
  std::vector<VierassanaTietue> sanat;
  sanat.reserve(static_cast<std::size_t>(määrä));
  for (std::int32_t i = 0; i < määrä; ++i) sanat.push_back(Lue_sana(r));
  r.expectEnd();
  return sanat;
}

void Lue_aakkostusrivit(const QString& teksti, Aakkostustaulukko& taulu) {
  QStringList rivit;
  try {
    mYleinen::Jaa_osiin(teksti, rivit, mMain::Rivinvaihto);
  } catch (const platform::RuntimeError&) {
    return;  // more lines than a table can have: nothing to take
  }
  for (QString rivi : rivit) {
    rivi.remove(u'\n');
    rivi.remove(u'\r');
    const QStringList osat = rivi.split(u'=');
    // "x=y=z" splits into three parts, "q" into one, and "=y" has nothing before the sign, so
    // these are skipped. "é=" passes and stores an empty replacement.
    if (osat.size() != 2 || osat[0].isEmpty()) continue;
    // Only the first character counts: "ab=c" fills the slot of "a". An 8-bit code is at most 255,
    // so it stays inside the 301 slots.
    const std::uint8_t koodi = platform::charToCp1252(osat[0].front());
    taulu[koodi].Käytössä = -1;
    taulu[koodi].Korvaus = osat[1];
  }
}

std::vector<std::pair<QChar, QString>> Aakkostuksen_korvaukset(const Aakkostustaulukko& taulu) {
  std::vector<std::pair<QChar, QString>> korvaukset;
  // Goes through the cp1252 codes only; slots 256 to 300 match no character. The result ascends by
  // code, whatever order the lines were read in.
  for (int koodi = 0; koodi < 256; ++koodi)
    if (taulu[koodi].Käytössä == -1)
      korvaukset.emplace_back(platform::cp1252ToChar(static_cast<std::uint8_t>(koodi)), taulu[koodi].Korvaus);
  return korvaukset;
}

}  // namespace Sanakirjatiedostot
