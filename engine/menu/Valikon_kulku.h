#pragma once
// The menu's steps in the program's flow and its services to the toolbar
// and scoring: the menu files read at log-in, the bars set up, the main
// menu shown and unloaded, the menu cell of a typed exercise number, and
// the result groups of column 0.
namespace mValikkoMain {

void Kytke_kulkuun();

}  // namespace mValikkoMain
