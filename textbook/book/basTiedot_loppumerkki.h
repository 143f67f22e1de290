#pragma once
// The end mark after a section's last line (a link that opens the end-mark
// menu) and the edition's heading picture in the page header, both pictures
// of the common package kept as files in the temporary folder.
#include "platform/richtext/richdocument.h"

namespace basTiedot {

// "l.tmp" in the temporary folder, written from the common package's
// "end.wmf" at the first use.
QString Loppumerkin_tiedosto();
// The end mark at the end of the text, after a line break, as a kind-1
// link field "Loppumerkki"; a failure is reported.
void Lisää_loppumerkki(platform::RichDocument& teksti);
// End marks taken out: all, or all but the newest.
void Poista_loppumerkki(platform::RichDocument& teksti, bool kaikki);
// The edition's heading picture ("headswe.wmf" for Swedish) alone and
// centred in the page header; failures are passed over.
void Lisää_otsikkokuva(platform::RichDocument& teksti);

}  // namespace basTiedot
