#pragma once
// Lindro's dialogue exercise (type 17, "Dialogi"): the two speakers and the
// lines read from the loaded exercise, and the drawing helpers the dialogue
// window, the word search and the speed game share (area division, font
// steps and fitting, word layout in an area, picture lightening).
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct PuhujaTietue {
  QString Nimi;
  std::int16_t Kuvanumero = 0;  // "<n>.jpg" in "dialogi.kiz"
  bool operator==(const PuhujaTietue&) const = default;
};

namespace mDialogi {
// In the module, apart from the gap-fill record of the same name.
struct VaihtoehtoTietue {
  QString Teksti;
  std::int16_t Ääninumero = 0;
  bool operator==(const VaihtoehtoTietue&) const = default;
};
}  // namespace mDialogi

struct HyväksyttyTietue {
  QString Teksti;
  std::int16_t Ääninumero = 0;
  bool operator==(const HyväksyttyTietue&) const = default;
};

struct DialogiriviTietue {
  // 0 plain line, 1 or 2 a task line of that speaker.
  std::int16_t Puhuja = 0;
  // A task line without its speaker prefix (the right answer); a plain line
  // as written.
  QString Repliikki;
  std::array<mDialogi::VaihtoehtoTietue, 4> Vaihtoehdot{};  // 1..3 used
  QString Vihje;
  std::int16_t Ääninumero = 0;
  std::vector<HyväksyttyTietue> Hyväksytyt;
  bool operator==(const DialogiriviTietue&) const = default;
};

struct AlueTietue {
  std::int32_t Vasen = 0, Ylä = 0, Leveys = 0, Korkeus = 0;
  bool operator==(const AlueTietue&) const = default;
};

namespace mDialogi {

inline std::int16_t Harjoitusnumero = 0;
inline std::array<PuhujaTietue, 3> Puhujat{};  // 1 and 2
// Lines 1..n; element 0 never used.
inline std::vector<DialogiriviTietue> Rivit{2};

// The lines of mHarjoitukset::Ladattu_harjoitus for the current sub-kind.
// `tehtäviä` receives the task-line count; 0 means the dialogue cannot run
// (also for a header without two named speakers). Always True.
bool Lue_dialogi(std::int16_t harjoitus, std::int16_t& tehtäviä);
// The text after "name 1:" or "name 2:" at its start (letter case ignored),
// untrimmed; otherwise the text as it is.
QString Poista_puhuja(const QString& nimi1, const QString& nimi2, const QString& teksti);
// The header "name:number name:number" into Puhujat; false when it does not
// name two speakers.
bool Lue_otsikko(const QString& otsikko);
// The upper bound of Rivit: the number of lines.
inline int Rivejä() { return static_cast<int>(Rivit.size()) - 1; }

// n >= 1 rectangles 0..n-1: mode 1 one column, otherwise one row, the margin
// round and between them.
void Jaa_alue(std::vector<AlueTietue>& alueet, std::int16_t n, std::int32_t leveys, std::int32_t korkeus,
              std::int32_t marginaali, std::int16_t tila);
std::int16_t Pienennä_fonttikokoa(std::int16_t koko);

// Text measures at a font size (twips), as the window's controls give them.
using Mittari = std::function<double(const QString& teksti, double koko)>;

// The size at which the text, wrapped at blanks into a label `leveys` wide,
// stays lower than `korkeus`: each word alone must fit the width (the size
// steps down until it does), then the whole text must fit the height.
// Never below 1.
double Sovita_nimiön_fonttikoko(const QString& teksti, double alkukoko, double leveys, double korkeus,
                                const Mittari& leveys_mittari, const Mittari& korkeus_mittari);

// One word placed in an area.
struct Sanapaikka {
  QString Sana;
  std::int32_t X = 0, Y = 0;
  bool operator==(const Sanapaikka&) const = default;
};
struct Tekstin_asettelu {
  double Koko = 0;
  std::vector<Sanapaikka> Sanat;
};
// The words of the text laid out into (vasen, ylä, leveys, korkeus): the size
// goes down from `alkukoko` until the widest word fits the width and the
// lines the height; below `pienin` the text is laid out at `pienin` and may
// run below the area. `rivin_korkeus` is the height of "Åy" at a size.
Tekstin_asettelu Asettele_teksti_alueeseen(std::int32_t vasen, std::int32_t ylä, std::int32_t leveys,
                                           std::int32_t korkeus, const QString& teksti, double pienin,
                                           double alkukoko, const Mittari& leveys_mittari,
                                           const Mittari& rivin_korkeus);

// Lightens (tila 0) or darkens (tila 1) every pixel's blue, green and red by
// `suhde`, held in 0..255. A ratio outside 0..255 shows the message box and
// leaves the picture; false then.
bool Sävytä_kuva(QImage& kuva, std::int16_t tila, std::int16_t suhde);

void Nollaa();

}  // namespace mDialogi
