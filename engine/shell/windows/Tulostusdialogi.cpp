/*
 * Fills in the common dialog owned by frmNappikuvat and returns a reference to it; showing it is
 * left to the caller.
 */
#include "engine/shell/windows/Tulostusdialogi.h"

#include "engine/shell/windows/frmNappikuvat.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/forms.h"

platform::CommonDialog& Tulostusdialogi(int sivuja) {
  platform::CommonDialog& cmd = platform::forms::Load<frmNappikuvat>().cmd;
  cmd.DialogTitle = QStringLiteral("Tulosta");
  cmd.Flags = platform::CommonDialog::PageNumbers | platform::CommonDialog::NoSelection | 0x100 |
              platform::CommonDialog::HidePrintToFile;
  // Min and Max bound the page numbers, FromPage and ToPage preselect them: 12 pages give 1 to 12.
  cmd.Min = 1;
  cmd.Max = sivuja;
  cmd.FromPage = 1;
  cmd.ToPage = sivuja;
  cmd.CancelError = true;
  // The printer's own orientation unless the window asks for one.
  cmd.Orientation = 0;
  return cmd;
}
