// The emulator's drawing of real snapshots, offscreen, checked at chosen
// pixels and regions rather than against whole pictures (the style's look may
// change between Qt versions).

#include "device/qt/desktop_application.h"
#include "device/qt/home_screen.h"
#include "device/qt/phone_screen_view.h"
#include "device/qt/screen_look.h"
#include "device/qt/screen_painter.h"
#include "device/qt/shared_images.h"
#include "device/script/screen_targets.h"
#include "device/session/program_requests.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "platform/window/styles.h"
#include "resources/resource_ids.h"
#include "tests/device/qt/emulator_fixture.h"

#include <QPainter>
#include <QTest>

namespace {

// Runs the program or builds a snapshot by hand, has it drawn, and checks single pixels, counts of
// dark pixels and heights of ink. Two paths lead to a picture: drawScreen paints a snapshot
// directly at phone size, while a PhoneScreenView fetches snapshots itself and paints them at its
// own scale. Tests on the first path take a settled snapshot after each input; those on the second
// wait for a snapshot that meets a condition before they grab, since the view gets it some time
// after the input. Places come from the same snapshot as the picture, so moved windows don't break
// the checks.
class ScreenDrawingTest : public EmulatorTest {
protected:
  // The phone as the view shows it, grabbed once the view has taken a snapshot that `ready` accepts.
  static QImage grabbed(PhoneScreenView& view, const std::function<bool(const ScreenSnapshot&)>& ready) {
    EXPECT_TRUE(waitFor([&] { return view.shown() && ready(*view.shown()); }));
    return view.grab().toImage();
  }
};

// The tray icon as the top bar shows it: the icon's pixels scaled into its place over the bar.
QImage trayIconAsDrawn(int iconId, const QRect& place) {
  HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(iconId));
  // The tests compare whole images with ==, which also looks at size and format, so this has to
  // match the copy cut out of the drawn screen in both.
  QImage expected(place.size(), QImage::Format_RGB32);
  expected.fill(TOP_BAR_COLOUR);
  QPainter painter(&expected);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), place.size()), imageOf(icon->image));
  return expected;
}

TEST_F(ScreenDrawingTest, TheTrayIconIsIcon177ThenIcon178AfterSilent) {
  startProgram();
  auto screen = settled();
  ASSERT_EQ(screen->tray.size(), 1u);
  QRect place = rectOf(screen->tray[0].rect);
  EXPECT_EQ(drawScreen(*screen).copy(place), trayIconAsDrawn(IDI_AUTO_RESPONSE, place));

  showMainWindow();
  pickMenuItem(IDM_MODE_SILENT);
  screen = settled();
  ASSERT_EQ(screen->tray.size(), 1u);
  place = rectOf(screen->tray[0].rect);  // left of the main panel's ok now
  EXPECT_EQ(drawScreen(*screen).copy(place), trayIconAsDrawn(IDI_SILENT, place));
  // Without this, two icons that look alike would let both comparisons above pass whichever one
  // was drawn.
  EXPECT_NE(trayIconAsDrawn(IDI_SILENT, place), trayIconAsDrawn(IDI_AUTO_RESPONSE, place));
}

TEST_F(ScreenDrawingTest, TheHelpTextStandsOnTheHelpGreen) {
  startProgram();
  showMainWindow();
  pickMenuItem(IDM_HELP);
  auto screen = settled();
  const WindowSnapshot* help = findWindowIn(*screen, u"EDIT", 1014);
  ASSERT_NE(help, nullptr);
  QImage drawn = drawScreen(*screen);
  // Below the last line, left of the scroll bar.
  QPoint blank(help->rect.left + 300, help->rect.bottom - 40);
  EXPECT_EQ(drawn.pixelColor(blank), QColor(160, 250, 160));
  EXPECT_GT(darkPixels(drawn, QRect(help->rect.left, help->rect.top, 200, 16)), 20) << "the first line, Tervalo";
}

TEST_F(ScreenDrawingTest, OnlyTheCheckedModeShowsAMark) {
  startProgram();
  showMainWindow();
  tapOn([](const ScreenSnapshot& screen) { return optionsButton(screen, IDM_OPTIONS); });
  // The last entry of the Options menu opens the mode menu, which is why two menus are open
  // afterwards.
  tapOn([](const ScreenSnapshot& screen) -> std::optional<POINT> { return submenuItems(screen).back(); });
  auto screen = settled();
  ASSERT_EQ(screen->openMenus.size(), 2u);
  const MenuSnapshot& mode = screen->openMenus.back();
  ASSERT_EQ(mode.items.size(), 2u);
  ASSERT_TRUE(mode.items[0].checked);
  ASSERT_FALSE(mode.items[1].checked);
  QImage drawn = drawScreen(*screen);
  // Two pixels inside the item's left, top and bottom edges and 20 wide: an item at left 100 from
  // 50 to 70 gives x 102 to 121 and y 52 to 67.
  auto markArea = [](const MenuItemSnapshot& item) {
    return QRect(item.rect.left + 2, item.rect.top + 2, 20, item.rect.bottom - item.rect.top - 4);
  };
  // Compared with the unchecked item rather than with zero, so dark pixels that both items have in
  // this area cancel out; the 4 keeps a stray pixel from passing as a mark.
  EXPECT_GT(darkPixels(drawn, markArea(mode.items[0]), 128), darkPixels(drawn, markArea(mode.items[1]), 128) + 4);
}

