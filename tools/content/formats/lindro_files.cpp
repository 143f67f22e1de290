/*
 * Turns a text list of picture spots into binary placement records and back. Both directions go
 * through mIsokuva's own reader, called with a width and height of 1 so that the stored fractions
 * come out unscaled. Compiling checks the lines, writes the records and then reads them back
 * before handing the bytes out; dumping reads the records and prints them under the header line,
 * which the compiler skips as a comment.
 */
#include "tools/content/formats/lindro_files.h"

#include "lindro/games/mIsokuva.h"
#include "tools/content/formats/lines_file.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace content {

namespace {

const QString bigPictureHeader = QStringLiteral("# X | Y | Koko | Vastaus_X | Vastaus_Y");

// The shortest digits that read back to the same double, so 0.1 prints as "0.1" and a dump can
// equal its source.
QString fraction(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

}  // namespace

// The first bad line ends the build with its line number in the message; no partial result is
// returned.
std::optional<QByteArray> compileBigPicturePlaces(const QString& source, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  std::vector<KuvakohtaTietue> spots;
  for (const auto& [number, line] : sourceLines(source)) {
    // A copy of the line number: clang 14 cannot capture a structured binding.
    const auto fail = [&, number = number](const QString& why) {
      *error = QStringLiteral("line %1: %2").arg(number).arg(why);
      return std::nullopt;
    };
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != 5) return fail(QStringLiteral("%1 fields; a spot has X, Y, Koko, Vastaus_X and Vastaus_Y").arg(fields.size()));
    double v[5];
    for (int f = 0; f < 5; ++f) {
      bool ok = false;
      v[f] = fields[f].trimmed().toDouble(&ok);
      // A spot lies on the picture: every value a fraction of it.
      if (!ok || !std::isfinite(v[f]) || v[f] < 0 || v[f] > 1)
        return fail(QStringLiteral("field %1 \"%2\" is no fraction from 0 to 1").arg(f + 1).arg(fields[f].trimmed()));
    }
    // The range check above has let 0 through, since 0 is a valid coordinate; for the size it is
    // refused here.
    if (v[2] <= 0) return fail(QStringLiteral("a spot of size 0 cannot be hit"));
    spots.push_back({v[0], v[1], v[2], v[3], v[4]});
  }
  // Checked after the loop, so the message can give the full count; a source of comments alone
  // arrives here with 0 spots.
  if (spots.empty() || static_cast<int>(spots.size()) > mIsokuva::Kohtia_enintään) {
    *error = QStringLiteral("%1 spots; a picture has 1 to %2").arg(spots.size()).arg(mIsokuva::Kohtia_enintään);
    return std::nullopt;
  }
  const QByteArray bytes = mIsokuva::Kirjoita_sijainnit(spots);
  mIsokuva::Kuvakohdat check{};
  if (!mIsokuva::Lue_sijainnit(bytes, static_cast<int>(spots.size()), 1, 1, check)) {
    *error = QStringLiteral("the placement file does not read back");
    return std::nullopt;
  }
  return bytes;
}

std::optional<QString> dumpBigPicturePlaces(const QByteArray& stored, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  // The size must be a whole number of records before the division below, which then gives n from
  // 1 to Kohtia_enintään.
  if (stored.isEmpty() || stored.size() % mIsokuva::Tietueen_koko != 0 ||
      stored.size() / mIsokuva::Tietueen_koko > mIsokuva::Kohtia_enintään) {
    *error = QStringLiteral("%1 bytes, not 1 to %2 records of %3").arg(stored.size()).arg(mIsokuva::Kohtia_enintään).arg(mIsokuva::Tietueen_koko);
    return std::nullopt;
  }
  const int n = static_cast<int>(stored.size() / mIsokuva::Tietueen_koko);
  mIsokuva::Kuvakohdat spots{};
  if (!mIsokuva::Lue_sijainnit(stored, n, 1, 1, spots)) {
    *error = QStringLiteral("a value is no finite number within the picture's reach");
    return std::nullopt;
  }
  QString out = bigPictureHeader + QLatin1Char('\n');
  for (int k = 1; k <= n; ++k) {
    // The reader fills the array from index 1, so the loop runs from 1 to n.
    const KuvakohtaTietue& s = spots[static_cast<std::size_t>(k)];
    out += QStringList{fraction(s.X), fraction(s.Y), fraction(s.Koko), fraction(s.Vastaus_X), fraction(s.Vastaus_Y)}.join(
               QStringLiteral(" | ")) +
           QLatin1Char('\n');
  }
  return out;
}

}  // namespace content
