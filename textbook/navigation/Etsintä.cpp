#include "textbook/navigation/Etsintä.h"

#include "textbook/book/Kirjan_puut.h"
#include "textbook/services/Module1_kirja.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <iterator>

namespace Etsintä {

namespace {

// 1-based, as the snippet rules count: the first occurrence at or after
// index alku; 0 for none.
int Ensimmäinen(const QString& t, QChar c, std::int32_t alku) {
  if (alku < 1 || alku > t.size()) return 0;
  return static_cast<int>(t.indexOf(c, alku - 1)) + 1;
}

bool Rajamerkki(const QString& t, std::int32_t i) {
  if (i < 0 || i >= t.size()) return true;  // past the text counts as a boundary
  static const QString rajat = QStringLiteral(".,!?:;- \r\n\t\"");
  return rajat.contains(t.at(i));
}

QString Trimmaa(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s.at(a) == u' ') ++a;
  while (b > a && s.at(b - 1) == u' ') --b;
  return s.mid(a, b - a);
}

QString Avain(std::int32_t p) { return QString::number(p); }

// A BMP character folded as the case-blind comparison folds it; a fold
// outside the BMP (which would change the text's length) gives 0xFFFF.
char16_t Taita_merkki(char16_t c) {
  static const auto latin1 = [] {
    std::array<char16_t, 256> taulu{};
    for (char32_t m = 0; m < 256; ++m) taulu[m] = static_cast<char16_t>(QChar::toCaseFolded(m));
    return taulu;
  }();
  if (c < 0x100) return latin1[c];
  const char32_t taitettu = QChar::toCaseFolded(static_cast<char32_t>(c));
  return QChar::requiresSurrogates(taitettu) ? char16_t(0xFFFF) : static_cast<char16_t>(taitettu);
}

// The characters whose fold is f (f in the BMP, no surrogate), found once
// per first letter: the case-blind search looks for them in the text as it
// is, rather than folding a whole book for every search.
const std::vector<char16_t>& Taittuvat(char16_t f) {
  static std::unordered_map<char16_t, std::vector<char16_t>> tunnetut;
  auto [paikka, uusi] = tunnetut.try_emplace(f);
  if (uusi)
    for (char32_t c = 0; c < 0x10000; ++c)
      if (!QChar::isSurrogate(c) && Taita_merkki(static_cast<char16_t>(c)) == f)
        paikka->second.push_back(static_cast<char16_t>(c));
  return paikka->second;
}

// Whether the text from i on, folded, begins with the folded word.
bool Alkaa_taitettuna(const char16_t* t, qsizetype n, qsizetype i, const QString& taitettu) {
  const char16_t* s = reinterpret_cast<const char16_t*>(taitettu.constData());
  const qsizetype m = taitettu.size();
  qsizetype k = 0;
  while (k < m) {
    if (i >= n) return false;
    const char16_t c = t[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(t[i + 1])) {
      const char32_t pari = QChar::toCaseFolded(QChar::surrogateToUcs4(c, t[i + 1]));
      if (!QChar::requiresSurrogates(pari) || k + 1 >= m || s[k] != QChar::highSurrogate(pari) ||
          s[k + 1] != QChar::lowSurrogate(pari))
        return false;
      i += 2;
      k += 2;
      continue;
    }
    if (Taita_merkki(c) != s[k]) return false;
    ++i;
    ++k;
  }
  return true;
}

}  // namespace

QString Taita(const QString& t) {
  QString tulos(t.size(), Qt::Uninitialized);
  char16_t* kohde = reinterpret_cast<char16_t*>(tulos.data());
  const char16_t* lähde = reinterpret_cast<const char16_t*>(t.constData());
  const qsizetype n = t.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = lähde[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(lähde[i + 1])) {
      const char32_t taitettu = QChar::toCaseFolded(QChar::surrogateToUcs4(c, lähde[i + 1]));
      if (!QChar::requiresSurrogates(taitettu)) return {};
      kohde[i] = QChar::highSurrogate(taitettu);
      kohde[i + 1] = QChar::lowSurrogate(taitettu);
      ++i;
    } else {
      kohde[i] = Taita_merkki(c);
      if (kohde[i] == 0xFFFF && c != 0xFFFF) return {};
    }
  }
  return tulos;
}

bool Etsittävissä_taitettuna(const QString& taitettu) {
  if (taitettu.isEmpty() || QChar::isSurrogate(taitettu.at(0).unicode())) return false;
  return Taittuvat(taitettu.at(0).unicode()).size() <= 4;
}

