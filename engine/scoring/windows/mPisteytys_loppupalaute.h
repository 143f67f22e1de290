#pragma once
// The end-of-exercise feedback: how this run compares with the earlier runs
// of the exercise, the points (and grade), two feedback texts for the score
// (the first a sound link) and the pupil's knowledge of the topics met in
// the run (each heading a link to the textbook).
#include <QString>
#include <cstdint>
#include <vector>

namespace mPisteytys {

// The page's text and what becomes links in it.
struct Loppupalautteen_sisältö {
  QString Teksti;
  // The first feedback text and its clip number (the sound link).
  QString Palauteteksti;
  std::int16_t Leike = 0;
  // Heading and key of every topic met in the run, in the index's order.
  struct Aiheotsikko {
    QString Otsikko, Avain;
  };
  std::vector<Aiheotsikko> Aiheotsikot;
};

// The run's score: its total rounded (halves to even), at most 100.
std::int16_t Loppupisteet();
// The sentence that compares the score with the exercise's best so far.
QString Vertailulause(std::int16_t pisteet);
// The points line, with the grade when grades are shown.
QString Pisterivi(std::int16_t pisteet);
// The whole page; the feedback row is drawn at random among the rows that
// cover the score (none covering it: both texts empty).
Loppupalautteen_sisältö Muodosta_loppupalaute();

// Shows the page over the exercise window, modally, once per run and not
// while another auxiliary window is open. The argument is not used.
void Näytä_loppupalaute(bool ei_käytössä);

}  // namespace mPisteytys

namespace mPisteytys {
// The end feedback for the exercise end and the end-of-exercise timer.
void Kytke_loppupalaute();
}  // namespace mPisteytys
