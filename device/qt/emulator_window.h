#pragma once
// The emulator's window: the phone's screen with the device's keys under it
// (left and right soft keys, Talk, End, Rotate) and the phone panel beside it.
// Its title is "Tervalo" and its icon the program's. Closing it shuts the
// phone down: the program gets its close request (and saves the lists), and
// the window goes once the program has ended. After the program's own Exit the
// phone shows its empty desktop and the panel works on; closing then ends at once.

#include "device/phone/call_simulator.h"
#include "device/qt/phone_panel.h"
#include "device/qt/phone_screen_view.h"

#include <QIcon>
#include <QWidget>

class EmulatorWindow : public QWidget {
public:
  // `calls`, the simulated phone's, lives as long as the window.
  EmulatorWindow(WindowThreadQueue& queue, CallSimulator& calls, const QString& dataFolder, const QIcon& icon);

  // On the window's thread, once the program has returned.
  void programEnded();
  // On the window's thread: the program was asked to close (by this window,
  // or a shutdown signal), so the window goes with it.
  void closeWithProgram();
  // On the window's thread: an event of the phone, `elapsedMs` after the start.
  void showPhoneEvent(unsigned elapsedMs, const PhoneEvent& event) { panel_->addEvent(elapsedMs, event); }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QWidget* deviceKeys();

  PhoneScreenView* screen_;
  PhonePanel* panel_;
  bool closeRequested_ = false;
};
