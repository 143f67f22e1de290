/*
 * Wraps a QTabBar, turning tab numbers from 1 into its indexes from 0 and keeping each key as the
 * tab's data. A change of the current tab raises Click, so signals are blocked where tabs are
 * added or cleared.
 */
#include "platform/forms/tabstrip.h"

#include "platform/runtime/runtimeerror.h"

#include <QTabBar>

namespace platform {

TabStrip::TabStrip(Visual& container) : Control(container, new QTabBar(container.clientWidget())) {
  bar_ = static_cast<QTabBar*>(widget());
  bar_->setExpanding(false);
  bar_->setDrawBase(true);
  QObject::connect(bar_, &QTabBar::currentChanged, [this](int) { raiseClick(); });
}

int TabStrip::AddTab(const QString& caption, const QString& key, int index) {
  // Empty keys are not compared, so many tabs may go without one.
  if (!key.isEmpty())
    for (int i = 1; i <= TabCount(); ++i)
      if (TabKey(i) == key) throw RuntimeError(35602, QStringLiteral("Key is not unique in collection"));
  if (index < 0 || index > TabCount() + 1) throw RuntimeError(InvalidCall);
  // With three tabs, index 0 inserts at 3 and returns 4.
  const int at = index == 0 ? TabCount() : index - 1;
  // QTabBar selects the first tab it gets, which would otherwise raise Click.
  bar_->blockSignals(true);
  bar_->insertTab(at, caption);
  bar_->setTabData(at, key);
  bar_->blockSignals(false);
  return at + 1;
}

void TabStrip::RemoveTab(int index) {
  if (index < 1 || index > TabCount()) throw RuntimeError(InvalidCall);
  bar_->removeTab(index - 1);
}

void TabStrip::ClearTabs() {
  bar_->blockSignals(true);
  while (bar_->count() > 0) bar_->removeTab(0);
  bar_->blockSignals(false);
}

int TabStrip::TabCount() const { return bar_->count(); }

QString TabStrip::TabCaption(int index) const { return bar_->tabText(index - 1); }
void TabStrip::setTabCaption(int index, const QString& caption) { bar_->setTabText(index - 1, caption); }
QString TabStrip::TabKey(int index) const { return bar_->tabData(index - 1).toString(); }
// Without a current tab QTabBar gives -1, so this gives 0.
int TabStrip::SelectedIndex() const { return bar_->currentIndex() + 1; }

void TabStrip::setSelectedIndex(int index) {
  if (index < 1 || index > TabCount()) throw RuntimeError(InvalidCall);
  bar_->setCurrentIndex(index - 1);
}

}  // namespace platform
