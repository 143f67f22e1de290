#pragma once
// What the gap-fill window's choice among lettered options shows picked:
// its labels in the highlight colour, as the pupil sees them. Shared by
// Pelvio3's and Lindro's tests.
#include "engine/gapfill/window/FrmAukko.h"

#include <QStringList>

namespace valinnan_näkymä {

// The number label's caption and the option's letter of the labels shown
// picked, "1. a)"; empty when none is.
inline QString Näkyvä_valinta(FrmAukko& f) {
  const std::int32_t valittu = f.Malli().Värit.Valittu;
  QStringList näkyvät;
  for (int j = 1; f.Lbl_Vihje.exists(j); ++j)
    if (f.Lbl_Vihje(j).Visible() && f.Lbl_Vihje(j).ForeColor() == valittu) näkyvät << f.Lbl_Vihje(j).Caption().trimmed();
  for (int i = 0; f.Lbl_YOVaihtoehto.exists(i); ++i)
    if (f.Lbl_YOVaihtoehto(i).Visible() && f.Lbl_YOVaihtoehto(i).ForeColor() == valittu)
      näkyvät << f.Lbl_YOVaihtoehto(i).Caption().section(u')', 0, 0) + u')';
  return näkyvät.join(u' ');
}

// The letter of the option shown picked; empty when none is.
inline QString Näkyvä_kirjain(FrmAukko& f) { return Näkyvä_valinta(f).section(u' ', -1).section(u')', 0, 0); }

}  // namespace valinnan_näkymä
