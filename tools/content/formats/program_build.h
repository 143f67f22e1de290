#pragma once
// `contenttool build`: compiles a program's readable sources into its install
// tree by its manifest. Every output is made in memory first, so a fault in
// any source leaves the tree untouched; then each file is saved atomically,
// and a file whose bytes are already there is left alone (the outputs are
// deterministic, so a repeated build changes nothing).
#include "tools/content/formats/manifest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace content {

struct BuildReport {
  QStringList written;    // relative output paths
  QStringList unchanged;
  QStringList folders;
};

// The bytes one manifest entry compiles to (not for kinds folder, pupil,
// dictionary and clips).
std::optional<QByteArray> compileEntry(const QString& sourceDir, const ManifestEntry& entry, QString* error);

struct CompiledFile {
  QString output;  // relative to the tree, "/" between components
  QByteArray bytes;
};
// Every file one manifest entry compiles to (not for kind folder): the one
// output of most kinds, the files of every pupil of a users folder, the two
// tables of a dictionary, the three files of a clip file.
std::optional<std::vector<CompiledFile>> compileOutputs(const QString& sourceDir, const ManifestEntry& entry,
                                                        QString* error);

std::optional<BuildReport> buildProgram(const QString& sourceDir, const QString& outDir, QString* error);

// The manifest's file name inside a source folder.
inline const QString manifestName = QStringLiteral("manifest.txt");

}  // namespace content
