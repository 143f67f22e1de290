// The word pick. The walk starts at a random place of the selection and
// goes round it once per pass; each pass drops conditions in a fixed order,
// the first five over the selection, the next five over the whole
// vocabulary:
//   pass 1 and 6: filter pair, level, word class, topic
//   pass 2 and 7: level, word class, topic
//   pass 3 and 8: word class, topic
//   pass 4 and 9: level, topic
//   pass 5 and 10: word class
// The picture and sentence conditions hold in every pass. After pass 10
// used words may come again; a second series of ten passes that finds
// nothing gives 0.
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Oppilas.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/text/random.h"
#include "platform/text/vbnumbers.h"

namespace MODULE1 {

namespace {

struct Ehdot {
  std::int16_t vain_ratkaisemattomat, vain_virheelliset, taso, sanaluokka, aihepiiri, kuva, lausemerkit;
};

bool Kelpaa(const SanaTietue& s, const Ehdot& e, int kierros) {
  const int k = kierros > 5 ? kierros - 5 : kierros;
  const bool suodatus = k == 1;
  const bool taso = k == 1 || k == 2 || k == 4;
  const bool luokka = k != 4;
  const bool aihe = k != 5;
  if (suodatus && e.vain_ratkaisemattomat && (s.Ratkaistu || s.Ratkaistu_kahdesti)) return false;
  if (suodatus && e.vain_virheelliset && !s.Virheitä) return false;
  if (taso && e.taso != 0 && s.Taso != e.taso) return false;
  if (luokka && e.sanaluokka != 0 && s.Sanaluokka != e.sanaluokka) return false;
  if (aihe && e.aihepiiri != 0 && s.Aihepiiri != e.aihepiiri) return false;
  if (e.kuva == -1 && !s.On_kuva) return false;
  if (e.lausemerkit == -1 && !s.Vieraslause.contains(u'*')) return false;
  if (e.lausemerkit > 0 && Etsi_esiintymät(s.Vieraslause, QStringLiteral("*")) != e.lausemerkit) return false;
  return true;
}

}  // namespace

void Aseta_rajatut_sanat() {
  const bool rajattu = Lue_asetusmerkki(5) != 0;
  Vain_ratkaisemattomat = rajattu && Lue_asetusmerkki(6) != 0 ? -1 : 0;
  Vain_virheelliset = rajattu && Lue_asetusmerkki(7) != 0 ? -1 : 0;
}

std::int16_t Valitse_sana(std::int16_t& ohita_käytetyt, std::int16_t& vain_ratkaisemattomat,
                          std::int16_t& vain_virheelliset, std::int16_t taso, std::int16_t sanaluokka,
                          std::int16_t aihepiiri, std::int16_t& tarvitsee_kuvan, std::int16_t& lausemerkit,
                          std::int16_t& merkitse_käytetyksi) {
  if (vain_ratkaisemattomat == 2 || vain_virheelliset == 2) {
    vain_ratkaisemattomat = Vain_ratkaisemattomat;
    vain_virheelliset = Vain_virheelliset;
  } else {
    vain_ratkaisemattomat = 0;
    vain_virheelliset = 0;
  }
  const int s = static_cast<int>(Sanavalinta.size()) - 1;
  const int sanoja = static_cast<int>(Sanasto.size()) - 1;
  if (s < 1 || sanoja < 1) return 0;
  std::vector<std::int16_t>& käytetyt = GLOBAL::Harjoitustila.Käytetyt_sanat;
  if (käytetyt.size() < Sanasto.size()) käytetyt.resize(Sanasto.size(), 0);
  const Ehdot ehdot{vain_ratkaisemattomat, vain_virheelliset, taso, sanaluokka, aihepiiri, tarvitsee_kuvan,
                    lausemerkit};

  const int m = static_cast<int>(platform::vb::Int(platform::vb::Rnd() * s)) + 1;
  int o = m;
  int w = Sanavalinta[std::size_t(o)];
  int kierros = 1;
  for (;;) {
    const bool sanastossa = w >= 1 && w <= sanoja;
    if (sanastossa && !(ohita_käytetyt && käytetyt[std::size_t(w)]) && Kelpaa(Sanasto[std::size_t(w)], ehdot, kierros)) {
      if (merkitse_käytetyksi) käytetyt[std::size_t(w)] = -1;
      return static_cast<std::int16_t>(w);
    }
    ++o;
    if (kierros <= 5) {
      if (o > s) o = 1;
      w = Sanavalinta[std::size_t(o)];
    } else {
      if (o > sanoja) o = 1;
      w = o;
    }
    if (o != m) continue;
    if (++kierros > 10) {
      if (!ohita_käytetyt) return 0;  // even repeats give no word
      kierros = 1;
      ohita_käytetyt = 0;
    }
  }
}

}  // namespace MODULE1
