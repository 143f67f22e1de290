#pragma once
// The navigation window offered to the reader window: loading it before the
// book is read, showing and hiding it, its pages and its unload.
namespace Navigointi {

void Kytke_lukijaan();

}  // namespace Navigointi
