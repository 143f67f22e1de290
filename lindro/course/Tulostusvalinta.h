#pragma once
// The print dialog of the hidden helper window as Lindro's windows open it:
// title "Tulosta", page numbers selectable, no selection choice, no
// print-to-file box; cancelling prints nothing.
#include <optional>

struct Tulostusvalinta {
  int Ensimmäinen = 1, Viimeinen = 1, Kopiot = 1;
};

std::optional<Tulostusvalinta> Kysy_tulostus(int sivuja);
