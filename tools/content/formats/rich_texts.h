#pragma once
// Rich texts (help and report templates, the about box's pages): a readable
// source "name.rtx" in the stored form of platform/richtext/storedtext.h,
// whose <img file="..."> names a picture beside it ("kuva.jpg", or
// "kuva.jpg.svg" drawn and stored as JPEG), compiles to the stored text,
// enciphered as the programs keep their rich texts, under the name without
// ".rtx". A source is checked by loading it as the programs do.
#include <QByteArray>
#include <QString>
#include <optional>

namespace content {

inline const QString richTextSuffix = QStringLiteral(".rtx");

bool isRichTextSource(const QString& fileName);
std::optional<QByteArray> compileRichText(const QString& sourcePath, QString* error);
// A stored rich text back in readable form; pictures are shown by their
// size only.
std::optional<QString> dumpRichText(const QByteArray& enciphered, QString* error);

// The stored name and the bytes of a source file of a plain output or a
// package entry: rich texts compiled, pictures as svg_pictures.h makes them.
QString storedEntryName(const QString& fileName);
std::optional<QByteArray> readEntrySource(const QString& sourcePath, const QString& storedName, QString* error);

}  // namespace content
