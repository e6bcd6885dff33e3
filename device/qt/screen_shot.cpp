#include "device/qt/screen_shot.h"

#include "device/qt/desktop_application.h"
#include "device/qt/screen_painter.h"

#include <QStyle>
#include <QStyleFactory>

void prepareDrawing() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
}

ScreenShots::ScreenShots() : icon_(programIcon()) {}

ScreenShots::~ScreenShots() = default;

std::string ScreenShots::save(const ScreenSnapshot& screen, const std::string& file) {
  if (!QApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc_, argv_);
    prepareDrawing();
  }
  HomeScreen home{homeScreenTime(), ProgramStatus::Running, icon_};
  if (!drawScreen(screen, &home).save(QString::fromStdString(file), "PNG")) return "cannot write the file";
  return {};
}
