/*
 * Reads RTF source in one pass into a holding structure and then applies that to a RichDocument.
 * Reader walks the characters with a stack of GroupState, one entry per open brace above a base
 * entry: control words change the top entry, and character() sends each character where that entry
 * says. The result is plain text plus lists of runs, paragraphs, targets and fields that point
 * into it by offset. loadRtf touches the real document only after read() has succeeded, and sets
 * the text before anything that refers to positions in it.
 */
#include "platform/richtext/rtfreader.h"

#include "platform/text/cp1252.h"

#include <QSet>
#include <map>
#include <vector>

namespace platform {

namespace {

// Where the characters of a group go. Only those of Text can reach the document's text; the others
// feed a table, a field instruction or a bookmark name, or are dropped.
enum class Destination { Text, FontTable, ColorTable, Skip, FieldInstruction, Bookmark };

// What a brace saves and restores: an opening brace pushes a copy of the entry, so a group
// inherits its surroundings, and the closing brace pops it, so changes made inside end there.
struct GroupState {
  Destination destination = Destination::Text;
  CharFormat look;
  bool hidden = false;
  int unicodeSkip = 1;
  int fieldIndex = -1;  // the field this group opened
  // Set by \fldrslt; closing this very group fixes the end of the field's text.
  bool fieldResult = false;
};

struct RtfRun {
  int start = 0, length = 0;
  CharFormat look;
};

// The length leaves out the paragraph's break. Paragraphs with an empty format are not recorded at
// all.
struct Paragraph {
  int start = 0, length = 0;
  ParagraphFormat format;
};

struct Field {
  QString instruction;
  // Both stay -1 until a result group has opened and closed; loadRtf passes over a field without
  // result text.
  int start = -1, end = -1;
};

// The document to be, read whole before the document is touched.
struct RtfDocument {
  QString text;
  std::vector<RtfRun> runs;
  std::vector<Paragraph> paragraphs;
  std::vector<std::pair<QString, int>> targets;
  std::vector<Field> fields;
};

// Groups dropped even without a leading \*. bkmkend is among them because its group repeats the
// bookmark's name, which would otherwise show up as text.
const QSet<QString>& skippedDestinations() {
  static const QSet<QString> names{
      QStringLiteral("stylesheet"), QStringLiteral("info"),      QStringLiteral("pict"),
      QStringLiteral("header"),     QStringLiteral("headerl"),   QStringLiteral("headerr"),
      QStringLiteral("headerf"),    QStringLiteral("footer"),    QStringLiteral("footerl"),
      QStringLiteral("footerr"),    QStringLiteral("footerf"),   QStringLiteral("object"),
      QStringLiteral("listtable"),  QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"),
      QStringLiteral("generator"),  QStringLiteral("footnote"),  QStringLiteral("xmlnstbl"),
      QStringLiteral("themedata"),  QStringLiteral("colorschememapping"), QStringLiteral("datastore"),
      QStringLiteral("latentstyles"), QStringLiteral("pgdsctbl"), QStringLiteral("bkmkend"),
      QStringLiteral("fldrslt_none")};
  return names;
}

// Good for one read() only, since nothing resets its members, and the source string must outlive
// it because in_ is a reference.
class Reader {
public:
  explicit Reader(const QString& rtf) : in_(rtf) {}

  bool read(RtfDocument& out, QString* error) {
    out_ = &out;
    // The base entry lies under the document's own group, so state() has something to return
    // outside all braces too.
    stack_.push_back(GroupState{});
    paragraphStart_ = 0;
    int depth = 0;
    while (pos_ < in_.size()) {
      const QChar c = in_[pos_];
      if (c == u'{') {
        ++pos_;
        ++depth;
        GroupState next = stack_.back();
        // The field marks are not inherited: an inner group closing, as in {\fldrslt {preesens}},
        // must not end the field.
        next.fieldIndex = -1;
        next.fieldResult = false;
        stack_.push_back(next);
        groupStart_ = true;
        continue;
      }
      if (c == u'}') {
        ++pos_;
        if (--depth < 0 || stack_.size() < 2) return fail(error, QStringLiteral("a group closes that was never opened"));
        closeGroup();
        if (depth == 0) break;  // the document's own group has ended
        continue;
      }
      if (c == u'\\') {
        controlWord();
        // Cleared after the call, not before, because controlWord() accepts \* only while the flag
        // still says that a brace came just before.
        groupStart_ = false;
        continue;
      }
      groupStart_ = false;
      ++pos_;
      // Raw line ends merely wrap the source; breaks in the text come from \par and \line.
      if (c == u'\r' || c == u'\n') continue;
      character(c);
    }
    if (depth != 0) return fail(error, QStringLiteral("a group is not closed"));
    // The last paragraph usually has no \par after it, so it is recorded here.
    endParagraph();
    return true;
  }

private:
  static bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
  }

