#pragma once
// A rich text as the programs' text control holds it, without a window: the
// text with its look, a selection, text fields, pictures, named targets, a
// page header, the page layout and printing.
//
// Positions count characters from 0 in Text(): a paragraph break is one
// character ("\n"), a picture in the text is one character (U+FFFC), a page
// mark is the form-feed character. The layout is in twips: a paragraph that
// holds a form feed ends its page. Setters that change the text or the
// selection call textChanged / selectionChanged before they return.
#include "platform/richtext/richformat.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextCursor;
class QTextDocument;
class QTextImageFormat;

namespace platform {

class PrintRun;
class PageFlowLayout;

// The formats of load and save; the numbers are the ones the calls pass.
enum class TextFormat { Plain = 1, Rich = 5 };

// Find flags: without MatchCase letters are compared regardless of case.
namespace findflag {
constexpr int MatchCase = 4;
}

struct FieldInfo {
  int id = 0;
  int start = 0;   // first character
  int length = 0;  // characters
  int kind = 0;    // 0 a plain field; any other kind is a link that reports clicks
  QString data;       // what a click reports
  QString extraData;  // a second text the content may give a field
  bool operator==(const FieldInfo&) const = default;
};

struct PictureInfo {
  int id = 0;
  bool fixed = false;   // at a place on the page instead of in the text
  int position = -1;    // its character in the text; -1 when fixed
  QPointF place;        // fixed: top left in twips from the top left of page 1
  double margins[4] = {0, 0, 0, 0};  // fixed: free distances left, top, right, bottom (twips)
  QSizeF naturalSize;   // twips at 100 %
  int scaleX = 100;     // percent
  int scaleY = 100;
  QString fileName;     // the file it was taken from, if any
  QString name;         // the name the text gives it (for the programs' picture lists)
  int group = 0;        // the group the text puts it in, 0 = none
  QSize pixelSize;      // of the picture itself
};

struct PageLayout {
  double width = 11906;   // twips (A4)
  double height = 16838;
  double left = 567, top = 567, right = 567, bottom = 567;
  bool operator==(const PageLayout&) const = default;
};

class RichDocument {
public:
  RichDocument();
  ~RichDocument();
  RichDocument(const RichDocument&) = delete;
  RichDocument& operator=(const RichDocument&) = delete;

  // --- content
  // Empties the text (fields, pictures, targets, header text) and the
  // selection; the page layout and the default look stay.
  void clear();
  // Replaces the content by a stored text. On failure the content is left as
  // it was and `error` says why.
  bool load(const QString& text, TextFormat format, QString* error = nullptr);
  QString save(TextFormat format = TextFormat::Rich) const;
  QString Text() const;
  // Plain text in the default look (and the look set for the next text).
  void setText(const QString& text);
  int length() const;
  QChar characterAt(int position) const;  // a null QChar outside the text

  // --- the look of text without a look of its own (every member set)
  CharFormat defaultFormat() const { return defaults_; }
  void setDefaultFormat(const CharFormat& format);

  // --- selection; SelStart is its lower end, the caret may be at either end
  int selStart() const;
  int selLength() const;
  int caretPosition() const;
  // Moves the caret there and empties the selection.
  void setSelStart(int start);
  // Selects from selStart(); cut to the text.
  void setSelLength(int length);
  void select(int start, int length);
  // Selects from anchor to caret (a selection made backwards keeps its caret at the start).
  void selectFrom(int anchor, int caret);
  QString selText() const;
  // Replaces the selection; the new text takes the look of the first
  // replaced character (or of the one before the caret), with the look set
  // for the next text over it, and the caret goes behind it.
  void setSelText(const QString& text);
  // The same for any stretch: the caret goes behind the new text.
  void replace(int start, int length, const QString& text);
  // The selection, and a stored text put in its place (its fields get new
  // numbers when theirs are taken).
  QString selRichText() const;
  bool setSelRichText(const QString& stored, QString* error = nullptr);
  // Searches from `start`; a hit is selected and its position returned, -1
  // when there is none.
  int find(const QString& text, int start, int flags = 0);
  // Deletes the paragraph that holds the position, with its break.
  void removeParagraph(int position);

