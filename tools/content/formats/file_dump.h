#pragma once
// `contenttool dump`: a file the build wrote, back in readable form. A line
// file gives exactly its plain text (LF line ends), so the dump of a built
// line file equals its source; a package lists its header, slots, directory
// lines and entry sizes; a settings file lists what the profile reader sees,
// section by section; the pupil's files (record, results, look) list their
// fields by name, never a password, and the textbook's reader data its
// notes section by section; the exercise and dictionary files give
// their sources back (exercise_files.h, dictionary_files.h); a sound
// package lists its clips and a clip index its ranges and segments
// (clip_files.h).
#include <QString>
#include <optional>

namespace content {

enum class DumpKind {
  RichText,
  Plain, Lines, Ini, Package, Usr, Results, Look, Reader,
  Course, CourseCells, BigPicture, Exercise, GapFill, Alphabet, Exclusion, Words, WordIndex,
  SoundPackage, ClipIndex, VocabularyWords, ShiftedText, WordOrder, VocabularyPictures,
  VocabularyPupil, VocabularyResults, BookPackage, BookTexts, BookIndex
};

// By extension: ".ini" settings; ".kiz", ".ptz", ".ppz", ".ttz" packages;
// the textbook's packages ".azz", ".azp" and, with an edition's ending
// (".swe" ...), "bjv.*", "bwp.*", "bsound.*", "blogin.*", "search.*",
// "info.*"; its text package "text.*" and target file "target.*"; ".qvd", ".pak", ".asr", ".mtk", ".ht", ".fll" line files;
// ".usr" pupil records; ".kt" course tables (either form), ".ikd" big-picture
// placements, ".eat" exercise sets, ".tht"
// gap-fill records; ".qor" alphabet tables, "excl*.qvd" exclusion lists,
// "*Vieras.tolp" foreign tables, "*INDEX.tolp" Finnish indexes, "index.*"
// topic indexes (line files); ".snd" and ".ind" sound packages, ".in2" clip
// indexes. Results, look and reader-data files have random names:
// --kind.
// ".tx": rich texts (rich_texts.h), such as the help and report templates.
// ".hlp": the programs' help files, plain text.
// Sorvanta3's files: vocabulary_build.h.
std::optional<DumpKind> kindForPath(const QString& path);
std::optional<DumpKind> kindForName(const QString& name);

std::optional<QString> dumpFile(const QString& path, DumpKind kind, QString* error);

}  // namespace content
