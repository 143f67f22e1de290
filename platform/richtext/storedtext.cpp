/*
 * Converts between a RichDocument and its stored XML form. Writing walks the text blocks that
 * touch a range, clips their fragments to it and adds the pictures used at the end. Reading parses
 * the text and test-decodes its pictures before the document changes; then build() inserts
 * paragraphs, runs, pictures and targets through a cursor, both for a whole load and for a paste.
 * The two differ in how field numbers and the first paragraph's format are treated. Positions
 * count characters in the Qt document.
 */
#include "platform/richtext/storedtext.h"

#include "platform/richtext/richdocument.h"
#include "platform/richtext/richproperties.h"
#include "platform/richtext/storedtext_parse.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {

using storedtext::Parsed;
using storedtext::ParsedParagraph;
using storedtext::ParsedRun;

// --- writing

QString escaped(QStringView text, bool attribute) {
  // The result is plain ASCII: anything from 0x7F up is written as a numeric reference. Tab and
  // line ends are too, because an XML reader may change raw ones, in attributes above all.
  QString out;
  out.reserve(text.size());
  for (qsizetype k = 0; k < text.size(); ++k) {
    const char16_t c = text[k].unicode();
    if (c == '&') out += QStringLiteral("&amp;");
    else if (c == '<') out += QStringLiteral("&lt;");
    else if (c == '>') out += QStringLiteral("&gt;");
    else if (c == '"' && attribute) out += QStringLiteral("&quot;");
    else if (c == '\t' || c == '\n' || c == '\r') out += QStringLiteral("&#%1;").arg(int(c));
    else if (c < 0x20 || c == richprop::objectCharacter) continue;  // nothing XML can hold
    else if (c < 0x7F) out += QChar(c);
    else if (QChar::isHighSurrogate(c) && k + 1 < text.size() && QChar::isLowSurrogate(text[k + 1].unicode())) {
      // Two UTF-16 halves make one reference, as XML refers to whole code points: D83D DE00
      // becomes 128512. The low half is then stepped over.
      out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text[k + 1].unicode()));
      ++k;
    } else if (QChar::isSurrogate(c)) {
      // Half a pair on its own is no character, so it is left out.
      continue;
    } else {
      out += QStringLiteral("&#%1;").arg(int(c));
    }
  }
  return out;
}

// Starts with a space, so calls can be strung together straight after an element's name.
QString attribute(const QString& name, const QString& value) {
  return QStringLiteral(" %1=\"%2\"").arg(name, escaped(value, true));
}

// Up to ten significant digits with no trailing zeros and always a decimal point, whatever the
// locale: 720 is written "720".
QString lengthText(double twips) { return QString::number(twips, 'g', 10); }

// The value holds red in its lowest byte, while the text has red first, so the ends are swapped:
// 0x800000 becomes #000080.
QString colourText(std::int32_t value) {
  const int r = value & 0xFF, g = (value >> 8) & 0xFF, b = (value >> 16) & 0xFF;
  return QStringLiteral("#%1").arg((r << 16) | (g << 8) | b, 6, 16, QLatin1Char('0')).toUpper();
}

// Writes only what is set. The prefix lets one element carry a second look, as a paragraph does
// for its mark.
QString lookAttributesText(const CharFormat& f, const QString& prefix) {
  QString out;
  if (f.fontName) out += attribute(prefix + QStringLiteral("font"), *f.fontName);
  if (f.fontSize) out += attribute(prefix + QStringLiteral("size"), lengthText(*f.fontSize));
  const auto flagText = [&](const char* name, const std::optional<bool>& v) {
    // Off is written as 0 and not left out, since an absent attribute means that nothing is set.
    if (v) out += attribute(prefix + QString::fromLatin1(name), *v ? QStringLiteral("1") : QStringLiteral("0"));
  };
  flagText("b", f.bold);
  flagText("i", f.italic);
  flagText("u", f.underline);
  flagText("s", f.strikethrough);
  if (f.color) out += attribute(prefix + QStringLiteral("color"), colourText(*f.color));
  // An explicit "no back colour" is written like an unset one, by leaving it out.
  if (f.backColor && *f.backColor != noBackColor) out += attribute(prefix + QStringLiteral("back"), colourText(*f.backColor));
  return out;
}

