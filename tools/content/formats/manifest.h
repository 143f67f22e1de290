#pragma once
// The build manifest of a program's sources (manifest.txt): one output a
// line, fields separated by "|":
//   kind | output path | source path [| source path ...]
// Kinds: plain (copy; a rich-text source "*.rtx" is compiled, rich_texts.h), lines (enciphered line file), ini (plain settings
// file), package (picture package from folders or list files), folder (an
// empty folder, no source), pupil (the output is a users folder, each source
// one pupil's text, see pupil_source.h; it gives the pupil's record and data
// files inside the folder), course (course table from its line source),
// coursecells (Lindro's course table of cells from its line source),
// bigpicture (a big picture's placement file from its line source, lindro_files.h),
// exercise (".eat" exercise set from JSON), gapfill (".tht" gap-fill record
// from JSON), alphabet (enciphered alphabet table), exclusion (shifted
// exclusion list), dictionary (the output is a name prefix: the word list,
// then optionally the alphabet table and exclusion list sources it is
// sorted by, give prefix + "Vieras.tolp" and prefix + "INDEX.tolp"; see
// exercise_files.h and dictionary_files.h), clips (the output is a clip
// file's path without extension, "Aanet\<package>"; from the clip list's rows
// of that package it gives <package>.snd, .IND and .in2, see clip_files.h), bookpackage (a textbook package from folders or list
// files), booktexts (the textbook's text package from its index source and
// a folder of "<key>.rtf" section texts), bookindex (the textbook's index
// file; see textbook_package.h). Paths are relative, "/" or "\" between
// components; empty lines and lines starting with "#" are skipped.
// Sorvanta3's kinds vocabulary, shifted, finnishorder, foreignorder,
// vocpictures and vocsounds: see vocabulary_build.h.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace content {

enum class OutputKind { Plain, Lines, Ini, Package, Folder, Pupil, Course, CourseCells, BigPicture, Exercise, GapFill, Alphabet, Exclusion, Dictionary, Clips, Vocabulary, ShiftedText, FinnishOrder, ForeignOrder,
                        VocabularyPictures, VocabularySounds,
                        BookPackage, BookTexts, BookIndex, BookSearch };

struct ManifestEntry {
  OutputKind kind = OutputKind::Plain;
  QString output;       // relative, "/" between components
  QStringList sources;  // relative, "/" between components
  int line = 0;
};

std::optional<std::vector<ManifestEntry>> parseManifest(const QString& text, QString* error);

}  // namespace content
