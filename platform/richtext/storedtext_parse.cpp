/*
 * Reads the XML text in one forward pass into a Parsed and touches no document. parse() builds a
 * Parser for one text; parseDocument finds the root, parseRoot hands each child to the method that
 * reads it, and parseInline calls itself for nested elements, passing the look and field number
 * down and adding flat runs to the paragraph. Each element's method reads up to and including its
 * own end tag, which lets the caller's loop take the next end tag as its own. The first fault is
 * kept in error_ and travels up as false. finish() must come last, because pictures may follow the
 * paragraphs that use them and free field numbers depend on the highest one given.
 */
#include "platform/richtext/storedtext_parse.h"

#include "platform/richtext/richproperties.h"

#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>

namespace platform::storedtext {

namespace {

const QString rootName = QStringLiteral("orvitext");
// Compared as text, so a missing version or "1.0" is refused as well.
const QString formatVersion = QStringLiteral("1");

// Stands for a run of blanks with a line break until the paragraph is
// complete; XML cannot carry it, so it never comes from the text itself.
constexpr char16_t softSpace = 0x0001;

// Shared by the root, p and t; parseParagraph also derives its mark- names from it. A name added
// here passes checkAttributes but has no effect until look() gets a branch for it.
const QSet<QString> lookAttributes{QStringLiteral("font"), QStringLiteral("size"), QStringLiteral("b"),
                                   QStringLiteral("i"),    QStringLiteral("u"),    QStringLiteral("s"),
                                   QStringLiteral("color"), QStringLiteral("back")};

// Serves one text only: the reader and the field counters are not reset between calls. The text
// and the file reader are held by reference and must outlive the parser.
class Parser {
public:
  Parser(const QString& text, const PictureFiles& files) : text_(text), reader_(text), files_(files) {}

  // out fills up as the reading goes and is not cleared first, so it should come in empty, and
  // after false it holds only the parts read before the fault. error may be null.
  bool parse(Parsed& out, QString* error) {
    out_ = &out;
    const bool ok = parseDocument();
    if (!ok && error) *error = error_;
    return ok;
  }

private:
  // The parser's loops must step through here and not call readNext() themselves: keepHidden needs
  // the offset from before the token to find where the element starts.
  QXmlStreamReader::TokenType next() {
    tokenStart_ = reader_.characterOffset();
    return reader_.readNext();
  }

  // Hidden content is kept as written, to go back into the stored text.
  void keepHidden() {
    // The offset before a token may lie just past the '<' that ended the text before it.
    const qsizetype start = text_.indexOf(QStringLiteral("<hidden"), std::max<qint64>(0, tokenStart_ - 1));
    // The reader stands on the start tag; this goes on to the matching end tag, past nested
    // elements, so the offset afterwards marks the end of the slice. On a reader error nothing is
    // kept, and the caller's loop ends and reports it, since atEnd() is then true.
    reader_.skipCurrentElement();
    if (!reader_.hasError()) out_->hidden << text_.mid(start, reader_.characterOffset() - start);
  }

  // Returns false so that a caller can fail and return in one statement. Only the first reason is
  // kept; later calls on the way out do not replace it.
  bool fail(const QString& why) {
    if (error_.isEmpty()) error_ = QStringLiteral("line %1: %2").arg(reader_.lineNumber()).arg(why);
    return false;
  }

  // For faults in the XML itself. Such an error also ends a reading loop through atEnd(), which is
  // why the loops are followed by a hasError() test.
  bool readerFailed() {
    return fail(reader_.errorString());
  }

  // Checks names only; the values are checked where they are read. look() relies on this, as it
  // passes over names it does not know.
  bool checkAttributes(const QSet<QString>& allowed) {
    for (const QXmlStreamAttribute& a : reader_.attributes())
      if (!allowed.contains(a.name().toString()))
        return fail(QStringLiteral("%1: unknown attribute \"%2\"").arg(reader_.name().toString(), a.name().toString()));
    return true;
  }

