#pragma once
// The desktop's Qt application, made on the process's main thread and ready to
// draw the phone, and the program's icon for the windows.

#include <QApplication>
#include <QImage>

class DesktopApplication {
public:
  DesktopApplication();

private:
  // Under X the window's instance name is the launcher's (-name), so that a
  // shell matches window and launcher.
  int argc_ = 3;
  char name_[8] = "tervalo";
  char instanceOption_[6] = "-name";
  char instance_[32] = {};  // the launcher's name, filled in before the application is made
  char* argv_[4] = {name_, instanceOption_, instance_, nullptr};
  QApplication application_;
};

// The program's icon (Auto response), for the windows and the home screen. Load
// it before the program starts: the resource module's cache is the program's
// thread's once it runs. A null image when the resources lack it.
QImage programIcon();
