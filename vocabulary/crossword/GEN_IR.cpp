/*
 * Builds a crossword by laying words one at a time so that they cross, over several attempts, and
 * keeps the fullest layout. Each attempt empties the grid, then alternates between drawing a new
 * word from the selection and retrying words that found no crossing earlier. Tried marks and
 * dropped filters live in the generator object, so they carry over from one attempt to the next.
 * The best layout goes into the shared `Sijoitetut_sanat`, where a layout of a single word gets a
 * last correction.
 */
#include "vocabulary/crossword/GEN_IR.h"

#include "engine/crossword/Satunnaisluku.h"
#include "engine/crossword/Työristikko.h"
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <algorithm>

namespace GEN_IR {
namespace {

namespace vb = platform::vb;

constexpr int Pisin_sana = 24;

// "katt (ett djur)" has its bracket at index 5, so "katt " is cut off and trimmed to "katt". Text
// without a bracket comes back untouched, and a leading bracket gives an empty text.
QString Ennen_sulkua(const QString& teksti) {
  const int sulku = teksti.indexOf(u'(');
  return sulku >= 0 ? vb::Trim(teksti.left(sulku)) : teksti;
}

class Luonti {
public:
  Luonti(std::int16_t tyyppi, Sanastoyhteys& yhteys)
      : tyyppi(tyyppi),
        sanasto(yhteys.Sanasto()),
        valinta(yhteys.Sanavalinta()),
        yhteys(yhteys),
        Valinnan_koko(std::max<int>(static_cast<int>(valinta.size()) - 1, 0)),
        Kokeillut_sanat(sanasto.size(), false),
        ristikko(Enimmäisleveys, Enimmäiskorkeus),
        vain_ratkaisemattomat(yhteys.Ratkaisemattomat_valittu()),
        vain_virheelliset(yhteys.Virheelliset_valittu()) {}

  std::vector<SijoitettuSanaTietue> Luo(const std::function<void(double)>& edistyminen) {
    std::vector<SijoitettuSanaTietue> paras{1};
    double näytetty = 0;
    for (int kierros = 1; kierros <= Yrityksiä; ++kierros) {
      ristikko.Aloita();
      Odottavat.clear();
      Uusi_sana_vuorossa = true;
      for (int askel = 1; askel <= Sanatavoite; ++askel) {
        // A later attempt starts again at 1/15, so the highest share so far is repeated until it
        // is passed.
        näytetty = std::max(näytetty, static_cast<double>(askel) / Sanatavoite);
        if (edistyminen) edistyminen(näytetty);
        // The retry comes after a new word was laid, since that word may offer new crossings.
        // After a failed word or a retry round the next step draws a new word.
        if (!Odottavat.empty() && !Uusi_sana_vuorossa) {
          Kokeile_odottavia();
        } else if (!Sijoita_seuraava_sana()) {
          break;
        }
      }
      // Strictly more: on a tie the earlier attempt stays the best.
      if (ristikko.Sijoitettuja() > static_cast<int>(paras.size()) - 1) paras = ristikko.Alkuun_siirretyt();
      const int määrä = static_cast<int>(paras.size()) - 1;
      // Seventy percent is enough: with 12 selected words 0.7 * 12 = 8.4, so 9 laid words end the
      // attempts; with a large selection 0.7 * 15 = 10.5, so 11 do.
      if (määrä >= Sanatavoite || 0.7 * Valinnan_koko <= määrä || 0.7 * Sanatavoite <= määrä) break;
    }
    return paras;
  }

private:
  // A filter holds until one search finds no match; its flag is not reset between attempts.
  bool Ratkaisemattomat() const { return vain_ratkaisemattomat && !Ratkaisemattomat_loppu; }
  bool Virheelliset() const { return vain_virheelliset && !Virhesanat_loppu; }