  GroupState& state() { return stack_.back(); }

  void closeGroup() {
    GroupState ending = stack_.back();
    stack_.pop_back();
    // Groups nested in a bookmark name inherit its destination, so only the outermost one adds the
    // target. It stands at the text's present length, before the next character to come.
    if (ending.destination == Destination::Bookmark && !stack_.empty() &&
        stack_.back().destination != Destination::Bookmark) {
      out_->targets.emplace_back(bookmark_.trimmed(), static_cast<int>(out_->text.size()));
      bookmark_.clear();
    }
    // The result group closes inside the field's group, so the end is noted while currentField_
    // still names the field; the line below then forgets it.
    if (ending.fieldResult && currentField_ >= 0) out_->fields[currentField_].end = static_cast<int>(out_->text.size());
    if (ending.fieldIndex >= 0) currentField_ = -1;
  }

  // Handles what follows a backslash: either one non-letter symbol, or a name of ASCII letters
  // with an optional signed number, which goes on to word().
  void controlWord() {
    ++pos_;  // the backslash
    if (pos_ >= in_.size()) return;
    const QChar c = in_[pos_];
    if (!c.isLetter() || c.unicode() > 127) {
      ++pos_;
      switch (c.unicode()) {
        case u'\\': case u'{': case u'}': character(c); break;
        case u'~': character(QChar(0x00A0)); break;
        case u'_': character(QChar(0x2011)); break;
        case u'-': break;
        case u'*': if (groupStart_) starred_ = true; return;
        case u'\'': {
          const int code = in_.mid(pos_, 2).toInt(nullptr, 16);
          pos_ += 2;
          if (skipFallback_ > 0) { --skipFallback_; break; }
          character(cp1252ToChar(static_cast<std::uint8_t>(code)), true);
          break;
        }
        // A backslash right before a line end means the same as \par.
        case u'\r': case u'\n': paragraph(); break;
        default: break;
      }
      return;
    }
    const qsizetype nameStart = pos_;
    while (pos_ < in_.size() && in_[pos_].unicode() < 128 && in_[pos_].isLetter()) ++pos_;
    const QString name = in_.mid(nameStart, pos_ - nameStart);
    bool hasValue = false;
    int value = 0;
    const qsizetype valueStart = pos_;
    if (pos_ < in_.size() && (in_[pos_] == u'-' || in_[pos_].isDigit())) {
      ++pos_;
      while (pos_ < in_.size() && in_[pos_].isDigit()) ++pos_;
      // The number stays absent if it is a lone minus sign or does not fit an int, so words that
      // need a value then do nothing.
      value = in_.mid(valueStart, pos_ - valueStart).toInt(&hasValue);
    }
    // One space belongs to the control word as its delimiter; a second one would be text.
    if (pos_ < in_.size() && in_[pos_] == u' ') ++pos_;
    const bool starred = starred_;
    starred_ = false;
    // Binary data (inside pictures) may hold any byte, braces too.
    if (name == u"bin" && hasValue && value > 0) {
      // A count that runs past the end stops at the end, where read() then finds the group still
      // open.
      pos_ = std::min<qsizetype>(in_.size(), pos_ + value);
      return;
    }
    word(name, hasValue, value, starred);
  }