TEST_F(ScreenDrawingTest, TheStatusLinesUseTheHeight16Font) {
  startProgram();
  showMainWindow();
  auto screen = settled();
  const WindowSnapshot* accepted = findWindowIn(*screen, u"STATIC", 10209);
  const WindowSnapshot* version = findWindowIn(*screen, u"STATIC", 1018);
  ASSERT_NE(accepted, nullptr);
  ASSERT_NE(version, nullptr);
  ASSERT_TRUE(accepted->font);
  EXPECT_EQ(accepted->font->height, 16);
  QImage drawn = drawScreen(*screen);
  // "Auto response: 1 number(s)" and "Version 1.0.1" both reach from capitals to below the line.
  EXPECT_GE(inkHeight(drawn, rectOf(accepted->rect)), 11);
  // The version line serves as the yardstick: a status line drawn in the same font as it would
  // come out no taller.
  EXPECT_GT(inkHeight(drawn, rectOf(accepted->rect)), inkHeight(drawn, rectOf(version->rect)));
}

TEST_F(ScreenDrawingTest, ARotatedScreenIsDrawnLandscape) {
  startProgram();
  requestRotation();
  auto screen = settled();
  ASSERT_EQ(screen->width, 640);
  QImage drawn = drawScreen(*screen);
  EXPECT_EQ(drawn.size(), QSize(640, 480));
  // x 630 lies beyond the 480 of the upright phone, so a bar still drawn at the old width would
  // miss it.
  EXPECT_EQ(drawn.pixelColor(630, 3), TOP_BAR_COLOUR) << "the top bar spans the new width";
}

// Hand-made snapshots for what the program does not show by itself.
ScreenSnapshot oneLabel(bool windowEnabled) {
  WindowSnapshot label;
  label.className = u"STATIC";
  label.text = u"Tervalo";
  // Left, top, right, bottom: 200 wide and 20 high, the same area the greying test passes as a
  // QRect with width and height.
  label.rect = {20, 60, 220, 80};
  label.style = WS_CHILD | WS_VISIBLE;
  label.visible = true;
  WindowSnapshot window;
  window.className = u"TERVALO";
  window.rect = {0, 26, 480, 614};
  window.style = WS_VISIBLE;
  window.visible = true;
  // Only the parent's flag varies. The label's own stays at its default, so any greying of its
  // text has to come from the window around it.
  window.enabled = windowEnabled;
  // Copies the label, so all its fields must be set before this line; the same holds for the
  // window when it goes into the screen below.
  window.children = {label};
  ScreenSnapshot screen = emptyScreen(480, 640);
  screen.windows = {window};
  return screen;
}

int darkestIn(const QImage& image, const QRect& area) {
  // White to begin with, so an empty area reads as 255, blank paper.
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST_F(ScreenDrawingTest, ADisabledWindowIsDrawnGreyed) {
  QRect label(20, 60, 200, 20);
  EXPECT_LT(darkestIn(drawScreen(oneLabel(true)), label), 60);
  // The greyed text is bounded on both sides: lighter than 90 tells it from normal text, which
  // reaches below 60, and darker than 220 proves it was not left out.
  int greyed = darkestIn(drawScreen(oneLabel(false)), label);
  EXPECT_GT(greyed, 90);
  EXPECT_LT(greyed, 220) << "still there to read";
}

TEST_F(ScreenDrawingTest, TheEmptyPhoneIsTheTopBarOverAnEmptyDesktop) {
  QImage drawn = drawScreen(emptyScreen(480, 640));
  EXPECT_EQ(drawn.pixelColor(10, 10), TOP_BAR_COLOUR);
  EXPECT_EQ(darkPixels(drawn, QRect(0, 30, 480, 600)), 0);
}

// Pixels of `area` that are neither ink nor paper: the edges a drawing at the
// scaled size keeps one pixel wide, and a picture scaled up would widen.
int partlyInked(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      int grey = qGray(image.pixel(x, y));
      // A grey of 95 counts as ink and 230 as paper; 96 to 229 lie between and are counted.
      if (grey >= 96 && grey < 230) ++count;
    }
  return count;
}

