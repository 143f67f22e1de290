// The matching window: design, load and the choice of its six pairs.
#include "vocabulary/matching/Yhdistely.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/frame/Päävalikko.h"
#include "vocabulary/frame/SCREENS.h"
#include "vocabulary/startup/GLOBAL.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/Sanasto.h"
#include "vocabulary/startup/Sanatekstit.h"
#include "vocabulary/startup/Sanavalinta.h"

#include "platform/forms/forms.h"
#include "platform/runtime/mousepointer.h"

// Index 0 to 5 names the same pair's picture and word beginning, so the three control arrays are
// filled in one loop. Events are connected last, when all array elements exist.
Yhdistely::Yhdistely()
    : Kehysikkuna(QStringLiteral("Yhdistely"), QStringLiteral("Yhdistely")),
      Väripohja(static_cast<platform::Visual&>(Paneeli)),
      Taustakuva(static_cast<platform::Visual&>(Paneeli)),
      Vihjekuva(static_cast<platform::Visual&>(Paneeli)),
      Sana(static_cast<platform::Visual&>(Paneeli)),
      Lause(static_cast<platform::Visual&>(Paneeli)),
      Apu(static_cast<platform::Visual&>(Paneeli)) {
  setBackColor(0x808000);
  setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
  Paneeli.setBackColor(0xC0C0C0);
  Väripohja.setBackStyle(1);
  Väripohja.setBackColor(0xE0FFFF);
  Taustakuva.setStretch(true);
  Taustakuva.setBorderStyle(1);
  for (int i = 0; i < 6; ++i) {
    auto& kuva = Vihjekuva.Add(i);
    kuva.setStretch(true);
    kuva.setVisible(false);
    auto& sana = Sana.Add(i);
    sana.setAutoSize(true);
    sana.setBackStyle(0);
    sana.setVisible(false);
    auto& lause = Lause.Add(i);
    lause.setAutoSize(true);
    lause.setWordWrap(true);
    lause.setBackStyle(0);
    lause.setVisible(false);
  }
  Apu.setAutoSize(true);
  Apu.setVisible(false);
  Kytke_tapahtumat();
}

// Pairs are chosen before the layout. When none is found, the load ends before any layout or
// scoring values are set.
void Yhdistely::Form_Load() {
  MODULE1::Tehtävä_auki[17] = true;
  auto& tila = GLOBAL::Harjoitustila;
  tila.Pisteet = 0;
  setWindowState(2);
  // A tenth of the screen width in pixels: 1920 gives 192.
  Marginaali = std::int16_t(GLOBAL::Näyttötiedot.Leveys_pikseli / 10);
  Valitse_parit();
  Parien_määrä = 0;
  for (const auto& p : Yhdistelysanat)
    if (p.Sananumero != 0) ++Parien_määrä;
  // Not one usable pair: no sentence to complete and no end.
  if (Parien_määrä == 0) {
    Ilmoita_puuttuva_tehtävä(QStringLiteral("Valitsemastasi sanastosta ei voida luoda tätä tehtävää."));
    return;
  }
  // The float literal keeps the fraction: about 1666.67 points a pair, where integer division
  // would give 1666.
  tila.Tehtäväpisteet = 10000.0f / 6;
  tila.Tehtävämäärä = 6;
  tila.Apu_käytetty.assign(7, 0);
  Asettele_ikkuna();
  platform::setMousePointer(0);
  // Pair 0 is filled here: slots fill from the front, and once one stays empty the later ones do
  // too.
  Näytä_lauseet(Yhdistelysanat[0].Sananumero, true);
}

void Yhdistely::Form_Unload(int&) { MODULE1::Tehtävä_auki[17] = false; }

// Fills the six slots by drawing words until each has a usable, non-repeating pair. Leftover slots
// keep Sananumero 0, which Form_Load reads as empty.
void Yhdistely::Valitse_parit() {
  auto& tila = GLOBAL::Harjoitustila;
  tila.Sanajoukko.assign(7, 0);
  tila.Käytetyt_sanat.assign(MODULE1::Sanasto.size(), 0);
  Yhdistelysanat.fill({});
  auto* valikko = platform::forms::Loaded<Päävalikko>();
  // A selection that cannot give six different usable words leaves the
  // rest of the pairs empty instead of picking for ever.
  int hylätyt = 0;
  // The rejection budget is shared by all six slots, not renewed for each: a vocabulary of 200
  // entries allows 2100 rejections in total.
  const int raja = 10 * int(MODULE1::Sanasto.size()) + 100;
  for (int i = 0; i < 6; ++i) {
    if (valikko) MODULE1::Näytä_edistyminen(valikko->Odota, (i + 1) / 6.0);
    while (hylätyt < raja) {
      std::int16_t ohita = -1, ratk = 2, virh = 2, kuva = 0, merkit = 0, merkitse = -1;
      const std::int16_t w = MODULE1::Valitse_sana(ohita, ratk, virh, 0, 0, 0, kuva, merkit, merkitse);
      // No valid word came back, so the budget is used up at once; this also skips the drawing for
      // the remaining slots. Testing w <= 0 first keeps a negative number from being cast to a
      // huge index.
      if (w <= 0 || std::size_t(w) >= MODULE1::Sanasto.size()) {
        hylätyt = raja;
        break;
      }
      const SanaTietue& s = MODULE1::Sanasto[std::size_t(w)];
      bool toistuu = false;
      // Compares only with slots already filled, those below i; the first word has nothing to
      // repeat.
      for (int j = 0; j < i && !toistuu; ++j) toistuu = Yhdistelypari::Toistaa(s, Yhdistelysanat[std::size_t(j)]);
      YhdistelysanaTietue pari;
      // A repeated word is rejected before a pair is formed from it. The pair is built in a local,
      // so a failed attempt leaves the slot empty.
      if (toistuu || !Yhdistelypari::Muodosta(w, s, pari)) {
        ++hylätyt;
        continue;
      }
      Yhdistelysanat[std::size_t(i)] = pari;
      // Sanajoukko counts from 1: pair 0 goes to element 1 and pair 5 to element 6, hence its
      // seven elements.
      tila.Sanajoukko[std::size_t(i) + 1] = w;
      break;
    }
  }
}

void Yhdistely::Form_MouseMove(int, int, float, float) { Piilota_kehys(); }