  // The order of the tests matters. Known destinations come before the starred test, so
  // {\*\fldinst and {\*\bkmkstart are read although starred, while other starred groups are
  // skipped. Table words come next, and formatting words count only in Text.
  void word(const QString& name, bool hasValue, int value, bool starred) {
    GroupState& s = state();
    // Inner groups inherit Skip, so a skipped group is dropped to its full depth.
    if (s.destination == Destination::Skip) return;
    // Destinations.
    if (name == u"fonttbl") { s.destination = Destination::FontTable; return; }
    if (name == u"colortbl") { s.destination = Destination::ColorTable; colorParts_ = {}; return; }
    if (name == u"bkmkstart") { s.destination = Destination::Bookmark; bookmark_.clear(); return; }
    if (name == u"field") {
      out_->fields.push_back({});
      currentField_ = static_cast<int>(out_->fields.size()) - 1;
      s.fieldIndex = currentField_;
      return;
    }
    if (name == u"fldinst") { s.destination = Destination::FieldInstruction; return; }
    if (name == u"fldrslt") {
      s.destination = Destination::Text;
      s.fieldResult = true;
      // The field's text starts at the present length of the text, before the result's first
      // character is added.
      if (currentField_ >= 0) out_->fields[currentField_].start = static_cast<int>(out_->text.size());
      return;
    }
    if (starred || skippedDestinations().contains(name)) { s.destination = Destination::Skip; return; }
    if (s.destination == Destination::FontTable) {
      // Names the entry that the following font name is stored under once its semicolon comes.
      if (name == u"f" && hasValue) fontNumber_ = value;
      return;
    }
    if (s.destination == Destination::ColorTable) {
      if (name == u"red") colorParts_[0] = value;
      else if (name == u"green") colorParts_[1] = value;
      else if (name == u"blue") colorParts_[2] = value;
      return;
    }
    if (s.destination != Destination::Text) return;
    // A switch without a number turns on, and 0 turns it off: \b starts bold, \b0 ends it.
    const bool on = !hasValue || value != 0;
    if (name == u"par") paragraph();
    else if (name == u"line") character(QChar(u'\n'));
    else if (name == u"tab") character(QChar(u'\t'));
    else if (name == u"page") character(QChar(u'\f'));
    else if (name == u"emdash") character(QChar(0x2014));
    else if (name == u"endash") character(QChar(0x2013));
    else if (name == u"bullet") character(QChar(0x2022));
    else if (name == u"lquote") character(QChar(0x2018));
    else if (name == u"rquote") character(QChar(0x2019));
    else if (name == u"ldblquote") character(QChar(0x201C));
    else if (name == u"rdblquote") character(QChar(0x201D));
    else if (name == u"u" && hasValue) {
      // The number is a signed 16-bit one, so upper code units arrive negative: -10179 + 65536 =
      // 55357, the first half of a surrogate pair. Passing true keeps the character from being
      // taken for a fallback.
      character(QChar(static_cast<char16_t>(value < 0 ? value + 65536 : value)), true);
      skipFallback_ = s.unicodeSkip;
    } else if (name == u"uc" && hasValue) s.unicodeSkip = value;
    else if (name == u"b") s.look.bold = on;
    else if (name == u"i") s.look.italic = on;
    else if (name == u"ul") s.look.underline = on;
    else if (name == u"ulnone") s.look.underline = false;
    else if (name == u"strike") s.look.strikethrough = on;
    else if (name == u"v") s.hidden = on;
    else if (name == u"fs" && hasValue && value > 0) s.look.fontSize = value / 2.0;
    else if (name == u"f" && hasValue) {
      // A number that the font table does not hold leaves the current font in place.
      if (auto f = fonts_.find(value); f != fonts_.end()) s.look.fontName = f->second;
    } else if (name == u"cf" && hasValue) s.look.color = colour(value, 0);
    else if ((name == u"highlight" || name == u"cb") && hasValue) s.look.backColor = colour(value, noBackColor);
    else if (name == u"plain") {
      s.look = CharFormat{};
      s.hidden = false;
    } else if (name == u"pard") paragraphFormat_ = ParagraphFormat{};
    else if (name == u"ql") paragraphFormat_.alignment = Alignment::Left;
    else if (name == u"qr") paragraphFormat_.alignment = Alignment::Right;
    else if (name == u"qc") paragraphFormat_.alignment = Alignment::Center;
    else if (name == u"qj") paragraphFormat_.alignment = Alignment::Justify;
    else if (name == u"li" && hasValue) paragraphFormat_.leftIndent = value;
    else if (name == u"ri" && hasValue) paragraphFormat_.rightIndent = value;
    else if (name == u"fi" && hasValue) paragraphFormat_.firstLineIndent = value;
    else if (name == u"sb" && hasValue) paragraphFormat_.spaceBefore = value;
    else if (name == u"sa" && hasValue) paragraphFormat_.spaceAfter = value;
  }

  // Entry 0 and numbers outside the table give `none`: black for text, no back colour for a
  // highlight.
  std::int32_t colour(int index, std::int32_t none) const {
    if (index <= 0 || index >= static_cast<int>(colours_.size())) return none;
    return colours_[index];
  }

  void character(QChar c, bool counted = false) {
    GroupState& s = state();
    if (!counted && skipFallback_ > 0 && s.destination == Destination::Text) {
      --skipFallback_;
      return;
    }
    switch (s.destination) {
      case Destination::Skip: return;
      case Destination::FieldInstruction:
        if (currentField_ >= 0) out_->fields[currentField_].instruction += c;
        return;
      case Destination::Bookmark: bookmark_ += c; return;
      case Destination::FontTable:
        if (c == u';') {
          fonts_[fontNumber_] = fontName_.trimmed();
          fontName_.clear();
        } else {
          fontName_ += c;
        }
        return;
      case Destination::ColorTable:
        if (c == u';') {
          // Red goes in the lowest byte, so 0, 0, 128 becomes 0x800000. The lone semicolon that
          // opens a table stores entry 0.
          colours_.push_back(colorParts_[0] | (colorParts_[1] << 8) | (colorParts_[2] << 16));
          colorParts_ = {};
        }
        return;
      case Destination::Text: break;
    }
    if (s.hidden) return;
    append(QString(c), s.look);
  }

