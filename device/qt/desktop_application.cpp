#include "device/qt/desktop_application.h"

#include "device/qt/screen_accessible.h"
#include "device/qt/screen_shot.h"
#include "device/qt/shared_images.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "resources/resource_ids.h"

DesktopApplication::DesktopApplication() : application_(argc_, argv_) {
  prepareDrawing();
  installScreenAccessibility();
}

QImage programIcon() {
  HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_AUTO_RESPONSE));
  return icon ? imageOf(icon->image) : QImage();
}
