#pragma once
// Where the dictation's answer boxes stand and how big their font is: two
// columns of word boxes or one column of sentence boxes in the right two
// thirds of the panel (kinds 1 and 2), one box in the middle third (kind 4),
// none in kind 3. The maximum length and the font sample come from the
// longest and the widest typable text (entry words and their alternatives).
// Lengths in twips.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace lindro {

struct Vastauskenttien_mitat {
  double SW = 0, SH = 0;  // the screen
  double TX = 15, TY = 15;  // twips per pixel
  double FH = 0;           // the window's height
  double CB = 0, BB = 0;   // caption and button bar heights
  double PW = 0;           // the exercise panel's width
};

struct Vastauskenttä {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Vastauskenttä&) const = default;
};

struct Vastauskenttien_asettelu {
  int Pituus = 0;      // the boxes' maximum length
  QString Levein;      // the widest typable text
  QString Näyte;       // the text the font was fitted to
  float Fonttikoko = 0;
  std::vector<Vastauskenttä> Kentät;  // box i of entry i (kind 4: box 0)
};

// `leveys` measures a text in the panel's font; `sovita` fits a font size
// to (text, width limit, height limit, largest size).
Vastauskenttien_asettelu Muodosta_vastauskentät(
    int laji, const Vastauskenttien_mitat& mitat, const std::function<double(const QString&)>& leveys,
    const std::function<float(const QString&, std::int32_t, std::int32_t, std::int16_t)>& sovita);

}  // namespace lindro