  // A position or index out of range falls back to entry 0, so the vocabulary must have at least
  // that entry.
  int Sanan_indeksi(int r) const {
    const int i = r >= 0 && r < static_cast<int>(valinta.size()) ? valinta[static_cast<std::size_t>(r)] : 0;
    return i >= 0 && i < static_cast<int>(sanasto.size()) ? i : 0;
  }
  const Pulmasana& Sana(int r) const { return sanasto[static_cast<std::size_t>(Sanan_indeksi(r))]; }
  bool Kokeiltu(int r) const { return Kokeillut_sanat[static_cast<std::size_t>(Sanan_indeksi(r))]; }
  void Merkitse(int r) { Kokeillut_sanat[static_cast<std::size_t>(Sanan_indeksi(r))] = true; }
  QString Vastaus(int r) const { return vb::Trim(tyyppi == Kotiristikko ? Sana(r).Suomisana : Sana(r).Vierassana); }
  QString Vihje(int r) const { return vb::Trim(tyyppi == Kotiristikko ? Sana(r).Vierassana : Sana(r).Suomisana); }
  int Seuraava(int r) const { return r >= Valinnan_koko ? 0 : r + 1; }

  // From r on (r included), the first position that passes; r stays where
  // it was when a full circle finds none.
  template <class Ehto>
  bool Etsi(int& r, Ehto ehto) const {
    int q = r;
    // The circle takes in position 0 as well, so a condition that must not stop at the blank
    // position has to exclude it itself.
    for (int n = 0; n <= Valinnan_koko; ++n, q = Seuraava(q)) {
      if (ehto(q)) {
        r = q;
        return true;
      }
    }
    return false;
  }

  // Returns the text to lay and leaves its selection position in r; an empty text means nothing
  // usable was found. Each pass settles on one candidate and marks it as tried if it is unfit,
  // which tells the next pass to move on instead of accepting it.
  QString Valitse_ristikkosana(int& r) {
    r = mGEN_IR::Arvo_alle(Valinnan_koko + 1);
    int tutkittuja = 0;
    QString valmis;
    for (bool ensimmäinen = true;; ensimmäinen = false) {
      if (!ensimmäinen) {
        if (!Kokeiltu(r)) break;
        int q = Seuraava(r);
        if (!Etsi(q, [&](int p) { return p != r && !Kokeiltu(p); })) return {};
        r = q;
      }
      // When no word passes the filter, r stays at its position and the plain search below goes on
      // from there.
      if (Ratkaisemattomat() &&
          !Etsi(r, [&](int p) { return !Kokeiltu(p) && !Sana(p).Ratkaistu && !Sana(p).Ratkaistu_kahdesti; })) {
        Ratkaisemattomat_loppu = true;
      }
      if (Virheelliset() && !Etsi(r, [&](int p) { return !Kokeiltu(p) && Sana(p).Virheitä; })) Virhesanat_loppu = true;
      // Starts at the filter's hit and keeps it if it qualifies. The length counted here still
      // includes a bracketed remark.
      if (!Etsi(r, [&](int p) { return p != 0 && !Kokeiltu(p) && Vastaus(p).size() <= Pisin_sana; })) return {};
      const QString teksti = Ennen_sulkua(Vastaus(r));
      if (++tutkittuja > Valinnan_koko) return {};
      valmis = Sana(r).Sanaluokka == 1 ? yhteys.Poista_alkusana(teksti, static_cast<std::int16_t>(teksti.size()))
                                       : teksti;
      // Compared after the leading word is gone, so "en tak" and "ett tak" both count as "tak".
      const QString vertailtava = vb::UCase(vb::Trim(valmis));
      const bool jo_sijoitettu = std::any_of(ristikko.Sijoitetut().begin() + 1, ristikko.Sijoitetut().end(),
                                        [&](const auto& s) { return vb::UCase(vb::Trim(s.Sana)) == vertailtava; });
      if (teksti.isEmpty() || teksti.size() == 1 || teksti.size() > Pisin_sana || jo_sijoitettu) Merkitse(r);
    }
    Merkitse(r);
    return valmis;
  }

