#pragma once
// Wires the book model into the program: the services' section opening
// (the start-up's restored selection) and the end mark and heading picture
// that every opening adds. The reader window calls it when it loads.
namespace Kirja {

void Asenna_kirjan_palvelut();

}  // namespace Kirja
