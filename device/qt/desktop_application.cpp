#include "device/qt/desktop_application.h"

#include "device/qt/screen_shot.h"
#include "device/qt/shared_images.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "resources/resource_ids.h"

#include <QPixmap>

DesktopApplication::DesktopApplication() : application_(argc_, argv_) { prepareDrawing(); }

QIcon programIcon() {
  HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_AUTO_RESPONSE));
  if (!icon) return {};
  return QIcon(QPixmap::fromImage(imageOf(icon->image)));
}
