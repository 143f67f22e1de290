#include "platform/richtext/richdocument.h"

#include "platform/richtext/richflow.h"
#include "platform/richtext/richproperties.h"
#include "platform/richtext/storedtext.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace platform {

namespace richprop {

QTextCharFormat formatAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  if (!block.isValid()) return {};
  if (position >= block.position() + block.length() - 1) return block.charFormat();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (position >= fragment.position() && position < fragment.position() + fragment.length())
      return fragment.charFormat();
  }
  return block.charFormat();
}

QTextCharFormat formatBefore(const QTextDocument& document, int position) {
  // At the very start, the first character's look.
  if (position <= 0) return formatAt(document, 0);
  // A paragraph keeps the look of the break before it as its own: the look
  // the text had where the break was written.
  const QTextBlock block = document.findBlock(position);
  if (block.isValid() && block.position() == position) return block.charFormat();
  return formatAt(document, position - 1);
}

QTextCharFormat lookOf(const QTextCharFormat& format) {
  static const int kept[] = {QTextFormat::FontFamilies,    QTextFormat::FontPointSize,  QTextFormat::FontWeight,
                             QTextFormat::FontItalic,      QTextFormat::FontUnderline,  QTextFormat::TextUnderlineStyle,
                             QTextFormat::FontStrikeOut,   QTextFormat::ForegroundBrush, QTextFormat::BackgroundBrush,
                             FieldId};
  QTextCharFormat look;
  for (int property : kept)
    if (format.hasProperty(property)) look.setProperty(property, format.property(property));
  return look;
}

}  // namespace richprop

namespace {

// Line ends of handed-in text become paragraph breaks: CR LF, CR and LF
// alike, so that a text written with the system's line ends is one break
// per line.
QString normalizedBreaks(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  out.replace(QChar(richprop::paragraphSeparator), QLatin1Char('\n'));
  out.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return out;
}

// A paragraph mark's new look. Qt drops the paragraph's laid-out lines on
// this change without laying it out again (the text then draws as nothing
// while its old height still stands), so the paragraph is laid out anew.
void setMarkLook(QTextCursor& cursor, const QTextCharFormat& look) {
  cursor.setBlockCharFormat(look);
  const QTextBlock block = cursor.block();
  cursor.document()->markContentsDirty(block.position(), block.length());
}

CharFormat standardLook() {
  CharFormat look;
  look.fontName = QStringLiteral("Arial");
  look.fontSize = 10;
  look.bold = false;
  look.italic = false;
  look.underline = false;
  look.strikethrough = false;
  look.color = 0;
  look.backColor = noBackColor;
  return look;
}

}  // namespace

RichDocument::RichDocument()
    : doc_(std::make_unique<QTextDocument>()), layoutDevice_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
  // Laid out for a device of 1440 dots an inch, so one layout unit is a twip
  // on the screen, on paper and in every measure the callers ask for.
  const int dotsPerMeter = qRound(1440 / 0.0254);
  layoutDevice_->setDotsPerMeterX(dotsPerMeter);
  layoutDevice_->setDotsPerMeterY(dotsPerMeter);
  // Lines run around the fixed pictures (the document takes the layout over).
  doc_->setDocumentLayout(new PageFlowLayout(doc_.get()));
  doc_->documentLayout()->setPaintDevice(layoutDevice_.get());
  doc_->setDocumentMargin(0);
  doc_->setUndoRedoEnabled(false);
  // Tabs without stops of their own go to every half inch.
  QTextOption option = doc_->defaultTextOption();
  option.setTabStopDistance(720 / richformat::twipsPerFormatUnit);
  doc_->setDefaultTextOption(option);
  cursor_ = std::make_unique<QTextCursor>(doc_.get());
  QObject::connect(doc_.get(), &QTextDocument::contentsChange, doc_.get(), [this](int, int, int) {
    fieldCache_.reset();
  });
  setDefaultFormat(standardLook());
  applyPageLayout();
}

RichDocument::~RichDocument() {
  cursor_.reset();
  doc_.reset();
}

void RichDocument::clear() {
  const int oldStart = selStart(), oldLength = selLength();
  const bool hadText = length() > 0;
  resetContent();
  if (header_) header_->clear();
  notify(hadText, oldStart, oldLength);
}

