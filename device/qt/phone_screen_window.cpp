/*
 * Ties a desktop window's visibility to the main window found in the program's snapshots.
 * Snapshots arrive through a listener and show or hide the window, while minimising and closing on
 * the desktop go back as requests. Both directions share programShown_.
 */
#include "device/qt/phone_screen_window.h"

#include "device/session/program_requests.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Shown and not minimised: what a user of the phone would see.
bool mainWindowShown(const ScreenSnapshot& screen) {
  for (const WindowSnapshot& window : screen.windows)
    if (window.className == u"TERVALO") return window.visible && !window.minimized;
  return false;
}

}  // namespace

PhoneScreenWindow::PhoneScreenWindow(WindowThreadQueue& queue, const QImage& icon) {
  setWindowTitle(QStringLiteral("Tervalo"));
  setWindowIcon(QPixmap::fromImage(icon));
  screen_ = new PhoneScreenView(queue, this);
  screen_->setProgramIcon(icon);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(screen_);
  screen_->setFocus();
  screen_->sizeWindowToScreen();
  screen_->setSnapshotListener([this](const ScreenSnapshot& screen) { followProgram(screen); });
  // The view may have taken a snapshot before the listener was set.
  if (auto shown = screen_->shown()) followProgram(*shown);
}

void PhoneScreenWindow::followProgram(const ScreenSnapshot& screen) {
  bool shown = mainWindowShown(screen);
  // Acts on changes alone, so later snapshots do not raise the window again and again.
  if (shown == programShown_) return;
  programShown_ = shown;
  if (!shown) {
    hide();
    return;
  }
  showNormal();
  raise();
  activateWindow();
}

void PhoneScreenWindow::programEnded() {
  // Must come first: closeWithProgram refuses a close until the program has ended.
  screen_->showProgramEnded();
  close();
}

void PhoneScreenWindow::closeEvent(QCloseEvent* event) { screen_->closeWithProgram(*event); }

void PhoneScreenWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized() && programShown_) requestMinimize();
}