  // Fractions are allowed and both limits belong to the range. out is written before the test, so
  // it is not to be used after false.
  bool number(const QString& name, const QString& value, double& out, double low, double high) {
    bool ok = false;
    out = value.toDouble(&ok);
    if (!ok || out < low || out > high) return fail(QStringLiteral("%1=\"%2\": not a number from %3 to %4")
                                                        .arg(name, value).arg(low).arg(high));
    return true;
  }

  // "12.5" and values too big for an int fail in toInt, so a high limit of 2147483647 means no
  // limit but the type's own.
  bool wholeNumber(const QString& name, const QString& value, int& out, int low, int high) {
    bool ok = false;
    out = value.toInt(&ok);
    if (!ok || out < low || out > high)
      return fail(QStringLiteral("%1=\"%2\": not a whole number from %3 to %4").arg(name, value).arg(low).arg(high));
    return true;
  }

  // "0" stores false, which is not the same as leaving the value unset: a t with b="0" inside bold
  // text replaces the inherited true.
  bool flag(const QString& name, const QString& value, std::optional<bool>& out) {
    if (value == QLatin1String("1")) out = true;
    else if (value == QLatin1String("0")) out = false;
    else return fail(QStringLiteral("%1=\"%2\": not 1 or 0").arg(name, value));
    return true;
  }

  bool colour(const QString& name, const QString& value, std::optional<std::int32_t>& out) {
    bool ok = value.size() == 7 && value.startsWith(QLatin1Char('#'));
    const int rgb = ok ? value.mid(1).toInt(&ok, 16) : 0;
    if (!ok) return fail(QStringLiteral("%1=\"%2\": not a colour #RRGGBB").arg(name, value));
    // The stored number has red in the lowest byte and blue in the third, the reverse of the
    // written order: "#FF8000" is read as 0xFF8000 and becomes 0x0080FF.
    out = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return true;
  }

  // The look attributes named with the prefix ("" or "mark-").
  bool look(const QString& prefix, CharFormat& out) {
    // Only members whose attribute is present are written, so a caller that passes a copy of the
    // inherited look gets it back with the changes laid over it. With the empty prefix every name
    // gets through, and those such as align or mark-size simply match no branch.
    for (const QXmlStreamAttribute& a : reader_.attributes()) {
      QString name = a.name().toString();
      if (!name.startsWith(prefix)) continue;
      name = name.mid(prefix.size());
      const QString value = a.value().toString();
      if (name == QLatin1String("font")) {
        if (value.trimmed().isEmpty()) return fail(QStringLiteral("font: an empty name"));
        out.fontName = value;
      } else if (name == QLatin1String("size")) {
        double size = 0;
        // The full attribute name goes into the message, so a bad mark-size is not reported as
        // size.
        if (!number(a.name().toString(), value, size, 1, 1638)) return false;
        out.fontSize = size;
      } else if (name == QLatin1String("b")) {
        if (!flag(a.name().toString(), value, out.bold)) return false;
      } else if (name == QLatin1String("i")) {
        if (!flag(a.name().toString(), value, out.italic)) return false;
      } else if (name == QLatin1String("u")) {
        if (!flag(a.name().toString(), value, out.underline)) return false;
      } else if (name == QLatin1String("s")) {
        if (!flag(a.name().toString(), value, out.strikethrough)) return false;
      } else if (name == QLatin1String("color")) {
        if (!colour(a.name().toString(), value, out.color)) return false;
      } else if (name == QLatin1String("back")) {
        if (!colour(a.name().toString(), value, out.backColor)) return false;
      }
    }
    return true;
  }

