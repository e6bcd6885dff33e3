#pragma once
// The window of a real phone: the program's screen alone, scaled to the
// window (at first as large as the screen's free area allows), on the desktop exactly while the program's main window
// is shown and not minimised: hidden at start, hidden by the program's Minimize, shown and raised when a second start
// brings the program forward. Minimising it from the desktop is the program's Minimize; closing it is a close request
// to the program, and it goes with the program's end. Its title is "Tervalo" and its icon the program's.

#include "device/qt/phone_screen_view.h"

#include <QImage>
#include <QWidget>

class PhoneScreenWindow : public QWidget {
public:
  PhoneScreenWindow(WindowThreadQueue& queue, const QImage& icon);

  // On the window's thread, once the program has returned: the window goes.
  void programEnded();

  PhoneScreenView& screen() { return *screen_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void followProgram(const ScreenSnapshot& screen);

  PhoneScreenView* screen_;
  bool programShown_ = false;  // the main window as last seen
};
