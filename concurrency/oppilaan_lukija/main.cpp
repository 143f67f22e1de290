// Test stand-in for the textbook that the workbook starts: Tarmelo4 itself,
// its main's own steps, with a pupil at the machine. Once the reader is on
// the screen she opens its first chapter from the contents page and drops
// a sticky note with the text of the last line of the file ORVI_TEST_PUPIL
// ("n: text", n the pupil's turn); each turn is taken once, by the reader
// on the screen then. Appends to ORVI_TEST_READER_LOG one line each:
//   alku PID NAME      the reader window is loaded, started for NAME
//   lappu NAME: TEXT   the pupil wrote TEXT in the reader of NAME
//   loppu PID NAME     the process ends
#include "platform/forms/forms.h"
#include "platform/forms/programbegin.h"
#include "platform/ipc/programstart.h"
#include "platform/runtime/commandline.h"
#include "platform/runtime/servicepoint.h"
#include "textbook/reader/FrmMain.h"
#include "textbook/startup/Tarmelo4_kulku.h"
#include "textbook/startup/basMessage.h"
#include "textbook/wiring/Tarmelo4_kytkentä.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string Nimi;  // for the end, when the program's state is going

void Kirjaa(const QByteArray& rivi) {
  QFile f(qEnvironmentVariable("ORVI_TEST_READER_LOG"));
  if (f.open(QIODevice::Append)) f.write(rivi + '\n');
}

void Kirjaa_loppu() { Kirjaa("loppu " + QByteArray::number(::getpid()) + ' ' + QByteArray::fromStdString(Nimi)); }

// The pupil's turn: its number and what she types, from the file's last line.
std::pair<int, QString> Vuoro() {
  QFile f(qEnvironmentVariable("ORVI_TEST_PUPIL"));
  if (!f.open(QIODevice::ReadOnly)) return {0, {}};
  const QStringList rivit = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  if (rivit.isEmpty()) return {0, {}};
  const QString rivi = rivit.last();
  const qsizetype kaksoispiste = rivi.indexOf(u':');
  return {rivi.left(kaksoispiste).toInt(), rivi.mid(kaksoispiste + 1).trimmed()};
}

void Napsauta(platform::Control& c) {
  if (c.MouseDown) c.MouseDown(1, 0, 1, 1);
  if (c.MouseUp) c.MouseUp(1, 0, 1, 1);
}

// The pupil at the machine, looking every moment at what is on the screen.
class Oppilas {
public:
  Oppilas() {
    kello_.setInterval(20);
    QObject::connect(&kello_, &QTimer::timeout, [this] { Katso(); });
    kello_.start();
  }

private:
  void Katso() {
    tarmelo::FrmMain* f = platform::forms::Loaded<tarmelo::FrmMain>();
    if (!f) return;
    if (!ladattu_) {
      ladattu_ = true;
      Nimi = basMessage::Käynnistysasetukset.Käyttäjä.toStdString();
      Kirjaa("alku " + QByteArray::number(::getpid()) + ' ' + QByteArray::fromStdString(Nimi));
    }
    // She reads what came up a moment before she acts; the reader's first
    // steps are over by then.
    if (!f->Visible() || f->TimerStart.Enabled()) {
      näkyvissä_.invalidate();
      return;
    }
    if (!näkyvissä_.isValid()) näkyvissä_.start();
    const auto [vuoro, teksti] = Vuoro();
    if (vuoro <= tehty_ || näkyvissä_.elapsed() < 300) return;
    tehty_ = vuoro;
    Kirjoita_lappu(*f, teksti);
  }

  static void Kirjoita_lappu(tarmelo::FrmMain& f, const QString& teksti) {
    if (f.ImageNappi.exists(1)) f.ImageNappi.Click(1);
    if (!f.Pic_Työkalut.Visible()) Napsauta(f.Pic_Nappi1);
    f.Pic_Työkalu_Muisti_MouseUp(1, 0, 0, 0);
    f.Pic_Muistilappu.MouseDown(2, 1, 0, 10, 10);
    f.TX_DragDrop(0, f.Pic_Muistilappu(2), 3000, 1500);
    const int lappu = f.TXMuistilappu.UBound();
    if (lappu < 1) return;
    f.TXMuistilappu(lappu).document().setSelText(teksti);
    f.TXMuistilappu.LostFocus(lappu);
    Kirjaa("lappu " + QByteArray::fromStdString(Nimi) + ": " + teksti.toUtf8());
  }

  QTimer kello_;
  QElapsedTimer näkyvissä_;
  bool ladattu_ = false;
  int tehty_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  platform::useFinnishDates();
  platform::chooseDesktopPlatform();
  QApplication app(argc, argv);
  platform::beginProgram(app, platform::commandLineFromArguments);
  platform::setMissingServiceHandler(Tarmelo4_kytkentä::Kirjaa_puuttuva_palvelu);
  Tarmelo4_kytkentä::Kytke();
  std::atexit(Kirjaa_loppu);
  Oppilas oppilas;
  Tarmelo4_kulku::Käynnistä(platform::commandLine());
  return app.exec();
}
