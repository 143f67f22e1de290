#include "platform/forms/helpviewer.h"

#include "platform/forms/windowroles.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QKeyEvent>
#include <QTextBrowser>

namespace platform {

namespace {

// A help window is read and put away: Esc closes it, as any help does.
class HelpWindow : public QTextBrowser {
protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

QPointer<QTextBrowser>& helpWindow() {
  static QPointer<QTextBrowser> window;
  return window;
}

QString shownFile;

}  // namespace

bool showHelpFile(const QString& localPath) {
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A help file is a few pages; a larger one is not a help file.
  constexpr qint64 limit = 4 * 1024 * 1024;
  if (file.size() > limit) return false;
  const QString text = QString::fromUtf8(file.readAll());
  QPointer<QTextBrowser>& window = helpWindow();
  if (!window) {
    window = new HelpWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setOpenExternalLinks(false);
    window->setOpenLinks(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      window->resize(area.width() * 6 / 10, area.height() * 7 / 10);
      // Centred across, and a quarter of the room above it: its frame stays
      // clear of the programs' bottom bars and their info lines.
      window->move(area.left() + (area.width() - window->width()) / 2,
                   area.top() + (area.height() - window->height()) / 4);
    }
  }
  // The help belongs to the window it was asked from (over a modal one, an
  // exercise, to that one): a window of its own would open behind it, and
  // under a modal one take no input while it runs. It is of the dialog kind,
  // with all its buttons: Qt names the owner of no plain window to X11, and
  // a tiling desktop floats a dialog over its owner but tiles a plain
  // window under it.
  if (QWidget* owner = desktop::ownerFor(window); owner && owner != window->parentWidget()) {
    // Where it was, frame and all.
    const QPoint place = window->pos();
    const QSize size = window->size();
    window->setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window->resize(size);
    window->move(place);
  }
  window->setSearchPaths({QFileInfo(localPath).absolutePath()});
  if (text.trimmed().startsWith(u'<'))
    window->setHtml(text);
  else
    window->setPlainText(text);
  window->setWindowTitle(window->documentTitle().isEmpty() ? QFileInfo(localPath).completeBaseName()
                                                           : window->documentTitle());
  // Asked for again while it is up, maybe hidden under the window it was
  // asked from: it comes back over it.
  if (window->isVisible()) {
    desktop::bringToFront(window);
  } else {
    window->show();
    window->raise();
    window->activateWindow();
  }
  shownFile = localPath;
  return true;
}

QString shownHelpFile() { return helpWindow() ? shownFile : QString(); }

void closeHelpFile() {
  if (helpWindow()) delete helpWindow().data();
  shownFile.clear();
}

}  // namespace platform
