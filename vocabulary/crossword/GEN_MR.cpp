/*
 * Chooses a key word and then, for each of its letters, a row word containing that letter, keeping
 * the figure within the permitted width. Both searches use one circular walk, `Seuraava_ehdokas`,
 * which goes through the selection first and the whole vocabulary later, and marks what it hands
 * out in the connection's shared `käytetyt` array. The walk leaves its state in `ehdokas` and
 * `sijainti`, which the searches read after each call. Rows go straight into the shared
 * `Matosanat`, and the row count is set last, as the sign of success.
 */
#include "vocabulary/crossword/GEN_MR.h"

#include "engine/crossword/Satunnaisluku.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbnumbers.h"
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <algorithm>

namespace GEN_MR {
namespace {

namespace vb = platform::vb;

class Luonti {
public:
  explicit Luonti(Sanastoyhteys& yhteys)
      : yhteys(yhteys),
        sanasto(yhteys.Sanasto()),
        valinta(yhteys.Sanavalinta()),
        käytetyt(yhteys.Käytetyt_sanat()),
        Valinnan_koko(std::max<int>(static_cast<int>(valinta.size()) - 1, 0)),
        Sanaston_yläraja(std::max<int>(static_cast<int>(sanasto.size()) - 1, 0)) {}

  void Luo(const std::function<void(double)>& edistyminen) {
    // Zero until the last row is in place, so each early return below reports failure.
    Matorivien_määrä = 0;
    Avainsanan_pituus = Pisin_avainsana;
    Vapauta_kaikki();
    Alusta_haku();
    Valitse_avainsana();
    // The key search may have marked much of the vocabulary; the rows need those words again.
    Vapauta_kaikki();
    if (Avainsanan_pituus < 3) return;
    const int L = static_cast<int>(Matosanat.size()) - 1;
    Kokeillut_sanat.assign(sanasto.size(), false);
    // These marks are separate from the walk's and last for all the rows; the key is entered so
    // that it cannot become one of its own rows.
    Kokeillut_sanat[static_cast<std::size_t>(Avainsanan_indeksi)] = true;
    int vasen = 0, oikea = 0;
    double näytetty = 0;
    const QString avain = Matosanat[0].Sana;
    for (int j = 1; j <= L; ++j) {
      const QString c = avain.mid(j - 1, 1);
      // Each letter begins with the selection and its filters again, but words handed out for
      // earlier letters stay marked.
      Alusta_haku();
      näytetty = std::max(näytetty, static_cast<double>(j) / L);
      if (edistyminen) edistyminen(näytetty);
      for (;;) {
        // Each try draws a new start, while the marks, the filters and the stage of the walk carry
        // over from the try before.
        Seuraava_ehdokas(Satunnainen_alku());
        const int w = Hae_kirjaimen_sana(c);
        if (w < 0) return;
        MatosanaTietue& rivi = Matosanat[static_cast<std::size_t>(j)];
        rivi = Tietue(w, Rivin_teksti(w));
        rivi.Avainkohta = static_cast<std::int16_t>(vb::InStr(rivi.Sana, c));
        // `vasen` and `oikea` are the most letters on either side of the key column. "SKOG" for G
        // gives 3 and 0; adding "KATT" for K gives 3 and 3, so the width is 3 + 3 + 1 = 7.
        const int uusi_vasen = std::max(vasen, rivi.Avainkohta - 1);
        const int uusi_oikea = std::max<int>(oikea, rivi.Sana.size() - rivi.Avainkohta);
        // The range stops before row j, which already holds the candidate and would match itself.
        const bool toistuu = std::any_of(Matosanat.begin() + 1, Matosanat.begin() + j, [&](const MatosanaTietue& m) {
          return vb::UCase(vb::Trim(m.Sana)) == vb::UCase(vb::Trim(rivi.Sana));
        });
        if (uusi_vasen + uusi_oikea + 1 <= Leveimmillään && !toistuu) {
          vasen = uusi_vasen;
          oikea = uusi_oikea;
          break;
        }
        // Another word for the same letter; the walk goes on where it was.
        rivi = {};
      }
    }
    Matorivien_määrä = static_cast<std::int16_t>(L);
  }

private:
  void Vapauta_kaikki() {
    käytetyt.assign(sanasto.size(), 0);
    merkittyjä = 0;
  }
  // Needs a vocabulary with at least one entry, which `Muodosta_matoristikko` checks beforehand.
  int Rajattu(int indeksi) const { return std::clamp<int>(indeksi, 0, static_cast<int>(sanasto.size()) - 1); }
  void Alusta_haku() {
    Valinnasta = true;
    Vain_ratkaisemattomat = yhteys.Ratkaisemattomat_valittu();
    Vain_virheelliset = yhteys.Virheelliset_valittu();
  }
  int Satunnainen_alku() const { return mGEN_IR::Arvo_alle(Valinnasta ? Valinnan_koko : Sanaston_yläraja) + 1; }

  const Pulmasana& Sana(int indeksi) const {
    // Static, so that the returned reference stays valid after the call.
    static const Pulmasana tyhjä;
    return indeksi >= 0 && indeksi < static_cast<int>(sanasto.size()) ? sanasto[static_cast<std::size_t>(indeksi)]
                                                                         : tyhjä;
  }

  // Qualified because this member hides the namespace function of the same name.
  QString Rivin_teksti(int w) const { return GEN_MR::Rivin_teksti(Sana(w)); }

  MatosanaTietue Tietue(int w, const QString& sana) const {
    const Pulmasana& s = Sana(w);
    return {static_cast<std::int16_t>(w), 0, sana, vb::Trim(s.Suomisana), s.Kuvanumero, s.Sanaääni};
  }

