/*
 * Keeps a list of widgets with their tip texts and answers Qt's tooltip event for them. Adding a
 * tool installs this object as an event filter on the control's widget; when the pointer rests
 * there, the filter looks the widget up, wraps and escapes the text, and shows it in this object's
 * colours. The list holds guarded pointers, so a widget destroyed meanwhile simply no longer
 * matches.
 */
#include "platform/forms/tooltips.h"

#include "platform/forms/control.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace platform {

Tooltips::~Tooltips() {
  for (Tool& tool : tools_)
    if (tool.widget) tool.widget->removeEventFilter(this);
}

Tooltips::Tool* Tooltips::find(QWidget* widget) {
  for (Tool& tool : tools_)
    if (tool.widget && tool.widget == widget) return &tool;
  return nullptr;
}

const Tooltips::Tool* Tooltips::find(QWidget* widget) const { return const_cast<Tooltips*>(this)->find(widget); }

bool Tooltips::addTool(Control& control, const QString& text) {
  QWidget* widget = control.widget();
  if (!widget || find(widget)) return false;
  // Entries whose widget is gone are dropped here, so the list does not grow as forms come and go.
  std::erase_if(tools_, [](const Tool& tool) { return !tool.widget; });
  tools_.push_back({widget, text});
  widget->installEventFilter(this);
  return true;
}

bool Tooltips::removeTool(Control& control) {
  QWidget* widget = control.widget();
  if (!widget || !find(widget)) return false;
  widget->removeEventFilter(this);
  std::erase_if(tools_, [widget](const Tool& tool) { return tool.widget == widget; });
  return true;
}

bool Tooltips::hasTool(Control& control) const { return control.widget() && find(control.widget()); }

int Tooltips::toolCount() const {
  int count = 0;
  for (const Tool& tool : tools_)
    if (tool.widget) ++count;
  return count;
}

// An empty result means either no tool or a tool with an empty text; hasTool() tells them apart.
QString Tooltips::toolText(Control& control) const {
  const Tool* tool = control.widget() ? find(control.widget()) : nullptr;
  return tool ? tool->text : QString();
}

bool Tooltips::setToolText(Control& control, const QString& text) {
  Tool* tool = control.widget() ? find(control.widget()) : nullptr;
  if (!tool) return false;
  tool->text = text;
  return true;
}

// Fills each line word by word and breaks before the word that would pass the limit. With room for
// "aa bb" but not for "aa bb cc", the result is "aa bb" and "cc". Line breaks already in the text
// stay.
QString Tooltips::wrapped(const QString& text, const QFont& font) const {
  if (maxTipWidth <= 0) return text;
  const QFontMetrics metrics(font);
  QStringList lines;
  for (const QString& paragraph : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString candidate = line.isEmpty() ? word : line + u' ' + word;
      // A word wider than the limit is not split: it gets a line of its own, and no empty line
      // comes before it.
      if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > maxTipWidth) {
        lines << line;
        line = word;
      } else {
        line = candidate;
      }
    }
    lines << line;
  }
  return lines.join(u'\n');
}

QString Tooltips::shown(const QString& text, const QFont& font) const {
  QString lines = wrapped(text, font);
  // Without a maximum width wrapped() returns the text untouched, so CR LF pairs can still be
  // here.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The tip reads text that looks like markup as markup: only then is it
  // given as markup that shows the letters.
  return Qt::mightBeRichText(lines) ? Qt::convertFromPlainText(lines, Qt::WhiteSpacePre) : lines;
}

bool Tooltips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const Tool* tool = widget ? find(widget) : nullptr;
  if (!tool) return false;
  if (tool->text.isEmpty()) {
    QToolTip::hideText();
    // True ends the event here, so the widget does not go on to show a tip of its own.
    return true;
  }
  // The tip palette is shared by the whole application, so the colours are set again before each
  // tip.
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, backColor);
  palette.setColor(QPalette::ToolTipText, foreColor);
  QToolTip::setPalette(palette);
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), shown(tool->text, QToolTip::font()), widget, QRect(), displayTime);
  return true;
}

}  // namespace platform
