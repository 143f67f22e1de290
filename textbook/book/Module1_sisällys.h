#pragma once
// The contents tree of the navigation window: the cover and contents
// pictures, the chapters with their sections and, when asked, the targets
// inside them; numbering; the selection following the section shown; next
// and previous section; and what a click on a navigation node opens.
#include <QString>
#include <cstdint>
#include <optional>

class Kirjapuu;
class Navigointipuu;
namespace platform {
class RichTextControl;
}

namespace Module1 {

// Fills the tree from the index file: true when filled; false when the file
// is missing (after a message); nothing for an empty path.
std::optional<bool> Täytä_sisällysluettelo(const QString& polku, Kirjapuu& puu);
// Section numbers on (true) or off in the contents, history, note and
// search trees.
void Aseta_numerointi(bool näytä, Kirjapuu& puu);
// Targets shown (the tree rebuilt with them, expansion kept) or hidden.
void Näytä_kohteet(bool näytä, Kirjapuu& puu);
// Selects the section of that key in the contents tree.
void Valitse_sisällyksestä(const QString& avain);
void Seuraava_pykälä();
void Edellinen_pykälä();
// What node i of a navigation tree opens in the current tab: the contents
// picture page, the cover, a section, or a section and a target in it.
void Siirry_solmuun(Navigointipuu* puu, int i, bool ei_historiaa, bool pidä_piilossa);
// The reading pane of the current tab; nullptr when the reader has none.
platform::RichTextControl* Nykyinen_teksti();

}  // namespace Module1
