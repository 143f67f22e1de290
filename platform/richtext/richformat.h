#pragma once
// The look of characters and paragraphs in a rich text, in the programs'
// units: font sizes in points, lengths in twips, colours as &H00BBGGRR.
// Every member is optional: applying a format changes only what it sets, and
// the format read over a stretch leaves unset what differs within it.
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The background colour value of text that has no background.
constexpr std::int32_t noBackColor = -1;

struct CharFormat {
  std::optional<QString> fontName{};
  std::optional<double> fontSize{};  // points
  std::optional<bool> bold{};
  std::optional<bool> italic{};
  std::optional<bool> underline{};
  std::optional<bool> strikethrough{};
  std::optional<std::int32_t> color{};      // &H00BBGGRR
  std::optional<std::int32_t> backColor{};  // &H00BBGGRR or noBackColor

  bool operator==(const CharFormat&) const = default;
  bool isEmpty() const { return *this == CharFormat{}; }
  // These members, replaced by those that `over` sets.
  CharFormat mergedWith(const CharFormat& over) const;
  // What both share; a member that differs is unset.
  CharFormat commonWith(const CharFormat& other) const;
};

enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

struct TabStop {
  enum class Kind { Left, Right, Center, Decimal };
  double position = 0;  // twips from the left edge of the text
  Kind kind = Kind::Left;
  bool operator==(const TabStop&) const = default;
};

struct ParagraphFormat {
  std::optional<Alignment> alignment{};
  std::optional<double> leftIndent{};       // twips
  std::optional<double> rightIndent{};      // twips
  std::optional<double> firstLineIndent{};  // twips, relative to the left indent
  std::optional<double> spaceBefore{};      // twips
  std::optional<double> spaceAfter{};       // twips
  std::optional<std::vector<TabStop>> tabs{};

  bool operator==(const ParagraphFormat&) const = default;
  bool isEmpty() const { return *this == ParagraphFormat{}; }
  ParagraphFormat mergedWith(const ParagraphFormat& over) const;
  ParagraphFormat commonWith(const ParagraphFormat& other) const;
};

namespace richformat {

// Qt's text formats hold lengths in 1/96 inch; the documents lay out in
// twips (RichDocument), so one format unit is 15 twips. Paragraph indents
// are the exception: the layout takes them unscaled, so they hold twips.
constexpr double twipsPerFormatUnit = 15.0;
// A picture's pixel on screen.
constexpr double twipsPerPixel = 15.0;

// The char format's own settings (what it leaves to the document's default
// stays unset).
CharFormat fromQt(const QTextCharFormat& format);
void applyTo(QTextCharFormat& target, const CharFormat& format);
ParagraphFormat fromQt(const QTextBlockFormat& format);
void applyTo(QTextBlockFormat& target, const ParagraphFormat& format);

// The look text shows when its own settings are those of `own` in a
// document whose default look is `defaults` (every member set).
CharFormat resolved(const CharFormat& own, const CharFormat& defaults);

}  // namespace richformat

}  // namespace platform
