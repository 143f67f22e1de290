/*
 * Computes the answer boxes and their font from the current round in mSanelu, so the round must be
 * loaded first. One pass over the round's words and their alternatives finds the widest and the
 * longest text; these set the length limit and, in kinds 1 and 2, the sample that the caller's
 * fitting function sizes. The branch for the kind then places the boxes, and any other kind gets
 * measurements without boxes.
 */
#include "lindro/dictation/Vastauskenttien_asettelu.h"

#include "lindro/dictation/mSanelu.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace lindro {

namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
std::int32_t Lähin(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

}  // namespace

Vastauskenttien_asettelu Muodosta_vastauskentät(
    int laji, const Vastauskenttien_mitat& m, const std::function<double(const QString&)>& leveys,
    const std::function<float(const QString&, std::int32_t, std::int32_t, std::int16_t)>& sovita) {
  Vastauskenttien_asettelu tulos;
  const int N = mSanelu::Kierroksen_koko;
  const std::int16_t PX = static_cast<std::int16_t>(Lähin(m.SW) / std::max(1, Lähin(m.TX)));
  const std::int16_t PY = static_cast<std::int16_t>(Lähin(m.SH) / std::max(1, Lähin(m.TY)));
  const bool yksi_sarake = mSanelu::Sanelutila == 2;
  const int R = yksi_sarake ? N : N / 2 + (N % 2);

  std::int32_t levein = 0;
  int pisin = 0;
  const auto punnitse = [&](const QString& teksti) {
    const double l = leveys(teksti);
    if (l > levein) {
      tulos.Levein = teksti;
      levein = Lähin(l);
    }
    pisin = std::max(pisin, static_cast<int>(teksti.size()));
  };
  for (int i = 0; i < N && i < static_cast<int>(mSanelu::Kierroskohdat.size()); ++i) {
    punnitse(mSanelu::Kierroskohdat[static_cast<std::size_t>(i)].Sana);
    if (const KuvasanelukohtaTietue* kohta = mSanelu::Kierroksen_kohta(i))
      for (const auto& v : kohta->Vaihtoehdot.Alkiot) punnitse(v.Teksti);
  }
  tulos.Pituus = pisin + 15;

  if (laji == 1 || laji == 2) {
    const int U = PX / 10;
    const std::int32_t BW =
        yksi_sarake ? Lähin((m.PW / 3 + m.SW / 90) * 2 - 2 * U) : Lähin(m.PW / 3 - 3 * U);
    // R rows need R + 1 gaps. On a height of 11520 with bars of 1100, 9 rows and U = 102 this is
    // 9400 / 9 = 1044, cut to a whole number.
    const std::int32_t BH = R > 0 ? Lähin(m.FH - m.CB - m.BB - (R + 1) * U) / R : 0;
    tulos.Näyte = tulos.Levein + QStringLiteral("ÄyXXX");
    tulos.Fonttikoko = sovita(tulos.Näyte, BW, BH, 72);
    double X = Lähin(m.PW / 3 + m.SW / 90);
    const int C1 = N % 2 == 0 ? N / 2 : N / 2 + 1;
    for (int i = 0; i < N; ++i) {
      Vastauskenttä k;
      k.Height = BH;
      k.Left = X;
      if (yksi_sarake) {
        k.Width = m.SW * 2 / 3 - m.SW * 2 / 90;
        k.Top = (i + 1) * U + i * BH;
      } else {
        k.Width = BW;
        // A second-column box copies the Top of its row's first box, which is already in Kentät:
        // with N = 17 box 9 takes box 0's and box 16 takes box 7's.
        k.Top = i < C1 ? (i + 1) * U + double(i) * BH : tulos.Kentät[static_cast<std::size_t>(i - (N + 1) / 2)].Top;
        if (i == C1 - 1) X += BW + U;
      }
      tulos.Kentät.push_back(k);
    }
  } else if (laji == 4) {
    const double F = m.SH - m.CB - m.BB;
    Vastauskenttä k;
    k.Left = m.SW / 3;
    // The terms sum to F / 2 - SW / 30.
    k.Top = F / 4 + m.SW / 45 + F / 4 - 5 * m.SW / 90 - m.SW / 45 + 2 * m.SW / 90;
    k.Width = m.SW / 3;
    k.Height = 0.75 * (F / 4 - 5 * m.SW / 90 - m.SW / 45);
    tulos.Näyte = platform::vb::Trim(mSanelu::Levein_sana);
    tulos.Fonttikoko = sovita(tulos.Näyte, Lähin(k.Width - (PX * 2) / 10), Lähin(k.Height - (PY * 2) / 10), 60);
    tulos.Kentät.push_back(k);
  }
  return tulos;
}

}  // namespace lindro
