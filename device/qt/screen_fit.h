#pragma once
// Where the phone's screen stands in the emulator's screen area: as large as
// fits with its aspect kept, centred, and at whole multiples when it fits at
// 1:1 or more, so the pixels stay crisp. Taps are mapped back through it.

#include <QPoint>
#include <QSize>

struct ScreenFit {
  double scale = 1;
  QPoint origin;  // the phone's (0, 0) in the area

  QPoint toPhone(QPoint inArea) const;
};

ScreenFit fitScreen(QSize area, QSize phone);
