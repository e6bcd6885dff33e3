#pragma once
// The emulator's window: the phone's screen with the device's keys under it
// (left and right soft keys, Talk, End, Rotate) and the phone panel beside it,
// at first as large as the screen's free area allows. Its title is "Tervalo"
// and its icon the program's. Closing it shuts the phone down: the program gets
// its close request (and saves the lists), and the window goes once the
// program has ended. After the program's own Exit the phone shows its home
// screen, whose launcher starts the program again, and the panel says that the
// program is not running; closing then ends at once.

#include "device/phone/call_simulator.h"
#include "device/qt/phone_panel.h"
#include "device/qt/phone_screen_view.h"

#include <QImage>
#include <QWidget>

#include <functional>

class EmulatorWindow : public QWidget {
public:
  // `calls`, the simulated phone's, lives as long as the window. `startAgain`
  // starts the program again after its end, on the window's thread.
  EmulatorWindow(WindowThreadQueue& queue, CallSimulator& calls, const QString& dataFolder, const QImage& icon,
                 std::function<void()> startAgain);

  // On the window's thread, once the program has returned.
  void programEnded();
  // On the window's thread: the program was asked to close (by this window,
  // or a shutdown signal), so the window goes with it.
  void closeWithProgram();
  // On the window's thread: an event of the phone, `elapsedMs` after the start.
  void showPhoneEvent(unsigned elapsedMs, const PhoneEvent& event) { panel_->addEvent(elapsedMs, event); }

  PhoneScreenView& screenView() { return *screen_; }
  PhonePanel& panel() { return *panel_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QWidget* deviceKeys();
  // The keys and the panel's calls work while the program runs, and rest while it doesn't.
  void followProgram(bool running);

  PhoneScreenView* screen_;
  PhonePanel* panel_;
  QWidget* keys_;
  bool closeRequested_ = false;
};
