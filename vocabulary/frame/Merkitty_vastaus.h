#pragma once
// An answer judged wrong stays drawn with its marks in a box laid over its
// answer box, on the light background of a selection, while the answer box
// under the marks holds the same text whole selected, and the keyboard. So
// the first letter typed replaces the answer, Backspace or Delete clears
// it, and an arrow, Home or End lets the pupil edit it where the caret
// goes; either ends the drawing. Every other way back into the answer box
// (the window active again, Tab, a click on the marks) selects the answer
// again while the drawing stands. A box that opens with a start of the
// program's own (the word cover's start hint) keeps that start: only the
// pupil's part behind it is hers to replace, clear or edit.
#include <QString>
#include <cstdint>

namespace platform {
class PictureBox;
class TextBox;
}  // namespace platform

class Merkitty_vastaus {
public:
  // The light background the text control lays behind a marked answer
  // shown selected.
  static constexpr std::int32_t Valinnan_väri = 0xFFC48C;

  Merkitty_vastaus(platform::TextBox& laatikko, platform::PictureBox& merkit)
      : laatikko_(&laatikko), merkit_(&merkit) {}

  // The marks of the answer box's text are drawn: they stand over the box,
  // and the box takes the keyboard with the answer selected from `alku`
  // (the length of the program's start before the pupil's part) to its end.
  void Näytä(int alku = 0);
  bool Näkyy() const { return näkyy_; }
  // The pupil's part of the answer selected, the keyboard in its box (when
  // the box can take it).
  void Valitse();
  // The box's text changed: not the answer any more, the pupil edits it.
  void Muuttui();
  // A key went down in the box: an arrow, Home or End begins the edit, the
  // caret at the start or the end of the pupil's part (an arrow, or Home
  // behind a start of the program's, is then spent).
  void Näppäin(int& KeyCode);
  // The marks go.
  void Piilota();
  // The box's text is no wrong answer any more, and the box that showed
  // its marks shows something else now (the answer judged right).
  void Unohda() { näkyy_ = false; }
  // The marks follow the box to its place, shown while it shows.
  void Seuraa_laatikkoa();

  // The selection's light background behind a marked answer drawn from x
  // to x + leveys on the row from y.
  static void Piirrä_valinta(platform::PictureBox& merkit, double x, double y, double leveys, double korkeus);

private:
  platform::TextBox* laatikko_;
  platform::PictureBox* merkit_;
  QString vastaus_;
  int alku_ = 0;
  bool näkyy_ = false;
  bool valitsee_ = false;
};
