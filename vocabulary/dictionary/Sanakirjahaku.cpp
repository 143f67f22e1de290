/*
 * Finds words by their beginning in two sorted tables of word numbers and turns the hits into list
 * rows and row choices. Hae returns a sort position, Muodosta_rivit lists from it and records in
 * Listapaikat which position each row stands for, and Valitse reads that record back. The last two
 * must therefore be called in this order and for the same side. Positions count from 1, and Sana
 * answers 0 outside the order, which Tietue reads as an empty entry.
 */
#include "vocabulary/dictionary/Sanakirjahaku.h"

#include "vocabulary/dictionary/Sanan_tietue.h"

#include "vocabulary/startup/Aihepiirit.h"
#include "vocabulary/startup/Aloitustaulut.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"

#include "engine/dictionary/mSanakirja.h"
#include "platform/text/vbstrings.h"

namespace vb = platform::vb;

namespace Sanakirjahaku {

namespace {

using Sanakirja::Tietue;

const std::vector<std::int16_t>& Järjestys(Puoli puoli) {
  return puoli == Suomi ? GLOBAL::Kotijärjestys : GLOBAL::Vierasjärjestys;
}

QString Avain(const QString& teksti) {
  return vb::LCase(mSanakirja::Muodosta_aakkostusavain(teksti, MODULE1::Aakkostusmerkit));
}

QString Strip(const QString& x, int k) { return MODULE1::Poista_alkusana(x, static_cast<std::int16_t>(k)); }

// The Finnish search (by character codes of the lower-cased stored word).
std::int16_t Hae_suomesta(const QString& t, int n) {
  const int l = vb::Len(t);
  auto P = [&](int p) { return vb::LCase(vb::Left(Tietue(Sana(Suomi, p)).Suomisana, l)); };
  int osuma = 0;
  // The ends are tested first because the bisection below looks only strictly between ala and ylä.
  if (P(1) == t)
    osuma = 1;
  else if (P(n) == t)
    osuma = n;
  // Works only while the order is sorted by the lower-cased word. With auto, hevonen, kattila,
  // kirja, kissa, koira, talo, talo and "k", the ends fail, keski is 4 (kirja) and matches; the
  // walk back below goes down to 2 and one step up again, to 3 (kattila).
  int ala = 1, ylä = n;
  while (osuma == 0 && ylä - ala > 1) {
    const int keski = (ala + ylä) / 2;
    const QString k = P(keski);
    if (k == t)
      osuma = keski;
    else if (k < t)
      ala = keski;
    else
      ylä = keski;
  }
  if (osuma == 0) return 0;
  int m = osuma;
  while (m > 1 && P(m) == t) --m;
  if (P(m) != t) ++m;
  return static_cast<std::int16_t>(m);
}

// The foreign search: bisection by the collation key, past a leading
// excluded word unless the text itself begins with one.
std::int16_t Hae_vieraasta(const QString& t, int n) {
  const int l = vb::Len(t);
  const QString kt = Avain(t);
  const int lk = vb::Len(kt);
  // True when the typed text itself begins with an excluded word; the stored words are then
  // compared with theirs left on.
  const bool artikkeli = Strip(t, l) != t;
  auto W = [&](int p) { return vb::LCase(Tietue(Sana(Vieras, p)).Vierassana); };
  auto E = [&](int p) { return artikkeli ? vb::Trim(W(p)) : vb::Trim(Strip(W(p), lk)); };
  auto avaintesti = [&](int p) { return vb::Trim(vb::Left(Avain(E(p)), lk)) == kt; };
  auto kirjaintesti = [&](int p) { return vb::Trim(vb::Left(E(p), l)) == t; };
  const QString tekstin_arvo = Strip(kt, lk);

  int osuma = 0;
  if (artikkeli) {
    if (W(1) == t)
      osuma = 1;
    else if (W(n) == t)
      osuma = n;
  } else if (Strip(W(1), l) == t) {
    osuma = 1;
  } else if (Strip(W(n), lk) == t) {
    osuma = n;
  }
  int ala = 1, ylä = n;
  while (osuma == 0 && ylä - ala > 1) {
    const int keski = (ala + ylä) / 2;
    if (avaintesti(keski)) {
      // Among the neighbours with the same key, an exact letter match wins.
      int a = keski, suunta = -1;
      while (osuma == 0) {
        if (a < 1 || a > n) break;
        if (kirjaintesti(a)) {
          osuma = a;
          break;
        }
        // The walk goes down from keski first. The first differing key turns it round, to go on
        // upwards from keski + 1; the second ends it.
        if (!avaintesti(a)) {
          if (suunta < 0) {
            suunta = 1;
            a = keski + 1;
            continue;
          }
          break;
        }
        a += suunta;
      }
      if (osuma == 0) osuma = keski;
      break;
    }
    const QString e = E(keski);
    // The direction is chosen with the leading excluded word taken off both sides, so the order
    // must ignore it too. The keski + 1 below stays within the order because keski is less than
    // ylä.
    const QString arvo = Strip(Avain(e), lk);
    if (arvo < tekstin_arvo)
      ala = keski;
    else if (arvo > tekstin_arvo)
      ylä = keski;
    else
      osuma = (tekstin_arvo != kt && e == arvo) ? keski + 1 : keski;
  }
  if (osuma == 0) return 0;
  auto G = [&](int p) { return artikkeli ? vb::Trim(W(p)) : vb::Left(Strip(W(p), lk), l); };
  int m = osuma;
  bool ensimmäinen = true;
  while (m > 1) {
    const QString g = G(m);
    const QString k = Avain(g);
    const bool sama_avain = ensimmäinen ? k == kt : vb::Left(k, l) == kt;
    if (!(g == t || sama_avain)) break;
    --m;
    ensimmäinen = false;
  }
  // The walk back may have stopped one below the run, and this step returns to it; the min below
  // keeps the result inside the order.
  if (G(m) != t) ++m;
  return static_cast<std::int16_t>(std::min(m, n));
}

// The word the rows compare: the lower-cased stored word of the side.
QString Rivisana(Puoli puoli, int p) {
  const SanaTietue& s = Tietue(Sana(puoli, p));
  return vb::LCase(puoli == Suomi ? s.Suomisana : s.Vierassana);
}

QString Rivin_teksti(Puoli puoli, std::int16_t sana) {
  return puoli == Suomi ? vb::Trim(Tietue(sana).Suomisana) : MODULE1::Muodosta_sanateksti(sana);
}

}  // namespace

std::int16_t Pituus() {
  const std::size_t n = std::min(GLOBAL::Kotijärjestys.size(), GLOBAL::Vierasjärjestys.size());
  // Slot 0 of an order holds no word, so nine slots make eight positions. The test for 0 keeps the
  // unsigned n - 1 from wrapping on an empty order.
  return static_cast<std::int16_t>(std::min<std::size_t>(GLOBAL::Järjestyksen_pituus, n == 0 ? 0 : n - 1));
}

std::int16_t Sana(Puoli puoli, int p) {
  const auto& j = Järjestys(puoli);
  if (p < 1 || p > Pituus() || std::size_t(p) >= j.size()) return 0;
  return j[std::size_t(p)];
}

QString Hakusana(Puoli puoli, int p) {
  const SanaTietue& s = Tietue(Sana(puoli, p));
  return vb::Trim(puoli == Suomi ? s.Suomisana : s.Vierassana);
}

std::int16_t Hae(Puoli puoli, const QString& teksti) {
  const int n = Pituus();
  const QString t = vb::LCase(vb::Trim(teksti));
  if (n == 0 || t.isEmpty()) return 0;
  return puoli == Suomi ? Hae_suomesta(t, n) : Hae_vieraasta(t, n);
}

QStringList Muodosta_rivit(Puoli puoli, std::int16_t m) {
  const int n = Pituus();
  Listapaikat = {};
  Listan_alku = m;
  int p = m - 1;
  int i = 0;
  while (i < 14) {
    // A next word equal to this one leaves i as it is, so the slot is overwritten with the later
    // position. For "talo" at 7 and 8 with m = 7, [0] gets 6, and [1] gets first 7 and then 8.
    Listapaikat[std::size_t(i)] = static_cast<std::int16_t>(p);
    ++p;
    if (p > n) break;
    if (Rivisana(puoli, p) != Rivisana(puoli, Listapaikat[std::size_t(i)])) ++i;
  }
  QStringList rivit;
  for (std::size_t r = 1; r < 14; ++r)
    if (Listapaikat[r] != 0) rivit << Rivin_teksti(puoli, Sana(puoli, Listapaikat[r]));
  return rivit;
}

void Valitse(Puoli puoli, int rivi, const QString& rivin_teksti, bool lukittu, ValintaTietue& v) {
  const int n = Pituus();
  const QString teksti = vb::Trim(rivin_teksti);
  auto kuuluu = [&](int p) { return p >= 1 && p <= n && Rivin_teksti(puoli, Sana(puoli, p)) == teksti; };
  if (!lukittu) v.Lauseet.assign(1, 0);
  v.Äänet.assign(puoli == Suomi ? 1 : 2, 0);
  v.Käännökset.clear();
  // A row outside the list leaves the translations and sounds reset, while Valinnan_alku and Sana
  // keep their former values.
  if (rivi < 0 || rivi > 12) return;
  // This is the last position of the run, so the loop steps down to the one before its first.
  int p = Listapaikat[std::size_t(rivi) + 1];
  do --p;
  while (p > 0 && kuuluu(p));
  v.Valinnan_alku = static_cast<std::int16_t>(p);
  ++p;
  v.Sana = Sana(puoli, p);
  for (; kuuluu(p); ++p) {
    const std::int16_t sana = Sana(puoli, p);
    const SanaTietue& s = Tietue(sana);
    // At the first word of the run this is the entry before the run, or an empty one at position
    // 1.
    const SanaTietue& edellinen = Tietue(Sana(puoli, p - 1));
    if (puoli == Suomi) {
      if (s.Vierassana != edellinen.Vierassana) {
        v.Käännökset << MODULE1::Muodosta_sanateksti(sana);
        if (!lukittu) v.Lauseet.push_back(sana);
      }
      if (s.Sanaääni != Tietue(v.Äänet.back()).Sanaääni) v.Äänet.push_back(sana);
    } else {
      if (s.Suomisana != edellinen.Suomisana) v.Käännökset << vb::Trim(s.Suomisana);
      if (!lukittu) v.Lauseet.push_back(sana);
      v.Äänet.back() = sana;
    }
  }
  // The list can be empty when the whole run repeats the translation of the entry before it; that
  // entry then gives the same text.
  if (v.Käännökset.isEmpty())
    v.Käännökset << Rivin_teksti(puoli == Suomi ? Vieras : Suomi, Sana(puoli, v.Valinnan_alku));
}

void Nollaa() {
  Listapaikat = {};
  Listan_alku = 0;
}

}  // namespace Sanakirjahaku
