// The searches of the dictionary window. Both tables are sorted (the Finnish
// index by the lower-cased Finnish word, the foreign table by
// Järjestysavain), so every search bisects to its place and touches only
// the entries of its run and the rows it lists: a look-up per typed letter
// stays logarithmic in the size of the dictionary.
#include "engine/dictionary/Sanakirjan_haut.h"
#include "engine/dictionary/mSanakirja.h"

#include "engine/shell/mAsetukset.h"
#include "engine/shell/mYleinen.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <optional>

namespace mSanakirja {

namespace {

namespace vb = platform::vb;

int Yläraja() { return static_cast<int>(Vierassanat.size()) - 1; }

bool Listattu(int e) { return Vierassana(e).Lippu != 0; }

// --- Home side ---------------------------------------------------------------

int Indeksin_yläraja() { return static_cast<int>(Sanaindeksi.size()) - 1; }

QString Etuliite(int paikka, int n) { return vb::LCase(vb::Left(Indeksin_suomennos(paikka), n)); }

// --- Foreign side ------------------------------------------------------------

// The typed word and how entries are compared with it.
struct Vertailu {
  QString w;
  bool Kiinteä = false;  // w begins with an excluded phrase: whole entries are compared
  QString Avain;         // the typed word's collation key, lower case
  QString Järjestys;     // its order key (the phrase dropped)

