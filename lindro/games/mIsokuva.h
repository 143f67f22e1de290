#pragma once
// Lindro's big-picture exercise (exercise type 16, "Isokuva") without its
// window: the items of the loaded exercise, the placement file that puts a
// marker and an answer place for each item on the picture, the hit test of
// a spot, the dealing of the word cards and the small layout rules. The
// window keeps each label's state in its background colour, as below.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct IsokuvaTietue {
  QString Sana;  // compared exactly with typed answers and card captions
  QString Suomennos;
  QString Taivutus1;
  QString Taivutus2;
  std::int16_t Äänen_numero = 0;
  bool operator==(const IsokuvaTietue&) const = default;
};

// In the file fractions of the picture (Koko of its height); in memory twips.
struct KuvakohtaTietue {
  double X = 0, Y = 0, Koko = 0, Vastaus_X = 0, Vastaus_Y = 0;
  bool operator==(const KuvakohtaTietue&) const = default;
};

namespace mIsokuva {

// Label backgrounds, which carry the labels' states.
constexpr std::int32_t Avoin = 0x80FFFF, Valittu = 0xFFC0C0, Ratkaistu = 0x8000, Ratkaistu_kirjoittaen = 0x80FF80,
                       Väärä = 0xC0, Valkoinen = 0xFFFFFF, Musta = 0;
// The placement file's records; the picture has a spot for each.
constexpr int Kohtia_enintään = 20;
constexpr int Tietueen_koko = 40;

using Kuvakohdat = std::array<KuvakohtaTietue, Kohtia_enintään + 1>;  // 1..20

// Items 1..n of mHarjoitukset::Ladattu_harjoitus, slot 0 empty. Only the
// first 20 items are taken: the picture has no spot for more.
std::vector<IsokuvaTietue> Täytä_tietorakenne();

// The placement file's path for exercise n: the Data folder, n, ".ikd".
QString Sijaintitiedosto(std::int16_t harjoitus);
// Reads spots 1..n (n at most 20) from the file's bytes and scales them to a
// picture of the size in twips. False, and the spots left as they were, when
// the file is missing, holds fewer records than items or a value that is no
// finite number.
bool Lue_sijainnit(const QByteArray& tavut, int n, double leveys, double korkeus, Kuvakohdat& kohdat);
bool Lue_sijaintitiedosto(const QString& polku, int n, double leveys, double korkeus, Kuvakohdat& kohdat);
// The placement file of the spots, given in fractions of the picture, one
// record a spot in their order (the content tool writes the demo's).
QByteArray Kirjoita_sijainnit(const std::vector<KuvakohtaTietue>& kohdat);

// The point lies on the spot's square of side 2 * kerroin * Koko (0.5 for
// double clicks and hovering, 1.5 for presses and drops), bounds included.
bool Osuu(const KuvakohtaTietue& kohta, double x, double y, double kerroin);

// The next smaller card font size: -4 above 30, -2 from 21 to 30, else -1.
std::int16_t Pienennä_fonttikokoa(std::int16_t koko);

struct Sijainti {
  double Vasen, Ylä;
  bool operator==(const Sijainti&) const = default;
};
// A child control moved back inside the picture, 2 % margins.
Sijainti Pidä_kuvan_sisällä(double vasen, double ylä, double leveys, double korkeus, double kuvan_leveys,
                            double kuvan_korkeus, double sisäleveys, double sisäkorkeus);

// The cards dealt: card i (1-based) shows word P(i) of the list; the
// permutation is drawn with the program's one generator.
std::vector<int> Sekoitus(int n);
// For words L (1..n; element 0 unused) and the dealt captions (1..n): for
// each item the first card showing its word, for each card the first item
// with its word. Both 1..n, element 0 unused.
void Vihjekartat(const std::vector<QString>& sanat, const std::vector<QString>& kortit,
                 std::vector<std::int16_t>& kohteen_vihje, std::vector<std::int16_t>& vihjeen_kohde);

}  // namespace mIsokuva

#include "engine/dictation/Sanelun_tarkistus.h"

namespace mIsokuva {

// A wrong typed answer as the answer box shows it again: the answer's first
// characters (as many as it has without its end spaces), each in the colour
// of the letter comparison, a red space as "_", and a red "*" when the
// answer is shorter than the word.
Värillinen_teksti Väärän_vastauksen_näyttö(const QString& sana, const QString& vastaus);

}  // namespace mIsokuva
