#pragma once
// Book data may lie on the program's CD. Before a data file is opened the
// readers make sure it is there: a file missing from the CD drive (or from
// anywhere while the program runs from the CD) makes the user insert the
// right disc, or check it, until the file is found or the user gives up; a
// file missing elsewhere is reported at once.
#include <QString>
#include <cstdint>

namespace Module1 {

// A full path, or a bare file name in the program folder. True when the
// file exists, at once or after the user inserted the disc; false after the
// user gave up or the file was reported missing.
bool Tarkista_tiedosto(const QString& polku);

}  // namespace Module1

namespace Module2 {

// The disc in the drive Module1::CDpolku: 1 the data disc (its label holds
// "orvi" and its root "tarmelo.cab"), 2 another disc, 0 none or no label.
std::int16_t Tarkista_levy();

}  // namespace Module2
