// contenttool build SOURCE_DIR OUT_DIR
// contenttool dump [--kind plain|lines|ini|package|usr|results|look|reader|course|coursecells|bigpicture|exercise|gapfill|alphabet|exclusion|words|index|sounds|clipindex|vocabulary|shifted|wordorder|vocpictures|vocpupil|vocresults] FILE
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Builds a program tree from a source folder, or prints one data file as text, by handing the work
// to the content library. The results go to stdout as UTF-8 and the messages to stderr. Exit code
// 0 means done, 1 that the library or the choice of kind failed, and 2 that the command line was
// wrong.
void printOut(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

int fail(const QString& text) {
  std::fprintf(stderr, "contenttool: %s\n", text.toUtf8().constData());
  return 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: contenttool build SOURCE_DIR OUT_DIR\n"
               "       contenttool dump [--kind plain|lines|ini|package|usr|results|look|reader|course|coursecells|bigpicture|exercise|gapfill|alphabet|exclusion|words|index|sounds|clipindex|vocabulary|shifted|wordorder|vocpictures|vocpupil|vocresults] FILE\n");
  return 2;
}

int build(const QStringList& args) {
  if (args.size() != 2) return usage();
  QString error;
  auto report = content::buildProgram(args[0], args[1], &error);
  if (!report) return fail(error);
  for (const QString& f : report->written) printOut(QStringLiteral("wrote %1\n").arg(f));
  printOut(QStringLiteral("%1 written, %2 unchanged, %3 folders\n")
               .arg(report->written.size())
               .arg(report->unchanged.size())
               .arg(report->folders.size()));
  return 0;
}

int dump(QStringList args) {
  std::optional<content::DumpKind> kind;
  // The option counts only in front of the file and with exactly three arguments. Without it the
  // kind comes from the file's path.
  if (args.size() == 3 && args[0] == QLatin1String("--kind")) {
    kind = content::kindForName(args[1]);
    if (!kind) return fail(QStringLiteral("unknown kind \"%1\"").arg(args[1]));
    // Leaves just the file name, so one check below serves both forms.
    args = args.mid(2);
  }
  if (args.size() != 1) return usage();
  if (!kind) kind = content::kindForPath(args[0]);
  if (!kind) return fail(QStringLiteral("%1: unknown extension; give --kind").arg(args[0]));
  QString error;
  auto text = content::dumpFile(args[0], *kind, &error);
  if (!text) return fail(error);
  printOut(*text);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // SVG pictures with text need the font database of a GUI application; the
  // tool draws off screen only, also where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin in this constructor, so the variable has to be set before it.
  QGuiApplication app(argc, argv);
  // Taken from Qt rather than argv, because Qt removes the options it handles itself, such as
  // -platform. The first entry is the program name.
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty()) return usage();
  const QString command = args.takeFirst();
  if (command == QLatin1String("build")) return build(args);
  if (command == QLatin1String("dump")) return dump(args);
  return usage();
}
