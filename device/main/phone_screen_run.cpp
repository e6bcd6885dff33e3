#include "device/main/phone_screen_run.h"

#include "device/host/program_host.h"
#include "device/qt/desktop_application.h"
#include "device/qt/phone_screen_window.h"

int runOnPhone() {
  DesktopApplication application;
  WindowThreadQueue queue;
  PhoneScreenWindow window(queue, programIcon());
  // The window may be hidden then, which would not end Qt's loop by itself.
  ProgramHost host([&](int) {
    queue.post([&window] {
      window.programEnded();
      QCoreApplication::quit();
    });
  });
  QApplication::exec();
  return host.wait();
}
