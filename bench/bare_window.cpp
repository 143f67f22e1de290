// The yardstick of bench_login_memory: one full-screen Qt window with
// nothing in it, on the same Qt and the same platform plugin as the programs.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  // Without a window manager the full-screen state alone sets no size.
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.showFullScreen();
  return app.exec();
}