  // --- look
  CharFormat charFormat(int start, int length) const;
  void formatText(int start, int length, const CharFormat& format);
  // With an empty selection the look is kept for the next text typed or
  // written at the caret (until the caret moves).
  CharFormat selectionFormat() const;
  void formatSelection(const CharFormat& format);
  void formatAll(const CharFormat& format);
  ParagraphFormat paragraphFormat(int start, int length) const;
  void formatParagraphs(int start, int length, const ParagraphFormat& format);

  // --- fields: stretches of text with a kind and data, numbered from 1
  // Replaces the selection by the text as a new field; it becomes the
  // current field. Returns its number.
  int insertField(const QString& text);
  // Makes a stretch a new field (0 when it is empty or already holds one).
  int makeField(int start, int length);
  std::optional<FieldInfo> field(int id) const;
  std::vector<FieldInfo> fields() const;  // in text order
  // The field after `id` in text order (the first for 0); 0 when none.
  int nextField(int id) const;
  // The field whose characters include the one at the position; 0 when none.
  int fieldAt(int position) const;
  int currentField() const { return currentField_; }
  void setCurrentField(int id) { currentField_ = id; }
  void setFieldKind(int id, int kind);
  void setFieldData(int id, const QString& data);
  void setFieldExtraData(int id, const QString& data);
  // Replaces the field's text; it stays the field.
  void setFieldText(int id, const QString& text);
  // Ends the field; its text goes too when removeText is true.
  void deleteField(int id, bool removeText);

  // --- named targets (links within the text lead to them)
  bool setTarget(const QString& name, int position);
  int targetPosition(const QString& name) const;  // -1 when there is none

  // --- pictures, numbered from 1 in the order they come in
  // In the text at a position as one character. 0 when the bytes are no
  // picture (pictureError is called).
  int insertPicture(const QByteArray& bytes, int position, int scaleX = 100, int scaleY = 100);
  int insertPicture(const QImage& picture, int position, int scaleX = 100, int scaleY = 100);
  // From a file (a program path); the object keeps the file name.
  int insertPictureFile(const QString& programPath, int position, int scaleX = 100, int scaleY = 100);
  // At a fixed place on the page (twips from the top left of page 1), with
  // free distances kept around it.
  int insertFixedPicture(const QByteArray& bytes, QPointF place, int scaleX, int scaleY, const double margins[4]);
  std::optional<PictureInfo> picture(int id) const;
  std::vector<PictureInfo> pictures() const;  // by number
  int nextPicture(int id) const;              // the next number after id; 0 when none
  int pictureAt(int position) const;          // 0 when the character is no picture
  int currentPicture() const { return currentPicture_; }
  void setCurrentPicture(int id) { currentPicture_ = id; }
  void setPictureScale(int id, int scaleX, int scaleY);
  // Shows another picture file in the object's place; false when it cannot be read.
  bool setPictureFile(int id, const QString& programPath);
  // Shows other picture bytes in the object's place, at its scales; false
  // when they are no picture.
  bool setPictureBytes(int id, const QByteArray& bytes);
  // The bytes the picture was made from.
  std::optional<QByteArray> pictureBytes(int id) const;
  void deletePicture(int id);
  // Called with a description when bytes handed in are no picture.
  std::function<void(const QString& description)> pictureError;

  // --- page layout and the measures of the laid-out text (twips)
  PageLayout pageLayout() const { return page_; }
  void setPageLayout(const PageLayout& layout);
  int pageCount() const;
  int pageOf(int position) const;  // from 1
  double textHeight() const;       // of the whole text, pages and margins included
  // The caret position nearest to a point (twips from the top left of page
  // 1); -1 beside or below the text.
  int positionAt(QPointF point) const;
  // The character under a point; -1 when there is none.
  int characterUnder(QPointF point) const;
  QRectF caretRect(int position) const;
  int lineCount() const;
  int lineOf(int position) const;   // from 1
  QRectF lineRect(int line) const;  // empty for a line that does not exist

