// The word labels: press, drag start, hover hints and pointer, drops on a
// label, release, and the word popup.
#include "engine/compare/matching/window/Harjoitusikkunan_palvelut.h"
#include "engine/compare/matching/window/Ikkunan_äänet.h"
#include "engine/placement/mSijoittelu.h"
#include "engine/placement/window/Sijoittelusivu.h"
#include "engine/placement/window/frmSijoittelu.h"
#include "engine/shell/mAsetukset.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/text/vbstrings.h"

#include <cmath>

namespace palvelut = Harjoitusikkunan_palvelut;
namespace vb = platform::vb;

namespace {

using mSijoittelu::Rivi;
// Returns the row's own record, not a copy. Neither number is checked, so both must come from
// Etsi_lappu or a loop from 1 to Sanamäärä.
RivisanaTietue& Sana(int r, int k) { return Rivi(r).Sanat[std::size_t(k)]; }

// A caption of spaces alone counts as empty.
bool Tyhjä(const platform::Label& l) { return vb::Trim(l.Caption()).isEmpty(); }

}  // namespace

// The slots follow the tiles of their row in the label array. In a row of 5 words with tiles 11 to
// 15 the slots are 16 to 20, and slot 2 is 12 + 5 = 17.
platform::Label& frmSijoittelu::Paikka(const SijoitteluriviTietue& rivi, int k) const {
  return lblSana(rivi.Sanat[std::size_t(k)].Sanalappu + rivi.Sanamäärä);
}

platform::Label& frmSijoittelu::Sanalappu(const SijoitteluriviTietue& rivi, int k) const {
  return lblSana(rivi.Sanat[std::size_t(k)].Sanalappu);
}

// Turns a label index into row and code: with tiles 11 to 15 and slots 16 to 20, index 13 gives
// code 3 and 18 gives 103. Both results are 0 for a label of no row.
void frmSijoittelu::Etsi_lappu(int indeksi, int& rivi, int& koodi) {
  rivi = 0;
  koodi = 0;
  for (int r = 1; r <= mSijoittelu::Rivimäärä; ++r) {
    const SijoitteluriviTietue& R = Rivi(r);
    const int n = R.Sanamäärä;
    // The block of a row runs from its first tile to its last slot. A row without words has no
    // block and must be passed over before Sanat[1] is read.
    if (n < 1 || indeksi < R.Sanat[1].Sanalappu || indeksi > R.Sanat[std::size_t(n)].Sanalappu + n) continue;
    rivi = r;
    for (int j = 1; j <= n; ++j) {
      if (indeksi == R.Sanat[std::size_t(j)].Sanalappu) {
        koodi = j;
        return;
      }
      if (indeksi == R.Sanat[std::size_t(j)].Sanalappu + n) {
        koodi = 100 + j;
        return;
      }
    }
    // The index lies in the block but matches no label: the row is set and the code stays 0, so
    // callers test the two separately.
    return;
  }
}

// Stores what later steps need: the label, the press point for the dictionary and the label that
// may be dragged. The row is examined silently here, and the sound is left to lblSana_MouseUp.
void frmSijoittelu::lblSana_MouseDown(int Index, int Button, int, float X, float Y) {
  Painettu_lappu = static_cast<std::int16_t>(Index);
  Painallus_X = static_cast<std::int32_t>(std::nearbyint(X));
  Painallus_Y = static_cast<std::int32_t>(std::nearbyint(Y));
  // These texts belong to the previously pressed word and would otherwise follow it into the next
  // dictionary call.
  Sanakirja_suomennos.clear();
  Sanakirja_lisäteksti.clear();
  Tutki_tehtäväkohta(Index, true);
  Osoitettu_lappu = static_cast<std::int16_t>(Index);
  // Tag "1" marks a label whose word can be moved; others never become the dragged label.
  if (Button == 1 && lblSana(Index).Tag() == QStringLiteral("1")) Vedettävä_lappu = static_cast<std::int16_t>(Index);
  // Nykyinen_kohta was already moved to the pressed row by Tutki_tehtäväkohta above, so the menu
  // opens for that row.
  if (Button == 2) Näytä_sanavalikko(Nykyinen_kohta);
}

