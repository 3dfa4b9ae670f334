// Entry: the application object, then the main window; runs until the window closes.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KelVextal Pro");
  QApplication::setApplicationDisplayName("KelVextal Pro");
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("KelVextal Pro " KEL_VERSION_TEXT));
  window.resize(587, 443);
  window.show();
  return app.exec();
}