  bool paragraphAttributes(ParagraphFormat& out) {
    const auto attrs = reader_.attributes();
    if (attrs.hasAttribute(QStringLiteral("align"))) {
      const QString a = attrs.value(QStringLiteral("align")).toString();
      if (a == QLatin1String("left")) out.alignment = Alignment::Left;
      else if (a == QLatin1String("right")) out.alignment = Alignment::Right;
      else if (a == QLatin1String("center")) out.alignment = Alignment::Center;
      else if (a == QLatin1String("justify")) out.alignment = Alignment::Justify;
      else return fail(QStringLiteral("align=\"%1\": not left, right, center or justify").arg(a));
    }
    // Pairs each attribute with the member it fills, so one loop can check them all against the
    // same range. A member without its attribute is left alone.
    const std::pair<const char*, std::optional<double>*> lengths[] = {
        {"indent-left", &out.leftIndent},   {"indent-right", &out.rightIndent}, {"indent-first", &out.firstLineIndent},
        {"space-before", &out.spaceBefore}, {"space-after", &out.spaceAfter}};
    for (const auto& [name, target] : lengths) {
      const QString key = QString::fromLatin1(name);
      if (!attrs.hasAttribute(key)) continue;
      double value = 0;
      if (!number(key, attrs.value(key).toString(), value, -31680, 31680)) return false;
      *target = value;
    }
    if (attrs.hasAttribute(QStringLiteral("tabs"))) {
      std::vector<TabStop> tabs;
      const QString list = attrs.value(QStringLiteral("tabs")).toString();
      // Empty items are dropped, so "100,,200" gives two stops; an item of blanks alone is trimmed
      // to nothing and then fails as a number.
      for (QString item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        item = item.trimmed();
        TabStop tab;
        // In "2268,4536r" the first item ends in a digit, so the stop keeps the kind TabStop
        // starts with; the second ends in r, becomes a right tab, and loses the letter before
        // "4536" is read as a number.
        const QChar last = item.isEmpty() ? QChar() : item.back();
        if (last == QLatin1Char('l') || last == QLatin1Char('r') || last == QLatin1Char('c') || last == QLatin1Char('d')) {
          tab.kind = last == QLatin1Char('r')   ? TabStop::Kind::Right
                     : last == QLatin1Char('c') ? TabStop::Kind::Center
                     : last == QLatin1Char('d') ? TabStop::Kind::Decimal
                                                : TabStop::Kind::Left;
          item.chop(1);
        }
        if (!number(QStringLiteral("tabs"), item, tab.position, 0, 31680)) return false;
        tabs.push_back(tab);
      }
      out.tabs = tabs;
    }
    return true;
  }

  bool parseDocument() {
    while (!reader_.atEnd()) {
      const auto token = next();
      // A document type declaration can define entities, whose text would then turn up in the
      // content, so it is refused as soon as it is met.
      if (token == QXmlStreamReader::DTD) return fail(QStringLiteral("a document type declaration is not allowed"));
      if (token == QXmlStreamReader::StartElement) {
        if (reader_.name() != rootName) return fail(QStringLiteral("not a stored rich text"));
        if (!parseRoot()) return false;
        break;
      }
      if (token == QXmlStreamReader::Characters && !reader_.isWhitespace())
        return fail(QStringLiteral("text before the document"));
    }
    if (reader_.hasError()) return readerFailed();
    if (error_.isEmpty() && out_->paragraphs.empty() && !seenRoot_) return fail(QStringLiteral("no document"));
    // parseRoot stops at the root's end tag. Reading on to the end makes the reader find faults in
    // whatever follows, before finish() reads any picture file.
    while (!reader_.atEnd()) {
      const auto token = next();
      if (token == QXmlStreamReader::DTD) return fail(QStringLiteral("a document type declaration is not allowed"));
    }
    if (reader_.hasError()) return readerFailed();
    return finish();
  }

