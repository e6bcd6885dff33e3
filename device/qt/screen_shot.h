#pragma once
// Pictures of the screen written to PNG files, drawn by the emulator's own
// painter at the phone's own size, over its home screen. A headless run has no
// Qt application: the first picture makes one that draws offscreen, on the
// calling thread, which must be the process's main thread; it lives as long as
// the ScreenShots. Make them before the program starts (the icon is loaded then).

#include "platform/screen/screen_snapshot.h"

#include <QApplication>
#include <QImage>

#include <memory>
#include <string>

class ScreenShots {
public:
  ScreenShots();
  ~ScreenShots();
  ScreenShots(const ScreenShots&) = delete;
  ScreenShots& operator=(const ScreenShots&) = delete;

  // An error message, empty once the file is written.
  std::string save(const ScreenSnapshot& screen, const std::string& file);

private:
  int argc_ = 1;
  char name_[8] = "tervalo";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
  QImage icon_;  // the program's, for the home screen
};

// Makes the application the drawing needs: the Fusion style, the phone's palette.
void prepareDrawing();