QString paragraphAttributesText(const ParagraphFormat& f) {
  QString out;
  if (f.alignment) {
    // Indexed by the enum's value, so the names must stay in the order of Alignment's members.
    static const char* names[] = {"left", "right", "center", "justify"};
    out += attribute(QStringLiteral("align"), QString::fromLatin1(names[static_cast<int>(*f.alignment)]));
  }
  if (f.leftIndent) out += attribute(QStringLiteral("indent-left"), lengthText(*f.leftIndent));
  if (f.rightIndent) out += attribute(QStringLiteral("indent-right"), lengthText(*f.rightIndent));
  if (f.firstLineIndent) out += attribute(QStringLiteral("indent-first"), lengthText(*f.firstLineIndent));
  if (f.spaceBefore) out += attribute(QStringLiteral("space-before"), lengthText(*f.spaceBefore));
  if (f.spaceAfter) out += attribute(QStringLiteral("space-after"), lengthText(*f.spaceAfter));
  if (f.tabs && !f.tabs->empty()) {
    QStringList items;
    for (const TabStop& tab : *f.tabs) {
      // The kind follows the position as a letter and a left tab has none: "1440r,2880" is a right
      // tab and a left one.
      QString item = lengthText(tab.position);
      if (tab.kind == TabStop::Kind::Right) item += QLatin1Char('r');
      else if (tab.kind == TabStop::Kind::Center) item += QLatin1Char('c');
      else if (tab.kind == TabStop::Kind::Decimal) item += QLatin1Char('d');
      items << item;
    }
    out += attribute(QStringLiteral("tabs"), items.join(QLatin1Char(',')));
  }
  return out;
}

// Judges by the leading bytes, and for SVG by a search in the first 512. An unrecognised picture
// is still written, as "unknown".
QString pictureType(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xD8")) return QStringLiteral("jpeg");
  if (bytes.startsWith("\x89PNG")) return QStringLiteral("png");
  if (bytes.startsWith("BM")) return QStringLiteral("bmp");
  if (bytes.startsWith("GIF8")) return QStringLiteral("gif");
  if (bytes.left(512).contains("<svg")) return QStringLiteral("svg");
  return QStringLiteral("unknown");
}

}  // namespace

// The reader's and writer's way into the document.
struct RichDocument::Stored {
  // Inserts the parsed content at c. With `whole` the document has been emptied and takes over
  // numbers and formats as stored; otherwise this is a paste into existing text. The pictures must
  // have passed parse().
  static void build(RichDocument& d, const Parsed& parsed, QTextCursor& c, bool whole) {
    // Field numbers: as stored for a whole document; pasted fields whose
    // number is taken get new ones.
    std::map<int, int> fieldNumbers;
    // New numbers start above those of both sides, so they can clash with neither. With 1 and 3 in
    // the document and 3 and 5 pasted, 5 stays 5 and 3 becomes 6.
    int next = d.fieldData_.empty() ? 1 : d.fieldData_.rbegin()->first + 1;
    if (!parsed.fields.empty()) next = std::max(next, parsed.fields.rbegin()->first + 1);
    for (const auto& [id, f] : parsed.fields)
      if (whole || !d.fieldData_.count(id)) fieldNumbers[id] = id;
    for (const auto& [id, f] : parsed.fields)
      if (!fieldNumbers.count(id)) fieldNumbers[id] = next++;
    for (const auto& [id, f] : parsed.fields) d.fieldData_[fieldNumbers[id]] = {f.kind, f.data, f.extraData};
    // From the stored picture numbers to those addPicture gives in this document.
    std::map<int, int> resources;
    for (const auto& [id, bytes] : parsed.pictures) {
      bool used = false;
      for (const ParsedParagraph& p : parsed.paragraphs)
        for (const ParsedRun& r : p.runs) used = used || (r.kind == ParsedRun::Kind::Picture && r.picture == id);
      if (!used) continue;
      // The decoded picture is used without a check because parse() has refused any that does not
      // decode. Pictures no run shows are never added.
      resources[id] = d.addPicture(bytes, *d.decode(bytes));
    }
    // Collected now and marked after the loop. Later insertions go in behind these positions, so
    // they still hold then.
    std::vector<std::pair<QString, int>> targets;
    for (std::size_t k = 0; k < parsed.paragraphs.size(); ++k) {
      const ParsedParagraph& paragraph = parsed.paragraphs[k];
      QTextBlockFormat blockFormat;
      richformat::applyTo(blockFormat, paragraph.format);
      QTextCharFormat mark;
      richformat::applyTo(mark, paragraph.mark);
      // The first paragraph needs no new block. A whole load formats the one already there; a
      // paste leaves it alone, so the first pasted text joins the paragraph at the cursor.
      if (k > 0) {
        c.insertBlock(blockFormat, mark);
      } else if (whole) {
        c.setBlockFormat(blockFormat);
        c.setBlockCharFormat(mark);
      }
      for (const ParsedRun& run : paragraph.runs) {
        // Relies on the parser having listed each field that a run names, since at() throws for an
        // unknown number; the picture lookup below does likewise.
        const int field = run.field ? fieldNumbers.at(run.field) : 0;
        if (run.kind == ParsedRun::Kind::Target) {
          targets.emplace_back(run.text, c.position());
        } else if (run.kind == ParsedRun::Kind::Picture) {
          QTextImageFormat image = d.imageFormat(resources.at(run.picture), run.scaleX, run.scaleY, d.nextObject_++, {});
          if (field) image.setProperty(richprop::FieldId, field);
          if (!run.name.isEmpty()) image.setProperty(richprop::ObjectName, run.name);
          if (run.group != 0) image.setProperty(richprop::ObjectGroup, run.group);
          c.insertImage(image);
        } else {
          QTextCharFormat format;
          richformat::applyTo(format, run.look);
          if (field) format.setProperty(richprop::FieldId, field);
          c.insertText(run.text, format);
        }
      }
    }
    for (const auto& [name, position] : targets) d.markTarget(name, position);
  }