  bool parseRoot() {
    seenRoot_ = true;
    QSet<QString> allowed = lookAttributes;
    allowed.insert(QStringLiteral("version"));
    if (!checkAttributes(allowed)) return false;
    if (reader_.attributes().value(QStringLiteral("version")) != formatVersion)
      return fail(QStringLiteral("version \"%1\" of the stored form is not known")
                      .arg(reader_.attributes().value(QStringLiteral("version")).toString()));
    // The look given on the root is where each paragraph starts from; it is passed on unchanged,
    // so one paragraph's look cannot reach the next.
    CharFormat inherited;
    if (!look(QString(), inherited)) return false;
    while (!reader_.atEnd()) {
      const auto token = next();
      // The methods for the children have taken their own end tags, so this one is the root's.
      if (token == QXmlStreamReader::EndElement) return true;
      if (token == QXmlStreamReader::Characters) {
        if (!reader_.isWhitespace()) return fail(QStringLiteral("text outside a paragraph"));
        continue;
      }
      if (token == QXmlStreamReader::DTD) return fail(QStringLiteral("a document type declaration is not allowed"));
      // Comments and processing instructions are passed over.
      if (token != QXmlStreamReader::StartElement) continue;
      const QString name = reader_.name().toString();
      if (name == QLatin1String("p")) {
        if (!parseParagraph(inherited)) return false;
      } else if (name == QLatin1String("picture")) {
        if (!parsePicture()) return false;
      } else if (name == QLatin1String("hidden")) {
        keepHidden();
      } else {
        return fail(QStringLiteral("unknown element <%1>").arg(name));
      }
    }
    return reader_.hasError() ? readerFailed() : true;
  }

  bool parseParagraph(const CharFormat& inherited) {
    QSet<QString> allowed = lookAttributes;
    for (const QString& a : lookAttributes) allowed.insert(QStringLiteral("mark-") + a);
    for (const char* a : {"align", "indent-left", "indent-right", "indent-first", "space-before", "space-after", "tabs"})
      allowed.insert(QString::fromLatin1(a));
    if (!checkAttributes(allowed)) return false;
    ParsedParagraph paragraph;
    // A copy, so that the attributes of this p hold for its own text and break only.
    CharFormat own = inherited;
    if (!look(QString(), own) || !paragraphAttributes(paragraph.format)) return false;
    CharFormat mark;
    if (!look(QStringLiteral("mark-"), mark)) return false;
    paragraph.mark = own.mergedWith(mark);
    if (!parseInline(paragraph, own, 0)) return false;
    // Must wait until the whole paragraph is read: only then is it known which soft spaces stand
    // at its ends.
    settleSoftSpaces(paragraph);
    out_->paragraphs.push_back(std::move(paragraph));
    return true;
  }

  // Soft spaces at a paragraph's ends go; the others become blanks.
  static void settleSoftSpaces(ParsedParagraph& paragraph) {
    // Walks inwards from one end, removing soft spaces until something visible is met. A text run
    // that becomes empty lets the walk go on, so with the runs [soft] and [soft]"Nimi" both soft
    // spaces go; ordinary blanks and tabs stop it and are kept.
    const auto strip = [&](bool fromStart) {
      const int n = static_cast<int>(paragraph.runs.size());
      for (int k = 0; k < n; ++k) {
        ParsedRun& run = paragraph.runs[fromStart ? k : n - 1 - k];
        // A target takes no room in the text, so blanks beyond it still count as being at the end.
        // A picture does take room and stops the walk.
        if (run.kind == ParsedRun::Kind::Target) continue;
        if (run.kind != ParsedRun::Kind::Text) return;
        while (!run.text.isEmpty() && (fromStart ? run.text.front() : run.text.back()) == QChar(softSpace)) {
          if (fromStart) run.text.remove(0, 1);
          else run.text.chop(1);
        }
        if (!run.text.isEmpty()) return;
      }
    };
    strip(true);
    strip(false);
    std::vector<ParsedRun> kept;
    for (ParsedRun& run : paragraph.runs) {
      if (run.kind == ParsedRun::Kind::Text) {
        // What is left now stands inside the paragraph. Runs emptied by the stripping are dropped,
        // so no text run without characters is passed on.
        run.text.replace(QChar(softSpace), QLatin1Char(' '));
        if (run.text.isEmpty()) continue;
      }
      kept.push_back(std::move(run));
    }
    paragraph.runs = std::move(kept);
  }

