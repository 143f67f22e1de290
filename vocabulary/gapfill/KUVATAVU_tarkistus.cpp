// The picture-word check: the selected word against the target picture,
// its points and feedback, the next word and picture, and the end.
#include "vocabulary/gapfill/FKT.h"
#include "vocabulary/gapfill/KUVATAVU.h"

#include "vocabulary/frame/Kehystila.h"
#include "vocabulary/startup/Asetukset.h"
#include "vocabulary/startup/Harjoitustila.h"
#include "vocabulary/startup/IMAGES.h"
#include "vocabulary/startup/SOUNDS.h"

#include "platform/forms/forms.h"
#include "platform/text/vbnumbers.h"

namespace KUVATAVU {

namespace {

using platform::vb::CInt;

// A check compares the caption of the selected label with the text of the target picture, books
// the points and gives feedback, and ends the exercise when the solved count reaches the number to
// solve. Valittu_sana is a display position that Sanajärjestys turns into a label, while
// Valittu_kuva indexes the items directly. Solving an item empties its Teksti, and the search for
// the next picture depends on that.
platform::Label& Valittu_label(FKT& w) { return w.LB_sana(Sanajärjestys[std::size_t(Valittu_sana)]); }

void Soita_kuvan_sana(int i, std::int16_t tila) {
  if (GLOBAL::Äänitila != 0) SOUNDS::Soita_ääni(false, Kuvasanaäänet[std::size_t(i)], tila);
}

void Oikein(FKT& w) {
  // The reference is taken before the selection moves on, so it stays on the solved label through
  // the whole method.
  platform::Label& sana = Valittu_label(w);
  const int kohde = Valittu_kuva;
  ++Ratkaistut;
  const auto& tila = GLOBAL::Harjoitustila;
  MODULE1::Kirjaa_vastaus(Kuvasanat[std::size_t(sana.Index())].Sana, CInt(tila.Tehtäväpisteet), -1);
  w.LB0.setFontSize(Kuvatekstin_fonttikoko);
  // The text must be measured before Teksti is cleared below. A box of 1766 and a text of 1000
  // give an indent of 383.
  w.LB0.setCaption(Kuvasanat[std::size_t(kohde)].Teksti);
  const double c = CInt((w.Kuvateksti(kohde).Width() - w.LB0.Width()) / 2);
  sana.setVisible(false);
  Kuvasanat[std::size_t(kohde)].Teksti.clear();
  sana.setForeColor(Ratkaistun_väri);
  sana.setFontSize(Kuvatekstin_fonttikoko);
  sana.Move(w.Kuvateksti(kohde).Left() + c, w.Kuvateksti(kohde).Top());
  sana.ZOrder(1);
  sana.setVisible(true);
  // The next word still in the column; positions 9..62 offer label 0.
  for (int askel = 0; askel < 62; ++askel) {
    // Sixty-two steps modulo 63 visit each other position once, so the search ends even when no
    // open word is left.
    Valittu_sana = std::int16_t((Valittu_sana + 1) % 63);
    if (w.Sana_alueella(Sanajärjestys[std::size_t(Valittu_sana)]) && Valittu_label(w).Visible()) break;
  }
  for (std::int16_t i : Sanajärjestys)
    if (w.LB_sana(i).ForeColor() != Ratkaistun_väri) w.LB_sana(i).setForeColor(0);
  // When the last word has been placed, the search can stop on a solved label, which must keep its
  // green.
  if (Valittu_label(w).ForeColor() != Ratkaistun_väri) Valittu_label(w).setForeColor(Valintaväri);
  IMAGES::Aloita_palauteanimaatio(w, 1);
  Soita_kuvan_sana(kohde, 1);
  if (Ratkaistut != Ratkaistavat) Siirry_seuraavaan_kuvaan(w);
}

// Label, target and text stay as they are, so the pupil can try again, and each miss costs points
// again. The sound played is that of the target picture, not of the word chosen.
void Väärin(FKT& w) {
  platform::Label& sana = Valittu_label(w);
  const auto& tila = GLOBAL::Harjoitustila;
  // Virhevähennys is already the fraction of an item's points.
  MODULE1::Kirjaa_vastaus(Kuvasanat[std::size_t(sana.Index())].Sana,
                          CInt(-(tila.Tehtäväpisteet * GLOBAL::Perusasetukset.Virhevähennys)), 0);
  if (GLOBAL::Äänitila != 0) SOUNDS::Soita_ääni(false, Kuvasanaäänet[std::size_t(Valittu_kuva)], 1);
  IMAGES::Aloita_palauteanimaatio(w, 0);
}

void Loppu(FKT& w) {
  if (Valittu_label(w).ForeColor() != Ratkaistun_väri) Valittu_label(w).setForeColor(0);
  w.kuvaosoitin.setVisible(false);
  platform::DoEvents();
  w.Aloita_lopetus();
}

}  // namespace

std::int16_t Tarkista_sana(FKT& w) {
  // A nested call must leave before the guard object exists, or its destructor would clear the
  // flag of the check still running.
  if (Tarkistus_käynnissä != 0) return 0;
  Tarkistus_käynnissä = -1;
  struct Vapautus {
    ~Vapautus() { Tarkistus_käynnissä = 0; }
  } vapautus;
  if (!w.Sana_alueella(Sanajärjestys[std::size_t(Valittu_sana)])) return 0;
  // A picture already solved just says its word again and costs nothing.
  if (w.Ratkaistu(Valittu_kuva)) {
    Soita_kuvan_sana(Valittu_kuva, 0);
    return 0;
  }
  // Texts are compared, not indices, so two items with the same text accept each other's label.
  if (Valittu_label(w).Caption() == Kuvasanat[std::size_t(Valittu_kuva)].Teksti)
    Oikein(w);
  else
    Väärin(w);
  if (Ratkaistut == Ratkaistavat) Loppu(w);
  return 0;
}

// The search starts at the current picture, so an unsolved one stays the target. Unused slots are
// empty too and are passed over: from a solved 7 with 8 unused it goes on to 0.
void Siirry_seuraavaan_kuvaan(FKT& w) {
  int i = Valittu_kuva;
  for (int askel = 0; askel < 9 && Kuvasanat[std::size_t(i)].Teksti.isEmpty(); ++askel) i = (i + 1) % 9;
  w.Osoitin_kuvalle(i);
}

}  // namespace KUVATAVU