void frmSijoittelu::lblSana_MouseMove(int Index, int Button, int, float X, float) {
  platform::Label& lappu = lblSana(Index);
  // The drag begins at the first move with the button down, not at the press, so a plain click can
  // still play the word. Raahaus_käynnissä keeps further moves from starting it again.
  if (lappu.Tag() == QStringLiteral("1") && Index == Vedettävä_lappu && Button == 1 && Raahaus_käynnissä == 0) {
    Raahaus_käynnissä = -1;
    lappu.Drag(1);
  }
  Näytä_vihjeet(Index, X);
}

// Shows the hint of the label under the mouse and, over a slot, places the insertion pointer.
// lblSana_DragOver gets here too, through lblSana_MouseMove.
void frmSijoittelu::Näytä_vihjeet(int Index, float X) {
  int r = 0, d = 0;
  Etsi_lappu(Index, r, d);
  platform::Label& lappu = lblSana(Index);
  QString h;
  // A tile shows the hint of its own word, a slot the hint of the whole row.
  if (r > 0 && d >= 1 && d < 100) h = Sana(r, d).Sanavihje;
  else if (r > 0 && d > 100) h = Rivi(r).Vihje;
  Osoitettu_lappu = static_cast<std::int16_t>(Index);
  const std::int16_t s = r > 0 && Rivi(r).Ratkaistu != 0 ? -1 : 0;
  if (d >= 100 && s == -1) h.clear();

  // The helpers choose the guidance texts of the message table from the
  // flags when the hint is empty or the row solved.
  const bool paikka = d >= 100;
  std::int16_t a = 0, b = 0, c = 0, a2 = 0, b2 = 0;
  // The branches go by kind of label and by frame. A framed tile matches none of them and leaves
  // all five flags at 0.
  if (!paikka && lappu.BorderStyle() == 0) {
    c = -1, a2 = -1;
  } else if (paikka && lappu.BorderStyle() == 1) {
    c = -1, b2 = -1;
  } else if (paikka) {
    b = -1, c = -1, a2 = -1, b2 = -1;
  }
  palvelut::Näytä_ohjeteksti(lappu, h, s, a, b, c);
  palvelut::Näytä_kohtavihje(*this, h, s, a2, b2);
  if (!paikka || r == 0) return;

  const SijoitteluriviTietue& R = Rivi(r);
  const int n = R.Sanamäärä;
  if (mSijoittelu::Sanasijoittelu()) {
    if (Tyhjä(lappu)) return;
    // Half the gap to the neighbour: if it ends at 2000 and this label starts at 2100, the result
    // is 50.
    const auto väli_vasemmalle = [&] {
      const platform::Label& P = lblSana(Index - 1);
      return std::nearbyint((lappu.Left() - (P.Left() + P.Width())) / 2);
    };
    const auto väli_oikealle = [&] {
      const platform::Label& N = lblSana(Index + 1);
      return std::nearbyint((N.Left() - (lappu.Left() + lappu.Width())) / 2);
    };
    const double puoli = std::floor(Osoitin.Width() / 2);
    // The right half of a word means insertion after it, the left half before it.
    if (X >= lappu.Width() / 2) {
      int k = 0;
      for (int j = 1; j <= n; ++j) {
        const platform::Label& p = Paikka(R, j);
        if (Tyhjä(p) || !p.Visible()) ++k;
      }
      // Empty and hidden slots gather at the end of the line, so the last word is k slots before
      // the last slot. With slots 16 to 20 and k = 2 that is label 18. It has no word after it, so
      // the gap on its left is used for the distance.
      const bool viimeinen = Index == R.Sanat[std::size_t(n)].Sanalappu + n - k || !lblSana.exists(Index + 1);
      const double g = viimeinen ? väli_vasemmalle() : väli_oikealle();
      // Puts the pointer's centre in the middle of the gap: Left 3000, width 800, pointer width
      // 200 and g 50 give 3750, a centre of 3850.
      const double L = std::floor(lappu.Left() + lappu.Width() - puoli + g);
      if (Osoitin.Left() != L) Osoitin.setLeft(L);
    } else {
      // The first slot has no slot before it, so the gap to the next one is used instead.
      const double g = Index == R.Sanat[1].Sanalappu + n ? väli_oikealle() : väli_vasemmalle();
      Osoitin.setLeft(lappu.Left() - puoli - g);
    }
  } else {
    // A fixed slot takes no word, so no pointer is shown under it.
    if (Sana(r, d - 100).Kiinteä != 0) {
      Osoitin.setVisible(false);
      return;
    }
    const double L = std::floor(lappu.Width() / 2 + lappu.Left() - Osoitin.Width() / 2);
    if (Osoitin.Left() != L) Osoitin.setLeft(L);
  }
  const platform::PictureBox& kuva = picPikku(r);
  // The pointer overlaps the lower edge of the row picture a little: Top 1000 and height 600 give
  // 1570.
  const double T = std::floor(kuva.Top() + 0.95 * kuva.Height());
  if (Osoitin.Top() != T) Osoitin.setTop(T);
  // A solved row does not bring the pointer into view.
  if (R.Ratkaistu != -1 && !Osoitin.Visible()) {
    Osoitin.setVisible(true);
    Osoitin.ZOrder(0);
  }
}

