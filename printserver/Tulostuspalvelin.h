#pragma once
// A school's print server on this machine: a private cupsd in a temporary
// folder with one A4 queue "Luokka" (the generic PDF printer's driver, as a
// print server hands a job to a real printer after its own filters) whose
// device writes each job it prints to a PDF file. The programs reach it as
// the machine's printers, through CUPS_SERVER. Machines without the server
// or its filters get a reason instead.
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sys/types.h>
#include <vector>

namespace tulostuspalvelin {

class Tulostuspalvelin {
public:
  // Starts the server and makes it the machine's for this process; on
  // failure Syy() says why and nothing is left running.
  Tulostuspalvelin();
  ~Tulostuspalvelin();
  Tulostuspalvelin(const Tulostuspalvelin&) = delete;
  Tulostuspalvelin& operator=(const Tulostuspalvelin&) = delete;

  const QString& Syy() const { return syy_; }

  // The queue's defaults and state, as the school's IT sets them.
  bool Vaakasuunta();  // landscape unless a job asks otherwise
  bool Hylkää();       // refuses new jobs (a jammed printer)
  bool Hyväksy();      // takes jobs again

  // The jobs the queue has printed so far.
  int Töitä() const;
  // The files of the jobs printed after the first `ennen`, once there are
  // `määrä` of them (at most a few seconds), in the order printed.
  QStringList Työt(int ennen, int määrä) const;

private:
  QString Aloita();
  bool Aja(const QString& ohjelma, const QStringList& argumentit) const;
  QString Kansio(const QString& nimi) const;

  QTemporaryDir kansio_;
  QString syy_;
  pid_t cupsd_ = -1;
};

// A page of a PDF file as poppler reads it, in points from the top left.
struct Rivi {
  QRectF laatikko;
  QString teksti;
};
struct Sivu {
  double leveys = 0, korkeus = 0;
  int kierto = 0;  // degrees the viewer turns the page
  std::vector<Rivi> rivit;
};
std::vector<Sivu> Lue_pdf(const QString& polku);

// The words of a text, in order: whitespace between them, the picture
// characters of a rich text left out.
QStringList Sanat(const QString& teksti);
// The words of `odotetut` that the pages do not hold (each as often as it
// stands there).
QStringList Puuttuvat(const QStringList& odotetut, const std::vector<Sivu>& sivut);

constexpr double Pisteitä_twipissä = 1.0 / 20;
constexpr double Pisteitä_millissä = 72 / 25.4;

}  // namespace tulostuspalvelin
