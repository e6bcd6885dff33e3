#include "device/qt/screen_painter.h"

#include "device/qt/control_painter.h"
#include "device/qt/screen_fit.h"
#include "device/qt/screen_look.h"
#include "device/qt/shared_images.h"
#include "platform/shell/shell_metrics.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

namespace {

QString textOf(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The caption's OK: a framed "ok", lit while held.
void paintOkButton(QPainter& painter, const OkButtonSnapshot& button) {
  QRect face = rectOf(button.rect).adjusted(3, 4, -4, -5);
  painter.fillRect(face, button.pressed ? TOP_BAR_COLOUR.lighter(200) : TOP_BAR_COLOUR.lighter(140));
  drawFrame(painter, face.adjusted(0, 0, 1, 1), QPen(TOP_BAR_TEXT_COLOUR, 1));
  painter.setPen(TOP_BAR_TEXT_COLOUR);
  painter.setFont(labelFont(FontSnapshot{TOP_BAR_HEIGHT - 8, 700, {}}));
  painter.drawText(face, Qt::AlignCenter, QStringLiteral("ok"));
}

void paintTopBar(QPainter& painter, const ScreenSnapshot& screen) {
  QRect bar(0, 0, screen.width, TOP_BAR_HEIGHT);
  painter.fillRect(bar, TOP_BAR_COLOUR);
  painter.setPen(TOP_BAR_TEXT_COLOUR);
  QFont title = labelFont(FontSnapshot{TOP_BAR_HEIGHT - 6, 700, {}});
  painter.setFont(title);
  painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, textOf(screen.title));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const TrayIconSnapshot& icon : screen.tray)
    if (icon.image) painter.drawImage(rectOf(icon.rect), imageOf(icon.image));
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (screen.okButton) paintOkButton(painter, *screen.okButton);
}

// The soft keys' labels along the bottom, as the phone's shell draws them.
void paintMenuBar(QPainter& painter, const MenuSnapshot& bar) {
  painter.fillRect(rectOf(bar.rect), TOP_BAR_COLOUR);
  painter.setFont(labelFont(FontSnapshot{MENU_BAR_HEIGHT - 8, 700, {}}));
  for (const MenuItemSnapshot& button : bar.items) {
    QRect place = rectOf(button.rect);
    if (button.highlighted) painter.fillRect(place, TOP_BAR_COLOUR.lighter(160));
    painter.setPen(button.grayed ? QColor(Qt::gray) : TOP_BAR_TEXT_COLOUR);
    painter.drawText(place, Qt::AlignCenter, textOf(button.text));
  }
  // One pixel wide, filled, so that it stays on the pixel at any scale.
  for (std::size_t i = 1; i < bar.items.size(); ++i)
    painter.fillRect(QRect(bar.items[i].rect.left, bar.rect.top + 4, 1, bar.rect.bottom - bar.rect.top - 8),
                     TOP_BAR_COLOUR.lighter(200));
}

void paintPopupMenu(QPainter& painter, const MenuSnapshot& menu) {
  QStyle& style = *QApplication::style();
  QRect frame = rectOf(menu.rect);
  QStyleOptionMenuItem background;
  background.rect = frame;
  background.palette = QApplication::palette();
  background.state = QStyle::State_Enabled;
  style.drawPrimitive(QStyle::PE_PanelMenu, &background, &painter, nullptr);
  QFont font = labelFont(std::nullopt);
  painter.setFont(font);
  for (const MenuItemSnapshot& item : menu.items) {
    QStyleOptionMenuItem option;
    option.rect = rectOf(item.rect);
    option.menuRect = frame;
    option.palette = QApplication::palette();
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.text = textOf(item.text);
    option.maxIconWidth = 0;
    option.reservedShortcutWidth = 0;
    // The column stays for every item, the mark only where an item is checked.
    option.checkType = item.checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
    option.checked = item.checked;
    option.menuHasCheckableItems = true;
    option.menuItemType = item.separator ? QStyleOptionMenuItem::Separator
                          : item.popup   ? QStyleOptionMenuItem::SubMenu
                                         : QStyleOptionMenuItem::Normal;
    option.state = item.grayed ? QStyle::State_None : QStyle::State_Enabled;
    if (item.highlighted) option.state |= QStyle::State_Selected;
    style.drawControl(QStyle::CE_MenuItem, &option, &painter, nullptr);
  }
}

// Every window fills its whole rectangle, so one that a window above covers is not seen at all.
bool hiddenByAWindowAbove(const ScreenSnapshot& screen, const WindowSnapshot& window) {
  QRect place = rectOf(window.rect);
  for (const WindowSnapshot& above : screen.windows) {
    if (&above == &window) return false;
    if (above.visible && !above.minimized && rectOf(above.rect).contains(place)) return true;
  }
  return false;
}

}  // namespace

void paintScreen(QPainter& painter, const ScreenSnapshot& screen, const HomeScreen* home) {
  if (home && homeScreenShows(screen))
    paintHomeScreen(painter, QSize(screen.width, screen.height), *home);
  else
    painter.fillRect(QRect(0, 0, screen.width, screen.height), Qt::white);
  // Windows are kept topmost first: the bottom one is drawn first.
  for (auto window = screen.windows.rbegin(); window != screen.windows.rend(); ++window)
    if (!hiddenByAWindowAbove(screen, *window)) paintWindow(painter, *window);
  paintTopBar(painter, screen);
  if (screen.menuBar) paintMenuBar(painter, *screen.menuBar);
  for (const MenuSnapshot& menu : screen.openMenus) paintPopupMenu(painter, menu);
}

QImage drawScreen(const ScreenSnapshot& screen, const HomeScreen* home, double scale) {
  QSize size = (QSize(screen.width, screen.height) * scale).expandedTo(QSize(1, 1));
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(scale, scale);
  paintScreen(painter, screen, home);
  return image;
}

ScreenSnapshot emptyScreen(int width, int height) {
  ScreenSnapshot screen;
  screen.width = width;
  screen.height = height;
  return screen;
}