  SijoitettuSanaTietue Tietue(int r, const QString& sana) const {
    SijoitettuSanaTietue s;
    s.Lähdeindeksi = static_cast<std::int16_t>(Sanan_indeksi(r));
    s.Sana = sana;
    s.Vihje = Vihje(r);
    s.Kuvanumero = Sana(r).Kuvanumero;
    s.Äänenumero = Sana(r).Sanaääni;
    return s;
  }

  bool Lisää_jos_mahtuu(int r, const QString& sana) {
    const auto paikka = ristikko.Etsi_risteys(sana);
    if (paikka) ristikko.Lisää_sana(Tietue(r, sana), *paikka);
    return paikka.has_value();
  }

  // False ends the attempt. The first word is laid even when it is empty, which makes the count 1;
  // `Muodosta_ristikko` recognises that case by its length 0.
  bool Sijoita_seuraava_sana() {
    int r = 0;
    const QString sana = Valitse_ristikkosana(r);
    if (ristikko.Sijoitettuja() == 0) {
      ristikko.Sijoita_ensimmäinen_sana(Tietue(r, sana));
      return true;
    }
    if (vb::Trim(sana).isEmpty()) return false;
    if (Lisää_jos_mahtuu(r, sana)) {
      Uusi_sana_vuorossa = false;
    } else {
      Odottavat.push_back(r);
      Uusi_sana_vuorossa = true;
    }
    return true;
  }

  // Clears every tried mark, so a word still pending can be picked again.
  void Kokeile_odottavia() {
    std::vector<int> Jääneet_sanat;
    Kokeillut_sanat.assign(Kokeillut_sanat.size(), false);
    // Only positions are kept while words wait, so the text is worked out again. A word laid here
    // can give a crossing to one later in the same round.
    for (const int r : Odottavat) {
      QString teksti = Ennen_sulkua(Vastaus(r));
      // Only the foreign answers of type 7 lose a listed leading word here.
      if (tyyppi == Isoristikko && Sana(r).Sanaluokka == 1) {
        teksti = yhteys.Poista_alkusana(teksti, static_cast<std::int16_t>(teksti.size()));
      }
      if (!Lisää_jos_mahtuu(r, teksti)) Jääneet_sanat.push_back(r);
    }
    Odottavat = std::move(Jääneet_sanat);
    Uusi_sana_vuorossa = true;
  }

  // Members are initialised in this order: `sanasto` and `valinta` must stay above the size and
  // the marks computed from them.
  const std::int16_t tyyppi;
  const std::vector<Pulmasana>& sanasto;
  const std::vector<std::int16_t>& valinta;
  Sanastoyhteys& yhteys;
  const int Valinnan_koko;
  std::vector<bool> Kokeillut_sanat;
  mGEN_IR::Työristikko ristikko;
  const bool vain_ratkaisemattomat;
  const bool vain_virheelliset;
  bool Ratkaisemattomat_loppu = false;
  bool Virhesanat_loppu = false;
  std::vector<int> Odottavat;
  bool Uusi_sana_vuorossa = true;
};

}  // namespace

void Muodosta_ristikko(std::int16_t tyyppi, const std::function<void(double)>& edistyminen) {
  Sijoitetut_sanat = Luonti(tyyppi, Pulmat::Sanastot()).Luo(edistyminen);
  Sijoitettujen_määrä = static_cast<std::int16_t>(Sijoitetut_sanat.size() - 1);
  if (Sijoitettujen_määrä != 1) return;
  SijoitettuSanaTietue& ainoa = Sijoitetut_sanat[1];
  // A lone word of 15 letters exceeds the 12 rows and is turned across from the corner; the limit
  // of 24 letters keeps it within the 25 columns.
  if (ainoa.Pituus == 0) {
    Nollaa();
  } else if (ainoa.Pituus > Enimmäiskorkeus) {
    ainoa.Suuntakoodi = mGEN_IR::Vaakaan;
    ainoa.Sarake = 1;
    ainoa.Rivi = 1;
  }
}

}  // namespace GEN_IR
