#pragma once
// Draws a published snapshot as the phone's screen shows it, in phone pixels
// (a painter scaled draws it at that scale, text and lines at the scaled size):
// the home screen when given and no window is shown (else a white desktop),
// the top-level windows from the bottom up with their controls, the top bar
// with the title and the tray icons, the menu bar and the open popup menus.
// The same drawing serves the windows and the pictures taken offscreen.

#include "device/qt/home_screen.h"
#include "platform/screen/screen_snapshot.h"

#include <QImage>
#include <QPainter>
#include <QString>

void paintScreen(QPainter& painter, const ScreenSnapshot& screen, const HomeScreen* home = nullptr);
// The screen as a picture, snapshot.width x snapshot.height times `scale`.
QImage drawScreen(const ScreenSnapshot& screen, const HomeScreen* home = nullptr, double scale = 1);
// The phone as it stands once the program has ended: the top bar over an empty desktop.
ScreenSnapshot emptyScreen(int width, int height);
