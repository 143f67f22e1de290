#pragma once
// A typed answer's field moved into its feedback box, which then shows it
// as the marked answer: the field at the box's top left, neither of them
// reached by Tab, the box visible and taking clicks.
namespace platform {
class PictureBox;
class RichTextControl;
}  // namespace platform

namespace Palautelaatikko {

void Siirrä_kenttä(platform::RichTextControl& kenttä, platform::PictureBox& laatikko);

}  // namespace Palautelaatikko
