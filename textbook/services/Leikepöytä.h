#pragma once
// The clipboard as the textbook services use it: plain text for the user
// (the list of sound links without a sound, for the book's authors), and the
// hand-off of a picture from the package reader to its caller.
//
// The package reader's decoder once handed each picture over on the system
// clipboard; here the decoded picture waits in the program itself until its
// caller fetches it, so loading a picture never replaces what the user
// copied.
#include "platform/drawing/bitmap.h"

#include <QString>

namespace Module2 {

class Leikepöytäpalvelu {
public:
  virtual ~Leikepöytäpalvelu() = default;
  virtual void Tyhjennä() = 0;
  virtual void Aseta_teksti(const QString& teksti) = 0;
  virtual QString Teksti() = 0;
};
// Not owned; nullptr: the system clipboard of a program with windows (a
// program without them has none and nothing happens).
void Aseta_leikepöytäpalvelu(Leikepöytäpalvelu* palvelu);

void Tyhjennä_leikepöytä();
void Aseta_leikepöydälle(const QString& teksti);
// The clipboard's plain text (what a sticky note takes on Ctrl+V).
QString Hae_teksti_leikepöydältä();

// The picture the package reader decoded last; an empty picture when the
// last decoding failed or none was made since the hand-off was cleared.
platform::Bitmap Hae_kuva_leikepöydältä();
void Anna_luettu_kuva(const platform::Bitmap& kuva);
void Tyhjennä_luettu_kuva();

}  // namespace Module2
