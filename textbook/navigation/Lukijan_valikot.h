#pragma once
// The reader text's two popups: the end mark's (back and forward in the
// page history, previous and next section, the section's top, the contents
// page), also opened by a right click in the text, and the multilink's list
// of the sections one link points to.
#include <QString>

class frmMenu;

namespace Lukijan_valikot {

// The end-mark popup's items enabled for the trees' selections; from the
// end mark (true) or from a right click in the text.
void Valmistele_loppumerkki(bool loppumerkistä);
// The multilink popup's items for a link text: false (nothing built) when
// its first entry's numeric value is 0, so the click is an ordinary link.
bool Valmistele_multilink(const QString& linkki);
// A link text that may be a multilink: it holds ";" and does not begin "*".
bool On_multilink(const QString& linkki);

// A note's popup for note lappu of the page: "Pienennä" while its text is
// shown, "Suurenna" while it is minimised; moving and resizing only while
// shown.
void Valmistele_muistilappu(int lappu, bool teksti_näkyvissä);

// The items' actions.
void Kytke(frmMenu& m);

}  // namespace Lukijan_valikot
