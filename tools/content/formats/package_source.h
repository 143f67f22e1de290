#pragma once
// Where a package's entries come from: a folder of pictures (every file but
// hidden ones, sub-folders included, in name order, stored under its path relative to the
// folder with "\" between components), or a list file of "stored path;file"
// lines (file relative to the list's folder; empty lines and lines starting
// with "#" skipped). Rich-text sources ("name.rtx") are compiled into the
// entry "name" (rich_texts.h), SVG drawings as svg_pictures.h says.
#include "tools/content/formats/picture_package.h"

#include <QString>
#include <optional>
#include <vector>

namespace content {

std::optional<std::vector<PackageEntry>> collectPackageEntries(const QString& localSource, QString* error);

}  // namespace content