  // Writes the paragraphs that touch the range, each with its full paragraph format even when only
  // part of its text is inside. A zero length still gives one empty paragraph.
  static QString write(const RichDocument& d, int start, int length) {
    const int end = start + length;
    QString out = QStringLiteral("<orvitext version=\"1\">\n");
    // The hidden pieces belong to the document and not to a place in it, so a partial copy goes
    // without them.
    if (start == 0 && length == d.length())
      for (const QString& hidden : d.hidden_) out += hidden + QLatin1Char('\n');
    std::vector<int> resources;
    for (QTextBlock block = d.doc_->findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
      out += QStringLiteral("<p") + paragraphAttributesText(richformat::fromQt(block.blockFormat())) +
             lookAttributesText(richformat::fromQt(richprop::lookOf(block.charFormat())), QStringLiteral("mark-")) +
             QLatin1Char('>');
      // Starts afresh in each block, so a field that spans paragraphs is written as one element
      // per paragraph, all with the same number.
      int openField = 0;
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Clips the fragment to the range: one at 10 to 20 with a range of 15 to 18 gives 15 to
        // 18, and one wholly outside is passed over.
        const int from = std::max(fragment.position(), start);
        const int to = std::min(fragment.position() + fragment.length(), end);
        if (from >= to) continue;
        const QTextCharFormat format = fragment.charFormat();
        const int field = richprop::fieldIdOf(format);
        // Neighbouring fragments of one field share an element, so tags are written only where the
        // number changes.
        if (field != openField) {
          if (openField) out += QStringLiteral("</field>");
          if (field) {
            const FieldData& data = d.fieldData_.count(field) ? d.fieldData_.at(field) : FieldData{};
            out += QStringLiteral("<field") + attribute(QStringLiteral("id"), QString::number(field));
            if (data.kind) out += attribute(QStringLiteral("kind"), QString::number(data.kind));
            if (!data.data.isEmpty()) out += attribute(QStringLiteral("data"), data.data);
            if (!data.extraData.isEmpty()) out += attribute(QStringLiteral("data2"), data.extraData);
            out += QLatin1Char('>');
          }
          openField = field;
        }
        // A target stands before the fragment's first character, so it is left out when the range
        // starts further in.
        if (from == fragment.position())
          for (const QString& name : format.anchorNames())
            out += QStringLiteral("<target") + attribute(QStringLiteral("name"), name) + QStringLiteral("/>");
        if (format.isImageFormat()) {
          const int resource = format.intProperty(richprop::Resource);
          // Each picture is noted once however often it is shown; its bytes follow after the
          // paragraphs.
          if (std::find(resources.begin(), resources.end(), resource) == resources.end()) resources.push_back(resource);
          out += QStringLiteral("<img") + attribute(QStringLiteral("picture"), QString::number(resource)) +
                 attribute(QStringLiteral("scale-x"), QString::number(format.intProperty(richprop::ScaleX))) +
                 attribute(QStringLiteral("scale-y"), QString::number(format.intProperty(richprop::ScaleY))) +
                 (format.hasProperty(richprop::ObjectName)
                      ? attribute(QStringLiteral("name"), format.stringProperty(richprop::ObjectName))
                      : QString()) +
                 (format.intProperty(richprop::ObjectGroup) != 0
                      ? attribute(QStringLiteral("group"), QString::number(format.intProperty(richprop::ObjectGroup)))
                      : QString()) +
                 QStringLiteral("/>");
          continue;
        }
        const QString look = lookAttributesText(richformat::fromQt(richprop::lookOf(format)), QString());
        // Page breaks have to be split out before escaping, which drops control characters such as
        // the form feed.
        const QStringList pieces = fragment.text().mid(from - fragment.position(), to - from).split(QChar(richprop::formFeed));
        QString body;
        for (qsizetype k = 0; k < pieces.size(); ++k) {
          if (k > 0) body += QStringLiteral("<pagebreak/>");
          body += escaped(pieces[k], false);
        }
        // Text without any look of its own stands bare in the paragraph.
        out += look.isEmpty() ? body : QStringLiteral("<t") + look + QLatin1Char('>') + body + QStringLiteral("</t>");
      }
      if (openField) out += QStringLiteral("</field>");
      out += QStringLiteral("</p>\n");
      // The block's length includes its break. In "eka" and "toka", a range of 0 to 3 ends here as
      // 4 is past 3; a range of 0 to 4 takes in the break and goes on to write an empty second
      // paragraph, which keeps it.
      if (block.position() + block.length() > end) break;
    }
    for (int resource : resources) {
      const auto it = d.resources_.find(resource);
      if (it == d.resources_.end()) continue;
      const QByteArray& bytes = it->second.bytes;
      out += QStringLiteral("<picture") + attribute(QStringLiteral("id"), QString::number(resource)) +
             attribute(QStringLiteral("type"), pictureType(bytes)) + QStringLiteral(">\n");
      const QByteArray base64 = bytes.toBase64();
      for (qsizetype k = 0; k < base64.size(); k += 76) out += QString::fromLatin1(base64.mid(k, 76)) + QLatin1Char('\n');
      out += QStringLiteral("</picture>\n");
    }
    out += QStringLiteral("</orvitext>\n");
    return out;
  }

  // Decodes every picture once before anything is changed, so build() cannot meet a bad one
  // halfway through.
  static bool parse(RichDocument& d, const QString& text, const storedtext::PictureFiles& files, Parsed& parsed,
                    QString* error) {
    if (!storedtext::parse(text, files, parsed, error)) return false;
    for (const auto& [id, bytes] : parsed.pictures) {
      if (d.decode(bytes)) continue;
      if (error) *error = QStringLiteral("picture %1 is no picture that can be shown").arg(id);
      return false;
    }
    return true;
  }

  static bool load(RichDocument& d, const QString& text, const storedtext::PictureFiles& files, QString* error) {
    Parsed parsed;
    if (!parse(d, text, files, parsed, error)) return false;
    // Taken before the content goes, because notify() needs the selection as it was.
    const int oldStart = d.selStart(), oldLength = d.selLength();
    d.resetContent();
    d.hidden_ = parsed.hidden;
    QTextCursor c(d.doc_.get());
    build(d, parsed, c, true);
    d.cursor_->setPosition(0);
    d.afterEdit(0, d.length());
    d.notify(true, oldStart, oldLength);
    return true;
  }

  static bool insert(RichDocument& d, const QString& text, QString* error) {
    Parsed parsed;
    // No picture files are handed over, so a paste has to get by with what its own text holds. On
    // failure the selection is still in place, as it is removed only afterwards.
    if (!parse(d, text, {}, parsed, error)) return false;
    const int oldStart = d.selStart(), oldLength = d.selLength();
    d.cursor_->removeSelectedText();
    // Working through the document's own cursor leaves the caret behind the pasted content.
    build(d, parsed, *d.cursor_, false);
    d.pending_ = {};
    d.pendingAt_ = -1;
    d.afterEdit(oldStart, 0);
    d.notify(true, oldStart, oldLength);
    return true;
  }
};

namespace storedtext {

bool load(RichDocument& document, const QString& text, const PictureFiles& files, QString* error) {
  return RichDocument::Stored::load(document, text, files, error);
}

bool insert(RichDocument& document, const QString& text, QString* error) {
  return RichDocument::Stored::insert(document, text, error);
}

QString write(const RichDocument& document, int start, int length) {
  return RichDocument::Stored::write(document, start, length);
}

// Looks only at the opening, after any white space, so a true answer does not promise that the
// text will parse.
bool isStoredText(const QString& text) { return text.trimmed().startsWith(QStringLiteral("<orvitext")); }

}  // namespace storedtext

}  // namespace platform
