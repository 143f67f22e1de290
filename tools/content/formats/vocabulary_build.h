#pragma once
// Sorvanta3's kinds in the manifest and in the dump (vocabulary_files.h):
//   vocabulary | Tehtavat\SWE3.qor | word source
//   shifted | Aihepiir.qor | text source            (any text file of the program)
//   finnishorder | Tehtavat\FINSWE3.qor | word source [| alphabet source]
//   foreignorder | Tehtavat\SWEFIN3.qor | word source [| alphabet source [| exclusion source]]
//   vocpictures | Kuvat\QorWS | picture folder      (gives QorWS.IND and QorWS.PIC)
//   vocsounds | Aanet\qorSWE3 | clip list           (gives qorSWE3.snd and qorSWE3.ind)
// The dump finds them by name: the vocabulary (code, level digit, ".qor"),
// the dictionary orders (two codes, level digit), the text files
// ("Aihepiir", "viestit", "em*", "pal*", "diff*" ".qor", ".ckl", ".ckn"),
// the picture packages (".PIC", or an ".IND" beside one), pupil files (50
// letters and the level digit, ".qor") and results files (".rap").
#include "tools/content/formats/file_dump.h"
#include "tools/content/formats/program_build.h"

#include <optional>
#include <vector>

namespace content {

bool isVocabularyKind(OutputKind kind);
std::optional<std::vector<CompiledFile>> compileVocabularyOutputs(const QString& sourceDir, const ManifestEntry& entry,
                                                                  QString* error);

bool isVocabularyDump(DumpKind kind);
std::optional<DumpKind> vocabularyKindForName(const QString& name);
std::optional<DumpKind> vocabularyKindForPath(const QString& path);
std::optional<QString> dumpVocabularyFile(const QString& path, DumpKind kind, QString* error);

}  // namespace content
