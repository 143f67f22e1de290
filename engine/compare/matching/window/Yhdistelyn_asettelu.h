#pragma once
// The measures of the matching window's layout, worked out from the screen,
// the panel and the item count (twips): the margin unit, the picture column
// and the sentence column. The window applies them to its controls and fits
// its fonts on top.
#include <cstdint>
#include <vector>

namespace Yhdistelyn_asettelu {

// The margin unit: the screen width in pixels \ 10.
std::int16_t Marginaali(double näytön_leveys, double twipsiä_pikselissä);

// The square pictures: side S, gap G between frames, and the top of each
// picture 1..n (element 0 unused).
struct Kuvasarake {
  std::int16_t Koko = 0;
  std::int16_t Väli = 0;
  std::vector<std::int32_t> Ylä;
};
Kuvasarake Kuvat(double paneelin_leveys, double paneelin_korkeus, int n, int marginaali);

// The sentence labels: two rows of R high beside the pictures.
struct Lausesarake {
  std::int32_t Rivi = 0;  // R
  double Leveys = 0;
  double Korkeus = 0;
  double Vasen = 0;
  // From the top of the row's picture frame.
  double Ylä_kehyksestä = 0;
};
Lausesarake Lauseet(double paneelin_leveys, std::int16_t kuvan_koko, int marginaali);

// The widest word must stay narrower than this.
std::int32_t Sanojen_leveysraja(double paneelin_leveys, int marginaali);

// A shadow label's offset from its label, by its font size.
double Varjon_siirto(double fonttikoko);

}  // namespace Yhdistelyn_asettelu
