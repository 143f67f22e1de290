/*
 * Folds a pen stroke into one section's list of colourings. Tallenna_väritys turns the key into a
 * section number, brings Merkinnät to the section count and hands the stretch to Yhdistä_väritys
 * as a start and an end. There the stored colourings are cut, grown or marked removed in place,
 * and the list is then rebuilt without the marked ones.
 */
#include "textbook/services/Module2_väritys.h"

#include "textbook/services/Module1_kirja.h"
#include "textbook/services/Module2_käyttäjätiedot.h"
#include "textbook/services/basTiedot_kirja.h"

namespace Module2 {

namespace {

constexpr std::int32_t Poistettu = -1;

bool On_poistettu(const VäritysTietue& v) { return v.Alku == Poistettu || v.Loppu == Poistettu || v.Väri == Poistettu; }

}  // namespace

void Yhdistä_väritys(Tietuetaulukko<VäritysTietue>& väritykset, std::int32_t K, std::int32_t L, std::int32_t M) {
  if (!väritykset.Mitoitettu || väritykset.Yläraja() <= 0) Vain_alkio_nolla(väritykset);
  bool yhdistetty = false;
  std::vector<VäritysTietue> lisätyt;
  const int viimeinen = väritykset.Yläraja();
  for (int i = 1; i <= viimeinen; ++i) {
    if (!väritykset.Onko(i)) continue;
    VäritysTietue& v = väritykset[i];
    const std::int32_t s = v.Alku, e = v.Loppu, c = v.Väri;
    if (K <= s && L >= e) {
      v = {Poistettu, Poistettu, Poistettu};
    } else if (K <= s && s < L && L < e) {
      if (c == M) {
        v.Alku = K;
        yhdistetty = true;
      } else {
        v.Alku = L;
      }
    } else if (s <= K && K < e && L >= e) {
      if (c == M) {
        v.Loppu = L;
        yhdistetty = true;
      } else {
        v.Loppu = K;
      }
    } else if (s <= K && L <= e) {
      if (c == M) {
        yhdistetty = true;
      } else {
        // A stroke from 10 to 20 inside 0 to 30 of another colour leaves 0 to 10 here, while the
        // tail 20 to 30 waits in lisätyt, since appending to the list now could move the element v
        // refers to.
        lisätyt.push_back({L, e, c});
        v.Loppu = K;
      }
    }
  }

  Tietuetaulukko<VäritysTietue> uusi;
  uusi.Mitoita(0, 0);
  const auto lisää = [&uusi](const VäritysTietue& v) { uusi.Alkiot.push_back(v); };
  for (int i = 1; i <= viimeinen; ++i)
    if (väritykset.Onko(i) && !On_poistettu(väritykset[i])) lisää(väritykset[i]);
  for (const VäritysTietue& v : lisätyt)
    if (!On_poistettu(v)) lisää(v);
  // Added last, so that it is drawn over the others; a record that grew already covers the stroke.
  if (!yhdistetty && M != Kumi) lisää({K, L, M});
  väritykset = std::move(uusi);
}

void Tallenna_väritys(const QString& avain, std::int32_t alku, std::int32_t pituus, std::int32_t väri) {
  const std::optional<std::int16_t> J =
      Module1::Anna_numero_tiedostonimestä(Module1::Anna_pykälän_tiedostonimi(avain, false));
  // Comes before the resize, so a key without a section leaves Merkinnät untouched.
  if (!J || *J < 1) return;
  auto& merkinnät = LukijaTiedot.Merkinnät;
  const int pykäliä = static_cast<int>(basTiedot::Pykälät.size()) - 1;
  if (!merkinnät.Mitoitettu || merkinnät.Yläraja() != pykäliä) Mitoita_säilyttäen(merkinnät, pykäliä);
  if (!merkinnät.Onko(*J)) return;
  Yhdistä_väritys(merkinnät[*J].Väritykset, alku, alku + pituus, väri);
}

}  // namespace Module2