// A word can be dropped only in its own row, so over another row the pointer is hidden. Over a
// slot the mouse move code is reused; the drag flag is already set, so no second drag starts.
void frmSijoittelu::lblSana_DragOver(int Index, platform::Control& Source, float X, float Y, int) {
  int r = 0, d = 0;
  Etsi_lappu(Index, r, d);
  int q = 0, c = 0;
  Etsi_lappu(Source.Index(), q, c);
  if (q != 0 && q != r) {
    Osoitin.setVisible(false);
    return;
  }
  if (d > 100) lblSana_MouseMove(Index, 1, 1, X, Y);
}

// Drops a word on a slot. Without word placement the slot takes the word and whatever it held goes
// back to its tile. With word placement the drop becomes an insertion done by picPohja_DragDrop,
// or a swap of two placed words.
void frmSijoittelu::lblSana_DragDrop(int Index, platform::Control& Source, float X, float) {
  const double X0 = std::nearbyint(X);
  Raahaus_käynnissä = 0;
  Osoitettu_lappu = static_cast<std::int16_t>(Index);
  auto* S = dynamic_cast<platform::Label*>(&Source);
  // The index alone proves nothing, as a control of another array can have the same one; the
  // address shows that the source is a word label.
  if (!S || !lblSana.exists(Source.Index()) || &lblSana(Source.Index()) != S) return;
  int a = 0, c = 0;
  Etsi_lappu(S->Index(), a, c);
  if (a == 0 || c == 0 || S->Index() == Index) return;
  int b = 0, koodi = 0;
  Etsi_lappu(Index, b, koodi);
  if (b == 0 || koodi <= 100) return;
  int e = koodi - 100;
  platform::Label* T = &lblSana(Index);
  SijoitteluriviTietue& R = Rivi(a);
  const int n = R.Sanamäärä;
  const bool sanasijoittelu = mSijoittelu::Sanasijoittelu();
  // The slot the word comes from, or 0 when it comes from its tile.
  const int g = c > 100 ? c - 100 : 0;
  if (g > 0) {
    const int w = Sana(a, g).Paikan_sana;
    if (w < 0 || w > n || Sana(a, w).Siirrettävä == 0) return;
  } else {
    const int w = Sana(a, c).Paikan_sana;
    if (!sanasijoittelu && w > 0 && Sana(a, w).Siirrettävä == 0) return;
  }
  // Placed words form a run without holes, so a drop on the last slot moves one back when the slot
  // before it is empty: with n = 5 and slot 4 empty, e becomes 4. A word already in slot 4 with
  // slot 5 empty is at the end and stays.
  if (sanasijoittelu && b == a && e == n && n > 1) {
    if (g == n - 1 && Sana(a, n).Paikan_sana < 1) return;
    if (Sana(a, n - 1).Paikan_sana < 1) {
      e = n - 1;
      T = &lblSana(Index - 1);
    }
  }
  Nykyinen_kohta = static_cast<std::int16_t>(a);
  R.Muuttunut = -1;
  if (b != a) return;

  auto& P = R.Sanat;
  const auto kiinteä = [&](int k) { return P[std::size_t(k)].Kiinteä != 0; };
  const double px = platform::TwipsPerPixelX(), py = platform::TwipsPerPixelY();
  // Passes the drop to the page as a point one pixel outside the label. Left of it the page finds
  // this slot as the position, right of it the next one; one pixel below the top keeps the point
  // inside the line.
  const auto pudota_viereen = [&] {
    if (X0 > T->Width() / 2)
      picPohja_DragDrop(*S, float(T->Left() + T->Width() + px), float(T->Top() + py));
    else
      picPohja_DragDrop(*S, float(T->Left() - px), float(T->Top() + py));
  };
  if (!sanasijoittelu) {
    if (kiinteä(e)) return;
    if (g > 0 && kiinteä(g)) return;
    if (g == 0) {
      const int j = c;
      S->setVisible(false);
      if (P[std::size_t(e)].Paikan_sana > 0) {
        // The replaced word gets its tile back. This must come before Paikan_sana is overwritten
        // below, or its number is lost.
        Sanalappu(R, P[std::size_t(e)].Paikan_sana).setVisible(true);
      } else {
        T->setTag(QStringLiteral("1"));
        T->setBorderStyle(1);
      }
      T->setCaption(u' ' + vb::Trim(S->Caption()) + u' ');
      mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(a));
      T->setForeColor(S->ForeColor());
      P[std::size_t(e)].Paikan_sana = static_cast<std::int16_t>(j);
    } else {
      // From slot to slot the words are not swapped: the one in the target returns to its tile and
      // the source slot is left empty.
      if (!Tyhjä(*T) && P[std::size_t(e)].Paikan_sana > 0) Sanalappu(R, P[std::size_t(e)].Paikan_sana).setVisible(true);
      T->setCaption(S->Caption());
      T->setTag(QStringLiteral("1"));
      S->setCaption(mSijoittelu::Tyhjä_paikka);
      S->setTag(QStringLiteral("0"));
      mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(a));
      T->setForeColor(S->ForeColor());
      P[std::size_t(e)].Paikan_sana = P[std::size_t(g)].Paikan_sana;
      P[std::size_t(g)].Paikan_sana = 0;
    }
    return;
  }
  // Word placement: the page's drop does the insertion, beside the label.
  if (kiinteä(e)) return;
  if (g == 0) {
    pudota_viereen();
    return;
  }
  if (kiinteä(g)) return;
  const int pe = P[std::size_t(e)].Paikan_sana;
  // A point behind the last slot makes the page look back for the end of the run. With words in
  // slots 1 to 3 of 5, the position goes from 6 back to 4, and the moved word ends up last in slot
  // 3.
  if (pe < 1 || Tyhjä(*T)) {
    const platform::Label& L = Paikka(R, n);
    picPohja_DragDrop(*S, float(L.Left() + L.Width() + 1), float(L.Top() + py));
  } else if (P[std::size_t(pe)].Siirrettävä == 0) {
    // A given word must keep its place in the line, so the moved word goes beside it instead of
    // changing places.
    pudota_viereen();
  } else {
    // Numbers and captions are exchanged together. Both words stay placed, so no tile has to be
    // shown or hidden.
    std::swap(P[std::size_t(e)].Paikan_sana, P[std::size_t(g)].Paikan_sana);
    const QString t = T->Caption();
    T->setCaption(S->Caption());
    S->setCaption(t);
    mSijoittelu::Asettele_paikat(static_cast<std::int16_t>(a));
  }
}