  explicit Vertailu(const QString& sana) : w(sana) {
    Kiinteä = mYleinen::Etsi_sanakirjasana(w, static_cast<std::int16_t>(w.size())) != w;
    Avain = vb::LCase(Muodosta_aakkostusavain(w));
    Järjestys = Järjestysavain(w);
  }
  // An entry's text as the typed word is compared with it.
  QString Teksti(int e) const {
    const QString sana = vb::LCase(vb::Trim(Vierassana(e).Sana));
    return Kiinteä ? sana : vb::LCase(vb::Trim(mYleinen::Etsi_sanakirjasana(sana, INT16_MAX)));
  }
  bool Täsmää(int e) const {
    if (!Kiinteä) return Järjestysavain(Vierassana(e).Sana).startsWith(Järjestys);
    return vb::LCase(Muodosta_aakkostusavain(Teksti(e))).startsWith(Avain);
  }
};

// The entries 1..U whose order key begins with the typed word's order key:
// in sorted order they stand together. Keys below the prefix come first,
// then those that begin with it, then the rest.
std::pair<int, int> Avainalue(const QString& etuliite) {
  const int U = Yläraja();
  auto ennen = [&](int e) { return Järjestysavain(Vierassana(e).Sana) < etuliite; };
  auto ennen_tai_alussa = [&](int e) {
    const QString avain = Järjestysavain(Vierassana(e).Sana);
    return avain < etuliite || avain.startsWith(etuliite);
  };
  auto jako = [U](auto&& ehto) {
    int ala = 1, ylä = U + 1;
    while (ala < ylä) {
      const int keski = ala + (ylä - ala) / 2;
      if (ehto(keski)) ala = keski + 1;
      else ylä = keski;
    }
    return ala;
  };
  return {jako(ennen), jako(ennen_tai_alussa) - 1};
}

// The matching run of the typed word: its first and last entry, or an empty
// range (first > last).
std::pair<int, int> Osumat(const Vertailu& v) {
  if (Yläraja() < 1) return {1, 0};
  auto [ensimmäinen, viimeinen] = Avainalue(v.Järjestys);
  if (v.Kiinteä) {
    while (ensimmäinen <= viimeinen && !v.Täsmää(ensimmäinen)) ++ensimmäinen;
    while (viimeinen >= ensimmäinen && !v.Täsmää(viimeinen)) --viimeinen;
  }
  return {ensimmäinen, viimeinen};
}

// Among spelling variants of the run's first key, the one spelled as typed.
int Tarkka_kirjoitusasu(const Vertailu& v, int ensimmäinen, int viimeinen) {
  const QString avain = Järjestysavain(Vierassana(ensimmäinen).Sana);
  for (int e = ensimmäinen; e <= viimeinen && Järjestysavain(Vierassana(e).Sana) == avain; ++e) {
    if (v.Teksti(e).startsWith(v.w)) return e;
  }
  return ensimmäinen;
}

bool Ranskaa() { return vb::LCase(mAsetukset::Tuotevakiot.Kielitunnus) == u"fra"; }

// Whether two entries are the same word for the list, by what is wished.
bool Sama_sana(int a, int b) {
  const VierassanaTietue &x = Vierassana(a), &y = Vierassana(b);
  const bool ranska = Ranskaa();
  if (x.Sana != y.Sana) return false;
  if (!Yhteyssana1.isEmpty()) return x.Suomennos == y.Suomennos && (!ranska || x.Taivutus == y.Taivutus);
  if (!Yhteyssana2.isEmpty()) return x.Perusmuoto == y.Perusmuoto && (!ranska || x.Taivutus == y.Taivutus);
  return !ranska || x.Taivutus == y.Taivutus;
}

void Täytä_vieraslista(int p) {
  Näkyvät_rivit.fill(0);
  Näkyvät_rivit[0] = static_cast<std::int16_t>(p);
  int rivejä = 0;
  for (int q = p + 1; q <= Yläraja() && rivejä < Rivejä_enintään; ++q) {
    if (!Listattu(q)) continue;
    const bool toisto = std::any_of(Näkyvät_rivit.begin(), Näkyvät_rivit.end(),
                                    [q](std::int16_t rivi) { return Sama_sana(rivi, q); });
    if (toisto) continue;
    Näkyvät_rivit[std::size_t(++rivejä)] = static_cast<std::int16_t>(q);
  }
}

void Laske_haku() {
  if (Hakukerrat < INT16_MAX) ++Hakukerrat;
  if (Hakukerrat > 10) {
    Yhteyssana1.clear();
    Yhteyssana2.clear();
  }
}

// The wished entry, walking back from the hit over at most 100 entries;
// the walk that reaches the table's first entry stops there.
std::optional<int> Toivottu(int osuma) {
  int p = osuma;
  for (int askeleet = 0;; ++askeleet) {
    const VierassanaTietue& s = Vierassana(p);
    const bool on = !Yhteyssana1.isEmpty() ? vb::LCase(s.Suomennos) == vb::LCase(Yhteyssana1)
                                           : s.Perusmuoto == Yhteyssana2;
    if (on || p <= 1) return p;
    if (askeleet >= 100) return std::nullopt;
    --p;
  }
}

// Whether the listed entries of the run hold the typed word itself.
bool Listattu_sellaisenaan(const Vertailu& v, int p) {
  for (int q = p; q < Yläraja(); ++q) {
    const QString sana = v.Teksti(q);
    if (!sana.startsWith(v.w)) break;
    if (Listattu(q) && sana == v.w) return true;
  }
  return false;
}

// Whether a word has entries at all (a base form may be missing).
bool On_sanastossa(const QString& sana) {
  const auto [ensimmäinen, viimeinen] = Osumat(Vertailu(vb::Trim(vb::LCase(sana))));
  return ensimmäinen <= viimeinen;
}

}  // namespace

std::int16_t Numeroarvo(const QString& teksti) {
  const double arvo = vb::ValOrZero(teksti);
  if (!(arvo > -0.5 && arvo < 32767.5)) return 0;
  return vb::CInt(arvo);
}

// --- Home side -------------------------------------------------------------

bool Hae_koti_sanastosta(QString& HakuSana) {
  HakuSana = vb::Trim(vb::LCase(HakuSana));
  const QString& haku = HakuSana;
  const int n = static_cast<int>(haku.size());
  int ala = 1, ylä = Indeksin_yläraja(), p = 1;
  if (ylä < 1) return false;
  bool löytyi = false;
  if (Etuliite(1, n) == haku) {
    löytyi = true;
  } else if (Etuliite(ylä, n) == haku) {
    löytyi = true;
    p = ylä;
  }
  while (!löytyi && ylä > ala + 1) {
    p = static_cast<int>(vb::CInt((ala + ylä) / 2.0));
    const QString t = vb::LCase(vb::Left(vb::Trim(Indeksin_suomennos(p)), n));
    if (Etuliite(p, n) == haku || t == haku) löytyi = true;
    else if (t < haku) ala = p;
    else ylä = p;
  }
  if (!löytyi) return false;
  while (p != 1 && Etuliite(p, n) == haku) --p;
  if (Etuliite(p, n) != haku) ++p;
  Näkyvät_rivit.fill(0);
  Ensimmäinen_osuma = Indeksin_sana(p);
  --p;  // the place before the first match (0 when the match is first)
  int k = 0;
  for (;;) {
    Näkyvät_rivit[std::size_t(k)] = Indeksin_sana(p);
    const QString edellinen = vb::LCase(Vierassana(Näkyvät_rivit[std::size_t(k)]).Suomennos);
    if (++p > Indeksin_yläraja()) break;
    // A run of one Finnish word takes one row, held by its last entry.
    if (vb::LCase(Indeksin_suomennos(p)) != edellinen) ++k;
    if (k == Näkyviä_paikkoja - 1) break;
  }
  return true;
}

QStringList Kotilistan_rivit() {
  QStringList rivit;
  for (int k = 1; k < Näkyviä_paikkoja; ++k) {
    if (Näkyvät_rivit[std::size_t(k)] != 0) rivit << Vierassana(Näkyvät_rivit[std::size_t(k)]).Suomennos;
  }
  return rivit;
}

bool Onko_ensimmäinen(std::int16_t sana) { return Sanaindeksi.size() > 1 && Sanaindeksi[1] == sana; }

bool Onko_viimeinen(std::int16_t sana) { return !Sanaindeksi.empty() && Sanaindeksi.back() == sana; }

// --- Foreign side ------------------------------------------------------------

bool Hae_vieras_sanastosta(QString& HakuSana, const Vierashaun_tapa& tapa) {
  Laske_haku();
  const std::int16_t r0 = Näkyvät_rivit[0], r1 = Näkyvät_rivit[1];
  HakuSana = vb::Trim(vb::LCase(HakuSana));
  const Vertailu v(HakuSana);
  const auto [ensimmäinen, viimeinen] = Osumat(v);
  if (ensimmäinen > viimeinen) return false;

  if (tapa.Hypätäänkö_taivutetuissa) Hakuosumat.assign(1, 0);
  const bool toive = !Yhteyssana1.isEmpty() || !Yhteyssana2.isEmpty();
  int p = Tarkka_kirjoitusasu(v, ensimmäinen, viimeinen);
  if (toive) {
    // From the last entry spelled as typed (the whole word, as the exercise
    // hands it over).
    int osuma = p;
    bool tarkka = false;
    for (int e = p; e <= viimeinen; ++e) {
      const bool sama = v.Teksti(e) == v.w;
      if (!sama && tarkka) break;
      if (sama) osuma = e, tarkka = true;
    }
    const std::optional<int> toivottu = Toivottu(osuma);
    if (!toivottu) {
      Yhteyssana1.clear();
      QString perusmuoto = Yhteyssana2;
      Yhteyssana2.clear();
      if (!perusmuoto.isEmpty() && !Hae_sanan_tieto(perusmuoto, 0).isEmpty())
        return Hae_vieras_sanastosta(perusmuoto, {false, tapa.Nuolihaku, tapa.Alaspäin});
      QString sana = v.w;
      return Hae_vieras_sanastosta(sana, {true, tapa.Nuolihaku, tapa.Alaspäin});
    }
    p = *toivottu;
  } else if (tapa.Hypätäänkö_taivutetuissa) {
    for (int q = ensimmäinen; q <= viimeinen && q < Yläraja(); ++q) {
      if (static_cast<int>(Hakuosumat.size()) > Hakuosumia_enintään) break;
      if (v.Täsmää(q)) Hakuosumat.push_back(static_cast<std::int16_t>(q));
    }
  }

  // A word stored only as a form leads on to its base form.
  if (tapa.Hypätäänkö_taivutetuissa && !Listattu(p) && !Listattu_sellaisenaan(v, p) &&
      On_sanastossa(Vierassana(p).Perusmuoto)) {
    Yhteyssana1.clear();
    Yhteyssana2.clear();
    QString perusmuoto = Vierassana(p).Perusmuoto;
    return Hae_vieras_sanastosta(perusmuoto, {false, tapa.Nuolihaku, tapa.Alaspäin});
  }

  // The list starts after the last listed entry before p that is not the
  // word sought.
  Ensimmäinen_osuma = static_cast<std::int16_t>(p);
  const int nw = static_cast<int>(v.w.size());
  int i = p;
  while (i > 0) {
    --i;
    if (i == 0 || !Listattu(i)) continue;
    const VierassanaTietue& s = Vierassana(i);
    const bool eri = !Yhteyssana1.isEmpty()   ? s.Suomennos != Yhteyssana1
                     : !Yhteyssana2.isEmpty() ? s.Perusmuoto != Yhteyssana2
                                              : vb::Left(v.Teksti(i), nw) != v.w;
    if (eri) break;
  }
  p = i;

  // Arrow keys scroll by one row: down, the second row becomes the first;
  // up, the first row becomes the second.
  if (tapa.Nuolihaku) {
    if (tapa.Alaspäin && r1 > 0) {
      p = r1;
    } else if (!tapa.Alaspäin && r0 > 0) {
      p = r0 - 1;
      while (p > 0 && !Listattu(p)) --p;
    }
  }
  Täytä_vieraslista(p);
  return true;
}

bool LöytyyköSanastosta(QString& HakuSana) {
  Laske_haku();
  HakuSana = vb::Trim(vb::LCase(HakuSana));
  const auto [ensimmäinen, viimeinen] = Osumat(Vertailu(HakuSana));
  return ensimmäinen <= viimeinen;
}

QStringList Vieraslistan_rivit() {
  QStringList rivit;
  for (int k = 1; k < Näkyviä_paikkoja; ++k) {
    const int e = Näkyvät_rivit[std::size_t(k)];
    if (e == 0) continue;
    const VierassanaTietue& s = Vierassana(e);
    rivit << (s.Taivutus.isEmpty() ? s.Sana : s.Sana + QStringLiteral(", ") + s.Taivutus);
  }
  return rivit;
}

void Nollaa_haut() {
  Sanakirjan_hakusana.clear();
  Sanakirjan_puoli = 0;
  Sanakirjan_numero = 0;
  Hakukerrat = 0;
  Yhteyssana1.clear();
  Yhteyssana2.clear();
  Kuvat_käytössä = false;
  Tietopalkin_tila = 0;
  Näkyvät_rivit.fill(0);
  Ensimmäinen_osuma = 0;
  Hakuosumat.assign(1, 0);
}

}  // namespace mSanakirja