  // The walk: from p on to the next word that may be taken; the word's
  // Sanasto index is left in `ehdokas`.
  int Seuraava_ehdokas(int p) {
    const int s = p;
    // Every word marked: the walk would only come round to its start.
    if (!Valinnasta && merkittyjä >= static_cast<int>(sanasto.size())) {
      ehdokas = sijainti = s;
      return s;
    }
    for (;;) {
      ++p;
      if (Valinnasta) {
        if (p > Valinnan_koko) p = 0;
        if (p == s) {
          if (Vain_ratkaisemattomat || Vain_virheelliset) {
            Vain_ratkaisemattomat = Vain_virheelliset = false;
          } else {
            Valinnasta = false;
          }
        }
        ehdokas = p < static_cast<int>(valinta.size()) ? valinta[static_cast<std::size_t>(p)] : 0;
      } else {
        if (p > Sanaston_yläraja) p = 0;
        ehdokas = p;
        if (p == s) {
          sijainti = s;
          return s;
        }
      }
      ehdokas = Rajattu(ehdokas);
      const Pulmasana& w = Sana(ehdokas);
      const std::size_t i = static_cast<std::size_t>(ehdokas);
      if (käytetyt[i]) continue;
      // With both filters on, the unsolved test alone decides.
      const bool kelpaa = Vain_ratkaisemattomat ? !w.Ratkaistu && !w.Ratkaistu_kahdesti
                                                : (!Vain_virheelliset || w.Virheitä);
      if (!kelpaa) continue;
      käytetyt[i] = -1;
      ++merkittyjä;
      sijainti = p;
      return p;
    }
  }

  // Looks for a key of the longest length and lowers the wanted length when a run of candidates
  // fails. With a highest index of 4, five further steps take it from 9 to 8. The marks are kept
  // as the length drops, and at length 1 whatever word the walk stands on is accepted, which ends
  // the loop.
  void Valitse_avainsana() {
    Seuraava_ehdokas(Satunnainen_alku());
    for (int askelia = 0;;) {
      if (Avainsanan_pituus == 1 || vb::Trim(Sana(ehdokas).Vierassana).size() == Avainsanan_pituus) break;
      Seuraava_ehdokas(sijainti);
      if (++askelia > Sanaston_yläraja) {
        askelia = 0;
        Valinnasta = false;
        --Avainsanan_pituus;
      }
    }
    Avainsanan_indeksi = static_cast<std::int16_t>(ehdokas);
    const Pulmasana& s = Sana(ehdokas);
    const QString avain = vb::UCase(vb::Trim(s.Vierassana));
    Matosanat.assign(static_cast<std::size_t>(avain.size()) + 1, MatosanaTietue{});
    Matosanat[0] = Tietue(ehdokas, avain);
  }

  // A word not yet tried whose row text holds the letter, or -1 after the
  // selection's size plus one candidates.
  int Hae_kirjaimen_sana(const QString& c) {
    const QString kirjain = vb::UCase(c);
    for (int testattu = 0; testattu <= Valinnan_koko; ++testattu) {
      // The caller has already put the first candidate in `ehdokas`; advancing at once would skip
      // it.
      if (testattu > 0) Seuraava_ehdokas(sijainti);
      const int w = ehdokas;
      if (vb::UCase(Rivin_teksti(w)).contains(kirjain) && !Kokeillut_sanat[static_cast<std::size_t>(w)]) {
        Kokeillut_sanat[static_cast<std::size_t>(w)] = true;
        return w;
      }
    }
    return -1;
  }

  Sanastoyhteys& yhteys;
  const std::vector<Pulmasana>& sanasto;
  const std::vector<std::int16_t>& valinta;
  std::vector<std::int16_t>& käytetyt;
  const int Valinnan_koko;
  const int Sanaston_yläraja;
  int Avainsanan_pituus = Pisin_avainsana;
  bool Valinnasta = true;
  bool Vain_ratkaisemattomat = false;
  bool Vain_virheelliset = false;
  std::vector<bool> Kokeillut_sanat;
  int ehdokas = 0;
  // A selection position while `Valinnasta` is true, otherwise a Sanasto index; `ehdokas` is a
  // Sanasto index in both stages.
  int sijainti = 0;
  int merkittyjä = 0;
};

}  // namespace

QString Rivin_teksti(const Pulmasana& s) {
  Sanastoyhteys& yhteys = Pulmat::Sanastot();
  QString teksti = vb::Trim(s.Vierassana);
  if (s.Sanaluokka == 1 && yhteys.Taivutus() && vb::LCase(yhteys.Vieras_kieli()) == QStringLiteral("swe")) {
    const QString F = vb::Trim(s.Taivutus);
    double V = 0;
    // If the number cannot be read, V stays 0 and the text is still tested for an asterisk.
    try {
      V = vb::Val(F);
    } catch (const platform::RuntimeError&) {
    }
    // "3" turns "bil" into "BIL 3", and "en *" gives "EN *BIL"; "7" fits neither case and leaves
    // "BIL".
    if (V >= 1 && V <= 5) {
      teksti += QStringLiteral(" ") + F.left(1);
    } else if (F.contains(u'*')) {
      teksti = F + teksti;
    }
  }
  return vb::UCase(vb::Trim(teksti));
}

void Muodosta_matoristikko(const std::function<void(double)>& edistyminen) {
  Nollaa();
  if (Pulmat::Sanastot().Sanasto().empty()) return;
  Luonti(Pulmat::Sanastot()).Luo(edistyminen);
}

}  // namespace GEN_MR
