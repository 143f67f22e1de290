#pragma once
// The picture and sound packages of the run, as full program paths. The
// start-up flow builds the fixed entries; the pupil's skin choice sets the
// three skin entries and the exercise launcher the sound package.
#include <QString>

struct PaketitTietue {
  QString S;         // the splash picture
  QString L;         // the login window's pictures
  QString VJ;        // pictures written out for help pages and gap-fill texts
  QString PW;        // word pictures of the exercise and dictionary windows
  QString Sovellus;  // pictures of the word-hit and dictation windows
  QString Tietoja;   // the about box
  QString osuma;     // the word-hit window
  QString AukPin;    // the gap-fill window
  QString PalPin;    // the feedback, report and help pages
  QString Sääntö;    // the rule window and the gap-fill window
  QString Optt;      // the gap-fill window and its clip service
  QString Äänipaketti;  // the current exercise's sound package; empty until one starts
  QString Valikkotaustapaketti;
  QString Painikepalkkipaketti;
  QString Teemapaketti;
  // Lindro's own.
  QString TJ, PIILO, bliukusin, dialogi, pin, lkuv;
};

namespace mMain {

inline PaketitTietue Paketit;

// The fixed entries from the pictures folder and the language code.
void Muodosta_paketit();

}  // namespace mMain
