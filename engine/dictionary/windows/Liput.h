#pragma once
// The dictionary window's stock flags, drawn at the size the window shows
// them (32 x 32 pixels).
#include <QImage>

namespace Liput {

QImage Suomi();
QImage Ruotsi();
QImage Saksa();
QImage Ranska();
QImage Espanja();
QImage Englanti();

}  // namespace Liput
