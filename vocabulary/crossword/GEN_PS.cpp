/*
 * Places words in a hidden-word grid, aiming at 8 for picture clues and 12 otherwise, and keeps
 * the attempt that placed the most. `Luo` restarts the grid and the marks for each attempt and
 * calls `Lisää_piilosana` once per wanted word. That method draws candidates through the
 * vocabulary connection, filters them and lets `sijoittelu` look for a place. The best attempt is
 * finally copied into the shared result behind a blank entry.
 */
#include "vocabulary/crossword/GEN_PS.h"

#include "engine/crossword/Piilosanan_sijoittelu.h"
#include "platform/text/vbstrings.h"
#include "vocabulary/crossword/Sanastoyhteys.h"

#include <algorithm>

namespace GEN_PS {
namespace {

namespace vb = platform::vb;

class Luonti {
public:
  Luonti(std::int16_t muoto, Sanastoyhteys& yhteys)
      : kuvat(muoto == Kuvavihjeet),
        toivottu(kuvat ? 8 : 12),
        yhteys(yhteys),
        Valinnan_koko(std::max<int>(static_cast<int>(yhteys.Sanavalinta().size()) - 1, 0)),
        sijoittelu(Leveys, Korkeus) {}

  std::vector<PiilosanaTietue> Luo(const std::function<void(double)>& edistyminen) {
    std::vector<PiilosanaTietue> parhaat;
    double näytetty = 0;
    const std::size_t sanoja = yhteys.Sanasto().size();
    for (int kierros = 1; kierros <= Yrityksiä; ++kierros) {
      Kokeillut_sanat.assign(sanoja, false);
      // The connection's shared marks are cleared along with the local ones, so that each attempt
      // begins with the whole vocabulary unmarked.
      yhteys.Käytetyt_sanat().assign(sanoja, 0);
      sijoittelu.Aloita();
      sijoitetut.clear();
      for (int i = 1; i <= toivottu; ++i) {
        const double osuus = static_cast<double>(i) / toivottu;
        // Later attempts stay silent until they pass the highest share reported so far; the
        // closing 1.0 covers runs that stop short.
        if (osuus > näytetty) {
          if (edistyminen) edistyminen(osuus);
          näytetty = osuus;
        }
        if (!Lisää_piilosana()) break;
      }
      // Strictly more: an equal count keeps the earlier attempt.
      if (sijoitetut.size() > parhaat.size()) parhaat = sijoitetut;
      if (static_cast<int>(parhaat.size()) == toivottu) break;
    }
    if (edistyminen) edistyminen(1.0);
    return parhaat;
  }

private:
  // Turns down a word already placed, whatever its case. With picture clues a picture may appear
  // once, and a word without one (number 0) is unusable.
  bool Hylätään(const Pulmasana& s, const QString& sana) const {
    const QString vertailtava = vb::UCase(vb::Trim(sana));
    for (const PiilosanaTietue& p : sijoitetut) {
      if (vb::UCase(vb::Trim(p.Sana)) == vertailtava) return true;
      if (kuvat && p.Kuvanumero == s.Kuvanumero) return true;
    }
    return (kuvat && s.Kuvanumero == 0) || sana.size() < 2 || sana.size() > Leveys;
  }

  bool Lisää_piilosana() {
    const auto& sanasto = yhteys.Sanasto();
    // Rejected and repeated draws use up turns too, so one call makes at most the selection's size
    // plus one draws.
    for (int valinta = 0; valinta <= Valinnan_koko; ++valinta) {
      // Set anew each turn, so that nothing the call may write into them reaches the next draw.
      std::int16_t ohita = -1, ratkaisemattomat = 2, virheelliset = 2, kuva = kuvat ? -1 : 0, lauseet = 0, merkitse = -1;
      const std::int16_t w =
          yhteys.Valitse_sana(ohita, ratkaisemattomat, virheelliset, 0, 0, 0, kuva, lauseet, merkitse);
      if (w < 0 || w >= static_cast<int>(sanasto.size())) continue;
      // A word is tried once an attempt, whatever becomes of it.
      if (Kokeillut_sanat[static_cast<std::size_t>(w)]) continue;
      Kokeillut_sanat[static_cast<std::size_t>(w)] = true;
      const Pulmasana& s = sanasto[static_cast<std::size_t>(w)];
      const QString sana = yhteys.Poista_alkusana(s.Vierassana, 55);
      if (Hylätään(s, sana)) continue;
      if (const auto paikka = sijoittelu.Sijoita_sana(sana)) {
        PiilosanaTietue p;
        // The full entry is kept beside `Sana`, the shortened form that is really in the grid.
        p.Kokosana = vb::Trim(s.Vierassana);
        p.Sana = sana;
        p.Sanaindeksi = w;
        p.Vihje = vb::Trim(s.Suomisana);
        p.Kuvanumero = s.Kuvanumero;
        p.Äänenumero = s.Sanaääni;
        p.Rivi = paikka->Rivi;
        p.Sarake = paikka->Sarake;
        p.Suunta = paikka->Suunta;
        sijoitetut.push_back(p);
        return true;
      }
    }
    return false;
  }

  // Must stay above `toivottu`, whose initial value depends on it.
  const bool kuvat;
  const int toivottu;
  Sanastoyhteys& yhteys;
  const int Valinnan_koko;
  std::vector<bool> Kokeillut_sanat;
  Piilosanan_sijoittelu sijoittelu;
  std::vector<PiilosanaTietue> sijoitetut;
};

}  // namespace

void Muodosta_sanapiilo(std::int16_t muoto, const std::function<void(double)>& edistyminen) {
  const auto parhaat = Luonti(muoto, Pulmat::Sanastot()).Luo(edistyminen);
  // With 9 words placed the vector holds 10 entries and the count is 9, so the words are numbered
  // from 1.
  Sijoitetut_piilosanat.assign(1, PiilosanaTietue{});
  Sijoitetut_piilosanat.insert(Sijoitetut_piilosanat.end(), parhaat.begin(), parhaat.end());
  Piilosanoja_sijoitettu = static_cast<std::int16_t>(parhaat.size());
}

}  // namespace GEN_PS
