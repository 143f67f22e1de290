// Word cutting, answer clean-up, alternatives and near misses.
#include "engine/gapfill/run/basAukko_sanat.h"

#include "engine/compare/mLausetarkastus.h"
#include "engine/gapfill/Aukkotehtävä.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <array>
#include <cmath>

namespace basAukko {

namespace vb = platform::vb;

namespace {

// Cuts the word around a text position and brings a typed answer into the form in which it is
// compared, looked up and weighed. The separator table sets the bounds of the cut and then serves
// again to strip the result. Etsi_vaihtoehto evens out apostrophes but not spacing or stars, so an
// answer has to go through Siisti_vastaus before it. Index 0 of Vastaukset is the model answer:
// the look-up starts after it, while the near-miss weighing includes it.
const std::array<QString, 18>& Erottimet() {
  static const std::array<QString, 18> e = {
      QStringLiteral(" "),  QStringLiteral("."),  QStringLiteral("!"),  QStringLiteral("?"),  QStringLiteral(","),
      QStringLiteral(";"),  QStringLiteral(":"),  QString(QChar(10)),   QString(QChar(13)),   QStringLiteral("-"),
      QStringLiteral("\""), QStringLiteral("("),  QStringLiteral(")"),  QStringLiteral("/"),  QString(QChar(0xA0)),
      QString(QChar(9)),    QString(QChar(0x201C)), QString(QChar(0x201D))};
  return e;
}

bool Sanan_kirjain(QChar c) {
  static const QString kirjaimet =
      QStringLiteral("abcçdefghijklmnopqrsßtuvwxyüzåäöABCÇDEFGHIJKLMNOPQRSßTUVWXYÜZÅÄÖ");
  static const QString lindron = QStringLiteral("ëéèÈÉíìÍÌ");
  return kirjaimet.contains(c) || lindron.contains(c);
}

}  // namespace

// Takes the nearest separator on either side of the position, cuts from one to the other with both
// included, and strips them afterwards. In "Ett -ord här" at 6 the bounds are the hyphen at 5 and
// the space at 9, the cut is "-ord " and the result "ord", with kohta set to 5. An empty text
// gives an empty word and kohta 1.
QString Poimi_sana_kohdasta(const QString& teksti, std::int32_t& kohta) {
  const int pituus = teksti.size();
  int loppu = pituus;
  int alku = 0;
  // A hyphen between two letters joins a word (well-known); it bounds
  // nothing.
  const auto liittää = [&](const QString& s, int i) {
    // i counts from 1 but teksti[] from 0, so i - 2 and i are the neighbours of the hyphen; the
    // range test before them keeps both inside the text.
    return s == QStringLiteral("-") && i > 1 && i < pituus && Sanan_kirjain(teksti[i - 2]) && Sanan_kirjain(teksti[i]);
  };
  for (const QString& s : Erottimet()) {
    // A joining hyphen does not end the search: it goes on behind it, as a real bound may still
    // follow.
    for (int alusta = kohta + 1; alusta >= 1 && alusta <= pituus;) {
      const int i = vb::InStr(alusta, teksti, s);
      if (i == 0) break;
      if (liittää(s, i)) {
        alusta = i + 1;
        continue;
      }
      if (i < loppu) loppu = i;
      break;
    }
    for (int alusta = kohta - 1; alusta >= 1 && alusta <= pituus;) {
      const int j = vb::InStrRev(teksti, s, alusta);
      if (j == 0) break;
      if (liittää(s, j)) {
        alusta = j - 1;
        continue;
      }
      if (j > alku) alku = j;
      break;
    }
  }
  if (alku == 0) alku = 1;
  kohta = alku;
  if (loppu < alku) return {};
  QString sana = vb::Trim(vb::Mid(teksti, alku, loppu - alku + 1));
  for (const QString& s : Erottimet()) {
    if (s == QStringLiteral(" ")) continue;
    if (s == QStringLiteral("-")) {
      const int h = sana.indexOf(QLatin1Char('-'));
      const bool väliviiva = h > 0 && h + 1 < sana.size() && Sanan_kirjain(sana[h - 1]) && Sanan_kirjain(sana[h + 1]);
      if (!väliviiva) sana.remove(QLatin1Char('-'));
      continue;
    }
    sana.remove(s);
  }
  return sana;
}

QString Siisti_vastaus(const QString& vastaus) {
  QString v = vb::Trim(vastaus);
  v.replace(QChar(0xA0), QLatin1Char(' '));
  v.remove(QLatin1Char('*'));
  v = vb::Trim(v);
  // One replace pass halves a run of spaces at best, so three spaces need two passes; the loop
  // ends when a pass changes nothing.
  for (;;) {
    QString uusi = vb::Trim(v);
    uusi.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (uusi == v) break;
    v = uusi;
  }
  return mYleinen::Yhtenäistä_heittomerkit(v);
}

QString Mallivastaus(const AukkokohtaTietue& kohta) {
  if (!kohta.Vastaukset.Onko(0)) return {};
  return mYleinen::Yhtenäistä_heittomerkit(vb::Trim(kohta.Vastaukset[0].Teksti));
}

std::int16_t Etsi_vaihtoehto(const AukkokohtaTietue& kohta, const QString& vastaus) {
  const auto& v = kohta.Vastaukset;
  const QString etsitty = mYleinen::Yhtenäistä_heittomerkit(vastaus);
  for (int i = 1; v.Mitoitettu && i <= v.Yläraja(); ++i) {
    // Empty entries are passed over, so an empty answer matches nothing and gives 0.
    if (!v.Onko(i) || v[i].Teksti.isEmpty()) continue;
    if (mYleinen::Yhtenäistä_heittomerkit(v[i].Teksti) != etsitty) continue;
    return v[i].Tila == 0 ? std::int16_t(-1) : static_cast<std::int16_t>(i);
  }
  return 0;
}

Väärän_vastauksen_merkinnät Merkitse_väärä(const AukkokohtaTietue& kohta, const QString& vastaus) {
  Väärän_vastauksen_merkinnät tulos;
  QString a = vastaus;
  a.remove(QChar(0xA0));
  int paras = -10000;
  int valittu = 0;
  const auto& v = kohta.Vastaukset;
  for (int i = 0; v.Mitoitettu && i <= v.Yläraja(); ++i) {
    if (!v.Onko(i) || v[i].Tila != 0 || vb::Trim(v[i].Teksti).isEmpty()) continue;
    QString merkit, kohdistettu;
    std::int16_t puuttuvia = 0;
    const int pisteet = mLausetarkastus::Vertaa_lauseita(v[i].Teksti, a, merkit, kohdistettu, puuttuvia);
    // Strictly greater: of equally close answers the first one keeps its marks.
    if (pisteet > paras) {
      paras = pisteet;
      tulos.Merkit = merkit;
      tulos.Kohdistettu = kohdistettu;
      valittu = i;
    }
  }
  int osuus = 100;
  if (paras >= 1 && v.Onko(valittu)) {
    const int itse = mLausetarkastus::Vertaa_lauseita(v[valittu].Teksti, v[valittu].Teksti);
    // The best score is measured against what that answer scores with itself: 260 of 300 leaves a
    // share of 13, which is kept, while 83 of 100 leaves 17, above the limit of 15, and costs the
    // full 100.
    if (itse != 0) osuus = vb::CInt(100.0 - double(paras) / double(itse) * 100.0);
    // An answer with more right letters than the model (a word typed twice)
    // rates above the model itself; that must not earn points back.
    if (osuus < 0) osuus = 0;
  }
  tulos.Paino = osuus <= 15 ? float(osuus) : 100.0f;
  return tulos;
}

}  // namespace basAukko
