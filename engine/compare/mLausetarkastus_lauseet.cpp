// Sentence comparison: the answer's words are paired with the model's
// (identical in place, identical elsewhere, then by letter similarity,
// longest words first), unpaired words are extra, and a "*" row stands for
// each word the answer lacks by count. Words and rows count from 1.
#include "engine/compare/mLausetarkastus.h"

#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"

#include <algorithm>
#include <limits>

namespace mLausetarkastus {

namespace {

enum Laji : int { Ei_lajia = 0, Paikallaan = 1, Muualla = 2, Samankaltainen = 3, Ylimääräinen = 4 };

struct Sanarivi {
  bool pari = false;
  int vastauksen_kohta = 0;
  int mallin_kohta = 0;
  int laji = Ei_lajia;
  QString teksti;
  QString merkit;
};

// Index 0 unused.
QStringList Vastauksen_sanat(const QString& tiivistetty) {
  QStringList sanat{QString()};
  const QString t = platform::vb::Trim(tiivistetty);
  if (!t.isEmpty()) sanat.append(t.split(u' '));
  return sanat;
}

QString Toista(QChar merkki, qsizetype n) { return QString(n, merkki); }

// The marks of a similar word from the colours of its letter comparison.
QString Merkit_väreistä(bool omalla_paikalla) {
  QString merkit;
  for (std::int32_t väri : Kirjainvärit) {
    if (väri == Punainen)
      merkit.append(Merkki_väärin);
    else if (väri == Vihreä)
      merkit.append(omalla_paikalla ? Merkki_oikein : Merkki_lähes);
    else
      merkit.append(Merkki_lähes);
  }
  return merkit;
}

class Kohdistus {
public:
  Kohdistus(QStringList malli, QStringList vastaus)
      : m_(std::move(malli)), v_(std::move(vastaus)), k_(static_cast<int>(m_.size()) - 1),
        i_(static_cast<int>(v_.size()) - 1), vapaa_(k_ + 1, true), rivit_(i_ + 1) {}

  void Samat_sanat() {
    const std::vector<int> parit = Paritse_samat_sanat(m_, v_);
    for (int r = 1; r <= i_; ++r) {
      if (parit[std::size_t(r)] == r) Paritse_sama(r, r, Paikallaan, Merkki_oikein);
      else if (parit[std::size_t(r)] > 0) Paritse_sama(r, parit[std::size_t(r)], Muualla, Merkki_lähes);
    }
  }

  void Samankaltaiset_sanat() {
    int pisin = 0;
    for (int r = 1; r <= i_; ++r)
      if (!rivit_[r].pari) pisin = std::max(pisin, static_cast<int>(v_[r].size()));
    for (int pituus = pisin; pituus >= 1; --pituus) {
      for (int r = 1; r <= i_; ++r) {
        // A word displaced by the re-check looks for another partner.
        while (!rivit_[r].pari && v_[r].size() == pituus) {
          const int c = Lähin_vapaa(r);
          if (c == 0) break;
          const std::int16_t paras = Paritse_samankaltainen(r, c);
          if (!Tarkista_uudelleen(r, c, paras)) break;
        }
      }
    }
  }

  void Ylimääräiset_sanat() {
    for (int r = 1; r <= i_; ++r) {
      Sanarivi& rivi = rivit_[r];
      if (rivi.pari) continue;
      rivi = {true, r, r, Ylimääräinen, v_[r], Toista(Merkki_väärin, v_[r].size())};
    }
  }

  void Liian_pitkät_sanat() {
    for (int r = 1; r <= std::min(i_, k_); ++r) {
      Sanarivi& rivi = rivit_[r];
      if (!rivi.pari || rivi.laji == Paikallaan) continue;
      if (rivi.teksti.size() > m_[rivi.mallin_kohta].size()) Lisää_tähti(rivi);
    }
  }

