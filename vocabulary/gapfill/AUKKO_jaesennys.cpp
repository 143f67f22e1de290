// The exercise-text mark-up read into rows and gaps: tags, gaps, the answer
// section, hint rows, the font fit and the gap widths.
#include "vocabulary/gapfill/AUKKO.h"

#include "vocabulary/frame/Värinimet.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Tekstitiedosto.h"

#include "platform/text/vbnumbers.h"

#include <algorithm>
#include <cmath>

namespace AUKKO {

namespace {

using platform::vb::CInt;
using platform::vb::CLng;
using platform::vb::Val;

enum class Rivilaji { Loppu, Otsikko, Koko, Kuva, Ääni, Väri, Teksti };

// The order of the tests matters. The three five-character tags are tried before the bare "{",
// which would otherwise take them for colours. They match in any case, and a line that fits
// nothing is text.
Rivilaji Laji(const QString& rivi) {
  if (rivi.startsWith(u':')) return Rivilaji::Loppu;
  if (rivi.startsWith(u'-')) return Rivilaji::Otsikko;
  const QString alku = rivi.left(5).toUpper();
  if (alku == u"{KOKO") return Rivilaji::Koko;
  if (alku == u"{KUVA") return Rivilaji::Kuva;
  if (alku == u"{ÄÄNI") return Rivilaji::Ääni;
  if (rivi.startsWith(u'{')) return Rivilaji::Väri;
  return Rivilaji::Teksti;
}

// The tag's argument: from the sixth character up to the last, which is
// dropped whatever it is.
QString Argumentti(const QString& rivi, int alku) { return rivi.mid(alku, std::max<int>(rivi.size() - 1 - alku, 0)); }

std::int16_t Luku(const QString& teksti) {
  const double v = Val(teksti);
  return (v >= -32768.5 && v < 32767.5) ? CInt(v) : 0;
}

// The gaps of a row: (column, length) of each run of "_".
std::vector<std::pair<int, int>> Aukot(const QString& rivi) {
  // Columns are 1-based: "a __ b" gives one gap, column 3 and length 2.
  std::vector<std::pair<int, int>> aukot;
  for (int i = 0; i < rivi.size();) {
    if (rivi[i] != u'_') {
      ++i;
      continue;
    }
    int j = i;
    while (j < rivi.size() && rivi[j] == u'_') ++j;
    aukot.push_back({i + 1, j - i});
    i = j;
  }
  return aukot;
}

// A row stores only its start, so its end is the next row's start, or the end of the text for the
// last row. Any insertion into Aukkoteksti must therefore move the starts of the rows below.
int Rivin_loppu(int rivi) {
  return rivi + 1 < int(Tekstirivit.size()) ? Tekstirivit[std::size_t(rivi) + 1].Alku : int(Aukkoteksti.size());
}

// Returns only the spaces that bring alku plus spaces up to the wanted width; none when alku is
// already wide enough. The limit of 1000 ends the loop if the measure does not grow.
QString Välilyönnit(Tekstimittari& m, double koko, double vähintään, const QString& alku = {}) {
  QString v;
  while (m.Leveys(alku + v, koko) < vähintään && v.size() < 1000) v += u' ';
  return v;
}

// The gap's left and right edges in its row, and the left edge of a hint centred on it.
struct Vihjeen_paikka {
  double Vasen = 0, Oikea = 0, X = 0;
};

Vihjeen_paikka Paikka(Tekstimittari& m, int aukko, const QString& vihje) {
  const LauseaukkoTietue& a = Lauseaukot[std::size_t(aukko)];
  const double koko = Tekstirivit[std::size_t(a.Rivi)].Koko;
  const QString rivi = Rivin_teksti(a.Rivi);
  Vihjeen_paikka p;
  p.Vasen = CLng(m.Leveys(rivi.left(a.Kohta - 1), koko));
  p.Oikea = p.Vasen + CLng(m.Leveys(QString(a.Pituus, u'_'), koko));
  // A gap from 1000 to 1600 with a hint 400 wide puts the hint at 1100. A hint wider than the gap
  // starts to the left of it, and near the row's start X can be negative.
  p.X = CLng((p.Oikea - p.Vasen - CLng(m.Leveys(vihje, koko))) / 2 + p.Vasen);
  return p;
}

void Siirrä_alkuja(int rivistä, int määrä) {
  for (std::size_t k = std::size_t(rivistä); k < Tekstirivit.size(); ++k)
    Tekstirivit[k].Alku = std::int16_t(Tekstirivit[k].Alku + määrä);
}

// Inserts a new row under the gap's row and leaves the indices consistent: the text, the rows of
// later gaps, the row record and the starts below all change together. The hint comes back padded
// with its leading spaces.
void Lisää_vihjerivi(Tekstimittari& m, int aukko, std::int16_t& vastausrivi, QString& vihje) {
  const int r = Lauseaukot[std::size_t(aukko)].Rivi;
  const double x = std::max(0.0, Paikka(m, aukko, vihje).X);
  vihje = Välilyönnit(m, Tekstirivit[std::size_t(r)].Koko, x) + vihje;
  const int kohta = Rivin_loppu(r);
  Aukkoteksti.insert(kohta, vihje);
  // Gaps are in row order, so those before this one lie on the same row or above and need no
  // change.
  for (std::size_t g = std::size_t(aukko); g < Lauseaukot.size(); ++g)
    if (Lauseaukot[g].Rivi > r) ++Lauseaukot[g].Rivi;
  TekstiriviTietue uusi;
  uusi.Alku = std::int16_t(kohta);
  uusi.Koko = Tekstirivit[std::size_t(r)].Koko;
  uusi.Kuva = Tekstirivit[std::size_t(r)].Kuva;
  uusi.Väri = Vihjerivin_väri;
  Tekstirivit.insert(Tekstirivit.begin() + r + 1, uusi);
  // The hint row takes over the start of the row it pushed down, so only the rows after it move.
  Siirrä_alkuja(r + 2, int(vihje.size()));
  ++vastausrivi;
}

// Adds a further hint to the hint row that already lies under the gap's row. The padding is
// measured after that row's present text; if the text already reaches past the position, the hint
// follows it directly. No row is added, so the gaps' row numbers stay.
void Jatka_vihjeriviä(Tekstimittari& m, int aukko, QString& vihje) {
  const int r = Lauseaukot[std::size_t(aukko)].Rivi;
  const double x = Paikka(m, aukko, vihje).X;
  vihje = Välilyönnit(m, Tekstirivit[std::size_t(r)].Koko, x, Rivin_teksti(r + 1)) + vihje;
  Aukkoteksti.insert(Rivin_loppu(r + 1), vihje);
  Siirrä_alkuja(r + 2, int(vihje.size()));
}

// Lengthens the gap by one "_" at a time until it holds the answer and a space. Every step also
// moves the later gaps of the same row one column and the rows below one character, so positions
// stay valid throughout. A gap is never shortened.
void Levennä_aukko(Tekstimittari& m, double koko, int aukko, const QString& vastaus) {
  LauseaukkoTietue& a = Lauseaukot[std::size_t(aukko)];
  const double tarve = m.Leveys(vastaus + u' ', koko);
  while (m.Leveys(QString(a.Pituus, u'_'), koko) < tarve && a.Pituus < 1000) {
    ++a.Pituus;
    for (std::size_t g = std::size_t(aukko) + 1; g < Lauseaukot.size(); ++g)
      if (Lauseaukot[g].Rivi == a.Rivi) ++Lauseaukot[g].Kohta;
    // Kohta is 1-based, so this index lies just after the first "_", inside the run.
    Aukkoteksti.insert(Tekstirivit[std::size_t(a.Rivi)].Alku + a.Kohta, u'_');
    Siirrä_alkuja(a.Rivi + 1, 1);
  }
}

// The answer section, character by character.
void Lue_vastausosa(int ensimmäinen_vastausrivi) {
  enum class Osa { Vihje, Suomi, Vieras };
  enum class Lista { Ei, Vastaukset, Lisät };
  // Counts the ";" met so far, so the first one opens the entry of gap 1. In
  // ";3,ta@talo=house:|house,5,7;" the hint field becomes "3,ta", Suomeksi "talo", Vieraskielinen
  // "house" and Vastaukset "house,5,7;".
  int e = 0;
  bool otsake = true;
  Osa osa = Osa::Vihje;
  Lista lista = Lista::Ei;
  int alku = 0;
  // Null before the first ";" and past the end of Lauseaukot; the text of such entries is dropped.
  const auto aukko = [&]() -> LauseaukkoTietue* {
    return e >= 1 && e < int(Lauseaukot.size()) ? &Lauseaukot[std::size_t(e)] : nullptr;
  };
  // Ends the open list item, if there is one, and stores it with a ";" after it. Each mark that
  // can end an item calls this before it changes the state.
  const auto sulje = [&](int kohta) {
    if (lista != Lista::Ei)
      if (auto* a = aukko()) (lista == Lista::Vastaukset ? a->Vastaukset : a->Lisälista) += Aukkoteksti.mid(alku, kohta - alku) + u';';
    lista = Lista::Ei;
  };
  const int loppu = int(Aukkoteksti.size());
  for (int i = Tekstirivit[std::size_t(ensimmäinen_vastausrivi)].Alku; i < loppu; ++i) {
    const QChar c = Aukkoteksti[i];
    if (c == u';') {
      sulje(i);
      ++e;
      otsake = true;
      osa = Osa::Vihje;
    } else if (c == u':') {
      sulje(i);
      // After ":", "|" or "#" the header is over, and loose characters are ignored until the next
      // ";".
      otsake = false;
    } else if (c == u'|' || c == u'#') {
      sulje(i);
      lista = c == u'|' ? Lista::Vastaukset : Lista::Lisät;
      alku = i + 1;
      otsake = false;
    } else if (otsake) {
      auto* a = aukko();
      if (c == u'@') osa = Osa::Suomi;
      else if (osa == Osa::Vihje) { if (a) a->Vihje += c; }
      else if (osa == Osa::Suomi) {
        if (c == u'=') osa = Osa::Vieras;
        else if (c != u' ' && a) a->Suomeksi += c;
      } else if (c != u' ' && a) a->Vieraskielinen += c;
    }
  }
  // An item still open when the text runs out is stored as well.
  sulje(loppu);
}

// Splits the hint field into a word number and the hint itself: "3,ta" gives Sana 3 and Vihje
// "ta". Without a comma no hint remains. A number outside the vocabulary, or below 1, gives Sana
// -1 and no sentence sound, but the hint after the comma is kept.
void Erottele_sanat() {
  for (std::size_t g = 1; g <= std::size_t(Aukkomäärä); ++g) {
    LauseaukkoTietue& a = Lauseaukot[g];
    a.Vihje = a.Vihje.trimmed();
    std::int32_t numero = -1;
    if (!a.Vihje.isEmpty()) {
      const int pilkku = a.Vihje.indexOf(u',');
      numero = CLng(Val(pilkku < 0 ? a.Vihje : a.Vihje.left(pilkku)));
      a.Vihje = pilkku < 0 ? QString() : a.Vihje.mid(pilkku + 1);
    }
    const bool sanastossa = numero >= 1 && numero < std::int32_t(MODULE1::Sanasto.size());
    a.Sana = sanastossa ? std::int16_t(numero) : std::int16_t(-1);
    a.Lauseääni = sanastossa ? MODULE1::Sanasto[std::size_t(numero)].Lauseääni : 0;
  }
}

// Separates the answers from their numbers: "talo,5,7;koti,6,8;" becomes Vastaukset "talo;koti;",
// Kuvat "5,6," and Äänet "7,8,". An answer without a comma adds nothing to the number lists.
void Erottele_vastaukset() {
  for (std::size_t g = 1; g <= std::size_t(Aukkomäärä); ++g) {
    LauseaukkoTietue& a = Lauseaukot[g];
    QString vastaukset, kuvat, äänet;
    const auto lisää = [](QString& lista, const QString& arvo) {
      if (!lista.isEmpty()) lista += u',';
      lista += arvo;
    };
    const QStringList osat = a.Vastaukset.split(u';');
    // The last ";" leaves an empty piece at the end of the split, which the bound skips.
    for (int k = 0; k + 1 < osat.size(); ++k) {
      const QString& osa = osat[k];
      const int p1 = osa.indexOf(u',');
      if (p1 < 0) {
        vastaukset += osa + u';';
        continue;
      }
      const int p2 = osa.indexOf(u',', p1 + 1);
      vastaukset += osa.left(p1).trimmed() + u';';
      lisää(kuvat, p2 < 0 ? QString() : osa.mid(p1 + 1, p2 - p1 - 1).trimmed());
      lisää(äänet, p2 < 0 ? QString() : osa.mid(p2 + 1).trimmed());
    }
    // The lists end in a comma even when they hold no number, so an empty one becomes ",".
    if (!kuvat.endsWith(u',')) kuvat += u',';
    if (!äänet.endsWith(u',')) äänet += u',';
    a.Vastaukset = vastaukset;
    a.Kuvat = kuvat;
    a.Äänet = äänet;
  }
}

// Finds the widest row with all rows measured at one common size, then shrinks that row's own size
// until it fits, and gives the result to every displayed row. Row 1 supplies the measuring size
// but is neither measured nor changed.
void Sovita_fontti(const Jäsennysalue& alue, int viimeinen_rivi) {
  Tekstimittari& m = *alue.Mittari;
  const double mittakoko = Tekstirivit[1].Koko * (alue.Näytön_leveys_pikseleinä / 640);
  int leveimmän = 0;
  // Starting below zero lets even an empty row count as the widest.
  double leveys = -1;
  int viimeinen = viimeinen_rivi;
  for (int k = 2; k <= viimeinen_rivi; ++k) {
    const QString t = Rivin_teksti(k);
    // The answer rows are not displayed, so they must not influence the size.
    if (t.trimmed().startsWith(u';')) {
      viimeinen = k - 1;
      break;
    }
    const double w = m.Leveys(t, mittakoko);
    if (w > leveys) {
      leveys = w;
      leveimmän = k;
    }
  }
  // No displayed row after the first, so there is nothing to fit.
  if (leveimmän == 0) return;
  const QString leveä = Rivin_teksti(leveimmän);
  std::int16_t koko = Tekstirivit[std::size_t(leveimmän)].Koko;
  const double raja = alue.Pohjan_leveys - 0.2 * alue.Näytön_leveys_pikseleinä;
  while (m.Leveys(leveä, koko) > raja && koko >= 8) --koko;
  for (int k = 2; k <= viimeinen; ++k) {
    TekstiriviTietue& r = Tekstirivit[std::size_t(k)];
    r.Koko = koko;
    r.Korkeus = CInt(m.Korkeus(Rivin_teksti(k), koko));
  }
}

}  // namespace

std::int32_t Hae_väri(QString& nimi) {
  // Trimming lets "{ Punainen_3 }" find its colour, since the table look-up itself does not trim.
  nimi = nimi.trimmed().toLower();
  return MODULE1::Värin_arvo(nimi);
}

QString Rivin_teksti(int rivi) {
  // Row 0 is a placeholder and gives an empty text, like any row past the end.
  if (rivi < 1 || rivi >= int(Tekstirivit.size())) return {};
  const int alku = Tekstirivit[std::size_t(rivi)].Alku;
  return Aukkoteksti.mid(alku, Rivin_loppu(rivi) - alku);
}

void Nollaa() {
  Aukkoteksti.clear();
  // One empty entry stays at index 0, so real rows and gaps begin at 1.
  Tekstirivit.assign(1, {});
  Lauseaukot.assign(1, {});
  Rivimäärä = 0;
  Aukkomäärä = 0;
  Aktiivinen_aukko = 1;
  Tekstin_ääni = 0;
  Ylin_rivi = 1;
  Kirjoitus_käynnissä = 0;
}

// The steps build on each other: rows, then gaps, then the answer section that fills the gaps,
// then hint rows, the font fit and last the gap widths. The fit must come after the hint rows,
// because they are displayed and get the common size too.
void Jäsennä_teksti(const Jäsennysalue& alue) {
  Nollaa();
  // The lines up to and including the end line (the whole store when it
  // has none).
  QStringList rivit;
  const std::int32_t määrä = GLOBAL::Rivien_määrä();
  for (std::int32_t n = 1; n <= määrä; ++n) {
    rivit << GLOBAL::Hae_rivi(n);
    if (Laji(rivit.back()) == Rivilaji::Loppu) break;
  }
  // These hold until the first tag of their kind; each tag then stays in force for the rows after
  // it.
  std::int16_t koko = 10, kuva = 0;
  std::int32_t väri = 0;
  for (const QString& rivi : rivit) {
    switch (Laji(rivi)) {
      case Rivilaji::Otsikko: break;
      case Rivilaji::Koko: koko = Luku(Argumentti(rivi, 5).trimmed()); break;
      case Rivilaji::Kuva: kuva = Luku(Argumentti(rivi, 5)); break;
      case Rivilaji::Ääni: Tekstin_ääni = Luku(Argumentti(rivi, 5)); break;
      case Rivilaji::Väri: {
        QString nimi = Argumentti(rivi, 1);
        väri = Hae_väri(nimi);
        break;
      }
      // The end line is stored as a row too, and its ":" closes the last answer list.
      case Rivilaji::Loppu:
      case Rivilaji::Teksti:
        if (Aukkoteksti.size() + rivi.size() > 32767) break;  // rows count in 16 bits
        Tekstirivit.push_back({std::int16_t(Aukkoteksti.size()), koko, väri, kuva, 0});
        Aukkoteksti += rivi;
        break;
    }
  }
  Rivimäärä = std::int16_t(Tekstirivit.size() - 1);
  // The gaps of the displayed text.
  int vastausrivi = 0;
  for (int k = 1; k <= Rivimäärä; ++k) {
    const QString t = Rivin_teksti(k);
    if (t.isEmpty()) continue;
    // Gaps are sought only above the answer section, so a "_" in an answer makes no gap.
    if (t.trimmed().startsWith(u';')) break;
    for (const auto& [kohta, pituus] : Aukot(t)) {
      LauseaukkoTietue a;
      a.Rivi = std::int16_t(k);
      a.Kohta = std::int16_t(kohta);
      a.Pituus = std::int16_t(pituus);
      Lauseaukot.push_back(a);
    }
  }
  Aukkomäärä = std::int16_t(Lauseaukot.size() - 1);
  // Added after Aukkomäärä is taken, so the empty closing entry is not counted.
  Lauseaukot.push_back({});
  for (int k = 1; k <= Rivimäärä && vastausrivi == 0; ++k)
    if (Rivin_teksti(k).startsWith(u';')) vastausrivi = k;
  // Without an answer section the last row stands in for it.
  if (vastausrivi == 0) vastausrivi = Rivimäärä;
  if (vastausrivi >= 1) Lue_vastausosa(vastausrivi);
  Erottele_sanat();
  Erottele_vastaukset();
  std::int16_t ensimmäinen_vastausrivi = std::int16_t(vastausrivi);
  // Without a measure the text, gaps and answers are still parsed, but there are no hint rows,
  // fitted sizes or widened gaps.
  if (alue.Mittari) {
    std::vector<int> vihjeriveillä;
    for (int g = 1; g <= Aukkomäärä; ++g) {
      QString vihje = Lauseaukot[std::size_t(g)].Vihje;
      if (vihje.isEmpty()) continue;
      // Read afresh for each gap, because earlier hint rows have moved the rows below them.
      const int r = Lauseaukot[std::size_t(g)].Rivi;
      if (std::find(vihjeriveillä.begin(), vihjeriveillä.end(), r) != vihjeriveillä.end()) {
        Jatka_vihjeriviä(*alue.Mittari, g, vihje);
      } else {
        Lisää_vihjerivi(*alue.Mittari, g, ensimmäinen_vastausrivi, vihje);
        // Rows below moved down one; the remembered rows above stay.
        vihjeriveillä.push_back(r);
      }
    }
    Sovita_fontti(alue, ensimmäinen_vastausrivi);
    for (int g = 1; g <= Aukkomäärä; ++g) {
      const QStringList vastaukset = Lauseaukot[std::size_t(g)].Vastaukset.split(u';');
      // Each answer can only widen the gap, so it ends up fitting the widest one. The width is
      // measured at the typing box's size, not at the fitted one.
      for (int k = 0; k + 1 < vastaukset.size(); ++k) Levennä_aukko(*alue.Mittari, alue.Kursorin_koko, g, vastaukset[k]);
    }
  }
  // Now counts the inserted hint rows as well.
  Rivimäärä = ensimmäinen_vastausrivi;
  Aktiivinen_aukko = 1;
  Ylin_rivi = 1;
  Kirjoitus_käynnissä = 0;
  // The answers of each run of gaps of one word.
  for (int g = 1; g <= Aukkomäärä;) {
    int loppu = g;
    while (loppu + 1 <= Aukkomäärä && Lauseaukot[std::size_t(loppu) + 1].Sana == Lauseaukot[std::size_t(g)].Sana) ++loppu;
    QStringList osat;
    // Only the last ";" is cut: "is;" and "going;" give "is ... going", while a gap with two
    // accepted answers keeps the ";" between them.
    for (int k = g; k <= loppu; ++k) osat << Lauseaukot[std::size_t(k)].Vastaukset.chopped(Lauseaukot[std::size_t(k)].Vastaukset.endsWith(u';') ? 1 : 0);
    for (int k = g; k <= loppu; ++k) Lauseaukot[std::size_t(k)].Lauseen_vastaus = osat.join(QStringLiteral(" ... "));
    g = loppu + 1;
  }
}

}  // namespace AUKKO
