#pragma once
// The top-level window of a form: paints the form's client area and hands
// size changes and the close button to the form.
#include <QWidget>

namespace platform {

class Form;

class FormWidget : public QWidget {
public:
  explicit FormWidget(Form& form);
  Form& form() const { return form_; }

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  Form& form_;
};

}  // namespace platform
