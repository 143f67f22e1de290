#pragma once
// What forms and controls share: a widget, a place and size in the
// container's scale units (twips unless the container says otherwise),
// visibility, colours (&H00BBGGRR), font, tag, tooltip and mouse pointer.
#include "platform/forms/vbfont.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace platform {

class Form;

class Visual {
public:
  Visual(const Visual&) = delete;
  Visual& operator=(const Visual&) = delete;
  virtual ~Visual();

  QWidget* widget() const { return widget_; }
  // The widget that children are placed in, and the units they are placed in.
  virtual QWidget* clientWidget() const { return widget_; }
  virtual int childScaleMode() const;
  // The form this belongs to (itself for a form).
  virtual Form* form() const = 0;

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void setLeft(double value) { Move(value, top_, width_, height_); }
  void setTop(double value) { Move(left_, value, width_, height_); }
  void setWidth(double value) { Move(left_, top_, value, height_); }
  void setHeight(double value) { Move(left_, top_, width_, value); }
  void Move(double left, double top, double width, double height);
  void Move(double left, double top) { Move(left, top, width_, height_); }
  void Move(double left) { Move(left, top_, width_, height_); }

  virtual bool Visible() const;
  virtual void setVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  QString ToolTipText() const { return toolTip_; }
  void setToolTipText(const QString& text);

  std::int32_t BackColor() const { return backColor_; }
  void setBackColor(std::int32_t color);
  std::int32_t ForeColor() const { return foreColor_; }
  void setForeColor(std::int32_t color);

  const platform::Font& Font() const { return font_; }
  void setFont(const platform::Font& font);
  void setFontName(const QString& name);
  void setFontSize(double size);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);
  void setFontUnderline(bool underline);

  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);

  // Repaints at once (the runtime's Refresh).
  virtual void Refresh();
  // Pixel rectangle of this object within its parent widget.
  QRect pixelGeometry() const;

protected:
  explicit Visual(QWidget* widget);
  // The units of this object's own place and size.
  virtual int placementScaleMode() const = 0;
  virtual void appearanceChanged() {}
  virtual void placed(bool sizeChanged) {}
  // Gives the widget its pixel rectangle.
  virtual void applyGeometry(const QRect& pixels);
  void setWidgetOnly(QWidget* widget) { widget_ = widget; }
  // Keeps the stored size in step with a size the widget took by itself.
  void adoptPixelSize(QSize pixels);
  void adoptPixelPosition(QPoint pixels);

  platform::Font font_;
  std::int32_t backColor_;
  std::int32_t foreColor_;

private:
  QPointer<QWidget> widget_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool enabled_ = true;
  QString tag_;
  QString toolTip_;
  int mousePointer_ = 0;
};

}  // namespace platform