  // Text that follows a run of the same look and field is joined to it, so a comment in the source
  // or a t that changes nothing does not split a run.
  void addText(ParsedParagraph& paragraph, const QString& text, const CharFormat& look, int field) {
    if (text.isEmpty()) return;
    // Counted before the joining below, which returns early. parseInline uses the count to tell
    // whether a field was left behind before its id comes again.
    if (field == 0) charactersSinceField_ += static_cast<int>(text.size());
    if (!paragraph.runs.empty()) {
      ParsedRun& last = paragraph.runs.back();
      if (last.kind == ParsedRun::Kind::Text && last.field == field && last.look == look) {
        last.text += text;
        return;
      }
    }
    ParsedRun run;
    run.text = text;
    run.look = look;
    run.field = field;
    paragraph.runs.push_back(std::move(run));
  }

  // The text of a characters token with every run of blanks that holds a
  // line break made one soft space.
  static QString softened(QStringView raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype k = 0; k < raw.size();) {
      const QChar c = raw[k];
      if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
        // Takes the whole run of blanks first, since the line break may come anywhere in it. "a \n
        // b" becomes a, one soft space, b; in "a  b" or a run of tabs without a break every
        // character is kept.
        qsizetype end = k;
        bool lineBreak = false;
        while (end < raw.size() && (raw[end] == QLatin1Char(' ') || raw[end] == QLatin1Char('\t') ||
                                    raw[end] == QLatin1Char('\n') || raw[end] == QLatin1Char('\r'))) {
          lineBreak = lineBreak || raw[end] == QLatin1Char('\n') || raw[end] == QLatin1Char('\r');
          ++end;
        }
        if (lineBreak) out += QChar(softSpace);
        else out += raw.mid(k, end - k);
        k = end;
        continue;
      }
      out += c;
      ++k;
    }
    return out;
  }

  // Reads on to the end tag, letting white space and comments pass. The element's attributes must
  // be fetched before this, as the reader then moves on to other tokens.
  bool emptyElement() {
    while (!reader_.atEnd()) {
      const auto token = next();
      if (token == QXmlStreamReader::EndElement) return true;
      if (token == QXmlStreamReader::StartElement || (token == QXmlStreamReader::Characters && !reader_.isWhitespace()))
        return fail(QStringLiteral("<%1> holds nothing").arg(reader_.name().toString()));
    }
    return !reader_.hasError() || readerFailed();
  }

