/*
 * Builds the print form hidden, with a single hidden text control at index 0 in edit mode 2.
 */
#include "textbook/reader/frmPRiNT.h"

namespace tarmelo {

frmPRiNT::frmPRiNT() : Form(QStringLiteral("frmPRiNT")), TX(*this) {
  setVisible(false);
  Move(0, 0, 12000, 9000);
  platform::RichTextControl& tx = TX.Add(0);
  tx.setName(QStringLiteral("TX"));
  tx.Move(0, 0, 11000, 8000);
  tx.setEditMode(2);
  tx.setVisible(false);
}

}  // namespace tarmelo