std::int32_t Find_taitettuna(const QString& teksti, const QString& taitettu, std::int32_t alku) {
  if (taitettu.isEmpty() || alku < 0 || alku >= teksti.size()) return -1;
  const std::vector<char16_t>& alut = Taittuvat(taitettu.at(0).unicode());
  const char16_t* t = reinterpret_cast<const char16_t*>(teksti.constData());
  const qsizetype n = teksti.size();
  const auto alkuko = [&](char16_t c) { return std::find(alut.begin(), alut.end(), c) != alut.end(); };
  qsizetype i = alku;
#ifdef __SSE2__
  // Eight characters at a time: the lanes that hold a first letter.
  __m128i haetut[4];
  const std::size_t k = std::min<std::size_t>(alut.size(), 4);
  for (std::size_t j = 0; j < 4; ++j) haetut[j] = _mm_set1_epi16(static_cast<short>(j < k ? alut[j] : alut.front()));
  for (; k > 0 && i + 8 <= n; i += 8) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
    const __m128i osuu = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, haetut[0]), _mm_cmpeq_epi16(x, haetut[1])),
                                      _mm_or_si128(_mm_cmpeq_epi16(x, haetut[2]), _mm_cmpeq_epi16(x, haetut[3])));
    // Two mask bits a lane.
    for (unsigned kaistat = static_cast<unsigned>(_mm_movemask_epi8(osuu)); kaistat != 0;) {
      const int bitti = std::countr_zero(kaistat);
      kaistat &= ~(3u << bitti);
      const qsizetype j = i + bitti / 2;
      if (Alkaa_taitettuna(t, n, j, taitettu)) return static_cast<std::int32_t>(j);
    }
  }
#endif
  for (; i < n; ++i)
    if (alkuko(t[i]) && Alkaa_taitettuna(t, n, i, taitettu)) return static_cast<std::int32_t>(i);
  return -1;
}

namespace {

}  // namespace

std::int32_t Find(const QString& teksti, const QString& sana, std::int32_t alku, int liput) {
  if (sana.isEmpty() || alku < 0 || alku >= teksti.size()) return -1;
  const auto cs = (liput & Kirjainkoko_lippu) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  return static_cast<std::int32_t>(teksti.indexOf(sana, alku, cs));
}

bool FindKokoSana(const QString& teksti, std::int32_t p, const QString& sana) {
  // The hit begins at 1-based index p + 1: before it is 0-based p - 1, after
  // it 0-based p + length.
  return Rajamerkki(teksti, p - 1) && Rajamerkki(teksti, p + static_cast<std::int32_t>(sana.size()));
}

QString Anna_Pätkä(const QString& t, std::int32_t& p) {
  const std::int32_t osuma = p;
  const std::int32_t koko = static_cast<std::int32_t>(t.size());
  // The start: the last line feed before the hit, moved past a later tab,
  // "?", "!" or "." (in that order, each only when it lies after the start
  // found so far). Only the run of such characters nearest before the hit
  // can decide, so the scan back stops where that run begins.
  static constexpr char16_t Alkumerkit[] = {u'\n', u'\t', u'?', u'!', u'.'};
  int viimeiset[5] = {0, 0, 0, 0, 0};  // 1-based, 0 for none in the run
  bool ajossa = false;
  for (std::int32_t j = std::min(osuma, koko) - 1; j >= 0; --j) {
    const char16_t c = t.at(j).unicode();
    const auto k = std::find(std::begin(Alkumerkit), std::end(Alkumerkit), c) - std::begin(Alkumerkit);
    if (k == 5) {
      if (ajossa) break;
      continue;
    }
    ajossa = true;
    if (viimeiset[k] == 0) viimeiset[k] = j + 1;
  }
  int a = viimeiset[0];
  for (int k = 1; k < 5; ++k)
    if (viimeiset[k] > a) a = viimeiset[k] + 1;
  if (a > osuma) a = osuma;
  p = osuma + 1;
  // The end: the first "." from the hit on, moved to just past an earlier
  // "?", "!", tab or line feed (in that order, each only when it comes
  // before the end found so far); characters past the "." never decide.
  int b = Ensimmäinen(t, u'.', osuma + 1);
  if (b != 0) {
    static constexpr char16_t Loppumerkit[] = {u'?', u'!', u'\t', u'\n'};
    int ensimmäiset[4] = {0, 0, 0, 0};
    for (std::int32_t j = osuma; j < b - 1; ++j) {
      const char16_t c = t.at(j).unicode();
      for (int k = 0; k < 4; ++k)
        if (c == Loppumerkit[k] && ensimmäiset[k] == 0) ensimmäiset[k] = j + 1;
    }
    const int järjestys[5] = {ensimmäiset[0], ensimmäiset[1], b, ensimmäiset[2], ensimmäiset[3]};
    for (const int i : järjestys)
      if (i != 0 && i < b) b = i + 1;
  }
  if (b == 0) b = koko;
  if (b < a) b = a + 1;
  QString pätkä = a != 0 && b != 0 ? t.mid(a - 1, b - a) : QString();
  if (pätkä.size() > Snippetin_pituus) pätkä = pätkä.left(Snippetin_pituus) + QStringLiteral("...");
  return Trimmaa(pätkä);
}

QString Siisti_pätkä(const QString& pätkä) {
  QString s;
  s.reserve(pätkä.size());
  for (QChar c : pätkä) {
    switch (c.unicode()) {
      case u'\n':
        continue;
      case u'\t':
      case 171:
      case 172:
      case 174:
      case 219:
      case 220:
      case 222:
        s += u' ';
        break;
      default:
        s += c;
    }
  }
  return Trimmaa(s);
}

