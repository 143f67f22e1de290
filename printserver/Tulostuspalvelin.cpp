/*
 * Runs a private cupsd as a child process and reads back the PDF files its queue produces. The
 * constructor calls Aloita, which checks the tools, lays out the temporary folder, writes the
 * device script and the settings, forks the server, waits for its answer and adds the queue; an
 * empty reason means success. A job passes the CUPS filters and ends in the device script, which
 * leaves job-N.pdf in out, where Töitä and Työt look. Lue_pdf turns such a file into pages and
 * lines through poppler's tools, and Puuttuvat compares their words with a text. The commands run
 * by Aja find the server through CUPS_SERVER, so that must be set before the first of them.
 */
#include "printserver/Tulostuspalvelin.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QXmlStreamReader>

#include <csignal>
#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tulostuspalvelin {

namespace {

const QString Jono = QStringLiteral("Luokka");
const QString Ajuri = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
const QString Ohjelmat = QStringLiteral("/usr/lib/cups");

// Searches these directories only, not PATH, which for ordinary users often lacks the sbin ones.
// The result is empty when nothing is found, which Aloita's check of the tools relies on.
QString Ohjelma(const QString& nimi) {
  return QStandardPaths::findExecutable(nimi, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
}

bool Kirjoita(const QString& polku, const QString& teksti, QFile::Permissions oikeudet = {}) {
  QFile f(polku);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(teksti.toUtf8());
  f.close();
  return oikeudet ? f.setPermissions(oikeudet) : true;
}

}  // namespace

Tulostuspalvelin::Tulostuspalvelin() {
  syy_ = Aloita();
  // A step that fails after the fork leaves the child running, so it is stopped and reaped here.
  // Where Aloita has already reaped it, cupsd_ is -1 and nothing is signalled.
  if (!syy_.isEmpty() && cupsd_ > 0) {
    ::kill(cupsd_, SIGTERM);
    ::waitpid(cupsd_, nullptr, 0);
    cupsd_ = -1;
  }
}

// The body runs before the members are destroyed, so the server is gone before kansio_ removes the
// folder it writes in.
Tulostuspalvelin::~Tulostuspalvelin() {
  // The guard matters: kill with -1 signals every process this user may signal, and with 0 the
  // whole process group.
  if (cupsd_ <= 0) return;
  ::kill(cupsd_, SIGTERM);
  // 100 rounds of 20 ms give the server about two seconds to end by itself before SIGKILL.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(cupsd_, nullptr, WNOHANG) == cupsd_) return;
    QThread::msleep(20);
  }
  ::kill(cupsd_, SIGKILL);
  ::waitpid(cupsd_, nullptr, 0);
}

QString Tulostuspalvelin::Kansio(const QString& nimi) const { return kansio_.path() + u'/' + nimi; }

