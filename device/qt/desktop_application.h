#pragma once
// The desktop's Qt application, made on the process's main thread and ready to
// draw the phone, and the program's icon for the windows.

#include <QApplication>
#include <QImage>

class DesktopApplication {
public:
  DesktopApplication();

private:
  int argc_ = 1;
  char name_[8] = "tervalo";
  char* argv_[2] = {name_, nullptr};
  QApplication application_;
};

// The program's icon (Auto response), for the windows and the home screen. Load
// it before the program starts: the resource module's cache is the program's
// thread's once it runs. A null image when the resources lack it.
QImage programIcon();
