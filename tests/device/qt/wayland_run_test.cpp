// The emulator and the phone's window under Wayland, as under X: a private
// weston without a display (its headless back end, drawing with pixman so that
// its screenshooter can read the screen back), the tervalo binary on it with
// the protocol logged (WAYLAND_DEBUG), its top-level surface's app id the
// launcher's, and the phone's top bar on the screen. Fails when weston can't start.

#include "device/qt/screen_look.h"
#include "tests/support/modem/daemon_process.h"
#include "tests/support/modem/private_bus.h"

#include <QImage>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* kSocket = "tervalo-test";

// Pixels of the phone's top bar on the screen weston shows, read back through its screenshooter.
int topBarPixels(const std::string& folder, const std::vector<std::string>& environment) {
  std::string shots = folder + "/shots";
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  DaemonProcess shooter({"sh", "-c", "cd '" + shots + "' && exec weston-screenshooter"}, environment,
                        folder + "/screenshooter.log");
  if (!waitUntil([&] { return !shooter.running(); }, 10s)) return 0;
  for (const auto& shot : std::filesystem::directory_iterator(shots)) {
    QImage image(QString::fromStdString(shot.path().string()));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).rgb() == TOP_BAR_COLOUR.rgb()) ++count;
    return count;
  }
  return 0;
}

struct WindowCase {
  const char* name;
  std::vector<std::string> arguments;
};

class WaylandRunTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WaylandRunTest, TheWindowCarriesTheLaunchersAppIdAndIsDrawn) {
  ScratchFolder folder("tervalo-wayland");
  std::string runtime = folder.at("runtime");
  std::filesystem::create_directories(runtime);
  chmod(runtime.c_str(), 0700);
  std::filesystem::copy(TERVALO_EXAMPLE_DATA, folder.at("data"), std::filesystem::copy_options::recursive);
  const std::vector<std::string> session{"XDG_RUNTIME_DIR=" + runtime, std::string("WAYLAND_DISPLAY=") + kSocket};
  DaemonProcess weston({"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocket, "--use-pixman",
                        "--debug", "--width=1024", "--height=1280", "--idle-time=0"},
                       session, folder.at("weston.log"));
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(runtime + "/" + kSocket) || !weston.running(); }, 10s) &&
              weston.running())
      << "weston did not start: " << weston.output();

  std::vector<std::string> arguments{TERVALO_BINARY, "--data-dir", folder.at("data")};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  std::vector<std::string> environment = session;
  environment.insert(environment.end(), {"QT_QPA_PLATFORM=wayland", "WAYLAND_DEBUG=1",
                                         "DISPLAY=", "TERVALO_RUNTIME_DIR=" + folder.at("instances"),
                                         "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + folder.at("no-bus")});
  DaemonProcess tervalo(arguments, environment, folder.at("tervalo.log"));
  EXPECT_TRUE(waitUntil(
      [&] {
        return tervalo.output().find("xdg_toplevel@") != std::string::npos &&
               tervalo.output().find(".set_app_id(\"org.tervalo.Tervalo\")") != std::string::npos;
      },
      20s))
      << "no xdg_toplevel with the launcher's app id";
  int drawn = 0;
  waitUntil([&] { return (drawn = topBarPixels(folder.path(), session)) > 480 * 20; }, 40s);
  EXPECT_GT(drawn, 480 * 20) << "the phone's top bar is not on the screen; weston said:\n" << weston.output();
  tervalo.stop(20s);
}

INSTANTIATE_TEST_SUITE_P(Windows, WaylandRunTest,
                         ::testing::Values(WindowCase{"Emulator", {"--show"}},
                                           WindowCase{"PhoneWindow", {"--phone", "modem", "--show"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