void RichDocument::resetContent() {
  doc_->clear();
  for (const auto& [resource, picture] : resources_)
    doc_->addResource(QTextDocument::ImageResource, QUrl(pictureName(resource)), QVariant());
  resources_.clear();
  fieldData_.clear();
  fixed_.clear();
  updateFreeAreas();
  hidden_.clear();
  currentField_ = 0;
  currentPicture_ = 0;
  pending_ = {};
  pendingAt_ = -1;
  *cursor_ = QTextCursor(doc_.get());
  fieldCache_.reset();
  // Clearing gives the text a new frame: the page's margins go on it again.
  applyPageLayout();
}

bool RichDocument::load(const QString& text, TextFormat format, QString* error) {
  if (format == TextFormat::Plain) {
    clear();
    setText(text);
    return true;
  }
  return storedtext::load(*this, text, {}, error);
}

QString RichDocument::save(TextFormat format) const {
  if (format == TextFormat::Plain) return Text();
  return storedtext::write(*this, 0, length());
}

QString RichDocument::Text() const {
  QString text = doc_->toRawText();
  text.replace(QChar(richprop::paragraphSeparator), QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void RichDocument::setText(const QString& text) {
  // The text has no look of its own but what was set for the next text.
  CharFormat look;
  if (pendingAt_ >= 0) look = pending_;
  const int oldStart = selStart(), oldLength = selLength();
  QTextCursor all(doc_.get());
  all.select(QTextCursor::Document);
  QTextCharFormat format;
  richformat::applyTo(format, look);
  all.removeSelectedText();
  all.setBlockCharFormat(format);
  all.insertText(normalizedBreaks(text), format);
  cursor_->setPosition(0);
  pending_ = {};
  pendingAt_ = -1;
  afterEdit(0, static_cast<int>(text.size()));
  notify(true, oldStart, oldLength);
}

int RichDocument::length() const { return doc_->characterCount() - 1; }

QChar RichDocument::characterAt(int position) const {
  if (position < 0 || position >= length()) return {};
  QChar c = doc_->characterAt(position);
  if (c == QChar(richprop::paragraphSeparator)) c = QLatin1Char('\n');
  return c;
}

void RichDocument::setDefaultFormat(const CharFormat& format) {
  defaults_ = standardLook().mergedWith(defaults_).mergedWith(format);
  QFont font(*defaults_.fontName);
  font.setPointSizeF(*defaults_.fontSize);
  font.setBold(*defaults_.bold);
  font.setItalic(*defaults_.italic);
  font.setUnderline(*defaults_.underline);
  font.setStrikeOut(*defaults_.strikethrough);
  doc_->setDefaultFont(font);
  if (changed) changed();
}

// --- selection

int RichDocument::selStart() const { return cursor_->selectionStart(); }
int RichDocument::selLength() const { return cursor_->selectionEnd() - cursor_->selectionStart(); }
int RichDocument::caretPosition() const { return cursor_->position(); }

void RichDocument::setSelStart(int start) { selectFrom(start, start); }

void RichDocument::setSelLength(int length) {
  const int start = selStart();
  selectFrom(start, start + std::max(0, length));
}

void RichDocument::select(int start, int length) {
  start = std::clamp(start, 0, this->length());
  selectFrom(start, start + std::max(0, length));
}

void RichDocument::selectFrom(int anchor, int caret) {
  const int end = length();
  anchor = std::clamp(anchor, 0, end);
  caret = std::clamp(caret, 0, end);
  const int oldStart = selStart(), oldLength = selLength();
  if (cursor_->anchor() == anchor && cursor_->position() == caret) return;
  cursor_->setPosition(anchor);
  cursor_->setPosition(caret, QTextCursor::KeepAnchor);
  if (pendingAt_ != caret || anchor != caret) pendingAt_ = -1;
  notify(false, oldStart, oldLength);
}

QString RichDocument::selText() const { return Text().mid(selStart(), selLength()); }

void RichDocument::setSelText(const QString& text) {
  const int start = selStart();
  replaceText(start, selLength(), text, nullptr);
}

void RichDocument::replace(int start, int length, const QString& text) { replaceText(start, length, text, nullptr); }

QString RichDocument::selRichText() const { return storedtext::write(*this, selStart(), selLength()); }

bool RichDocument::setSelRichText(const QString& stored, QString* error) {
  return storedtext::insert(*this, stored, error);
}

int RichDocument::find(const QString& text, int start, int flags) {
  const QString needle = normalizedBreaks(text);
  const QString haystack = Text();
  if (needle.isEmpty() || start < 0 || start > haystack.size()) return -1;
  const Qt::CaseSensitivity cs = flags & findflag::MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int at = static_cast<int>(haystack.indexOf(needle, start, cs));
  if (at >= 0) select(at, static_cast<int>(needle.size()));
  return at;
}

void RichDocument::removeParagraph(int position) {
  if (position < 0 || position > length()) return;
  const QTextBlock block = doc_->findBlock(position);
  int from = block.position();
  int to = block.position() + block.length();  // with its break
  if (!block.next().isValid()) {
    to -= 1;  // the last paragraph has no break of its own: take the one before it
    if (block.previous().isValid()) from -= 1;
  }
  const int oldStart = selStart(), oldLength = selLength();
  QTextCursor c = cursorAt(from, to - from);
  c.removeSelectedText();
  afterEdit(from, 0);
  notify(true, oldStart, oldLength);
}

// --- the core of every text change

QTextCursor RichDocument::cursorAt(int start, int length) const {
  QTextCursor c(doc_.get());
  const int end = this->length();
  start = std::clamp(start, 0, end);
  c.setPosition(start);
  c.setPosition(std::clamp(start + length, start, end), QTextCursor::KeepAnchor);
  return c;
}

void RichDocument::replaceText(int start, int length, const QString& text, const CharFormat* look) {
  const int end = this->length();
  start = std::clamp(start, 0, end);
  length = std::clamp(length, 0, end - start);
  QTextCharFormat format;
  if (look) {
    richformat::applyTo(format, *look);
  } else {
    // The look of the first replaced character, or of the one before the
    // caret; a field takes the text in only when it lies inside the field.
    const QTextCharFormat before = length > 0 ? richprop::formatAt(*doc_, start) : richprop::formatBefore(*doc_, start);
    format = richprop::lookOf(end > 0 ? before : doc_->begin().charFormat());
    const int field = richprop::fieldIdOf(format);
    if (field != 0) {
      const bool inside = length > 0
                              ? richprop::fieldIdOf(richprop::formatAt(*doc_, start + length - 1)) == field
                              : start > 0 && start < end && richprop::fieldIdOf(richprop::formatAt(*doc_, start)) == field;
      if (!inside) format.clearProperty(richprop::FieldId);
    }
    if (pendingAt_ == start && length == 0) richformat::applyTo(format, pending_);
  }
  const int oldStart = selStart(), oldLength = selLength();
  cursor_->setPosition(start);
  cursor_->setPosition(start + length, QTextCursor::KeepAnchor);
  const QString inserted = normalizedBreaks(text);
  cursor_->insertText(inserted, format);
  pending_ = {};
  pendingAt_ = -1;
  afterEdit(start, static_cast<int>(inserted.size()));
  notify(true, oldStart, oldLength);
}

void RichDocument::afterEdit(int, int) {
  fieldCache_.reset();
  updatePageBreaks();
}

void RichDocument::notify(bool text, int oldStart, int oldLength) {
  if (text && textChanged) textChanged();
  if ((selStart() != oldStart || selLength() != oldLength) && selectionChanged) selectionChanged();
  if (changed) changed();
}

void RichDocument::updatePageBreaks() {
  // A paragraph that holds a page mark ends its page (the last one has no
  // page after it).
  QTextCursor c(doc_.get());
  for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
    const bool marked = block.next().isValid() && block.text().contains(QChar(richprop::formFeed));
    const bool breaks = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter;
    if (marked == breaks) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(marked ? QTextFormat::PageBreak_AlwaysAfter : QTextFormat::PageBreak_Auto);
    c.setPosition(block.position());
    c.setBlockFormat(format);
  }
}

// --- look

CharFormat RichDocument::charFormat(int start, int length) const {
  const int end = this->length();
  start = std::clamp(start, 0, end);
  length = std::clamp(length, 0, end - start);
  if (length == 0) {
    CharFormat own = richformat::fromQt(end > 0 ? richprop::formatBefore(*doc_, start) : doc_->begin().charFormat());
    if (pendingAt_ == start) own = own.mergedWith(pending_);
    return richformat::resolved(own, defaults_);
  }
  std::optional<CharFormat> common;
  richprop::forEachFragment(*doc_, start, start + length, [&](int, int, const QTextCharFormat& format) {
    const CharFormat look = richformat::resolved(richformat::fromQt(format), defaults_);
    common = common ? common->commonWith(look) : look;
  });
  // Paragraph breaks inside the stretch are no fragments; an all-breaks
  // stretch reads as the look of the paragraph marks.
  if (!common) return richformat::resolved(richformat::fromQt(richprop::formatAt(*doc_, start)), defaults_);
  return *common;
}

void RichDocument::formatText(int start, int length, const CharFormat& format) {
  const int end = this->length();
  start = std::clamp(start, 0, end);
  length = std::clamp(length, 0, end - start);
  if (length == 0 || format.isEmpty()) return;
  struct Piece {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<Piece> pieces;
  richprop::forEachFragment(*doc_, start, start + length, [&](int from, int to, const QTextCharFormat& f) {
    QTextCharFormat changedFormat = f;
    richformat::applyTo(changedFormat, format);
    pieces.push_back({std::max(from, start), std::min(to, start + length), changedFormat});
  });
  QTextCursor c(doc_.get());
  for (const Piece& piece : pieces) {
    c.setPosition(piece.from);
    c.setPosition(piece.to, QTextCursor::KeepAnchor);
    c.setCharFormat(piece.format);
  }
  // The marks of the paragraphs whose breaks lie inside take the look too,
  // so that an empty line is as high as the text around it.
  for (QTextBlock block = doc_->findBlock(start); block.isValid() && block.position() <= start + length;
       block = block.next()) {
    const int mark = block.position() + block.length() - 1;
    if (mark < start || mark >= start + length) continue;
    QTextCharFormat markFormat = block.charFormat();
    richformat::applyTo(markFormat, format);
    c.setPosition(block.position());
    setMarkLook(c, markFormat);
  }
  if (changed) changed();
}

CharFormat RichDocument::selectionFormat() const { return charFormat(selStart(), selLength()); }

void RichDocument::formatSelection(const CharFormat& format) {
  if (selLength() > 0) {
    formatText(selStart(), selLength(), format);
    return;
  }
  pending_ = pendingAt_ == caretPosition() ? pending_.mergedWith(format) : format;
  pendingAt_ = caretPosition();
  // An empty text shows its look in the height of its empty line.
  if (length() == 0) {
    QTextCharFormat mark = doc_->begin().charFormat();
    richformat::applyTo(mark, format);
    QTextCursor c(doc_.get());
    setMarkLook(c, mark);
  }
  if (changed) changed();
}

void RichDocument::formatAll(const CharFormat& format) {
  formatText(0, length(), format);
  // The last paragraph's mark lies past the text's end.
  QTextCursor c(doc_.get());
  c.movePosition(QTextCursor::End);
  QTextCharFormat mark = doc_->lastBlock().charFormat();
  richformat::applyTo(mark, format);
  setMarkLook(c, mark);
  if (changed) changed();
}

ParagraphFormat RichDocument::paragraphFormat(int start, int length) const {
  std::optional<ParagraphFormat> common;
  for (QTextBlock block = doc_->findBlock(std::clamp(start, 0, this->length())); block.isValid();
       block = block.next()) {
    const ParagraphFormat format = richformat::fromQt(block.blockFormat());
    common = common ? common->commonWith(format) : format;
    if (block.position() + block.length() > start + length) break;
  }
  return common.value_or(ParagraphFormat{});
}

void RichDocument::formatParagraphs(int start, int length, const ParagraphFormat& format) {
  if (format.isEmpty()) return;
  QTextCursor c(doc_.get());
  for (QTextBlock block = doc_->findBlock(std::clamp(start, 0, this->length())); block.isValid();
       block = block.next()) {
    QTextBlockFormat changedFormat = block.blockFormat();
    richformat::applyTo(changedFormat, format);
    c.setPosition(block.position());
    c.setBlockFormat(changedFormat);
    if (block.position() + block.length() > start + length) break;
  }
  if (changed) changed();
}

}  // namespace platform