TEST_F(ScreenDrawingTest, AtTwiceTheSizeLinesAndTextAreDrawnAtThatSizeNotBlurred) {
  startProgram();
  showMainWindow();
  pickMenuItem(IDM_ACCEPT_LIST);
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  view.resize(960, 1280);
  view.show();
  QImage drawn = grabbed(view, [](const ScreenSnapshot& screen) { return findWindowIn(screen, u"LISTBOX", 1000); });
  ASSERT_DOUBLE_EQ(view.fit().scale, 2);
  // Read after the grab, so it comes from a snapshot that the wait has already found to hold the
  // list box.
  const WindowSnapshot* box = findWindowIn(*view.shown(), u"LISTBOX", 1000);
  QRect place = view.fit().toWidget(rectOf(box->rect));

  // The box's top border, one phone pixel: two rows here, and nothing between it and either side.
  int x = place.center().x();
  QColor border = drawn.pixelColor(x, place.top());
  EXPECT_NE(border, QColor(Qt::white));
  EXPECT_EQ(drawn.pixelColor(x, place.top() + 1), border);
  // The row just outside is compared with one three rows further out, so the test need not know
  // the colour around the box.
  EXPECT_EQ(drawn.pixelColor(x, place.top() - 1), drawn.pixelColor(x, place.top() - 4)) << "blurred outwards";
  EXPECT_EQ(drawn.pixelColor(x, place.top() + 2), QColor(Qt::white)) << "blurred inwards";

  // The first line's number, drawn in a font of twice the size: twice the ink's
  // height, and edges that stay a pixel wide where the ink grew four times.
  QRect line(box->rect.left + 2, box->rect.top + 2, 90, box->itemHeight);
  QImage once = drawScreen(*view.shown());
  QRect twice = view.fit().toWidget(line);
  EXPECT_NEAR(inkHeight(drawn, twice), 2 * inkHeight(once, line), 1);
  // Edge pixels per dark pixel. With 40 edges to 80 dark the ratio is 0.5; text drawn at twice the
  // size has about 80 to 320, or 0.25, while a picture scaled up has about 160 to 320, still 0.5.
  // The limit of 0.75 times the first ratio, here 0.375, separates the two.
  double edgesOnce = static_cast<double>(partlyInked(once, line)) / darkPixels(once, line);
  double edgesTwice = static_cast<double>(partlyInked(drawn, twice)) / darkPixels(drawn, twice);
  EXPECT_LT(edgesTwice, 0.75 * edgesOnce) << edgesOnce << " at 1x";
}

TEST_F(ScreenDrawingTest, ABiggerViewShowsABiggerPhone) {
  startProgram();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  view.show();
  const struct {
    QSize view;
    int phoneWidth;  // 480 at the view's scale
  } cases[] = {{{480, 640}, 480}, {{600, 800}, 600}, {{1000, 1000}, 720}, {{1920, 1080}, 780}, {{300, 600}, 300}};
  for (const auto& c : cases) {
    view.resize(c.view);
    // Any snapshot will do, because only the view's size changes between the cases.
    QImage drawn = grabbed(view, [](const ScreenSnapshot&) { return true; });
    QPoint origin = view.fit().origin;
    // Counted along the top row from the phone's left edge to the first pixel of another colour;
    // the check against the image's width ends the count where the phone fills the view.
    int bar = 0;
    while (origin.x() + bar < drawn.width() && drawn.pixelColor(origin.x() + bar, origin.y()) == TOP_BAR_COLOUR) ++bar;
    EXPECT_EQ(bar, c.phoneWidth) << c.view.width() << "x" << c.view.height() << ": the top bar spans the phone";
  }
}

TEST_F(ScreenDrawingTest, TheStartShowsTheHomeScreenWhoseLauncherBringsTheProgramForward) {
  startProgram();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  view.setProgramIcon(programIcon());
  view.resize(480, 640);
  view.show();
  QImage home = grabbed(view, [](const ScreenSnapshot&) { return true; });
  // In phone pixels, which are also the view's own at 480 x 640. Both the pixel count and the
  // click rely on that; at another size they would need view.fit().
  QRect launcher = launcherPlace(QSize(480, 640));
  auto bluish = [](QColor c) { return c.blue() > c.red() + 40; };
  EXPECT_TRUE(bluish(home.pixelColor(5, 600))) << "the wallpaper, under the minimised main window";
  int green = 0;
  for (int y = launcher.top(); y <= launcher.bottom(); ++y)
    for (int x = launcher.left(); x <= launcher.right(); ++x) green += home.pixelColor(x, y).green() > 200 ? 1 : 0;
  EXPECT_GT(green, 300) << "the program's icon";
  int light = 0;
  // The area is 280 by 90, or 25200 pixels, so the 500 light ones asked for are about 2 percent:
  // enough for thin digits, whatever the time shown.
  for (int y = 40; y < 130; ++y)
    for (int x = 100; x < 380; ++x) light += qGray(home.pixel(x, y)) > 200 ? 1 : 0;
  EXPECT_GT(light, 500) << "the time";

  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, launcher.center());
  // The click only sets the change going, so this waits for a snapshot without the home screen;
  // the main window is then looked up in what the view has taken by that point.
  QImage shown = grabbed(view, [](const ScreenSnapshot& screen) { return !homeScreenShows(screen); });
  const WindowSnapshot* main = findWindowIn(*view.shown(), u"TERVALO", 0);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->minimized) << "the launcher brought the running program forward";
  EXPECT_EQ(shown.pixelColor(5, 600), QColor(Qt::white)) << "its window covers the home screen";
}

}  // namespace