// Ends the drag state and plays the sound that the press held back. In an unsolved row this needs
// a movable label without a frame; a framed one stays silent.
void frmSijoittelu::lblSana_MouseUp(int Index, int Button, int, float, float) {
  if (Button != 1) return;
  Raahaus_käynnissä = 0;
  Vedettävä_lappu = -1;
  const platform::Label& lappu = lblSana(Index);
  const bool ratkaistu = Nykyinen_kohta >= 1 && Nykyinen_kohta <= mSijoittelu::Rivimäärä &&
                         Rivi(Nykyinen_kohta).Ratkaistu == -1;
  if ((lappu.Tag() == QStringLiteral("1") && lappu.BorderStyle() == 0) || ratkaistu) {
    Ikkunan_äänet::Lopeta();
    Tutki_tehtäväkohta(Index, false);
  }
}

// Fills the popup for row r and opens it last, when captions, tags and visibility are settled.
void frmSijoittelu::Näytä_sanavalikko(int r) {
  if (r < 1 || r > mSijoittelu::Rivimäärä) return;
  const SijoitteluriviTietue& R = Rivi(r);
  const SijoittelukohtaTietue& K = mSijoittelu::Kohdat[std::size_t(R.Kohta)];
  platform::Label& lappu = lblSana(lblSana.exists(Osoitettu_lappu) ? Osoitettu_lappu : 0);
  QString w = vb::Trim(lappu.Caption());
  if (R.Ratkaistu != 0) w = palvelut::Hae_sana_sanakirjasta(Painallus_X, Painallus_Y, lappu);
  for (const KohtariviTietue& p : K.Paikkarivit) {
    // The first Paikkarivit text equal to the caption supplies the extra dictionary text; later
    // equal ones are not looked at.
    if (p.Teksti != vb::Trim(lappu.Caption())) continue;
    Sanakirja_lisäteksti = p.Lisäteksti;
    Sanakirja_suomennos.clear();
    break;
  }
  mnuPOPUP_Sana_Sanakirja.setCaption(QStringLiteral("&Sanakirja"));
  mnuPOPUP_Sana_Sanakirja.Tag = w;
  Kielioppiaihevalikko::Tyhjennä(mnuPOPUP_Sana_Koppiaiheet);
  bool kaikilla_koodi = true;
  for (int t = K.Aiheet.Alaraja; t <= K.Aiheet.Yläraja(); ++t) {
    // Entries above 0 have to be loaded before item(t) can be used.
    if (t > 0 && !mnuPOPUP_Sana_Koppiaiheet.items().empty()) mnuPOPUP_Sana_Koppiaiheet.Load(t);
    platform::Menu& kohta = mnuPOPUP_Sana_Koppiaiheet.item(t);
    if (K.Aiheet[t].Teksti1.isEmpty()) {
      // One topic without Teksti1 is enough to hide the whole topic menu below.
      kaikilla_koodi = false;
      continue;
    }
    kohta.setCaption(palvelut::Muodosta_aihevalikko(R.Kohta, std::int16_t(t)));
    kohta.Tag = palvelut::Hae_valittu_aihe(R.Kohta, std::int16_t(t));
  }
  mnuPOPUP_Sana_Koppiaiheet.setVisible(kaikilla_koodi);
  using palvelut::Painike_käytössä;
  namespace nappi = palvelut::Painike;
  const bool kuuntelu = Painike_käytössä(nappi::Kuuntelu);
  // Listening to the single word is offered until the row is solved, listening to the sentence in
  // both states.
  mnuPOPUP_Sana_Kuuntele.setVisible(kuuntelu && R.Ratkaistu != -1);
  mnuPOPUP_Lause_Kuuntele.setVisible(kuuntelu);
  mnuPOPUP_Sana_Sanakirja.setVisible(Painike_käytössä(nappi::Sanakirja));
  mnuPOPUP_Sana_Apunäyttö.setVisible(Painike_käytössä(nappi::Apunäyttö));
  // Comes after the topic check and can only hide the menu, never bring it back.
  if (!Painike_käytössä(nappi::Tarmelo)) mnuPOPUP_Sana_Koppiaiheet.setVisible(false);
  platform::PopupMenu(mnuPOPUP_Sana);
}