  // A right beginning of a word in its place ("Kaff" for "Kaffet") is no
  // whole word: a "*" marks what is missing, so the word is never full.
  // A word that lacks only the punctuation after it ("Anna" for "Anna.",
  // where a caller compares with the model's punctuation) is not cut short
  // and stays full. Every other word keeps its marks and points.
  void Kesken_jääneet_sanat() {
    for (int r = 1; r <= i_; ++r) {
      Sanarivi& rivi = rivit_[r];
      if (!rivi.pari || rivi.laji != Samankaltainen) continue;
      const QString& malli = m_[rivi.mallin_kohta];
      if (rivi.teksti.size() >= malli.size()) continue;
      if (rivi.merkit != Toista(Merkki_oikein, rivi.merkit.size())) continue;
      if (Karsi_välimerkit(malli.mid(rivi.teksti.size())).isEmpty()) continue;
      Lisää_tähti(rivi);
    }
  }

  std::int16_t Puuttuvat_sanat() {
    const int puuttuvia = std::max(0, k_ - i_);
    const QString tähti = QStringLiteral(" * ");
    const QString kaksi = QStringLiteral("  "), yksi = QStringLiteral(" ");
    // W only places the rows; it is not returned.
    QString w = v_.mid(1).join(u' ');
    int lisätty = 0;
    for (int b = 1; b <= k_ && lisätty < puuttuvia; ++b) {
      if (!vapaa_[b]) continue;
      int kohde = 0;
      auto lisää = [&](int n, int c) {
        w = platform::vb::Replace(Lisää_sanan_eteen(w, static_cast<std::int16_t>(n + c), tähti), kaksi, yksi);
      };
      if (const int r = Rivi_mallin_kohdalle(b + 1); r > 0) {
        const int c = Laske_esiintymät(w, static_cast<std::int16_t>(r - 1), tähti);
        lisää(r - 1, c);
        kohde = r + c;
      } else if (const int r2 = Rivi_mallin_kohdalle(b - 1); r2 > 0) {
        const int c = Laske_esiintymät(w, static_cast<std::int16_t>(r2), tähti);
        lisää(r2, c);
        kohde = r2 + 1 + c;
      } else {
        const int c = Laske_esiintymät(w, static_cast<std::int16_t>(b - 1), tähti);
        lisää(b - 1, c);
        kohde = b + c;
      }
      const int viimeinen = static_cast<int>(rivit_.size());
      rivit_.insert(rivit_.begin() + std::min(kohde, viimeinen),
                    Sanarivi{true, 0, 0, Ylimääräinen, QStringLiteral("*"), QString(Merkki_väärin)});
      ++lisätty;
    }
    return static_cast<std::int16_t>(puuttuvia);
  }

  std::int16_t Tulokset(QString& merkit, QString& kohdistettu) const {
    merkit.clear();
    kohdistettu.clear();
    std::int32_t pisteet = 0;
    for (std::size_t r = 1; r < rivit_.size(); ++r) {
      const Sanarivi& rivi = rivit_[r];
      std::int32_t sanan_pisteet = 0;
      for (qsizetype x = 0; x < rivi.teksti.size(); ++x) {
        const QChar merkki = rivi.merkit[x];
        sanan_pisteet += merkki == Merkki_oikein ? 100 : merkki == Merkki_lähes ? 50 : -20;
        merkit.append(merkki);
        kohdistettu.append(rivi.teksti[x]);
      }
      if (!rivi.teksti.isEmpty())
        pisteet += platform::vb::CLng(double(sanan_pisteet) / double(rivi.teksti.size()));
      merkit.append(u' ');
      kohdistettu.append(u' ');
    }
    // An answer of several hundred words must not end the program.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(pisteet, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
  }

private:
  static void Lisää_tähti(Sanarivi& rivi) {
    rivi.teksti.append(u'*');
    rivi.merkit.append(Merkki_väärin);
  }

  void Paritse_sama(int m, int c, int laji, QChar merkki) {
    rivit_[m] = {true, m, c, laji, v_[m], Toista(merkki, v_[m].size())};
    vapaa_[c] = false;
  }

  // The free model word that rates highest above 0 (the earlier on a tie).
  int Lähin_vapaa(int r) const {
    int paras_c = 0;
    std::int16_t paras = 0;
    for (int c = 1; c <= k_; ++c) {
      if (!vapaa_[c]) continue;
      const std::int16_t arvio = Vertaa_sanoja(m_[c], v_[r], 2);
      if (arvio > paras) {
        paras = arvio;
        paras_c = c;
      }
    }
    return paras_c;
  }

