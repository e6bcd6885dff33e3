#pragma once
// The one mapping between the phone's pixels (a snapshot's coordinates) and a
// widget that shows the phone: as large as fits with its aspect kept, centred,
// at a whole number of eighths, so that the phone stays a whole number of
// pixels and its grid regular (an eighth of 480 x 640 is 60 x 80). Drawing,
// taps and whatever points at a snapshot's windows on the desktop go through it.

#include "platform/window/geometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

struct ScreenFit {
  double scale = 1;
  QPoint origin;  // the phone's (0, 0) in the widget

  QPoint toPhone(QPoint inWidget) const;
  QRect toWidget(const QRect& onPhone) const;
};

ScreenFit fitScreen(QSize area, QSize phone);

// A snapshot's rectangle as Qt's, in the same pixels.
QRect rectOf(const RECT& rect);

// What a window's size leaves out and the screen's free area must still hold: a title bar.
inline constexpr int TITLE_BAR_ALLOWANCE = 40;

// The scale a window starts at: the phone as large as the screen's free area
// leaves room for beside and below `around` (what else the window holds) and a title bar.
double startingScale(QSize freeArea, QSize around, QSize phone);