  // --- page header: shown above the text at the top of every page
  RichDocument& header();
  const RichDocument* headerIfAny() const { return header_.get(); }

  // --- drawing (painter units are twips)
  struct Highlight {
    int start = 0, length = 0;
    // Only a background behind the selected text, which keeps its own
    // colours (marks of a check that the selection must not hide).
    bool keepColors = false;
  };
  // The text over an area of the whole laid-out document (page 1 top left at
  // 0, 0), with the selection highlighted and the caret drawn when >= 0.
  void draw(QPainter& painter, const QRectF& area, const Highlight& selection, int caret) const;
  // One page (from 1) with its top left at the painter's origin.
  void drawPage(QPainter& painter, int page) const;
  // Pages first..last, `copies` times over, each on a sheet of its own in
  // the run's open job; false when the run has no job open.
  bool print(PrintRun& run, int first, int last, int copies = 1) const;

  std::function<void()> textChanged;
  std::function<void()> selectionChanged;
  // Anything that changes what is drawn.
  std::function<void()> changed;

  // Qt's document, with its lines laid out (a cursor's moves read them).
  QTextDocument& textDocument() {
    laidOut();
    return *doc_;
  }
  const QTextDocument& textDocument() const {
    laidOut();
    return *doc_;
  }

  struct Stored;  // the stored form's reader and writer
  struct Picture {
    QByteArray bytes;  // as stored
    QImage image;
  };

private:
  friend struct Stored;
  // Empties the content without telling anyone.
  void resetContent();
  void afterEdit(int start, int removedOrAdded);
  void notify(bool text, int oldStart, int oldLength);
  QTextCursor cursorAt(int start, int length) const;
  void updatePageBreaks();
  void applyPageLayout();
  int addPicture(const QByteArray& bytes, const QImage& image);
  QString pictureName(int resource) const;
  std::optional<QImage> decode(const QByteArray& bytes) const;
  int insertPictureObject(int resource, int position, int scaleX, int scaleY, const QString& fileName);
  QTextImageFormat imageFormat(int resource, int scaleX, int scaleY, int id, const QString& fileName) const;
  bool replacePicture(int id, const QByteArray& bytes, const QString& fileName);
  void markTarget(const QString& name, int position);
  void replaceText(int start, int length, const QString& text, const CharFormat* look);
  void updateFieldCache() const;

  std::unique_ptr<QTextDocument> doc_;
  std::unique_ptr<QImage> layoutDevice_;
  std::unique_ptr<QTextCursor> cursor_;
  std::unique_ptr<RichDocument> header_;
  PageLayout page_;
  CharFormat defaults_;
  CharFormat pending_;
  int pendingAt_ = -1;
  std::map<int, Picture> resources_;  // by resource number
  int nextResource_ = 1;
  struct FieldData {
    int kind = 0;
    QString data;
    QString extraData;
  };
  std::map<int, FieldData> fieldData_;
  int currentField_ = 0;
  struct FixedPicture {
    int id = 0;
    int resource = 0;
    QPointF place;
    double margins[4] = {0, 0, 0, 0};
    int scaleX = 100, scaleY = 100;
    QString fileName;
  };
  std::vector<FixedPicture> fixed_;
  // Where a fixed picture stands on the page (twips from the top left of page 1).
  QRectF fixedBox(const FixedPicture& fixed) const;
  // Tells the layout where the fixed pictures keep the text away.
  void updateFreeAreas();
  // The layout, with its lines up to date.
  const PageFlowLayout& laidOut() const;
  int nextObject_ = 1;
  int currentPicture_ = 0;
  mutable std::optional<std::vector<FieldInfo>> fieldCache_;
  // Hidden parts of a loaded stored text, written back with the whole text.
  QStringList hidden_;
};

}  // namespace platform
