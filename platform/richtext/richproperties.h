#pragma once
// What a rich document keeps in Qt's text formats besides the look, and the
// small look-ups over Qt's blocks and fragments that its parts share.
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QUrl>

namespace platform::richprop {

constexpr int FieldId = QTextFormat::UserProperty + 1;   // int, 0 = none
constexpr int ObjectId = QTextFormat::UserProperty + 2;  // int, on a picture's character
constexpr int ScaleX = QTextFormat::UserProperty + 3;    // int percent
constexpr int ScaleY = QTextFormat::UserProperty + 4;
constexpr int FileName = QTextFormat::UserProperty + 5;  // QString
constexpr int Resource = QTextFormat::UserProperty + 6;  // int, the picture's resource number
constexpr int ObjectName = QTextFormat::UserProperty + 7;   // QString, a picture's name in its text
constexpr int ObjectGroup = QTextFormat::UserProperty + 8;  // int, 0 = none

// Qt's paragraph separator in raw text.
constexpr char16_t paragraphSeparator = 0x2029;
constexpr char16_t objectCharacter = 0xFFFC;
constexpr char16_t formFeed = 0x0C;

// The character format of the character at a position (the paragraph's
// mark format for a paragraph break).
QTextCharFormat formatAt(const QTextDocument& document, int position);
// The look of the character before the position (at a paragraph's start:
// its break), which text written there takes.
QTextCharFormat formatBefore(const QTextDocument& document, int position);

// The look and field of a format, without picture, anchor or target
// settings: what text typed next to it takes.
QTextCharFormat lookOf(const QTextCharFormat& format);

inline int fieldIdOf(const QTextCharFormat& format) { return format.intProperty(FieldId); }

// Each fragment of the document that overlaps [start, end): its position,
// length and format.
template <class F>
void forEachFragment(const QTextDocument& document, int start, int end, F&& visit) {
  for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int from = fragment.position(), to = from + fragment.length();
      if (to <= start || from >= end) continue;
      visit(from, to, fragment.charFormat());
    }
  }
}

}  // namespace platform::richprop
