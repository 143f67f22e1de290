#pragma once
// The exercise data of a workbook as the tool builds and dumps it:
// - the course table (Kielitunnus + ".KT"): a line source, one entry a line
//   from entry 0, the fields of HarjoitusKohtaTietue in file order separated
//   by " | " (texts trimmed, so no text can hold "|" or begin or end with a
//   blank); lines starting with "#" and empty lines are skipped. Entries
//   1..N need a level code of A, AK, KA, K, KE, EK or E and numbers of their
//   own. The dump starts with the "#" line naming the fields.
// - Lindro's course table of cells (coursecells): one line a cell, the
//   course (1-6), section (1-3) and exercise (1-20), then the entry's fields
//   as above; cells not listed are empty. The dump lists the cells that are
//   not empty.
// - exercise sets (".eat") and gap-fill records (".tht"): the engine's JSON
//   source with plain texts, in the tidy form of record_source.h.
// A bad source is refused with its line number.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

std::optional<QByteArray> compileCourseTable(const QString& source, QString* error);
std::optional<QString> dumpCourseTable(const QByteArray& stored, QString* error);
std::optional<QByteArray> compileCourseCells(const QString& source, QString* error);
std::optional<QString> dumpCourseCells(const QByteArray& stored, QString* error);
// A ".KT" in whichever of the two forms it reads as.
std::optional<QString> dumpAnyCourseTable(const QByteArray& stored, QString* error);

std::optional<QByteArray> compileExerciseSet(const QString& source, QString* error);
std::optional<QString> dumpExerciseSet(const QByteArray& stored, QString* error);

std::optional<QByteArray> compileGapFill(const QString& source, QString* error);
std::optional<QString> dumpGapFill(const QByteArray& stored, QString* error);

}  // namespace content
