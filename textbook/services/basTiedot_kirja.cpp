/*
 * Reads the enciphered book index into the chapter and section lists. Lue_koppitiedosto deciphers
 * the file, Jäsennä_koppiteksti splits it and feeds the lines in order to Lisää_rivi, which builds
 * a local index. The program-wide lists are replaced only when all of that has succeeded.
 */
#include "textbook/services/basTiedot_kirja.h"

#include "platform/cipher/textcipher.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"
#include "textbook/services/basYleiset.h"

namespace basTiedot {

namespace {

namespace vb = platform::vb;

// False when a chapter would get more sections than it holds.
bool Lisää_rivi(Kirjahakemisto& kirja, QString rivi, int& pykäliä) {
  rivi = vb::Trim(rivi);
  // Lines are split at "\n", so files with "\r\n" endings leave a "\r" behind.
  rivi.remove(u'\r');
  if (rivi.isEmpty() || rivi.startsWith(u';')) return true;
  const int väli = vb::InStr(rivi, QStringLiteral(" "));
  if (väli == 0) return true;
  const QString avain = vb::Trim(vb::Left(rivi, väli - 1));
  const QString otsikko = vb::Trim(vb::Mid(rivi, väli + 1));
  const int piste = vb::InStr(rivi, QStringLiteral("."));
  // Only a dot inside the key marks a section: in "3 Luku 3. Pronominit" the blank is at 2 and the
  // dot at 9, so it is a chapter.
  if (piste > 0 && piste < väli) {
    // Size 1 means only the empty element 0, so there is no chapter to hold the section.
    if (kirja.Luvut.size() < 2) return true;
    // Counts before storing, so sections fill slots 1 to 300 and the 301st stops the reading
    // before anything is written.
    if (++pykäliä > Luvun_pykäliä_enintään) return false;
    kirja.Luvut.back().Pykälärivit[static_cast<std::size_t>(pykäliä)] = {otsikko, avain};
  } else {
    LukuTietue luku;
    luku.Otsikko = otsikko;
    luku.Numero = avain;
    kirja.Luvut.push_back(std::move(luku));
    pykäliä = 0;
  }
  // Chapters and sections share this list, which makes the position the book number.
  kirja.Pykälät.push_back({avain, otsikko});
  return true;
}

}  // namespace

std::optional<Kirjahakemisto> Jäsennä_koppiteksti(const QString& teksti) {
  QStringList rivit;
  try {
    rivit = basYleiset::Pilko(teksti, QStringLiteral("\n"));
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
  Kirjahakemisto kirja;
  int pykäliä = 0;
  for (const QString& rivi : rivit)
    if (!Lisää_rivi(kirja, rivi, pykäliä)) return std::nullopt;
  return kirja;
}

bool Lue_koppitiedosto(const QString& polku) {
  const std::optional<QString> teksti = platform::decipherFile(polku);
  if (!teksti) return false;
  std::optional<Kirjahakemisto> kirja = Jäsennä_koppiteksti(*teksti);
  if (!kirja) return false;
  Pykälät = std::move(kirja->Pykälät);
  Luvut = std::move(kirja->Luvut);
  return true;
}

}  // namespace basTiedot
