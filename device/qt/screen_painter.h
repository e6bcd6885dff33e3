#pragma once
// Draws a published snapshot as the phone's screen shows it, in phone pixels:
// the top bar with the title and the tray icons, the top-level windows from
// the bottom up with their controls, the menu bar and the open popup menus.
// The same drawing serves the window and the pictures taken offscreen.

#include "platform/screen/screen_snapshot.h"

#include <QImage>
#include <QPainter>
#include <QString>

void paintScreen(QPainter& painter, const ScreenSnapshot& screen);
// The screen at 1:1, snapshot.width x snapshot.height.
QImage drawScreen(const ScreenSnapshot& screen);
// The phone as it stands once the program has ended: the top bar over an empty desktop.
ScreenSnapshot emptyScreen(int width, int height);