QString Hakuotsikko(const QString& sana) {
  const QString otsikko = QStringLiteral("Etsitään: ") + sana;
  return otsikko.size() > 25 ? otsikko.left(25) + QStringLiteral("...") : otsikko;
}

QString Kohdan_teksti(const QString& numero, const QString& otsikko, bool numeroitu) {
  if (!numeroitu) return otsikko;
  return numero + u' ' + otsikko + QStringLiteral("  § ") + QString::number(Module1::Anna_pykälän_indeksi(numero));
}

void Etsi_pykälästä(const QString& teksti, const QStringList& sanat, const Asetukset& asetukset, Kirjapuu& puu) {
  const int liput = Perusliput | (asetukset.Kirjainkoko ? Kirjainkoko_lippu : 0);
  for (const QString& sana : sanat) {
    std::int32_t p = Find(teksti, sana, 1, liput);
    while (p >= 0) {
      if (asetukset.Kokonaiset_sanat && !FindKokoSana(teksti, p, sana)) {
        p = Find(teksti, sana, p + 1, liput);
        continue;
      }
      const std::int32_t kohta = p;
      const QString pätkä = Siisti_pätkä(Anna_Pätkä(teksti, p));
      // The same word given twice gives the same key: listed once.
      puu.Lisää({}, QStringLiteral("key") + Avain(kohta) + u'|' + sana, pätkä, {});
      p = Find(teksti, sana, p + 1, liput);
    }
  }
}

bool Etsi_kirjasta(const QString& teksti, const std::vector<Hakukohta>& hakemisto, const QStringList& sanat,
                   const Asetukset& asetukset, bool numeroitu, Kirjapuu& puu, const Kirjahaun_yhteys& y) {
  const auto jouda = [&] {
    if (y.Jouda) y.Jouda();
  };
  const auto keskeytetty = [&] { return y.Keskeytetty && y.Keskeytetty(); };
  const auto kesken = [&] {
    jouda();
    const bool k = keskeytetty();
    if (!k) jouda();
    return k;
  };
  QSet<QString> lisätyt;
  for (int i = 1; i <= puu.Solmuja(); ++i) lisätyt.insert(puu.Avain(i));
  // Without the case option the word is looked for in the book's folded
  // copy, where the case-blind find becomes an exact one at the same
  // positions; a text that cannot be folded so is searched as it is.
  // Folded once, only for a word whose first letter the direct find cannot take.
  QString taitettu;
  for (const QString& annettu : sanat) {
    if (y.Otsikko) y.Otsikko(Hakuotsikko(annettu));
    if (kesken()) return false;
    QString sana = Trimmaa(annettu).remove(u'"');
    int liput = Perusliput;
    if (asetukset.Kirjainkoko)
      liput |= Kirjainkoko_lippu;
    else
      sana = sana.toLower();
    const QString taitettu_sana = asetukset.Kirjainkoko ? QString() : Taita(sana);
    const bool suoraan = Etsittävissä_taitettuna(taitettu_sana);
    if (!asetukset.Kirjainkoko && !suoraan && taitettu.isEmpty()) taitettu = Taita(teksti);
    const bool taitetusta = !suoraan && !taitettu.isEmpty() && !taitettu_sana.isEmpty();
    std::int32_t p = 0;
    for (;;) {
      if (keskeytetty()) return false;
      p = suoraan      ? Find_taitettuna(teksti, taitettu_sana, p + 1)
          : taitetusta ? Find(taitettu, taitettu_sana, p + 1, liput | Kirjainkoko_lippu)
                       : Find(teksti, sana, p + 1, liput);
      if (kesken()) return false;
      if (p <= 0) break;
      if (asetukset.Kokonaiset_sanat && !FindKokoSana(teksti, p, sana)) {
        ++p;
        continue;
      }
      if (y.Edistys) y.Edistys(p);
      // A hit near an entry's end is listed again under the next entry:
      // the scan goes on with the advanced position.
      for (std::size_t k = 1; k < hakemisto.size(); ++k) {
        const Hakukohta& kohta = hakemisto[k];
        if (p < kohta.Alku || p > kohta.Loppu) continue;
        const QString avain = QStringLiteral("key") + kohta.Numero;
        // An entry's node is added at its first hit; later ones find it.
        if (!lisätyt.contains(avain)) {
          puu.Lisää({}, avain, Kohdan_teksti(kohta.Numero, kohta.Otsikko, numeroitu), QStringLiteral("kiinni"));
          lisätyt.insert(avain);
        }
        const std::int32_t r = kohta.Alku >= 1 ? p - kohta.Alku + 1 : p;
        const QString pätkä = Siisti_pätkä(Anna_Pätkä(teksti, p));
        puu.Lisää(avain, avain + u'|' + Avain(r) + u'|' + sana, pätkä, QStringLiteral("salama"));
        ++p;
      }
    }
  }
  return true;
}

}  // namespace Etsintä
