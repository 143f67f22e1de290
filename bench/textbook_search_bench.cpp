// Tarmelo4's whole-book search over a book text of 3 MB, into the
// navigation window's result tree, beside `grep -c` of the same word on the
// same text in the same run. Each search benchmark reports its time as a
// multiple of grep's ("grep_kertaa"), which should stay at 3 or below.
#include "textbook/navigation/Etsintä.h"
#include "textbook/navigation/Puunäkymä.h"
#include "textbook/startup/basYleiset_hakuteksti.h"

#include "platform/forms/form.h"
#include "platform/forms/treeview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr qsizetype Kirjan_koko = 3 * 1024 * 1024;

// A grammar book in Swedish with Finnish explanations: chapters and
// sections, sentences of ordinary length, a question or a tab now and then.
struct Kirja {
  QString teksti;
  std::vector<Hakukohta> hakemisto{1};
};

Kirja Tee_kirja() {
  static const QStringList sanat = {
      QStringLiteral("och"),       QStringLiteral("att"),        QStringLiteral("det"),
      QStringLiteral("som"),       QStringLiteral("en"),         QStringLiteral("på"),
      QStringLiteral("är"),        QStringLiteral("av"),         QStringLiteral("för"),
      QStringLiteral("med"),       QStringLiteral("till"),       QStringLiteral("den"),
      QStringLiteral("har"),       QStringLiteral("substantiv"), QStringLiteral("adjektiv"),
      QStringLiteral("pronomen"),  QStringLiteral("böjning"),    QStringLiteral("ändelse"),
      QStringLiteral("mening"),    QStringLiteral("ordföljd"),   QStringLiteral("sanajärjestys"),
      QStringLiteral("taivutus"),  QStringLiteral("esimerkki"),  QStringLiteral("huomaa"),
      QStringLiteral("muoto"),     QStringLiteral("lause"),      QStringLiteral("pääte"),
      QStringLiteral("preteritum"), QStringLiteral("supinum"),   QStringLiteral("imperativ"),
      QStringLiteral("Hon"),       QStringLiteral("Han"),        QStringLiteral("Vi"),
      QStringLiteral("boken"),     QStringLiteral("huset"),      QStringLiteral("flickan"),
      QStringLiteral("pojken"),    QStringLiteral("läser"),      QStringLiteral("skriver"),
      QStringLiteral("talar"),     QStringLiteral("bor"),        QStringLiteral("ofta"),
      QStringLiteral("aldrig"),    QStringLiteral("inte"),       QStringLiteral("också"),
      QStringLiteral("kanske"),    QStringLiteral("genast"),     QStringLiteral("alltid")};
  std::mt19937 arpa(20021);
  Kirja k;
  k.teksti.reserve(Kirjan_koko + 4096);
  int luku = 0, pykälä = 0;
  while (k.teksti.size() < Kirjan_koko) {
    // A new section every 10 KB or so, a new chapter every ten sections.
    if (pykälä % 10 == 0) ++luku;
    ++pykälä;
    const QString numero = QStringLiteral("%1.%2").arg(luku).arg(pykälä % 10 + 1);
    Hakukohta kohta;
    kohta.Numero = numero;
    kohta.Otsikko = QStringLiteral("Verbet och deras böjning %1").arg(pykälä);
    kohta.Alku = static_cast<std::int32_t>(k.teksti.size()) + 1;
    k.teksti += numero + u' ' + kohta.Otsikko + QStringLiteral("\r\n");
    const qsizetype loppu = k.teksti.size() + 10000;
    while (k.teksti.size() < loppu) {
      const int pituus = 6 + static_cast<int>(arpa() % 14);
      for (int i = 0; i < pituus; ++i) {
        // The searched word comes about once in 40 sentences.
        if (i == 2 && arpa() % 40 == 0) k.teksti += QStringLiteral("verbet");
        else k.teksti += sanat[static_cast<qsizetype>(arpa() % sanat.size())];
        k.teksti += i + 1 < pituus ? u' ' : (arpa() % 12 == 0 ? u'?' : u'.');
      }
      k.teksti += arpa() % 5 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
      if (arpa() % 200 == 0) k.teksti += QStringLiteral("\tEsimerkki:\t");
    }
    kohta.Loppu = static_cast<std::int32_t>(k.teksti.size());
    k.hakemisto.push_back(kohta);
  }
  return k;
}

const Kirja& Kirjan_teksti() {
  static const Kirja k = Tee_kirja();
  return k;
}

// The text on disk as grep reads it, and the time of one `grep -c`.
class Grep {
 public:
  Grep() {
    polku_ = kansio_.path() + QStringLiteral("/kirja.txt");
    QFile f(polku_);
    if (f.open(QIODevice::WriteOnly)) f.write(Kirjan_teksti().teksti.toUtf8());
  }
  // Milliseconds of the fastest of a few runs.
  double Aika(const QString& sana, bool kirjainkoko) {
    double paras = 1e9;
    for (int i = 0; i < 5; ++i) {
      QProcess p;
      QStringList argumentit{QStringLiteral("-c")};
      if (!kirjainkoko) argumentit << QStringLiteral("-i");
      argumentit << sana << polku_;
      QElapsedTimer ajastin;
      ajastin.start();
      p.start(QStringLiteral("grep"), argumentit);
      p.waitForFinished(-1);
      paras = std::min(paras, ajastin.nsecsElapsed() / 1e6);
      osumia_ = p.readAllStandardOutput().trimmed().toInt();
    }
    return paras;
  }
  int Osumia() const { return osumia_; }

 private:
  QTemporaryDir kansio_;
  QString polku_;
  int osumia_ = 0;
};

class Tuloslomake : public platform::Form {
 public:
  Tuloslomake() : Form(QStringLiteral("frmHaku")), TV_etsi(*this) {}
  platform::TreeView TV_etsi;
};

void Etsi(benchmark::State& state, bool kirjainkoko) {
  const Kirja& k = Kirjan_teksti();
  const QString sana = QStringLiteral("verbet");
  Grep grep;
  const double grep_ms = grep.Aika(sana, kirjainkoko);
  auto lomake = std::make_unique<Tuloslomake>();
  Puunäkymä puu(lomake->TV_etsi);
  const Etsintä::Asetukset asetukset{kirjainkoko, false};
  Etsintä::Kirjahaun_yhteys yhteys;
  yhteys.Jouda = [] { QCoreApplication::processEvents(); };
  yhteys.Keskeytetty = [] { return false; };
  double paras = 1e9;
  for (auto _ : state) {
    puu.Tyhjennä();
    QElapsedTimer ajastin;
    ajastin.start();
    const bool valmis = Etsintä::Etsi_kirjasta(k.teksti, k.hakemisto, {sana}, asetukset, false, puu, yhteys);
    paras = std::min(paras, ajastin.nsecsElapsed() / 1e6);
    benchmark::DoNotOptimize(valmis);
  }
  state.counters["solmuja"] = puu.Solmuja();
  state.counters["grep_rivejä"] = grep.Osumia();
  state.counters["grep_ms"] = grep_ms;
  state.counters["haku_ms"] = paras;
  state.counters["grep_kertaa"] = paras / grep_ms;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * k.teksti.size() * 2);
}

void BM_Koko_kirjasta(benchmark::State& state) { Etsi(state, false); }
void BM_Koko_kirjasta_kirjainkoko(benchmark::State& state) { Etsi(state, true); }

BENCHMARK(BM_Koko_kirjasta)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Koko_kirjasta_kirjainkoko)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
