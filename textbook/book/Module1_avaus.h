#pragma once
// A section of the book turned into a page of a text control: its text read
// from the edition's text package, its pictures placed, the end mark and
// heading picture added, its sound links, colourings and notes put back, the
// page laid out, the visit recorded and the section selected in the
// contents tree. Printing opens sections the same way into its own control.
#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class RichDocument;
class RichTextControl;
}  // namespace platform

namespace Module1 {

// True while a section opens (the scroll event leaves the thumb alone).
inline bool Pykälää_avataan = false;
// 1 for a tab after its first ordinary opening.
inline std::array<std::int16_t, 3> Välilehti_avattu{};
// Set by the first print opening of the run.
inline bool Tuloste_avattu = false;
// How many times a page picture is tried before it is reported.
constexpr int Kuvan_yrityksiä = 3;

// nimi: the section's entry name ("ruki012.sal"). ei_historiaa leaves the
// page history alone; tulostus fills the print control; pidä_piilossa keeps
// the page hidden at the end; sisäkkäinen marks the second pass a first
// opening makes of itself.
void Avaa_pykälä(const QString& nimi, platform::RichTextControl& tx, bool ei_historiaa, bool tulostus,
                 bool pidä_piilossa, bool sisäkkäinen);
// The reading page: 20.9 cm by 29.7 cm, margins left 2 cm, top and right
// 1 cm, bottom 2.5 cm; the three reading panes, or one document.
void Aseta_sivumitat();
void Aseta_sivumitat(platform::RichDocument& teksti);
// Where the text before a page mark (form feed) runs onto the next page,
// the bottom margin is lowered 0.1 cm at a time down to 1 cm until the mark
// is back on its page; when that cannot be done the margin stays as it was.
void Sovita_sivunvaihdot(platform::RichDocument& teksti);
// Opens the section entry in a tab's pane (the services' Pykälän_avaus: the
// start-up's restored selection).
void Avaa_välilehdellä(const QString& nimi, std::int16_t välilehti);

}  // namespace Module1
