#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zelk");
  QLabel window("Zelk");
  window.setWindowTitle("Zelk");
  window.resize(640, 480);
  window.show();
  return app.exec();
}
