/*
 * Gives the print tests their shared server, the switch that sends printing to it and the checks
 * of the result. A test holds a Koneen_tulostimet while it prints, then passes the job count from
 * before to Tulostetut_sivut, which waits for the files and reads their pages. The checks take
 * those pages and return a gtest result whose message says what failed. Musteen_alue instead works
 * on a PDF file directly, through a rendered picture.
 */
#include "printserver/Tulostustesti.h"

#include "platform/forms/commondialog.h"
#include "platform/forms/printing.h"
#include "platform/testsupport/testprinters.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tulostuspalvelin {

namespace {

// The driver's printable part of A4: 18 points in at the sides, 36 at the
// top and the bottom.
const QRectF Tulostusalue(18, 36, 559, 770);
constexpr double Vara = 1.5;  // points: a glyph's box against the line's

}  // namespace

// Both statics are initialised once, in this order, at the first call. The landscape default is
// set only if the server started.
Tulostuspalvelin& Palvelin() {
  static Tulostuspalvelin palvelin;
  static const bool vaakaan = palvelin.Syy().isEmpty() && palvelin.Vaakasuunta();
  (void)vaakaan;
  return palvelin;
}

// The dialog hook keeps a pointer to this object, so the destructor must clear it. The hook is
// shared: two objects alive at once would replace each other's.
Koneen_tulostimet::Koneen_tulostimet() {
  platform::setPrinterService(nullptr);
  platform::CommonDialog::setPrinterDialog([this](platform::CommonDialog& d) {
    // Recorded before the printer is compared, so the count is kept even when the answer is false.
    tarjotut_ = d.Max;
    return d.Printer && d.Printer->printerName() == QStringLiteral("Luokka");
  });
}

Koneen_tulostimet::~Koneen_tulostimet() {
  platform::CommonDialog::setPrinterDialog(nullptr);
  // Puts back the tests' printers, whichever service was set before.
  platform::setPrinterService(&testsupport::printers());
}

std::vector<Sivu> Tulostetut_sivut(int ennen, int määrä) {
  const QStringList työt = Palvelin().Työt(ennen, määrä);
  // A wrong count fails the test but does not stop it; the pages that did come out are still
  // returned, in job order with no mark between jobs.
  EXPECT_EQ(työt.size(), määrä) << "jobs out of the queue";
  std::vector<Sivu> sivut;
  for (const QString& työ : työt)
    for (Sivu& s : Lue_pdf(työ)) sivut.push_back(std::move(s));
  return sivut;
}

::testing::AssertionResult Pystysuora_A4(const std::vector<Sivu>& sivut) {
  if (sivut.empty()) return ::testing::AssertionFailure() << "no pages";
  for (std::size_t i = 0; i < sivut.size(); ++i) {
    const Sivu& s = sivut[i];
    // A4 is 595.28 x 841.89 points, hence the tolerance of one point. An upright sheet with a
    // rotation of 90 fails as well.
    if (std::abs(s.leveys - 595) > 1 || std::abs(s.korkeus - 842) > 1 || s.kierto != 0)
      return ::testing::AssertionFailure() << "page " << i + 1 << " is " << s.leveys << " x " << s.korkeus
                                           << " turned " << s.kierto;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Reunusten_sisällä(const std::vector<Sivu>& sivut, const QMarginsF& reunukset) {
  for (std::size_t i = 0; i < sivut.size(); ++i) {
    const Sivu& s = sivut[i];
    // The stricter of margin and printable area counts, then the slack is added. A left margin of
    // 57 allows text from 55.5; one of 10 gives way to the printer's 18 and allows it from 16.5.
    // An empty list passes here, but fails in Pystysuora_A4.
    const QRectF sallittu =
        QRectF(0, 0, s.leveys, s.korkeus).marginsRemoved(reunukset).intersected(Tulostusalue).adjusted(-Vara, -Vara, Vara, Vara);
    for (const Rivi& r : s.rivit)
      if (!sallittu.contains(r.laatikko))
        return ::testing::AssertionFailure()
               << "page " << i + 1 << ": \"" << qPrintable(r.teksti) << "\" at " << r.laatikko.left() << ".."
               << r.laatikko.right() << " x " << r.laatikko.top() << ".." << r.laatikko.bottom() << " outside "
               << sallittu.left() << ".." << sallittu.right() << " x " << sallittu.top() << ".." << sallittu.bottom();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Kaikki_sanat(const QString& teksti, const std::vector<Sivu>& sivut) {
  const QStringList puuttuvat = Puuttuvat(Sanat(teksti), sivut);
  if (puuttuvat.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << puuttuvat.size() << " words missing: " << qPrintable(puuttuvat.join(u' '));
}

QRectF Musteen_alue(const QString& pdf) {
  QTemporaryDir kansio;
  const QString kuva = kansio.filePath(QStringLiteral("sivu"));
  QProcess p;
  // 36 dots per inch: a dot is two points.
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
          {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, kuva});
  if (!p.waitForFinished(10000)) return {};
  // With -singlefile only the first page is drawn, and the name gets .png without a page number.
  const QImage sivu(kuva + QStringLiteral(".png"));
  QRect alue;
  for (int y = 0; y < sivu.height(); ++y)
    for (int x = 0; x < sivu.width(); ++x)
      if (qGray(sivu.pixel(x, y)) < 250) alue |= QRect(x, y, 1, 1);
  // Dots 10 to 19 across give left 20 and width 20. A page without a dot darker than 250 gives an
  // empty rectangle at 0, 0.
  return QRectF(alue.left() * 2.0, alue.top() * 2.0, alue.width() * 2.0, alue.height() * 2.0);
}

}  // namespace tulostuspalvelin
