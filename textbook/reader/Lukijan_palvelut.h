#pragma once
// What the reader window offers the book model, the skin engine and the
// remote commands while it is loaded.
namespace tarmelo {
class FrmMain;
}

namespace Lukija {

void Asenna_palvelut(tarmelo::FrmMain& ikkuna);
void Poista_palvelut();

}  // namespace Lukija