// True only when the command ended by itself within ten seconds with exit code 0. Its output is
// read but not passed on; a command still running at the limit is killed as p is destroyed.
bool Tulostuspalvelin::Aja(const QString& ohjelma, const QStringList& argumentit) const {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(Ohjelma(ohjelma), argumentit);
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString Tulostuspalvelin::Aloita() {
  // ORVI_PRINTSERVER_KEEP=1 keeps the folder, the jobs and the logs to look at.
  if (qEnvironmentVariableIsSet("ORVI_PRINTSERVER_KEEP")) {
    kansio_.setAutoRemove(false);
    qInfo("print server folder %s", qPrintable(kansio_.path()));
  }
  const QString cupsd = Ohjelma(QStringLiteral("cupsd"));
  // pdfinfo and pdftotext serve Lue_pdf alone, but are checked here too, so that a started server
  // also means its jobs can be read.
  for (const char* tarvittava : {"cupsd", "lpadmin", "lpstat", "cupsreject", "cupsaccept", "pdfinfo", "pdftotext"})
    if (Ohjelma(QString::fromLatin1(tarvittava)).isEmpty())
      return QStringLiteral("no %1 (cups, cups-client, cups-bsd, poppler-utils)").arg(QString::fromLatin1(tarvittava));
  if (!QFileInfo::exists(Ajuri)) return QStringLiteral("no driver %1 (cups-filters)").arg(Ajuri);
  if (!QFileInfo::exists(Ohjelmat + QStringLiteral("/filter/pdftopdf"))) return QStringLiteral("no pdftopdf filter (cups-filters)");
  if (!kansio_.isValid()) return QStringLiteral("no temporary folder");

  // The filters run as the server's user: they go through the folder and
  // write in its tmp and out.
  const bool pääkäyttäjä = ::geteuid() == 0;
  // QTemporaryDir makes its folder for the owner alone; without this the lp user could not reach
  // anything below it.
  QFile::setPermissions(kansio_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  for (const char* alikansio : {"state", "cache", "spool", "log", "bin/backend", "out", "tmp"})
    QDir().mkpath(Kansio(QString::fromLatin1(alikansio)));
  // The sticky mode lets any user create files here but remove only their own. It is set by chmod
  // because the mode of a newly made directory is cut by the umask.
  for (const char* yhteinen : {"out", "tmp"}) ::chmod(Kansio(QString::fromLatin1(yhteinen)).toLocal8Bit().constData(), 01777);
  // ServerBin points at bin, so the system's filters and helpers are linked in one by one. Its
  // backend directory is left out: the server then knows no device but the script written below.
  for (const QFileInfo& osa : QDir(Ohjelmat).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (osa.fileName() != QStringLiteral("backend"))
      QFile::link(osa.absoluteFilePath(), Kansio(QStringLiteral("bin/") + osa.fileName()));
  // The device: each job's PDF whole into out/job-N.pdf, or not at all.
  const QString ulos = Kansio(QStringLiteral("out"));
  // CUPS runs a device program without arguments to list it, and for a job with the job's number
  // first and an optional file name sixth; without that name the data comes on standard input. Job
  // 7 is written to .job-7 and then renamed to job-7.pdf within the same directory, so a search
  // for job-*.pdf never meets a half-written file. Mode 644 lets this process read what lp wrote.
  if (!Kirjoita(Kansio(QStringLiteral("bin/backend/jobfile")),
                QStringLiteral("#!/bin/sh\n"
                               "[ $# -eq 0 ] && { echo 'direct jobfile \"Unknown\" \"Job file writer\"'; exit 0; }\n"
                               "t=\"%1/.job-$1\"\n"
                               "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$t\" || exit 1\n"
                               "chmod 644 \"$t\" && mv \"$t\" \"%1/job-$1.pdf\"\n")
                    .arg(ulos),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                    QFile::ReadOther | QFile::ExeOther))
    return QStringLiteral("cannot write the backend");

  // CUPS takes a server name that begins with a slash as a Unix socket, so no network port is
  // needed or shared with another cupsd.
  const QString pistoke = Kansio(QStringLiteral("cups.sock"));
  // As root the filters run as lp; otherwise as this user, whose group
  // administers the server.
  QString käyttäjät = QStringLiteral("SystemGroup root\nUser lp\nGroup lp\n");
  // SystemGroup takes a name, so the group's number is looked up. The User and Group lines drop
  // out, as a server not started by root cannot change its user.
  if (!pääkäyttäjä) {
    const group* gr = ::getgrgid(::getegid());
    if (!gr) return QStringLiteral("no group name");
    käyttäjät = QStringLiteral("SystemGroup %1\n").arg(QString::fromLocal8Bit(gr->gr_name));
  }
  // No operation asks for a login, so lpadmin, cupsreject and cupsaccept work without a password.
  // In the second file every path but DataDir lies in the temporary folder, which keeps the
  // machine's own CUPS settings and queues apart.
  if (!Kirjoita(Kansio(QStringLiteral("cupsd.conf")),
                QStringLiteral("Listen %1\nWebInterface No\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                    .arg(pistoke)) ||
      !Kirjoita(Kansio(QStringLiteral("cups-files.conf")),
                QStringLiteral("FileDevice Yes\nServerRoot %1/state\nCacheDir %1/cache\nStateDir %1/state\n"
                               "RequestRoot %1/spool\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                               "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nServerBin %1/bin\n"
                               "DataDir /usr/share/cups\n%2Sandboxing Relaxed\n")
                    .arg(kansio_.path(), käyttäjät)))
    return QStringLiteral("cannot write the server's settings");

  // The server and every client of this process, Qt's and the commands'.
  qputenv("CUPS_SERVER", pistoke.toLocal8Bit());
  // Child processes inherit the variable, but libcups in this process may have read its setting
  // earlier, so it is told directly. The library keeps this setting per thread.
  cupsSetServer(pistoke.toLocal8Bit().constData());

  // All strings are made before the fork: in a process with several threads the child should make
  // only plain system calls until execve, since an allocation could wait on a lock held by a
  // thread it does not have.
  const QByteArray ohjelma = cupsd.toLocal8Bit(), c = Kansio(QStringLiteral("cupsd.conf")).toLocal8Bit(),
                   s = Kansio(QStringLiteral("cups-files.conf")).toLocal8Bit(),
                   loki = Kansio(QStringLiteral("log/cupsd.out")).toLocal8Bit();
  // The -f keeps cupsd in the foreground, so the forked process stays the server and its id
  // remains right for kill and waitpid.
  char* argv[] = {const_cast<char*>(ohjelma.constData()), const_cast<char*>("-f"), const_cast<char*>("-c"),
                  const_cast<char*>(c.constData()), const_cast<char*>("-s"), const_cast<char*>(s.constData()), nullptr};
  // The server ends with this process, also one that a failing case ends.
  cupsd_ = ::fork();
  // The death signal stays set through execve. Linux sends it when the thread that forked ends, so
  // the server must be started from a thread that lives as long as it is needed.
  if (cupsd_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int tyhjä = ::open("/dev/null", O_RDONLY), ulos = ::open(loki.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit leaves out the exit handlers and buffered output copied from the parent.
    if (tyhjä < 0 || ulos < 0) ::_exit(127);
    ::dup2(tyhjä, 0);
    ::dup2(ulos, 1);
    ::dup2(ulos, 2);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  if (cupsd_ < 0) {
    cupsd_ = -1;
    return QStringLiteral("cupsd did not start");
  }
  bool käynnissä = false;
  for (int i = 0; i < 100 && !käynnissä; ++i) {
    // Checked first in each round, so a server that ends over bad settings is reported at once.
    // The call has reaped it, hence the -1.
    if (::waitpid(cupsd_, nullptr, WNOHANG) == cupsd_) {
      cupsd_ = -1;
      return QStringLiteral("cupsd ended at its start: %1").arg(Kansio(QStringLiteral("log")));
    }
    // The socket file is tested first to save starting lpstat in vain; the file alone does not
    // show that the server answers.
    käynnissä = QFileInfo::exists(pistoke) && Aja(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    if (!käynnissä) QThread::msleep(50);
  }
  if (!käynnissä) return QStringLiteral("cupsd did not answer: %1").arg(Kansio(QStringLiteral("log")));
  // After -p, -E enables the queue and lets it accept jobs; before it, the option would ask for
  // encryption. The scheme of jobfile:/ selects the script of that name. With abort-job a failed
  // job is dropped instead of stopping the queue for those after it. The second call makes the
  // queue the default, so the queue must exist by then.
  if (!Aja(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Jono, QStringLiteral("-E"), QStringLiteral("-v"),
                                       QStringLiteral("jobfile:/"), QStringLiteral("-P"), Ajuri, QStringLiteral("-o"),
                                       QStringLiteral("PageSize=A4"), QStringLiteral("-o"),
                                       QStringLiteral("printer-error-policy=abort-job")}) ||
      !Aja(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Jono}))
    return QStringLiteral("the queue could not be made: %1").arg(Kansio(QStringLiteral("log")));
  return {};
}

// 4 is the IPP value for landscape.
bool Tulostuspalvelin::Vaakasuunta() {
  return Aja(QStringLiteral("lpadmin"), {QStringLiteral("-p"), Jono, QStringLiteral("-o"),
                                         QStringLiteral("orientation-requested-default=4")});
}

bool Tulostuspalvelin::Hylkää() { return Aja(QStringLiteral("cupsreject"), {Jono}); }

bool Tulostuspalvelin::Hyväksy() { return Aja(QStringLiteral("cupsaccept"), {Jono}); }

int Tulostuspalvelin::Töitä() const {
  return static_cast<int>(QDir(Kansio(QStringLiteral("out"))).entryList({QStringLiteral("job-*.pdf")}, QDir::Files).size());
}

// `ennen` is a count of files, not a job number: with jobs 3, 5 and 8 and `ennen` 2, only
// job-8.pdf is returned. The list may be shorter than `määrä` after the time limit, or longer if
// more jobs have come out.
QStringList Tulostuspalvelin::Työt(int ennen, int määrä) const {
  const QDir ulos(Kansio(QStringLiteral("out")));
  QElapsedTimer kello;
  kello.start();
  QStringList työt;
  for (;;) {
    työt = ulos.entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    if (työt.size() >= ennen + määrä || kello.elapsed() > 5000) break;
    QThread::msleep(20);
  }
  // Cuts "job-" and ".pdf" away: job-12.pdf has 10 characters, so 2 are taken from position 4.
  // Sorting by name would put job-10 before job-9.
  const auto numero = [](const QString& nimi) { return nimi.mid(4, nimi.size() - 8).toInt(); };
  std::sort(työt.begin(), työt.end(), [&](const QString& a, const QString& b) { return numero(a) < numero(b); });
  QStringList polut;
  for (qsizetype i = ennen; i < työt.size(); ++i) polut << ulos.filePath(työt[i]);
  return polut;
}

// The sizes come from pdfinfo and the lines from pdftotext. If the first does not finish the
// result is empty; if only the second does not, the pages come back without lines.
std::vector<Sivu> Lue_pdf(const QString& polku) {
  std::vector<Sivu> sivut;
  QProcess tiedot;
  // With a page range pdfinfo prints a numbered size and rotation line for each page.
  tiedot.start(Ohjelma(QStringLiteral("pdfinfo")), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("9999"), polku});
  if (!tiedot.waitForFinished(10000)) return sivut;
  static const QRegularExpression koko(QStringLiteral("^Page +(\\d+) size: +([\\d.]+) x ([\\d.]+) pts"),
                                       QRegularExpression::MultilineOption);
  static const QRegularExpression kierto(QStringLiteral("^Page +(\\d+) rot: +(\\d+)"), QRegularExpression::MultilineOption);
  const QString teksti = QString::fromUtf8(tiedot.readAllStandardOutput());
  for (auto m = koko.globalMatch(teksti); m.hasNext();) {
    const auto osuma = m.next();
    sivut.push_back({osuma.captured(2).toDouble(), osuma.captured(3).toDouble(), 0, {}});
  }
  for (auto m = kierto.globalMatch(teksti); m.hasNext();) {
    const auto osuma = m.next();
    // Page numbers start at 1. A 0 would wrap to a huge index, which the bounds check drops.
    const auto i = static_cast<std::size_t>(osuma.captured(1).toInt() - 1);
    if (i < sivut.size()) sivut[i].kierto = osuma.captured(2).toInt();
  }
  QProcess rivit;
  rivit.start(Ohjelma(QStringLiteral("pdftotext")), {QStringLiteral("-bbox-layout"), polku, QStringLiteral("-")});
  if (!rivit.waitForFinished(10000)) return sivut;
  QXmlStreamReader xml(rivit.readAllStandardOutput());
  std::size_t sivu = 0;
  bool sivulla = false;
  Rivi rivi;
  const auto luku = [&xml](const char* nimi) { return xml.attributes().value(QString::fromLatin1(nimi)).toDouble(); };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == u"page") {
        // The first page element only sets the flag, so the index stays 0; the third page gives
        // index 2.
        if (sivulla) ++sivu;
        sivulla = true;
      } else if (xml.name() == u"line") {
        rivi = {QRectF(QPointF(luku("xMin"), luku("yMin")), QPointF(luku("xMax"), luku("yMax"))), {}};
      } else if (xml.name() == u"word") {
        // Reads past the word's end tag, so the loop next sees another word or the end of the
        // line.
        const QString sana = xml.readElementText();
        rivi.teksti += (rivi.teksti.isEmpty() ? QString() : QStringLiteral(" ")) + sana;
      }
    } else if (xml.isEndElement() && xml.name() == u"line" && sivu < sivut.size()) {
      // A line is stored when its element closes and its words are complete. Lines on pages that
      // pdfinfo did not list are dropped.
      sivut[sivu].rivit.push_back(rivi);
    }
  }
  return sivut;
}

QStringList Sanat(const QString& teksti) {
  QString puhdas = teksti;
  // U+FFFC stands for an embedded object and U+00AD is the soft hyphen; removing the latter joins
  // a word to the form it has without one.
  puhdas.remove(QChar(0xFFFC)).remove(QChar(0x00AD));
  // The Unicode option makes the pattern split at no-break spaces too.
  return puhdas.split(QRegularExpression(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
}

QStringList Puuttuvat(const QStringList& odotetut, const std::vector<Sivu>& sivut) {
  QHash<QString, int> painetut;
  for (const Sivu& s : sivut)
    for (const Rivi& r : s.rivit)
      for (const QString& sana : Sanat(r.teksti)) ++painetut[sana];
  QStringList puuttuvat;
  // Each expected word uses up one printed copy. For "a a b" against a printed "a b" the second a
  // falls to -1 and is missing; a word never printed starts at 0 and is missing at once.
  for (const QString& sana : odotetut)
    if (--painetut[sana] < 0) puuttuvat << sana;
  return puuttuvat;
}

}  // namespace tulostuspalvelin
