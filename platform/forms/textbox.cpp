/*
 * Gives one text box interface over two Qt editors: the constructor sets either edit_ (single
 * line) or area_ (multi-line), and the methods branch on which one is there. Changes reach the
 * Change callback through the editor's textChanged signal, whether typed or set by code. Limits,
 * password character and similar settings are also kept in members, from which copyPropertiesFrom
 * sets up another box.
 */
#include "platform/forms/textbox.h"

#include "platform/forms/eventrouting.h"
#include "platform/forms/widgetpalette.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextCursor>

namespace platform {

namespace {
// The password character as the style's hint, not a style sheet: a style
// sheet would paint the box white over the palette's back colour.
class PasswordCharacterStyle : public QProxyStyle {
public:
  explicit PasswordCharacterStyle(QChar character) : character_(character) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Only this hint is answered here; the others go on to the base style.
    if (hint == SH_LineEdit_PasswordCharacter) return character_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

private:
  QChar character_;
};

QWidget* makeEditor(Visual& container, bool multiLine) {
  if (multiLine) return new QPlainTextEdit(container.clientWidget());
  return new QLineEdit(container.clientWidget());
}
}  // namespace

TextBox::TextBox(Visual& container, bool multiLine) : Control(container, makeEditor(container, multiLine)) {
  backColor_ = static_cast<std::int32_t>(0x80000005);
  if (multiLine) {
    area_ = static_cast<QPlainTextEdit*>(widget());
    // Mouse events of a QPlainTextEdit arrive at its viewport, a widget of its own, so that must
    // be attached too.
    EventRouting::attach(area_->viewport(), this);
    QObject::connect(area_, &QPlainTextEdit::textChanged, [this] {
      // QPlainTextEdit has no length limit of its own. Deleting a character raises textChanged
      // again, so with the cursor behind the excess this repeats until the text fits: 7 characters
      // with a limit of 5 take two deletions, and Change runs once.
      if (maxLength_ > 0 && area_->toPlainText().size() > maxLength_) {
        QTextCursor cursor = area_->textCursor();
        cursor.deletePreviousChar();
        return;
      }
      if (Change) Change();
    });
  } else {
    edit_ = static_cast<QLineEdit*>(widget());
    edit_->setMaxLength(32767);
    QObject::connect(edit_, &QLineEdit::textChanged, [this] {
      if (Change) Change();
    });
  }
  appearanceChanged();
}

QString TextBox::Text() const {
  if (edit_) return edit_->text();
  // Lines end with CR LF, as the runtime's text boxes hold them.
  return area_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TextBox::setText(const QString& text) {
  QString limited = maxLength_ > 0 ? text.left(maxLength_) : text;
  if (edit_) {
    // Setting the same text again must not raise Change or move the cursor.
    if (edit_->text() == limited) return;
    edit_->setText(limited);
  } else {
    // The editor holds LF alone, so the text is converted before it is compared and set; Text()
    // turns it back.
    limited.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (area_->toPlainText() == limited) return;
    area_->setPlainText(limited);
  }
}

void TextBox::setMaxLength(int length) {
  // Zero, also from a negative length, means no limit of the box's own; the single-line editor
  // then takes 32767.
  maxLength_ = std::max(0, length);
  if (edit_) edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::setPasswordChar(const QString& character) {
  passwordChar_ = character.left(1);
  if (!edit_) return;
  edit_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
  // Fetched before the new style replaces it, so that it can be deleted afterwards.
  QStyle* old = edit_->style();
  if (!passwordChar_.isEmpty()) {
    auto* style = new PasswordCharacterStyle(passwordChar_.at(0));
    // QWidget::setStyle does not take ownership; the parent frees the style with the editor.
    style->setParent(edit_);
    edit_->setStyle(style);
  } else {
    edit_->setStyle(nullptr);
  }
  // style() may return the application's shared style, so only a password style owned by this
  // editor is deleted, and only once it is out of use.
  if (dynamic_cast<PasswordCharacterStyle*>(old) && old->parent() == edit_) delete old;
}

void TextBox::setLocked(bool locked) {
  locked_ = locked;
  if (edit_) edit_->setReadOnly(locked);
  else area_->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment) {
  alignment_ = alignment;
  const Qt::Alignment a = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  // Only the single-line editor is aligned; a multi-line box just keeps the value.
  if (edit_) edit_->setAlignment(a | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int style) {
  borderStyle_ = style;
  if (edit_) edit_->setFrame(style != 0);
  else area_->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::appearanceChanged() { applyColors(*widget(), backColor_, foreColor_); }

int TextBox::SelStart() const {
  // QLineEdit gives -1 as selection start when nothing is selected, so the cursor position stands
  // in.
  if (edit_) return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
  return area_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
  const int length = static_cast<int>(Text().size());
  start = std::clamp(start, 0, length);
  if (edit_) {
    edit_->deselect();
    edit_->setCursorPosition(start);
  } else {
    QTextCursor cursor = area_->textCursor();
    cursor.setPosition(start);
    area_->setTextCursor(cursor);
  }
}

int TextBox::SelLength() const {
  if (edit_) return edit_->hasSelectedText() ? static_cast<int>(edit_->selectedText().size()) : 0;
  const QTextCursor cursor = area_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  const int total = static_cast<int>(Text().size());
  // Cut to what follows the start: 5 from position 7 of 10 characters selects 3.
  length = std::clamp(length, 0, total - start);
  if (edit_) {
    edit_->setSelection(start, length);
  } else {
    QTextCursor cursor = area_->textCursor();
    // The first call sets the anchor, the second moves only the cursor and so selects the range.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
  }
}

QString TextBox::SelText() const {
  if (edit_) return edit_->selectedText();
  return area_->textCursor().selectedText();
}

void TextBox::setSelText(const QString& text) {
  // Both calls replace the selected text, or insert at the cursor when there is none.
  if (edit_) edit_->insert(text);
  else area_->insertPlainText(text);
}

void TextBox::copyPropertiesFrom(const Control& other) {
  // The cast is unchecked: the caller must pass a TextBox.
  const auto& o = static_cast<const TextBox&>(other);
  Control::copyPropertiesFrom(other);
  setMaxLength(o.maxLength_);
  setPasswordChar(o.passwordChar_);
  setLocked(o.locked_);
  setAlignment(o.alignment_);
  setBorderStyle(o.borderStyle_);
  // Last, so that the copied length limit already applies to the text.
  setText(o.Text());
}

}  // namespace platform
