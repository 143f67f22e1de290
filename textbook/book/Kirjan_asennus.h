#pragma once
// Wires the book model into the program: the services' section opening
// (the start-up's restored selection) and the end mark and heading picture
// that every opening adds, and the user record saved with each opening. The
// reader window calls it when it loads, before it fills in its own services.
namespace Kirja {

void Asenna_kirjan_palvelut();

}  // namespace Kirja
