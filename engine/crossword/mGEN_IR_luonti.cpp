// The workbook's crossword generator: random word choice, greedy placement
// on the shared work grid, pending words retried after each success.
#include "engine/crossword/Satunnaisluku.h"
#include "engine/crossword/Työristikko.h"
#include "engine/crossword/mGEN_IR.h"
#include "engine/crossword/mIsoristikko.h"
#include "engine/shell/tuote.h"
#include "platform/text/vbstrings.h"

namespace mGEN_IR {
namespace {

namespace vb = platform::vb;

constexpr int Pisin_sana = 24;

// A word as it is placed: trimmed, cut before "(" and trimmed again.
QString Ristikkomuoto(const QString& sana) {
  QString t = vb::Trim(sana);
  const int sulku = t.indexOf(u'(');
  if (sulku >= 0) t = vb::Trim(t.left(sulku));
  return t;
}

class Luonti {
public:
  explicit Luonti(const std::vector<RistikonSanaTietue>& luettelo)
      : luettelo(luettelo),
        Sanoja(static_cast<int>(luettelo.size()) - 1),
        Käytetyt(luettelo.size(), false),
        ristikko(Suurin_leveys, Suurin_korkeus) {}

  bool Luo() {
    for (int kierros = 1; kierros <= Kierroksia; ++kierros) {
      ristikko.Aloita();
      Odottavat.clear();
      Odottavat_kokeiltu = true;
      for (int askel = 1; askel <= Enimmäissanat; ++askel) {
        if (!Odottavat.empty() && !Odottavat_kokeiltu) {
          Kokeile_odottavia();
        } else if (!Sijoita_uusi_sana()) {
          break;
        }
      }
      // A retry pass can place several words in one step; such an attempt
      // holds more than the most a layout may have and is dropped.
      const int n = ristikko.Sijoitettuja();
      if (Parhaan_koko < n && n <= Enimmäissanat) {
        Paras_ristikko = ristikko.Alkuun_siirretyt();
        Parhaan_koko = n;
      }
      if (Parhaan_koko >= Enimmäissanat || Parhaan_koko >= 0.7 * Sanoja || Parhaan_koko >= 0.7 * Enimmäissanat) break;
    }
    const bool riittää = mTuote::On_lindro() ? Parhaan_koko >= 1 : Parhaan_koko >= 0.7 * Sanoja;
    // An attempt whose first draw gave up holds one empty word: nothing to
    // solve, so it is no layout, even where the threshold lets it pass.
    const bool vain_tyhjä = Parhaan_koko == 1 && Paras_ristikko[1].Pituus == 0;
    if (riittää && !vain_tyhjä) {
      Sijoitetut = Paras_ristikko;
      Sijoitettuja = static_cast<std::int16_t>(Parhaan_koko);
      return true;
    }
    Sijoitetut = ristikko.Sijoitetut();
    Sijoitettuja = ristikko.Sijoitettuja();
    return false;
  }

private:
  int Seuraava(int p) const { return p >= Sanoja ? 0 : p + 1; }

  bool On_sijoitettu(const QString& ehdokas) const {
    const QString haettava = vb::LCase(vb::Trim(ehdokas));
    for (const SijoitettuSanaTietue& s : ristikko.Sijoitetut()) {
      if (vb::LCase(vb::Trim(s.Sana)) == haettava) return true;
    }
    return false;
  }

  // A text new in this attempt of 2 to 24 letters, or empty when Sanoja
  // candidates were formed without success.
  QString Arvo_sana(int& p) {
    const int kierros = Sanoja + 1;
    p = Arvo_alle(Sanoja + 1);
    QString ehdokas;
    int k = 0;
    for (bool ensimmäinen = true;; ensimmäinen = false) {
      if (!ensimmäinen && !Käytetyt[p]) break;
      for (int n = 0; n < kierros && Käytetyt[p]; ++n) p = Seuraava(p);
      // Long entries are passed over but stay free.
      for (int n = 0; n < kierros && (Käytetyt[p] || vb::Trim(luettelo[p].Sana).size() > Pisin_sana); ++n) {
        p = Seuraava(p);
      }
      ehdokas = Ristikkomuoto(luettelo[p].Sana);
      if (++k > Sanoja) return {};
      if (ehdokas.size() == 1 || ehdokas.size() > Pisin_sana || On_sijoitettu(ehdokas)) Käytetyt[p] = true;
    }
    Käytetyt[p] = true;
    return ehdokas;
  }

  SijoitettuSanaTietue Tietue(int p, const QString& sana) const {
    SijoitettuSanaTietue s;
    s.Lähdeindeksi = static_cast<std::int16_t>(p);
    s.Sana = sana;
    s.Vihje = vb::Trim(luettelo[p].Vihje);
    s.Kuvanumero = luettelo[p].Kuvanumero;
    s.Äänenumero = luettelo[p].Äänenumero;
    return s;
  }

  bool Lisää_jos_mahtuu(int p, const QString& sana) {
    const auto paikka = ristikko.Etsi_risteys(sana);
    if (!paikka) return false;
    ristikko.Lisää_sana(Tietue(p, sana), *paikka);
    Odottavat_kokeiltu = false;
    return true;
  }

  // False when no word is left.
  bool Sijoita_uusi_sana() {
    int p = 0;
    const QString sana = Arvo_sana(p);
    if (ristikko.Sijoitettuja() == 0) {
      ristikko.Sijoita_ensimmäinen_sana(Tietue(p, sana));
      return true;
    }
    if (vb::Trim(sana).isEmpty()) return false;
    if (!Lisää_jos_mahtuu(p, sana)) {
      Odottavat.push_back(p);
      Odottavat_kokeiltu = true;
    }
    return true;
  }

  // A word placed early in a pass can make a later one fit; the earlier
  // ones wait for the next pass.
  void Kokeile_odottavia() {
    std::vector<int> Uudet_odottavat;
    for (const int p : Odottavat) {
      if (!Lisää_jos_mahtuu(p, Ristikkomuoto(luettelo[p].Sana))) Uudet_odottavat.push_back(p);
    }
    Odottavat = std::move(Uudet_odottavat);
    Odottavat_kokeiltu = true;
  }

  const std::vector<RistikonSanaTietue>& luettelo;
  const int Sanoja;
  // Not cleared between attempts: a later attempt draws only entries that
  // no earlier attempt drew.
  std::vector<bool> Käytetyt;
  Työristikko ristikko;
  std::vector<int> Odottavat;
  bool Odottavat_kokeiltu = true;
  std::vector<SijoitettuSanaTietue> Paras_ristikko{1};
  int Parhaan_koko = 0;
};

}  // namespace

bool Luo_ristikko() {
  if (mIsoristikko::Sanaluettelo.empty()) mIsoristikko::Sanaluettelo.assign(1, RistikonSanaTietue{});
  return Luonti(mIsoristikko::Sanaluettelo).Luo();
}

}  // namespace mGEN_IR
