// Loading a message table of about 3,000 messages at start-up: the
// enciphered file read and deciphered, split into lines and scanned.
#include "engine/shell/mAsetukset.h"
#include "engine/shell/mViestit.h"
#include "engine/shell/mYleinen.h"
#include "platform/files/filereads.h"
#include "tools/content/formats/lines_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int messageCount = 3000;

// Headers, texts, a continued text every tenth message and a comment every
// hundredth: about 6,400 lines, within the splitter's 10,001 parts.
QString messageSource() {
  QString text;
  for (int n = 1; n <= messageCount; ++n) {
    if (n % 100 == 1) text += QStringLiteral(": Ryhmä %1\n").arg(n / 100 + 1);
    text += QStringLiteral("%1 = Viesti %1\n").arg(n);
    if (n % 10 == 0)
      text += QStringLiteral("Tämä on viestin %1 ensimmäinen osa, _\nja tämä sen jatko. vbCrLf Uusi rivi.\n").arg(n);
    else
      text += QStringLiteral("Viestin %1 teksti: harjoittele ruotsin verbejä ja sanajärjestystä.\n").arg(n);
  }
  return text;
}

class MessageFolder {
public:
  MessageFolder() {
    platform::saveFileAtomically(QDir(dir_.path()).filePath(QStringLiteral("viestit.qvd")),
                                 *content::encodeLinesFile(messageSource(), nullptr));
  }
  // The data folder in the programs' form, ending with "\".
  QString programPath() const { return dir_.path() + QLatin1Char('\\'); }

private:
  QTemporaryDir dir_;
};

void BM_LoadMessageTable(benchmark::State& state) {
  static const auto folder = std::make_unique<MessageFolder>();
  mAsetukset::Kansiot.Data = folder->programPath();
  for (auto _ : state) {
    mYleinen::Lataa_viestit();
    benchmark::DoNotOptimize(mViestit::Viestitaulu);
  }
  if (mViestit::Viestitaulu.size() != messageCount + 1) state.SkipWithError("the table was not loaded whole");
}
BENCHMARK(BM_LoadMessageTable)->Unit(benchmark::kMillisecond);

}  // namespace
