/*
 * Lays out the screen, a row of key buttons and the phone panel, and ties the window's life to the
 * program's. A close event goes to the screen view, which holds the window open while the program
 * has not ended; closeWithProgram() records that the window should go, and programEnded() then
 * closes it. When the program ends without that, the keys and ringing in are disabled until the
 * launcher starts it again.
 */
#include "device/qt/emulator_window.h"

#include "device/session/key_strokes.h"
#include "device/session/program_requests.h"
#include "platform/base/phone_keys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <string_view>

EmulatorWindow::EmulatorWindow(WindowThreadQueue& queue, CallSimulator& calls, const QString& dataFolder,
                               const QImage& icon, std::function<void()> startAgain) {
  setWindowTitle(QStringLiteral("Tervalo"));
  setWindowIcon(QPixmap::fromImage(icon));
  screen_ = new PhoneScreenView(queue, this);
  screen_->setProgramIcon(icon);
  // The callback uses keys_ and panel_, which are set further down, so it must not be called
  // before the constructor is done.
  screen_->setStartProgram([this, startAgain = std::move(startAgain)] {
    followProgram(true);
    startAgain();
  });
  panel_ = new PhonePanel(calls, dataFolder, this);
  panel_->setMinimumWidth(320);
  keys_ = deviceKeys();

  auto* phoneColumn = new QVBoxLayout;
  phoneColumn->addWidget(screen_, 1);
  phoneColumn->addWidget(keys_);
  auto* row = new QHBoxLayout(this);
  row->addLayout(phoneColumn, 1);
  row->addWidget(panel_);
  screen_->setFocus();
  screen_->sizeWindowToScreen();
}

QWidget* EmulatorWindow::deviceKeys() {
  auto* keys = new QWidget(this);
  auto* row = new QHBoxLayout(keys);
  row->setContentsMargins(0, 0, 0, 0);
  auto add = [&](std::string_view label, const std::function<void()>& press) {
    auto* button = new QPushButton(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())), keys);
    button->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the screen
    connect(button, &QPushButton::clicked, this, press);
    row->addWidget(button);
  };
  // The phone's keys with a button reach the program as `key NAME` does in a script.
  for (const PhoneKey& key : phoneKeys())
    if (!key.button.empty())
      add(key.button, [&key] {
        // The handler refers to the table's entry, so phoneKeys() must hand out entries that
        // outlive the button.
        if (auto strokes = keyStrokesNamed(key.name)) queueKeyStrokes(*strokes);
      });
  add("Rotate", requestRotation);
  return keys;
}

void EmulatorWindow::followProgram(bool running) {
  keys_->setEnabled(running);
  panel_->setProgramRunning(running);
}

void EmulatorWindow::programEnded() {
  // The screen must know of the end first: close() leads to closeEvent(), which would otherwise
  // ignore the event and ask the program to close again.
  screen_->showProgramEnded();
  followProgram(false);
  if (closeRequested_) close();
}

void EmulatorWindow::closeWithProgram() {
  closeRequested_ = true;
  if (screen_->programEnded()) close();
}

void EmulatorWindow::closeEvent(QCloseEvent* event) { screen_->closeWithProgram(*event); }
