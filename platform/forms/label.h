#pragma once
// Label: a caption, transparent or opaque (BackStyle), aligned left, right or
// centre. AutoSize fits the label to its caption as the text measurer
// measures it: on one line, or with WordWrap at the label's width, growing
// downwards. "&" marks an access key ("&&" is an ampersand) unless
// UseMnemonic is off.
#include "platform/forms/control.h"

namespace platform {

class PaintedWidget;

class Label : public Control {
public:
  explicit Label(Visual& container);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void setAlignment(int alignment);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int style);
  bool UseMnemonic() const { return useMnemonic_; }
  void setUseMnemonic(bool on);

  // The caption as drawn (access-key marks removed).
  QString displayText() const;
  void copyPropertiesFrom(const Control& other) override;

  std::function<void()> Change;

protected:
  void appearanceChanged() override { fit(); }
  void placed(bool sizeChanged) override;

private:
  void fit();
  void draw(QPainter& painter);
  PaintedWidget* view_;
  QString caption_;
  int alignment_ = 0;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int backStyle_ = 1;
  int borderStyle_ = 0;
  bool useMnemonic_ = true;
  bool fitting_ = false;
};

}  // namespace platform
