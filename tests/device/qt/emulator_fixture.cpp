/*
 * Runs the real program inside the test process, taps it and reads back what it shows. The data
 * files are written before the host is created, so the program finds them when it starts. Each tap
 * waits for the program to go idle, finds its target in the current snapshot and queues a press
 * and a release there. The free functions search a snapshot's windows and measure the ink in a
 * drawn image.
 */
#include "tests/device/qt/emulator_fixture.h"

#include "device/qt/phone_screen_view.h"
#include "device/qt/screen_shot.h"
#include "device/script/screen_targets.h"
#include "device/session/program_requests.h"
#include "platform/crt/data_folder.h"
#include "platform/phone/message_poster.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"

#include <QElapsedTimer>

#include <chrono>

QApplication* EmulatorTest::application = nullptr;

namespace {

// QApplication keeps referring to argc and argv, so they must outlive it.
int argc = 1;
char name[] = "emulator_tests";
char* argv[] = {name, nullptr};

}  // namespace

void EmulatorTest::SetUpTestSuite() {
  // Qt picks its platform when the application is constructed, so this must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(argc, argv);
  prepareDrawing();
}

void EmulatorTest::TearDownTestSuite() {
  delete application;
  application = nullptr;
}

void EmulatorTest::startProgram() {
  data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
  data.write("Documents and Settings/01Acceptdelay.txt", "100\n");
  data.write("Documents and Settings/02Rejectdata.txt", "600111222\n");
  data.write("Documents and Settings/02Rejectdelay.txt", "100\n");
  crt::prepareDataFolder();
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
  host = std::make_unique<ProgramHost>();
  ASSERT_TRUE(waitForMainWindow(std::chrono::seconds(10)));
  ASSERT_TRUE(waitUntilProgramIdle(10000));
}

void EmulatorTest::TearDown() {
  // The host is null when a test never started the program. The wait comes before the resets, so
  // that the program's run is over when its windows and shell state are cleared.
  if (host) {
    requestClose();
    host->wait();
  }
  setMessagePoster(nullptr);
  resetShell();
  resetWindowSystem();
}

std::shared_ptr<const ScreenSnapshot> EmulatorTest::settled() {
  EXPECT_TRUE(waitUntilProgramIdle(10000));
  return currentSnapshot();
}

// A failed ASSERT leaves only this function, so the calling test goes on. The point is in the
// phone's pixels, whatever scale a view draws at.
void EmulatorTest::tapOn(const std::function<std::optional<POINT>(const ScreenSnapshot&)>& find) {
  auto screen = settled();
  ASSERT_NE(screen, nullptr);
  auto point = find(*screen);
  ASSERT_TRUE(point) << "nothing to tap";
  queuePointerDown(point->x, point->y);
  queuePointerUp(point->x, point->y);
}

void EmulatorTest::showMainWindow() {
  tapOn([](const ScreenSnapshot& screen) { return trayIcon(screen, ID_TRAY_ICON); });
}

void EmulatorTest::pickMenuItem(UINT id) {
  tapOn([](const ScreenSnapshot& screen) { return optionsButton(screen, IDM_OPTIONS); });
  auto screen = settled();
  // An item missing from the open menu is looked for in the last submenu only.
  if (!menuItem(*screen, id)) {
    auto submenus = submenuItems(*screen);
    ASSERT_FALSE(submenus.empty());
    queuePointerDown(submenus.back().x, submenus.back().y);
    queuePointerUp(submenus.back().x, submenus.back().y);
  }
  tapOn([id](const ScreenSnapshot& shown) { return menuItem(shown, id); });
}

bool EmulatorTest::waitFor(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done()) {
    // Generous: under ThreadSanitizer on two busy cores a call takes seconds.
    if (waited.elapsed() > 20000) return false;
    // Runs what was posted to this thread, such as updates to a view that the condition may depend
    // on.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

bool EmulatorTest::showsTheMenuBar(PhoneScreenView& view, QSize size) {
  view.resize(size);
  view.show();
  return waitFor([&] { return view.shown() && view.shown()->menuBar; });
}

namespace {

const WindowSnapshot* findIn(const WindowSnapshot& window, std::u16string_view className, int id) {
  if (window.className == className && window.id == id) return &window;
  for (const WindowSnapshot& child : window.children)
    if (const WindowSnapshot* found = findIn(child, className, id)) return found;
  return nullptr;
}

}  // namespace

// Windows are tried in order, a parent before its children. The result points into the snapshot,
// so it is valid only while the snapshot lives.
const WindowSnapshot* findWindowIn(const ScreenSnapshot& screen, std::u16string_view className, int id) {
  for (const WindowSnapshot& window : screen.windows)
    if (const WindowSnapshot* found = findIn(window, className, id)) return found;
  return nullptr;
}

// QRect's bottom and right are inclusive, hence the <= in both loops. At level 96 a pixel of 95,
// 95, 95 counts and one of 95, 95, 96 does not. The area must lie inside the image.
int darkPixels(const QImage& image, const QRect& area, int level) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      QColor pixel = image.pixelColor(x, y);
      if (pixel.red() < level && pixel.green() < level && pixel.blue() < level) ++count;
    }
  return count;
}

// Tests one-pixel-high strips and leaves gaps out: ink on rows 3, 4 and 8 gives 3, not 6.
int inkHeight(const QImage& image, const QRect& area) {
  int rows = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    if (darkPixels(image, QRect(area.left(), y, area.width(), 1)) > 0) ++rows;
  return rows;
}
