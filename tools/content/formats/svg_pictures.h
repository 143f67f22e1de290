#pragma once
// Demo pictures are drawn as SVG and stored in the format the programs read.
// A source "name.jpg.svg" (or any ".svg" given for a stored name ending in
// .jpg, .jpeg, .bmp or .png) is rendered at the SVG's own size and encoded
// by the stored name's extension; any other source is taken byte for byte.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

// The stored name of a folder file: "name.jpg.svg" -> "name.jpg"; other
// names unchanged.
QString storedPictureName(const QString& fileName);

// The bytes stored for `storedName` from the local file `sourcePath`.
std::optional<QByteArray> readPictureSource(const QString& sourcePath, const QString& storedName, QString* error);

// Renders SVG text into a picture of the given format ("jpg", "bmp", "png").
std::optional<QByteArray> renderSvg(const QByteArray& svg, const QString& format, QString* error);

}  // namespace content