  std::int16_t Paritse_samankaltainen(int r, int c) {
    const std::int16_t arvio = Vertaa_sanoja(m_[c], v_[r], 2);
    rivit_[r] = {true, r, c, Samankaltainen, v_[r], Merkit_väreistä(r == c)};
    vapaa_[c] = false;
    return arvio;
  }

  // An unpaired word that suits model word c better than answer word r does
  // takes it, unless a free model word suits it still better. Only the first
  // such word takes c: a later one would have to clear that settled row.
  // True when r lost its partner.
  bool Tarkista_uudelleen(int r, int c, std::int16_t paras) {
    for (int a = 1; a <= i_; ++a) {
      if (rivit_[a].pari) continue;
      const std::int16_t arvio = Vertaa_sanoja(m_[c], v_[a], 2);
      if (arvio <= paras) continue;
      bool parempi = false;
      for (int d = 1; d <= k_ && !parempi; ++d)
        if (vapaa_[d] && Vertaa_sanoja(m_[d], v_[a], 2) > arvio) parempi = true;
      if (parempi) continue;
      rivit_[r] = Sanarivi{};
      vapaa_[c] = true;
      Paritse_samankaltainen(a, c);
      return true;
    }
    return false;
  }

  // The index among rows 1..i of the first row paired with model word b.
  int Rivi_mallin_kohdalle(int b) const {
    for (int r = 1; r <= i_; ++r)
      if (rivit_[r].mallin_kohta == b) return r;
    return 0;
  }

  QStringList m_, v_;
  int k_, i_;
  std::vector<bool> vapaa_;
  std::vector<Sanarivi> rivit_;  // index 0 unused
};

}  // namespace

QString Tiivistä_välit(const QString& teksti) {
  QString tulos;
  tulos.reserve(teksti.size());
  for (QChar c : teksti) {
    if (c != u' ' || (!tulos.isEmpty() && !tulos.endsWith(u' '))) tulos.append(c);
  }
  return tulos;
}

QStringList Mallin_sanat(const QString& tiivistetty) {
  QStringList sanat{QString()};
  QStringList osat = (tiivistetty + u' ').split(u' ');
  osat.removeLast();
  sanat.append(osat);
  return sanat;
}

std::vector<int> Paritse_samat_sanat(const QStringList& malli, const QStringList& vastaus) {
  const int k = int(malli.size()) - 1, j = int(vastaus.size()) - 1;
  std::vector<int> parit(std::size_t(std::max(j, 0)) + 1, 0);
  std::vector<bool> vapaa(std::size_t(std::max(k, 0)) + 1, true);
  for (int r = 1; r <= j; ++r) {
    int c = r <= k && vapaa[std::size_t(r)] && malli[r] == vastaus[r] ? r : 0;
    for (int m = 1; c == 0 && m <= k; ++m)
      if (vapaa[std::size_t(m)] && malli[m] == vastaus[r]) c = m;
    if (c == 0) continue;
    parit[std::size_t(r)] = c;
    vapaa[std::size_t(c)] = false;
  }
  return parit;
}

std::int16_t Vertaa_lauseita(const QString& malli, const QString& vastaus, QString& merkit, QString& kohdistettu,
                             std::int16_t& puuttuvia) {
  Kohdistus kohdistus(Mallin_sanat(Tiivistä_välit(malli)), Vastauksen_sanat(Tiivistä_välit(vastaus)));
  kohdistus.Samat_sanat();
  kohdistus.Samankaltaiset_sanat();
  kohdistus.Ylimääräiset_sanat();
  kohdistus.Liian_pitkät_sanat();
  kohdistus.Kesken_jääneet_sanat();
  puuttuvia = kohdistus.Puuttuvat_sanat();
  return kohdistus.Tulokset(merkit, kohdistettu);
}

std::int16_t Vertaa_lauseita(const QString& malli, const QString& vastaus) {
  QString merkit, kohdistettu;
  std::int16_t puuttuvia = 0;
  return Vertaa_lauseita(malli, vastaus, merkit, kohdistettu, puuttuvia);
}

}  // namespace mLausetarkastus
