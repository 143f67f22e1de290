#pragma once
// What the navigation window and the reader's popup menus do to the reader
// window below them (direct calls; nothing happens while no reader window
// is loaded).
#include <QImage>

class cTooltip;

namespace Lukijan_toimet {

// The page's sticky notes hidden and shown again; the palette's pin mode
// released; a note minimised or put into move or resize mode.
void Piilota_muistilaput();
void Näytä_muistilaput();
void Vapauta_nasta();
void Pienennä_muistilappu(int lappu);
void Siirrä_muistilappua(int lappu, bool siirto);
void Poista_muistilappu(int lappu);
// The current tab's pane and the scroll bar repainted and the reader given
// the focus (the navigation window's exit button).
void Päivitä_lukija();
// Back and forward in the tab's page history (the arrows at 0, 0).
void Takaisin();
void Eteenpäin();
// The scroll bar follows the tab's text after the text was moved.
void Vieritä(int välilehti);
void Palkki_alkuun();
// The navigation window's resize: the reader's panels and contents page
// hidden behind a still picture of the screen and the reader hidden; then
// the reader back, the skin applied to the navigation window again and the
// panels restored.
void Aloita_skaalaus();
void Lopeta_skaalaus();
// The reader's shared tooltip object; nullptr without the reader.
cTooltip* Vihjeet();
// The skin's empty (false) or ticked check-box picture of the search options.
QImage Valintakuva(bool valittu);

}  // namespace Lukijan_toimet
