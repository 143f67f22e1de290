#pragma once
// Lindro's exercise windows, registered by exercise type in the launcher,
// and the service points they share with the workbook's windows filled with
// Lindro's help pages and picture effects. The types without a window get
// the course's notice (Lindro::Ilmoita_puuttuvat_ikkunat) afterwards.
namespace Lindro::Harjoitusikkunat {

void Rekisteröi();
void Kytke_palvelut();

}  // namespace Lindro::Harjoitusikkunat