  // Returns at the end tag of the element it was called for. Nesting leaves no trace but the look:
  // a bold t holding "a" and an italic t with "b" gives a bold run and a bold italic run. field is
  // 0 outside fields.
  bool parseInline(ParsedParagraph& paragraph, const CharFormat& inherited, int field) {
    while (!reader_.atEnd()) {
      const auto token = next();
      if (token == QXmlStreamReader::EndElement) return true;
      if (token == QXmlStreamReader::Characters) {
        addText(paragraph, softened(reader_.text()), inherited, field);
        continue;
      }
      if (token != QXmlStreamReader::StartElement) continue;
      const QString name = reader_.name().toString();
      // Taken now, because reading the element's content moves the reader past its start tag.
      const auto attrs = reader_.attributes();
      if (name == QLatin1String("t")) {
        if (!checkAttributes(lookAttributes)) return false;
        CharFormat own = inherited;
        if (!look(QString(), own) || !parseInline(paragraph, own, field)) return false;
      } else if (name == QLatin1String("field")) {
        if (field != 0) return fail(QStringLiteral("a field inside a field"));
        if (!checkAttributes({QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("data"), QStringLiteral("data2")}))
          return false;
        int id = 0;
        if (attrs.hasAttribute(QStringLiteral("id"))) {
          if (!wholeNumber(QStringLiteral("id"), attrs.value(QStringLiteral("id")).toString(), id, 1, 2147483647))
            return false;
          // A known id is accepted only if that field was the last one closed and no text or
          // picture outside a field has come since.
          if (out_->fields.count(id)) {
            // Only a field that goes on in the next paragraph repeats its id.
            if (id != lastField_ || charactersSinceField_ != 0)
              return fail(QStringLiteral("field %1 is given twice").arg(id));
          }
        } else {
          // A provisional number, unique because the map grows with every new field: after a field
          // with id 7, two without an id get -2 and -3. finish() replaces them.
          id = -static_cast<int>(out_->fields.size() + 1);
        }
        // Creates the field the first time and finds it again when it goes on; then only the
        // attributes repeated there replace the earlier values.
        ParsedField& f = out_->fields[id];
        if (attrs.hasAttribute(QStringLiteral("kind")) &&
            !wholeNumber(QStringLiteral("kind"), attrs.value(QStringLiteral("kind")).toString(), f.kind, -32768, 32767))
          return false;
        if (attrs.hasAttribute(QStringLiteral("data"))) f.data = attrs.value(QStringLiteral("data")).toString();
        if (attrs.hasAttribute(QStringLiteral("data2"))) f.extraData = attrs.value(QStringLiteral("data2")).toString();
        // A field has no look of its own, so its content keeps the one around it.
        if (!parseInline(paragraph, inherited, id)) return false;
        lastField_ = id;
        charactersSinceField_ = 0;
      } else if (name == QLatin1String("img")) {
        if (!checkAttributes({QStringLiteral("picture"), QStringLiteral("file"), QStringLiteral("scale-x"),
                              QStringLiteral("scale-y"), QStringLiteral("name"), QStringLiteral("group")}))
          return false;
        ParsedRun run;
        run.kind = ParsedRun::Kind::Picture;
        run.field = field;
        // Equal means that both are given or neither is.
        if (attrs.hasAttribute(QStringLiteral("picture")) == attrs.hasAttribute(QStringLiteral("file")))
          return fail(QStringLiteral("<img> needs either picture or file"));
        if (attrs.hasAttribute(QStringLiteral("picture"))) {
          if (!wholeNumber(QStringLiteral("picture"), attrs.value(QStringLiteral("picture")).toString(), run.picture, 1,
                           2147483647))
            return false;
        } else {
          const QString file = attrs.value(QStringLiteral("file")).toString();
          // A file named several times keeps one negative id, so it is read once and its runs
          // share the bytes. Negative ids cannot clash with those of picture elements, which start
          // at 1.
          auto it = out_->pictureFiles.find(file);
          if (it == out_->pictureFiles.end())
            it = out_->pictureFiles.emplace(file, -static_cast<int>(out_->pictureFiles.size() + 1)).first;
          run.picture = it->second;
        }
        for (const auto& [key, target] : {std::pair{QStringLiteral("scale-x"), &run.scaleX},
                                          std::pair{QStringLiteral("scale-y"), &run.scaleY}})
          if (attrs.hasAttribute(key) && !wholeNumber(key, attrs.value(key).toString(), *target, 1, 10000)) return false;
        run.name = attrs.value(QStringLiteral("name")).toString();
        if (attrs.hasAttribute(QStringLiteral("group")) &&
            !wholeNumber(QStringLiteral("group"), attrs.value(QStringLiteral("group")).toString(), run.group, 0, 32767))
          return false;
        if (!emptyElement()) return false;
        // A picture outside a field counts as one character, so it too keeps a field's id from
        // being repeated after it.
        if (field == 0) ++charactersSinceField_;
        paragraph.runs.push_back(std::move(run));
      } else if (name == QLatin1String("pagebreak")) {
        if (!checkAttributes({}) || !emptyElement()) return false;
        // The page mark is added straight as text, past softened(), and may join a neighbouring
        // run.
        addText(paragraph, QString(QChar(richprop::formFeed)), inherited, field);
      } else if (name == QLatin1String("target")) {
        if (!checkAttributes({QStringLiteral("name")})) return false;
        ParsedRun run;
        run.kind = ParsedRun::Kind::Target;
        run.text = attrs.value(QStringLiteral("name")).toString();
        if (run.text.isEmpty()) return fail(QStringLiteral("<target> needs a name"));
        if (!emptyElement()) return false;
        paragraph.runs.push_back(std::move(run));
      } else if (name == QLatin1String("hidden")) {
        keepHidden();
      } else {
        return fail(QStringLiteral("unknown element <%1>").arg(name));
      }
    }
    // The end tag returns from inside the loop, so coming here means the input ended or broke off
    // first.
    return reader_.hasError() ? readerFailed() : fail(QStringLiteral("the document ends inside a paragraph"));
  }

