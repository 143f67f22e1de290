#include "tools/content/formats/program_build.h"

#include "platform/files/filereads.h"
#include "tools/content/formats/lines_file.h"
#include "tools/content/formats/package_source.h"
#include "tools/content/formats/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace content {

namespace {

std::optional<QByteArray> readLocal(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1: cannot read").arg(path);
    return std::nullopt;
  }
  return file.readAll();
}

std::optional<QString> readSourceText(const QString& path, QString* error) {
  auto bytes = readLocal(path, error);
  if (!bytes) return std::nullopt;
  QString why;
  auto text = decodeUtf8Source(*bytes, &why);
  if (!text) *error = QStringLiteral("%1: %2").arg(path, why);
  return text;
}

}  // namespace

std::optional<QByteArray> compileEntry(const QString& sourceDir, const ManifestEntry& entry, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  const QDir base(sourceDir);
  const QString first = entry.sources.isEmpty() ? QString() : base.filePath(entry.sources.first());
  QString why;
  const auto withSource = [&](std::optional<QByteArray> out) {
    if (!out) *error = QStringLiteral("%1: %2").arg(first, why);
    return out;
  };
  switch (entry.kind) {
    case OutputKind::Plain:
      return readLocal(first, error);
    case OutputKind::Lines: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      return withSource(encodeLinesFile(*text, &why));
    }
    case OutputKind::Ini: {
      auto text = readSourceText(first, error);
      if (!text) return std::nullopt;
      return withSource(encodeIniFile(*text, &why));
    }
    case OutputKind::Package: {
      std::vector<PackageEntry> entries;
      for (const QString& source : entry.sources) {
        auto more = collectPackageEntries(base.filePath(source), error);
        if (!more) return std::nullopt;
        entries.insert(entries.end(), more->begin(), more->end());
      }
      auto out = writeKuvapaketti(entries, &why);
      if (!out) *error = QStringLiteral("%1: %2").arg(entry.output, why);
      return out;
    }
    case OutputKind::Folder:
      break;
  }
  *error = QStringLiteral("%1: nothing to compile").arg(entry.output);
  return std::nullopt;
}

std::optional<BuildReport> buildProgram(const QString& sourceDir, const QString& outDir, QString* error) {
  QString ignored;
  if (!error) error = &ignored;
  auto manifestText = readSourceText(QDir(sourceDir).filePath(manifestName), error);
  if (!manifestText) return std::nullopt;
  auto manifest = parseManifest(*manifestText, error);
  if (!manifest) return std::nullopt;

  std::vector<std::pair<QString, QByteArray>> files;
  QStringList folders;
  for (const ManifestEntry& entry : *manifest) {
    if (entry.kind == OutputKind::Folder) {
      folders << entry.output;
      continue;
    }
    auto bytes = compileEntry(sourceDir, entry, error);
    if (!bytes) {
      *error = QStringLiteral("manifest line %1: %2").arg(entry.line).arg(*error);
      return std::nullopt;
    }
    files.emplace_back(entry.output, std::move(*bytes));
  }

  BuildReport report;
  const QDir out(outDir);
  for (const QString& folder : folders) {
    if (!out.mkpath(folder)) {
      *error = QStringLiteral("%1: cannot create the folder").arg(out.filePath(folder));
      return std::nullopt;
    }
    report.folders << folder;
  }
  for (const auto& [relative, bytes] : files) {
    const QString target = out.filePath(relative);
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes) {
      report.unchanged << relative;
      continue;
    }
    existing.close();
    if (!QDir().mkpath(QFileInfo(target).path()) || !platform::saveFileAtomically(target, bytes)) {
      *error = QStringLiteral("%1: cannot save").arg(target);
      return std::nullopt;
    }
    report.written << relative;
  }
  return report;
}

}  // namespace content
