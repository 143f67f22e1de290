#pragma once
// A tooltip window's tools: each control gets at most one tip, shown when
// the pointer rests on it, for a display time and wrapped at a maximum width
// (pixels, -1 no limit), in the window's colours.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace platform {

class Control;

class Tooltips : public QObject {
public:
  Tooltips() = default;
  ~Tooltips() override;

  // False when the control has a tool already (or no window).
  bool addTool(Control& control, const QString& text);
  bool removeTool(Control& control);
  bool hasTool(Control& control) const;
  int toolCount() const;
  QString toolText(Control& control) const;
  bool setToolText(Control& control, const QString& text);

  int maxTipWidth = -1;
  int displayTime = 5000;  // milliseconds
  QColor backColor = QColor(255, 255, 225);
  QColor foreColor = Qt::black;

  // The text as the tip shows it: wrapped at the maximum width.
  QString wrapped(const QString& text, const QFont& font) const;
  // What the tip is given: the wrapped text, never read as markup (a
  // pupil's note may hold "<b>" or "&amp;"); plain text stays plain.
  QString shown(const QString& text, const QFont& font) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Tool {
    QPointer<QWidget> widget;
    QString text;
  };
  Tool* find(QWidget* widget);
  const Tool* find(QWidget* widget) const;
  std::vector<Tool> tools_;
};

}  // namespace platform
