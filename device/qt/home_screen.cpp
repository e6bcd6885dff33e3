/*
 * Paints the phone's desktop from a HomeScreen value, and tells where the launcher stands and
 * whether the desktop shows at all. Vertical places are shares of the height below the top bar, so
 * the layout follows the phone's size, while fonts and launcher keep fixed pixel sizes. Painting
 * takes the launcher's place from launcherPlace(), so a tap tested against the same rectangle
 * matches the picture.
 */
#include "device/qt/home_screen.h"

#include "device/qt/screen_look.h"
#include "platform/shell/shell_metrics.h"

#include <QLinearGradient>
#include <QTime>

#include <algorithm>

namespace {

const QColor WALLPAPER_TOP{36, 84, 150};
const QColor WALLPAPER_BOTTOM{12, 36, 80};
const QColor HOME_TEXT{Qt::white};
constexpr int LAUNCHER_SIZE = 88;
constexpr int ICON_SIZE = 64;

// The desktop's height below the top bar, and where a part of it stands.
int desktopHeight(QSize phone) { return phone.height() - TOP_BAR_HEIGHT; }
// The cast drops the fraction: with 590 pixels below the bar, a share of 0.45 is 265.5 and gives
// 265 pixels under it.
int atShare(QSize phone, double share) { return TOP_BAR_HEIGHT + static_cast<int>(desktopHeight(phone) * share); }

QFont homeFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setWeight(weight);
  return font;
}

QString statusLine(ProgramStatus program) {
  switch (program) {
    case ProgramStatus::Starting: return QStringLiteral("Tervalo is starting\u2026");
    case ProgramStatus::Running: return QStringLiteral("Tervalo runs in the tray.");
    case ProgramStatus::Ended: return QStringLiteral("Tervalo is not running: tap its icon to start it.");
  }
  return {};
}

void paintLauncher(QPainter& painter, const QRect& place, const HomeScreen& home) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, home.iconHeld ? 110 : 45));
  painter.drawRoundedRect(place, 18, 18);
  painter.restore();
  // (88 - 64) / 2 leaves 12 pixels between the icon and each edge of the rounded square.
  constexpr int inset = (LAUNCHER_SIZE - ICON_SIZE) / 2;
  QRect icon(place.left() + inset, place.top() + inset, ICON_SIZE, ICON_SIZE);
  if (!home.icon.isNull()) {
    painter.save();
    choosePictureScaling(painter);
    painter.drawImage(icon, home.icon);
    painter.restore();
  }
  painter.setPen(HOME_TEXT);
  painter.setFont(homeFont(16, QFont::Bold));
  // The name gets 88 + 80 = 168 pixels, 40 beyond the square on either side, so it stays centred
  // under it.
  painter.drawText(QRect(place.left() - 40, place.bottom() + 6, place.width() + 80, 22), Qt::AlignCenter,
                   QStringLiteral("Tervalo"));
}

}  // namespace

QString homeScreenTime() { return QTime::currentTime().toString(QStringLiteral("HH:mm")); }

QRect launcherPlace(QSize phone) {
  int middle = atShare(phone, 0.45);
  return QRect(phone.width() / 2 - LAUNCHER_SIZE / 2, middle - LAUNCHER_SIZE / 2, LAUNCHER_SIZE, LAUNCHER_SIZE);
}

bool homeScreenShows(const ScreenSnapshot& screen) {
  // With no windows at all this is true as well. A minimised window may still be marked visible,
  // hence the second test.
  return std::ranges::none_of(screen.windows,
                              [](const WindowSnapshot& window) { return window.visible && !window.minimized; });
}

void paintHomeScreen(QPainter& painter, QSize phone, const HomeScreen& home) {
  // The gradient begins under the top bar; the strip above it is filled with the plain first
  // colour.
  QLinearGradient wallpaper(0, TOP_BAR_HEIGHT, 0, phone.height());
  wallpaper.setColorAt(0, WALLPAPER_TOP);
  wallpaper.setColorAt(1, WALLPAPER_BOTTOM);
  painter.fillRect(QRect(QPoint(0, 0), phone), wallpaper);
  painter.setPen(HOME_TEXT);
  painter.setFont(homeFont(72));
  painter.drawText(QRect(0, atShare(phone, 0.05), phone.width(), 96), Qt::AlignCenter, home.time);
  paintLauncher(painter, launcherPlace(phone), home);
  painter.setPen(HOME_TEXT);
  // Set again because paintLauncher() leaves its bold font in the painter.
  painter.setFont(homeFont(16));
  painter.drawText(QRect(8, atShare(phone, 0.72), phone.width() - 16, 24), Qt::AlignCenter, statusLine(home.program));
}
