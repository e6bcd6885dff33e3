#include "device/qt/emulator_window.h"

#include "device/session/key_strokes.h"
#include "device/session/program_requests.h"
#include "platform/base/phone_keys.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <string_view>
#include <utility>

namespace {

// Shown and not minimised: what a user of the phone would see.
bool mainWindowShown(const ScreenSnapshot& screen) {
  for (const WindowSnapshot& window : screen.windows)
    if (window.className == u"TERVALO") return window.visible && !window.minimized;
  return false;
}

}  // namespace

EmulatorWindow::EmulatorWindow(WindowThreadQueue& queue, PhoneControls phone, const QString& dataFolder,
                               const QIcon& icon) {
  setWindowTitle(QStringLiteral("Tervalo"));
  setWindowIcon(icon);
  screen_ = new PhoneScreenView(queue, this);
  panel_ = new PhonePanel(std::move(phone), dataFolder, this);
  panel_->setMinimumWidth(320);

  auto* phoneColumn = new QVBoxLayout;
  phoneColumn->addWidget(screen_, 1);
  phoneColumn->addWidget(deviceKeys());
  auto* row = new QHBoxLayout(this);
  row->addLayout(phoneColumn, 1);
  row->addWidget(panel_);
  screen_->setFocus();
}

EmulatorWindow::EmulatorWindow(WindowThreadQueue& queue, const QIcon& icon) {
  setWindowTitle(QStringLiteral("Tervalo"));
  setWindowIcon(icon);
  screen_ = new PhoneScreenView(queue, this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(screen_);
  screen_->setFocus();
  screen_->setSnapshotListener([this](const ScreenSnapshot& screen) { followProgram(screen); });
  if (auto shown = screen_->shown()) followProgram(*shown);
}

void EmulatorWindow::followProgram(const ScreenSnapshot& screen) {
  bool shown = mainWindowShown(screen);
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

QWidget* EmulatorWindow::deviceKeys() {
  auto* keys = new QWidget(this);
  auto* row = new QHBoxLayout(keys);
  row->setContentsMargins(0, 0, 0, 0);
  // The phone's keys with a button reach the program as `key NAME` does in a script.
  auto add = [&](std::string_view label, const std::function<void()>& press) {
    auto* button = new QPushButton(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())), keys);
    button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the screen
    connect(button, &QPushButton::clicked, this, press);
    row->addWidget(button);
  };
  for (const PhoneKey& key : phoneKeys())
    if (!key.button.empty())
      add(key.button, [&key] {
        if (auto strokes = keyStrokesNamed(key.name)) queueKeyStrokes(*strokes);
      });
  add("Rotate", requestRotation);
  return keys;
}

QPushButton* EmulatorWindow::deviceKey(const QString& label) {
  for (QPushButton* button : findChildren<QPushButton*>())
    if (button->text() == label) return button;
  return nullptr;
}

void EmulatorWindow::programEnded() {
  programEnded_ = true;
  screen_->showProgramEnded();
  // Without the panel there is nothing left to use.
  if (closeRequested_ || !panel_) close();
}

void EmulatorWindow::closeWithProgram() {
  closeRequested_ = true;
  if (programEnded_) close();
}

void EmulatorWindow::closeEvent(QCloseEvent* event) {
  if (programEnded_) {
    event->accept();
    return;
  }
  // The window goes when the program has ended (programEnded).
  requestClose();
  event->ignore();
}

void EmulatorWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (!panel_ && event->type() == QEvent::WindowStateChange && isMinimized() && programShown_) requestMinimize();
}
