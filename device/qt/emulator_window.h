#pragma once
// The emulator's window: the phone's screen with the device's keys under it
// (left and right soft keys, Talk, End, Rotate) and the phone panel beside it.
// Its title is "Tervalo" and its icon the program's. Closing it shuts the
// phone down: the program gets its close request (and saves the lists), and
// the window goes once the program has ended. After the program's own Exit the
// phone shows its empty desktop and the panel works on; closing then ends at once.
//
// On a real phone the window is the program's screen alone, scaled to the
// window, and it is on the desktop exactly while the program's main window is
// shown and not minimised: hidden at start, hidden by the program's Minimize,
// shown and raised when a second start brings the program forward. Minimising
// it from the desktop is the program's Minimize; it goes with the program's end.

#include "device/qt/phone_panel.h"
#include "device/qt/phone_screen_view.h"

#include <QIcon>
#include <QWidget>

class EmulatorWindow : public QWidget {
public:
  // The emulator, with the device's keys and the phone panel.
  EmulatorWindow(WindowThreadQueue& queue, PhoneControls phone, const QString& dataFolder, const QIcon& icon);
  // On a real phone: the screen alone, following the program's main window.
  EmulatorWindow(WindowThreadQueue& queue, const QIcon& icon);

  // On the window's thread, once the program has returned.
  void programEnded();
  // On the window's thread: the program was asked to close (by this window,
  // or a shutdown signal), so the window goes with it.
  void closeWithProgram();

  PhoneScreenView& screen() { return *screen_; }
  // The emulator's only.
  PhonePanel& panel() { return *panel_; }
  // The device key labelled `label`, as the buttons under the screen show it.
  QPushButton* deviceKey(const QString& label);

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  QWidget* deviceKeys();
  void followProgram(const ScreenSnapshot& screen);

  PhoneScreenView* screen_;
  PhonePanel* panel_ = nullptr;  // null on a real phone
  bool programShown_ = false;    // on a real phone: the main window as last seen
  bool programEnded_ = false;
  bool closeRequested_ = false;
};
