// The crossword layout an exercise may carry, read when generation fails.
// One line per word, ended by a line feed; fields separated by ";": 1 the
// word, 3 and 4 its start column and row (from 1), 5 the direction (1 down,
// 2 across), 7 the word-list entry less one.
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/mYleinen.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mIsoristikko {
namespace {

namespace vb = platform::vb;

constexpr int Pisin_sana = 24;

// A field as a whole number: a written "4" and a written "4.0" (or "4,0")
// are the same number, rounded to the nearest with a half to the even one.
std::optional<int> Kokonaisluku(const QString& kenttä, double lisä = 0) {
  bool ok = false;
  QString teksti = vb::Trim(kenttä);
  teksti.replace(u',', u'.');
  const double arvo = teksti.toDouble(&ok);
  if (!ok || !std::isfinite(arvo) || std::abs(arvo) > 30000) return std::nullopt;
  return vb::CInt(arvo + lisä);
}

// The line as a placed word, or nothing when it does not name an entry of
// the word list by its word or does not make a word of the grid.
std::optional<SijoitettuSanaTietue> Rivin_sana(const QString& rivi) {
  QStringList kentät;
  try {
    mYleinen::Jaa_osiin(rivi, kentät, QStringLiteral(";"));
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
  if (kentät.size() < 8) return std::nullopt;
  const auto sarake = Kokonaisluku(kentät[3]), rivinro = Kokonaisluku(kentät[4]), suunta = Kokonaisluku(kentät[5]),
             kohta = Kokonaisluku(kentät[7], 1);
  if (!sarake || !rivinro || !suunta || !kohta) return std::nullopt;
  const int indeksi = *kohta;
  if (indeksi < 1 || indeksi >= static_cast<int>(Sanaluettelo.size())) return std::nullopt;
  const RistikonSanaTietue& lähde = Sanaluettelo[static_cast<std::size_t>(indeksi)];
  if (vb::LCase(vb::Trim(lähde.Sana)) != vb::LCase(vb::Trim(kentät[1]))) return std::nullopt;
  if (lähde.Sana.isEmpty() || lähde.Sana.size() > Pisin_sana) return std::nullopt;
  if (*suunta != mGEN_IR::Alas && *suunta != mGEN_IR::Vaakaan) return std::nullopt;
  if (*sarake < 1 || *rivinro < 1 || *sarake > Sarakkeita || *rivinro > Rivejä) return std::nullopt;
  SijoitettuSanaTietue s;
  s.Lähdeindeksi = static_cast<std::int16_t>(indeksi);
  s.Sarake = static_cast<std::int16_t>(*sarake);
  s.Rivi = static_cast<std::int16_t>(*rivinro);
  s.Suuntakoodi = static_cast<std::int16_t>(*suunta);
  // The word is not trimmed: a trailing blank is a cell of its own.
  mGEN_IR::Aseta_sanan_kirjaimet(vb::UCase(lähde.Sana), s);
  s.Sana = lähde.Sana;
  s.Vihje = vb::Trim(lähde.Vihje);
  s.Kuvanumero = lähde.Kuvanumero;
  s.Äänenumero = lähde.Äänenumero;
  return s;
}

// After the leftmost word is moved to column 1, every word ends inside the
// display grid.
bool Mahtuu_ruudukkoon(const std::vector<SijoitettuSanaTietue>& sanat) {
  int vasen = Sarakkeita;
  for (std::size_t i = 1; i < sanat.size(); ++i) vasen = std::min<int>(vasen, sanat[i].Sarake);
  for (std::size_t i = 1; i < sanat.size(); ++i) {
    const SijoitettuSanaTietue& s = sanat[i];
    const int pituus = static_cast<int>(s.Sana.size());
    const int viimeinen_sarake = s.Sarake - (vasen - 1) + (s.Suuntakoodi == mGEN_IR::Vaakaan ? pituus - 1 : 0);
    const int viimeinen_rivi = s.Rivi + (s.Suuntakoodi == mGEN_IR::Alas ? pituus - 1 : 0);
    if (viimeinen_sarake > Sarakkeita || viimeinen_rivi > Rivejä) return false;
  }
  return true;
}

}  // namespace

bool Lue_tallennettu_ristikko(const QString& teksti) {
  std::vector<SijoitettuSanaTietue> sanat{1};
  // Text after the last line feed is no line.
  const QStringList rivit = teksti.left(teksti.lastIndexOf(u'\n') + 1).split(u'\n');
  bool kelpaa = true;
  for (qsizetype r = 0; r + 1 < rivit.size() && kelpaa; ++r) {
    const auto sana = Rivin_sana(rivit[r]);
    kelpaa = sana.has_value() && static_cast<int>(sanat.size()) < Ristikkosanoja;
    if (kelpaa) sanat.push_back(*sana);
  }
  if (!kelpaa || !Mahtuu_ruudukkoon(sanat)) sanat.assign(1, SijoitettuSanaTietue{});
  mGEN_IR::Sijoitetut = sanat;
  mGEN_IR::Sijoitettuja = static_cast<std::int16_t>(sanat.size() - 1);
  return mGEN_IR::Sijoitettuja >= 1;
}

}  // namespace mIsoristikko
