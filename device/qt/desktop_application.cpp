#include "device/qt/desktop_application.h"

#include "device/qt/screen_accessible.h"
#include "device/qt/screen_shot.h"
#include "device/qt/shared_images.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

// Before the application is made: the window's class and app id, and the
// accessible application's name, come from these.
int& named(int& argc, char (&instance)[32]) {
  static_assert(sizeof TERVALO_APP_ID <= sizeof instance);
  std::memcpy(instance, TERVALO_APP_ID, sizeof TERVALO_APP_ID);
  QCoreApplication::setApplicationName(QStringLiteral("Tervalo"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TERVALO_APP_ID));
  return argc;
}

}  // namespace

DesktopApplication::DesktopApplication() : application_(named(argc_, instance_), argv_) {
  prepareDrawing();
  installScreenAccessibility();
}

QImage programIcon() {
  HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_AUTO_RESPONSE));
  return icon ? imageOf(icon->image) : QImage();
}
