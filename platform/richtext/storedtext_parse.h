#pragma once
// The stored form read into plain parts, before anything of a document
// changes (storedtext.h has the format).
#include "platform/richtext/richformat.h"
#include "platform/richtext/storedtext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace platform::storedtext {

struct ParsedRun {
  enum class Kind { Text, Picture, Target };
  Kind kind = Kind::Text;
  QString text;  // the text; the target's name
  CharFormat look;
  int field = 0;
  int picture = 0;  // a picture element's id; negative for a picture file
  int scaleX = 100, scaleY = 100;
  QString name;  // a picture's name and group
  int group = 0;
};

struct ParsedParagraph {
  ParagraphFormat format;
  CharFormat mark;
  std::vector<ParsedRun> runs;
};

struct ParsedField {
  int kind = 0;
  QString data, extraData;
};

struct Parsed {
  std::vector<ParsedParagraph> paragraphs;
  std::map<int, ParsedField> fields;        // by id (negative: numbered later)
  std::map<int, QByteArray> pictures;       // by id (negative: from files)
  std::map<QString, int> pictureFiles;      // file -> its negative id
  QStringList hidden;                       // each hidden element as written
};

// Reads the whole text; false (and why) at the first fault. Picture files
// a source names are read through `files`; fields without a number are
// numbered after the highest given.
bool parse(const QString& text, const PictureFiles& files, Parsed& out, QString* error);

}  // namespace platform::storedtext
