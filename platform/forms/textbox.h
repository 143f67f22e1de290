#pragma once
// Text box: one line (QLineEdit) or several (MultiLine, chosen when it is
// made). Change runs on every change of the text, also one made by code,
// before the setter returns. MaxLength 0 means no limit; PasswordChar shows
// that character for every one typed; SelStart/SelLength/SelText as the
// runtime counts them (0-based caret position).
#include "platform/forms/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform {

class TextBox : public Control {
public:
  explicit TextBox(Visual& container, bool multiLine = false);

  QString Text() const;
  void setText(const QString& text);
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  QString PasswordChar() const { return passwordChar_; }
  void setPasswordChar(const QString& character);
  bool Locked() const { return locked_; }
  void setLocked(bool locked);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  bool MultiLine() const { return edit_ == nullptr; }

  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);

  void copyPropertiesFrom(const Control& other) override;
  bool takesText() const override { return true; }

  std::function<void()> Change;

protected:
  void appearanceChanged() override;
  bool clickFromMouse() const override { return true; }

private:
  QLineEdit* edit_ = nullptr;
  QPlainTextEdit* area_ = nullptr;
  int maxLength_ = 0;
  QString passwordChar_;
  bool locked_ = false;
  int alignment_ = 0;
  int borderStyle_ = 1;
};

}  // namespace platform