  bool parsePicture() {
    if (!checkAttributes({QStringLiteral("id"), QStringLiteral("type")})) return false;
    int id = 0;
    // This makes the id compulsory: a missing one reads as empty text, which is no number. type is
    // allowed but not looked at.
    if (!wholeNumber(QStringLiteral("id"), reader_.attributes().value(QStringLiteral("id")).toString(), id, 1, 2147483647))
      return false;
    if (out_->pictures.count(id)) return fail(QStringLiteral("picture %1 is given twice").arg(id));
    const QString text = reader_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (reader_.hasError()) return readerFailed();
    // Characters outside Latin-1 become question marks here, which the strict decoding below
    // refuses.
    QByteArray base64 = text.toLatin1();
    // Line breaks and indents are first reduced to single blanks and then removed, as the decoder
    // is told to stop at anything outside its alphabet.
    base64 = base64.simplified().replace(' ', QByteArray());
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return fail(QStringLiteral("picture %1: not base-64 bytes").arg(id));
    out_->pictures[id] = decoded.decoded;
    return true;
  }

  // Every named picture is there, picture files are read, fields without a
  // number get the next free ones.
  bool finish() {
    for (const ParsedParagraph& paragraph : out_->paragraphs)
      for (const ParsedRun& run : paragraph.runs)
        if (run.kind == ParsedRun::Kind::Picture && run.picture > 0 && !out_->pictures.count(run.picture))
          return fail(QStringLiteral("picture %1 is not in the document").arg(run.picture));
    // The bytes go in under the negative id the runs already carry, so the runs need no change.
    // Without a file reader a named file is a fault.
    for (const auto& [file, id] : out_->pictureFiles) {
      if (!files_) return fail(QStringLiteral("picture file \"%1\": pictures are stored, not named").arg(file));
      QString why;
      auto bytes = files_(file, &why);
      if (!bytes) return fail(QStringLiteral("picture file \"%1\": %2").arg(file, why));
      out_->pictures[id] = *bytes;
    }
    // Starting from 0 leaves the provisional negative numbers out, so a document that gives no ids
    // is numbered from 1.
    int highest = 0;
    for (const auto& [id, f] : out_->fields) highest = std::max(highest, id);
    // Maps each provisional number to its final one. Walking it backwards follows the order of the
    // text: with 7, -2 and -3 the highest is 7, so -2 becomes 8 and -3 becomes 9.
    std::map<int, int> numbers;
    for (const auto& [id, f] : out_->fields)
      if (id < 0) numbers[id] = 0;
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) it->second = ++highest;  // -1 first
    if (!numbers.empty()) {
      // Keys of a map cannot be changed in place, so a new one is built. The runs must be changed
      // with it, or they would point to fields that no longer exist.
      std::map<int, ParsedField> renumbered;
      for (auto& [id, f] : out_->fields) renumbered[id < 0 ? numbers[id] : id] = f;
      out_->fields = std::move(renumbered);
      for (ParsedParagraph& paragraph : out_->paragraphs)
        for (ParsedRun& run : paragraph.runs)
          if (run.field < 0) run.field = numbers[run.field];
    }
    return true;
  }

  // Kept beside the reader because keepHidden cuts its slices from it by the reader's offsets.
  const QString& text_;
  QXmlStreamReader reader_;
  qint64 tokenStart_ = 0;
  const PictureFiles& files_;
  Parsed* out_ = nullptr;
  QString error_;
  // Tells a root without paragraphs, which is accepted, from no root at all.
  bool seenRoot_ = false;
  // This and the count below run on across paragraphs; resetting them at each p would break fields
  // that go on in the next one.
  int lastField_ = 0;
  int charactersSinceField_ = 0;
};

}  // namespace

bool parse(const QString& text, const PictureFiles& files, Parsed& out, QString* error) {
  return Parser(text, files).parse(out, error);
}

}  // namespace platform::storedtext
