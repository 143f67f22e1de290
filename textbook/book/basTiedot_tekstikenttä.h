#pragma once
// A reading pane made ready for a section, and the fields a loaded section
// does not keep.
namespace platform {
class RichDocument;
class RichTextControl;
}  // namespace platform

namespace basTiedot {

// Emptied, white, black Times New Roman 12 pt, no current picture; the
// picture tables emptied.
void Alusta_tekstikenttä(platform::RichTextControl& tx);
// The plain fields deleted (their text stays); links are kept.
void Poista_kentät(platform::RichDocument& teksti);

}  // namespace basTiedot
