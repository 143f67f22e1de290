/*
 * Moves a panel step by step and lets pending events run between the steps. A slide takes its two
 * offsets from expressions stored under the panel's name and handles one axis after the other. A
 * roll takes its direction from the same module, grows or shrinks one dimension and ends by
 * putting the starting rectangle back. The roll flags and the Paneelin_rullaus calls bracket a
 * roll, not a slide.
 */
#include "textbook/skin/SkinModule1_paneelit.h"

#include "textbook/skin/SkinModule1_luvut.h"
#include "textbook/skin/SkinModule1_mitat.h"

#include "platform/forms/control.h"
#include "platform/forms/forms.h"

namespace SkinModule1 {

namespace {

// The computed text can carry a decimal comma, so it is turned into a point before the integer is
// read. "unknown" means no movement.
std::int32_t Siirtymä(const QString& nimi, bool ylös, const Ominaisuuden_lukija& lukija) {
  const QString lauseke = Module2::Anna_siirto(nimi, ylös);
  if (lauseke == u"unknown") return 0;
  return Kokonaisluku(Laske_lauseke(Korvaa_viittaukset(lauseke, lukija)).replace(u',', u'.'));
}

// One coordinate of a slide: stepped while shown, at once while hidden.
void Liu_uta(platform::Control& p, bool pysty, std::int32_t alku, std::int32_t siirto, std::int32_t loppu) {
  // An axis without an offset is left where it is, even if that is not alku.
  if (siirto == 0) return;
  const auto aseta = [&](double arvo) { pysty ? p.setTop(arvo) : p.setLeft(arvo); };
  if (!p.Visible()) {
    aseta(loppu);
    return;
  }
  for (const std::int32_t paikka : Liu_un_paikat(alku, loppu - alku)) {
    aseta(paikka);
    platform::DoEvents();
  }
}

bool* Liikkuu(const QString& nimi) {
  if (nimi == u"Pic_Työkalut") return &PaneeliLiikkuu[0];
  if (nimi == u"Pic_Rec") return &PaneeliLiikkuu[1];
  return nullptr;
}

}  // namespace

QPoint Paneelin_siirtymä(const platform::Control& paneeli, const Ominaisuuden_lukija& lukija) {
  return {Siirtymä(paneeli.Name(), false, lukija), Siirtymä(paneeli.Name(), true, lukija)};
}

void Siirrä_paneeli(platform::Control& paneeli, std::int32_t tila, std::int32_t vasen, std::int32_t ylä,
                    const Ominaisuuden_lukija& lukija) {
  const QPoint d = Paneelin_siirtymä(paneeli, lukija);
  const std::int32_t dx = d.x(), dy = d.y();
  if (tila == 1) {
    Liu_uta(paneeli, true, ylä, dy, ylä + dy);
    Liu_uta(paneeli, false, vasen, dx, vasen + dx);
  } else {
    // The way back starts at base plus offset, not at the present position: base 500 and offset
    // -300 step from 200 to 500.
    Liu_uta(paneeli, false, vasen + dx, dx, vasen);
    Liu_uta(paneeli, true, ylä + dy, dy, ylä);
  }
}

void Näytä_paneeli(platform::Control& paneeli, std::int32_t& suunta, std::int32_t askeleet) {
  const QString nimi = paneeli.Name();
  bool* liikkuu = Liikkuu(nimi);
  // Set before the callback runs, and cleared before the closing one, so a handler sees the new
  // state.
  if (liikkuu) *liikkuu = true;
  Paneelin_rullaus(nimi, true);
  suunta = Module2::Anna_liikesuunta(nimi);
  const bool pysty = suunta == 1 || suunta == 2;
  const bool näkyvä = paneeli.Visible();
  const double vasen = paneeli.Left(), ylä = paneeli.Top(), leveys = paneeli.Width(), korkeus = paneeli.Height();
  const std::int32_t s = static_cast<std::int32_t>(pysty ? korkeus : leveys);
  const std::vector<std::int32_t> koot =
      suunta >= 1 && suunta <= 4 ? Rullauksen_koot(s, askeleet, näkyvä) : std::vector<std::int32_t>{};
  if (!koot.empty()) {
    if (!näkyvä) {
      // Collapsed before it is shown, or the full panel would flash up first.
      pysty ? paneeli.setHeight(0) : paneeli.setWidth(0);
      paneeli.setVisible(true);
    }
    for (const std::int32_t koko : koot) {
      // Directions 1 and 4 keep the far edge fixed.
      switch (suunta) {
        // With top 1000 and height 1000, a step of 250 puts the top at 1750, so the bottom stays
        // at 2000.
        case 1: paneeli.Move(vasen, ylä + s - koko, leveys, koko); break;
        case 2: paneeli.Move(vasen, ylä, leveys, koko); break;
        case 3: paneeli.Move(vasen, ylä, koko, korkeus); break;
        default: paneeli.Move(vasen + s - koko, ylä, koko, korkeus); break;
      }
      paneeli.Refresh();
      platform::DoEvents();
    }
  }
  // A hidden panel must keep its full size, because the next roll reads its target from it.
  paneeli.Move(vasen, ylä, leveys, korkeus);
  paneeli.setVisible(!näkyvä);
  if (liikkuu) *liikkuu = false;
  Paneelin_rullaus(nimi, false);
}

}  // namespace SkinModule1
