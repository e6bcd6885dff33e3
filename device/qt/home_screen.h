#pragma once
// The phone's home screen, the desktop while none of the program's windows is
// shown (its main window minimised, or the program ended): the time, the
// program's icon with its name, and one line on how the program stands. The
// icon is its launcher: a tap brings the running program forward, or starts it
// again once it has ended.

#include "platform/screen/screen_snapshot.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

enum class ProgramStatus { Starting, Running, Ended };

struct HomeScreen {
  QString time;  // as the clock shows it, "14:05"
  ProgramStatus program = ProgramStatus::Running;
  QImage icon;            // the program's
  bool iconHeld = false;  // pressed and not let go yet
};

// The local time as the home screen shows it.
QString homeScreenTime();
// Where the launcher stands on a phone screen of that size, in the phone's pixels.
QRect launcherPlace(QSize phone);
// True while no window of `screen` is shown (each is hidden or minimised).
bool homeScreenShows(const ScreenSnapshot& screen);
// Fills the whole phone screen of that size: the top bar and the program's windows are drawn over it.
void paintHomeScreen(QPainter& painter, QSize phone, const HomeScreen& home);
