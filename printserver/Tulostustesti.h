#pragma once
// What every case of the print tests shares: the one print server of the
// run, its queue set to landscape by default as some schools set theirs, the
// programs printing on the machine's own printers (the server's) instead of
// the tests' files, and the checks of what came out of the queue.
#include "printserver/Tulostuspalvelin.h"

#include <QMarginsF>
#include <gtest/gtest.h>

namespace tulostuspalvelin {

// Started at the first case that asks, ended with the run.
Tulostuspalvelin& Palvelin();

#define OHITA_ILMAN_TULOSTUSPALVELINTA()                                                                 \
  do {                                                                                                   \
    if (!::tulostuspalvelin::Palvelin().Syy().isEmpty())                                                 \
      GTEST_SKIP() << "no print server here: " << qPrintable(::tulostuspalvelin::Palvelin().Syy());      \
  } while (false)

// While it lives the programs print on the server's queue, and the print
// dialog is answered "Tulosta" on it as it starts (page range and copies
// as the program offers them).
class Koneen_tulostimet {
public:
  Koneen_tulostimet();
  ~Koneen_tulostimet();
  Koneen_tulostimet(const Koneen_tulostimet&) = delete;
  Koneen_tulostimet& operator=(const Koneen_tulostimet&) = delete;
  // The pages the dialog offered last time.
  int Tarjotut_sivut() const { return tarjotut_; }

private:
  int tarjotut_ = 0;
};

// The jobs printed since `ennen`, `määrä` of them, read page by page.
std::vector<Sivu> Tulostetut_sivut(int ennen, int määrä);

// The page of the driver's queue: A4 upright (595 x 842 points, not turned).
::testing::AssertionResult Pystysuora_A4(const std::vector<Sivu>& sivut);

// Every line of text lies inside the margins (points from the paper's
// edges) and inside the part of the sheet the queue's printer prints on.
::testing::AssertionResult Reunusten_sisällä(const std::vector<Sivu>& sivut, const QMarginsF& reunukset);

// Every word of the text stands on some page.
::testing::AssertionResult Kaikki_sanat(const QString& teksti, const std::vector<Sivu>& sivut);

// The part of the sheet a page's ink covers (points), from its picture.
QRectF Musteen_alue(const QString& pdf);

}  // namespace tulostuspalvelin