  // Lengthens the last run when the look is the same and the text adjoins it, so a stretch typed
  // in one look stays a single run.
  void append(const QString& text, const CharFormat& look) {
    const int start = static_cast<int>(out_->text.size());
    out_->text += text;
    if (!out_->runs.empty() && out_->runs.back().look == look &&
        out_->runs.back().start + out_->runs.back().length == start)
      out_->runs.back().length += static_cast<int>(text.size());
    else
      out_->runs.push_back({start, static_cast<int>(text.size()), look});
  }

  void paragraph() {
    if (state().hidden) return;
    append(QStringLiteral("\n"), state().look);
    // The break is already in the text, so the next paragraph starts after it and the 1 takes it
    // off this one: for "eka" the end is 4 and the length 3.
    endParagraph(1);
  }

  // The paragraph up to its break (not into the next one).
  void endParagraph(int breakLength = 0) {
    const int end = static_cast<int>(out_->text.size());
    if (!paragraphFormat_.isEmpty())
      out_->paragraphs.push_back({paragraphStart_, end - breakLength - paragraphStart_, paragraphFormat_});
    paragraphStart_ = end;
  }

  const QString& in_;
  qsizetype pos_ = 0;
  RtfDocument* out_ = nullptr;
  std::vector<GroupState> stack_;
  bool groupStart_ = false;
  bool starred_ = false;
  int skipFallback_ = 0;
  std::map<int, QString> fonts_;
  int fontNumber_ = 0;
  QString fontName_;
  std::vector<std::int32_t> colours_;  // entry 0: the automatic colour
  std::array<int, 3> colorParts_{};
  QString bookmark_;
  int currentField_ = -1;
  int paragraphStart_ = 0;
  // Carries over from one paragraph to the next until \pard resets it.
  ParagraphFormat paragraphFormat_;
};

// The link a HYPERLINK instruction names: kind 2 for "\l" (a target in the
// text), else kind 1.
std::optional<std::pair<int, QString>> hyperlink(const QString& instruction) {
  QString rest = instruction.trimmed();
  if (!rest.startsWith(QStringLiteral("HYPERLINK"), Qt::CaseInsensitive)) return std::nullopt;
  rest = rest.mid(9).trimmed();
  int kind = 1;
  // In the source the switch is written with a doubled backslash, which controlWord() has already
  // turned into one.
  if (rest.startsWith(QStringLiteral("\\l"))) {
    kind = 2;
    rest = rest.mid(2).trimmed();
  }
  if (rest.startsWith(u'"')) {
    const qsizetype end = rest.indexOf(u'"', 1);
    // Without a closing quote, all that is left counts as the link.
    rest = rest.mid(1, end < 0 ? -1 : end - 1);
  }
  return std::make_pair(kind, rest);
}

}  // namespace

bool isRtf(const QString& text) { return text.startsWith(QStringLiteral("{\\rtf")); }

bool loadRtf(RichDocument& document, const QString& rtf, QString* error) {
  if (!isRtf(rtf)) {
    if (error) *error = QStringLiteral("the text does not begin with {\\rtf");
    return false;
  }
  RtfDocument parsed;
  Reader reader(rtf);
  if (!reader.read(parsed, error)) return false;
  document.clear();
  document.setText(parsed.text);
  for (const RtfRun& run : parsed.runs)
    if (!run.look.isEmpty()) document.formatText(run.start, run.length, run.look);
  for (const Paragraph& p : parsed.paragraphs) document.formatParagraphs(p.start, p.length, p.format);
  for (const auto& [name, position] : parsed.targets)
    if (!name.isEmpty()) document.setTarget(name, position);
  for (const Field& f : parsed.fields) {
    // Passes over fields that have no result group or an empty one, as there is no text to make a
    // field of.
    if (f.start < 0 || f.end <= f.start) continue;
    const int id = document.makeField(f.start, f.end - f.start);
    if (id == 0) continue;
    // A field with some other instruction stays a field, but gets no kind or data.
    if (auto link = hyperlink(f.instruction)) {
      document.setFieldKind(id, link->first);
      document.setFieldData(id, link->second);
    }
  }
  document.setSelStart(0);
  return true;
}

}  // namespace platform
