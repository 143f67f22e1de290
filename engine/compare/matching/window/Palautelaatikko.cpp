/*
 * Makes an answer field a child of its feedback box and sets both up for display.
 */
#include "engine/compare/matching/window/Palautelaatikko.h"

#include "platform/forms/picturebox.h"
#include "platform/richtext/richtextcontrol.h"

namespace Palautelaatikko {

void Siirrä_kenttä(platform::RichTextControl& kenttä, platform::PictureBox& laatikko) {
  kenttä.setContainer(laatikko);
  // Comes after the container change, so that 0, 0 means the box's corner.
  kenttä.Move(0, 0);
  kenttä.setTabStop(false);
  laatikko.setEnabled(true);
  laatikko.setBorderStyle(0);
  laatikko.setVisible(true);
  laatikko.setTabStop(false);
}

}  // namespace Palautelaatikko
