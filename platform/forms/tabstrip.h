#pragma once
// Tab strip: tabs numbered from 1 with optional keys; choosing a tab (also
// by code through setSelectedIndex) raises Click.
#include "platform/forms/control.h"

class QTabBar;

namespace platform {

class TabStrip : public Control {
public:
  explicit TabStrip(Visual& container);

  // Adds a tab at index (1-based; 0 appends); returns its index.
  int AddTab(const QString& caption, const QString& key = {}, int index = 0);
  void RemoveTab(int index);
  void ClearTabs();
  int TabCount() const;
  QString TabCaption(int index) const;
  void setTabCaption(int index, const QString& caption);
  QString TabKey(int index) const;
  // 1-based index of the selected tab; 0 when there is none.
  int SelectedIndex() const;
  void setSelectedIndex(int index);

protected:
  bool clickFromMouse() const override { return false; }

private:
  QTabBar* bar_;
};

}  // namespace platform
