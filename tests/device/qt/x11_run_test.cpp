// The emulator end to end on a real X server: a private Xvfb, the tervalo
// binary on the example lists, a tray tap and a menu pick made with real X
// input (xdotool), the screen read back from the server and checked at chosen
// pixels, then the window closed as a window manager would and the lists
// checked as saved; the program's Exit and its start again from the home
// screen; the launcher's and the autostart entry's commands. Fails when the X
// server can't start.

#include "device/qt/home_screen.h"
#include "device/qt/screen_look.h"
#include "platform/window/metrics.h"
#include "tests/support/spawn_lists.h"
#include "tests/support/temporary_data_folder.h"

#include <QPoint>
#include <QSize>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Status) would clash with what comes before.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

// A child process with `extra` added to the environment, on the X server a
// test gives it, never another; stdout to `output` when given.
pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& extra,
            const std::string& output = "/dev/null") {
  std::vector<std::string> variables = environmentWith(extra, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, arguments[0].c_str(), &actions, nullptr, nullTerminated(arguments).data(),
                   nullTerminated(variables).data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits up to `limit` for the process; its exit status, or nullopt while it runs on.
std::optional<int> waitFor(pid_t pid, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// WM_CLASS as "instance/class".
std::string classOf(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return {};
  std::string both = std::string(hint.res_name ? hint.res_name : "") + "/" + (hint.res_class ? hint.res_class : "");
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return both;
}

// A private X server on a free display number, with its own authority file.
class PrivateXServer {
public:
  explicit PrivateXServer(const std::string& folder) : authority_(folder + "/Xauthority") {
    std::random_device random;
    char cookie[33];
    std::snprintf(cookie, sizeof cookie, "%08x%08x%08x%08x", random(), random(), random(), random());
    for (int number = 40 + static_cast<int>(getpid() % 200); number < 400 && !display_; ++number) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
          std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        continue;
      std::string name = ":" + std::to_string(number);
      pid_t xauth = spawn({"xauth", "-f", authority_, "add", name, "MIT-MAGIC-COOKIE-1", cookie}, {});
      if (xauth < 0 || waitFor(xauth, 10s) != 0) return;
      pid_ = spawn({"Xvfb", name, "-auth", authority_, "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}, {});
      if (pid_ < 0) return;
      // Up when a client gets in; gone when another server took the number first.
      for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
        setenv("XAUTHORITY", authority_.c_str(), 1);
        if (Display* connection = XOpenDisplay(name.c_str())) {
          display_ = connection;
          name_ = name;
          break;
        }
        if (waitFor(pid_, 50ms)) break;
      }
      if (!display_ && !waitFor(pid_, 0ms)) {
        kill(pid_, SIGTERM);
        waitFor(pid_, 5s);
      }
    }
  }
  ~PrivateXServer() {
    if (display_) XCloseDisplay(display_);
    if (pid_ > 0 && !waitFor(pid_, 0ms)) {
      kill(pid_, SIGTERM);
      if (!waitFor(pid_, 5s)) kill(pid_, SIGKILL), waitFor(pid_, 5s);
    }
  }

  Display* display() const { return display_; }
  std::vector<std::string> environment() const { return {"DISPLAY=" + name_, "XAUTHORITY=" + authority_}; }

  // The top-level window named `title`, once it is mapped.
  std::optional<Window> windowNamed(const std::string& title, std::chrono::milliseconds limit) {
    for (auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
      Window root, parent, *children = nullptr;
      unsigned count = 0;
      std::optional<Window> found;
      if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
          char* name = nullptr;
          XWindowAttributes attributes;
          if (XFetchName(display_, children[i], &name) && name && title == name &&
              XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
          if (name) XFree(name);
        }
        if (children) XFree(children);
      }
      if (found) return found;
      std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
  }

  // Waits up to `limit` until `window` is mapped (or unmapped); whether it came to be so.
  bool waitForMapped(Window window, bool mapped, std::chrono::milliseconds limit) {
    for (auto deadline = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(50ms)) {
      XWindowAttributes attributes;
      bool viewable = XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
      if (viewable == mapped) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
    }
  }

  // The whole screen as the server has it.
  std::vector<std::uint32_t> screen(int& width, int& height) {
    width = DisplayWidth(display_, DefaultScreen(display_));
    height = DisplayHeight(display_, DefaultScreen(display_));
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels[static_cast<std::size_t>(y) * width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    XDestroyImage(image);
    return pixels;
  }

  // As a window manager closes a window: WM_DELETE_WINDOW.
  void askToClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

private:
  std::string authority_;
  std::string name_;
  Display* display_ = nullptr;
  pid_t pid_ = -1;
};

struct Screen {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t rgb(const QColor& colour) {
  return (static_cast<std::uint32_t>(colour.red()) << 16) | (colour.green() << 8) | colour.blue();
}

// Where the phone stands on the X screen, at the scale its window gives it.
struct PhoneOnScreen {
  QPoint origin;  // the top bar's top left corner
  double scale = 1;

  // The X pixel that maps back to the phone's pixel `onPhone`.
  QPoint at(QPoint onPhone) const {
    return origin +
           QPoint(static_cast<int>(std::ceil(onPhone.x() * scale)), static_cast<int>(std::ceil(onPhone.y() * scale)));
  }
};

// The phone's (0, 0), and its scale from the top bar's width.
std::optional<PhoneOnScreen> phoneOn(const Screen& screen) {
  std::uint32_t bar = rgb(TOP_BAR_COLOUR);
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x + 100 < screen.width; ++x)
      if (screen.at(x, y) == bar && screen.at(x + 100, y) == bar && screen.at(x, y + 20) == bar) {
        int width = 0;
        while (x + width < screen.width && screen.at(x + width, y) == bar) ++width;
        return PhoneOnScreen{QPoint(x, y), width / static_cast<double>(DEFAULT_SCREEN_WIDTH)};
      }
  return std::nullopt;
}

// The command line of a desktop entry's Exec, the installed program's path given as the built one's.
std::vector<std::string> execOf(const std::string& entry) {
  std::istringstream lines(readFile(entry));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("Exec=")) continue;
    std::istringstream words(line.substr(5));
    std::vector<std::string> command;
    for (std::string word; words >> word;) command.push_back(word);
    if (!command.empty()) command.front() = TERVALO_BINARY;
    return command;
  }
  return {};
}

// Waits up to 20 s until `file` holds `text` `times` times.
bool waitForText(const std::string& file, const std::string& text, int times = 1) {
  for (auto deadline = std::chrono::steady_clock::now() + 20s;; std::this_thread::sleep_for(50ms)) {
    std::string written = readFile(file);
    int found = 0;
    for (std::size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++found;
    if (found >= times) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

// "(X,Y WxH)" of the transcript line of a menu item with `text`, as its centre.
std::optional<QPoint> itemCentre(const std::string& transcript, const std::string& text) {
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    std::size_t item = line.find("item "), label = line.find(") \"" + text + "\"");
    if (item == std::string::npos || label == std::string::npos) continue;
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(line.c_str() + line.find('(', item), "(%d,%d %dx%d)", &x, &y, &width, &height) == 4)
      return QPoint(x + width / 2, y + height / 2);
  }
  return std::nullopt;
}

class X11RunTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::copy(TERVALO_EXAMPLE_DATA, data.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // Written back at the end, from the lists' memory: its absence shows whether they were saved.
    std::filesystem::remove(data.at("Documents and Settings/02Rejectdelay.txt"));
    std::filesystem::create_directories(data.at("runtime"));
    // Private, as a runtime folder must be: one that is not would give way to the user's cache folder.
    std::filesystem::permissions(data.at("runtime"), std::filesystem::perms::owner_all);
  }

  std::string headlessTranscript(const std::string& script) {
    std::string scriptFile = data.at("script.txt"), output = data.at("transcript.txt");
    std::ofstream(scriptFile) << script;
    pid_t run = spawn({TERVALO_BINARY, "--headless", "--data-dir", data.at("layout"), "--script", scriptFile},
                      {"TERVALO_RUNTIME_DIR=" + data.at("runtime-headless")}, output);
    EXPECT_EQ(waitFor(run, 20s), 0);
    return readFile(output);
  }

  void click(PrivateXServer& server, QPoint at) {
    pid_t xdotool = spawn({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
                          server.environment());
    ASSERT_EQ(waitFor(xdotool, 10s), 0) << "xdotool";
  }

  Screen grab(PrivateXServer& server) {
    Screen screen;
    screen.pixels = server.screen(screen.width, screen.height);
    return screen;
  }

  // Grabs until `holds` is true of the screen, for at most 10 s.
  Screen grabUntil(PrivateXServer& server, const std::function<bool(const Screen&)>& holds) {
    Screen screen = grab(server);
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !holds(screen) && std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(50ms);
      screen = grab(server);
    }
    return screen;
  }

  TemporaryDataFolder data;
};

TEST_F(X11RunTest, ATrayTapAndAMenuPickWithRealInputThenClosingSavesTheLists) {
  // Where the program puts its menus, from its own description of the screen.
  std::string layout = headlessTranscript("tray\ntap 360 627\nscreen\n");
  auto mode = itemCentre(layout, "Mode");
  ASSERT_TRUE(mode) << layout;
  layout = headlessTranscript("tray\ntap 360 627\ntap " + std::to_string(mode->x()) + " " + std::to_string(mode->y()) +
                              "\nscreen\n");
  auto silent = itemCentre(layout, "Silent");
  ASSERT_TRUE(silent) << layout;

  PrivateXServer server(data.path());
  ASSERT_NE(server.display(), nullptr) << "Xvfb did not start";
  std::vector<std::string> environment = server.environment();
  environment.push_back("TERVALO_RUNTIME_DIR=" + data.at("runtime"));
  pid_t tervalo = spawn({TERVALO_BINARY, "--data-dir", data.path()}, environment);
  ASSERT_GT(tervalo, 0);
  auto window = server.windowNamed("Tervalo", 20s);
  ASSERT_TRUE(window) << "no window named Tervalo";
  EXPECT_EQ(classOf(server.display(), *window), "org.tervalo.Tervalo/Tervalo")
      << "a shell matches the window to its launcher (StartupWMClass) by the instance name";

  std::uint32_t bar = rgb(TOP_BAR_COLOUR);
  std::optional<PhoneOnScreen> phone;
  Screen before = grabUntil(server, [&](const Screen& screen) { return (phone = phoneOn(screen)).has_value(); });
  ASSERT_TRUE(phone) << "no phone screen drawn";
  EXPECT_GT(phone->scale, 1) << "the window starts larger than the phone on a 1280 x 1024 screen";
  QPoint menuBar = phone->at(QPoint(5, 620));
  EXPECT_NE(before.at(menuBar.x(), menuBar.y()), bar) << "minimised at start: no menu bar yet";

  click(server, phone->at(QPoint(467, 13)));  // the tray icon
  Screen shown = grabUntil(server, [&](const Screen& screen) { return screen.at(menuBar.x(), menuBar.y()) == bar; });
  EXPECT_EQ(shown.at(menuBar.x(), menuBar.y()), bar) << "the tray tap shows the main window and its menu bar";

  click(server, phone->at(QPoint(360, 627)));  // Options
  click(server, phone->at(*mode));
  click(server, phone->at(*silent));
  auto trayChanged = [&](const Screen& screen) {
    for (int y = 2; y < 24; ++y)
      for (int x = 456; x < 478; ++x) {
        QPoint at = phone->at(QPoint(x, y));
        if (screen.at(at.x(), at.y()) != before.at(at.x(), at.y())) return true;
      }
    return false;
  };
  EXPECT_TRUE(trayChanged(grabUntil(server, trayChanged))) << "Silent turns the tray icon to 178";

  server.askToClose(*window);
  auto exitStatus = waitFor(tervalo, 20s);
  if (!exitStatus) kill(tervalo, SIGKILL), waitFor(tervalo, 5s);
  EXPECT_EQ(exitStatus, 0) << "closing the window ends the process";
  EXPECT_EQ(readFile(data.at("Documents and Settings/02Rejectdelay.txt")), "1000\n") << "the lists were saved";
  EXPECT_NE(readFile(data.at("Documents and Settings/02Rejectdata.txt")).find("600111222"), std::string::npos);
}

// On a real phone (no ModemManager here: the modem side stays idle) the window is
// the program's screen alone, on the desktop exactly while the program's main
// window is shown: hidden at start, shown by a second start, hidden by Ctrl+Q
// (Minimize), and its close button ends the program, which saves the lists.
TEST_F(X11RunTest, OnARealPhoneTheWindowFollowsTheProgramsMainWindow) {
  PrivateXServer server(data.path());
  ASSERT_NE(server.display(), nullptr) << "Xvfb did not start";
  std::vector<std::string> environment = server.environment();
  // Made by the program, private as instances need it to find each other.
  environment.push_back("TERVALO_RUNTIME_DIR=" + data.at("runtime-resident"));
  environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + data.at("no-bus"));
  const std::vector<std::string> command = {TERVALO_BINARY, "--data-dir", data.path(), "--phone", "modem"};
  std::string transcript = data.at("resident.txt");
  pid_t tervalo = spawn(command, environment, transcript);
  ASSERT_GT(tervalo, 0);
  auto secondStart = [&] {
    pid_t second = spawn(command, environment);
    EXPECT_EQ(waitFor(second, 20s), 0) << "a second start hands over and ends";
  };
  auto stop = [&] {
    kill(tervalo, SIGTERM);
    if (!waitFor(tervalo, 20s)) kill(tervalo, SIGKILL), waitFor(tervalo, 5s);
  };

  for (auto deadline = std::chrono::steady_clock::now() + 20s;
       readFile(transcript).find("tray NIM_ADD icon 177") == std::string::npos &&
       std::chrono::steady_clock::now() < deadline;)
    std::this_thread::sleep_for(50ms);
  EXPECT_NE(readFile(transcript).find("modem: "), std::string::npos) << "the modem side says how it stands";
  EXPECT_FALSE(server.windowNamed("Tervalo", 1s)) << "hidden after start-up: the program starts minimised";

  secondStart();
  auto window = server.windowNamed("Tervalo", 20s);
  if (!window) stop();
  ASSERT_TRUE(window) << "the second start shows the window";
  std::uint32_t bar = rgb(TOP_BAR_COLOUR);
  std::optional<PhoneOnScreen> phone;
  auto mainWindowDrawn = [&](const Screen& screen) {
    if (!(phone = phoneOn(screen))) return false;
    QPoint menuBar = phone->at(QPoint(5, 620));
    return screen.at(menuBar.x(), menuBar.y()) == bar;
  };
  EXPECT_TRUE(mainWindowDrawn(grabUntil(server, mainWindowDrawn))) << "the program's main window, with its menu bar";
  XWindowAttributes attributes;
  ASSERT_TRUE(XGetWindowAttributes(server.display(), *window, &attributes));
  // 1.5, the largest eighth that leaves a title bar's room on 1280 x 1024.
  EXPECT_EQ(QSize(attributes.width, attributes.height), QSize(DEFAULT_SCREEN_WIDTH, DEFAULT_SCREEN_HEIGHT) * 1.5)
      << "the phone's screen alone, no keys, no panel, as large as the screen allows";

  pid_t xdotool =
      spawn({"xdotool", "windowfocus", "--sync", std::to_string(*window), "key", "ctrl+q"}, server.environment());
  EXPECT_EQ(waitFor(xdotool, 10s), 0) << "xdotool";
  EXPECT_TRUE(server.waitForMapped(*window, false, 10s)) << "Minimize hides the window";

  secondStart();
  window = server.windowNamed("Tervalo", 20s);
  if (!window) stop();
  ASSERT_TRUE(window) << "a second start shows it again";
  server.askToClose(*window);
  auto exitStatus = waitFor(tervalo, 20s);
  if (!exitStatus) stop();
  EXPECT_EQ(exitStatus, 0) << "the close button ends the program";
  EXPECT_EQ(readFile(data.at("Documents and Settings/02Rejectdelay.txt")), "1000\n") << "the lists were saved";
}

// A tap on the launcher shows the program's window at its first start; the
// start at login leaves it in the tray. Both as their entries' Exec lines run it.
TEST_F(X11RunTest, TheLauncherEntrysStartShowsTheWindowTheAutostartEntrysDoesNot) {
  PrivateXServer server(data.path());
  ASSERT_NE(server.display(), nullptr) << "Xvfb did not start";
  const struct {
    const char* entry;
    bool mapped;
  } cases[] = {{TERVALO_LAUNCHER_ENTRY, true}, {TERVALO_AUTOSTART_ENTRY, false}};
  for (const auto& c : cases) {
    std::vector<std::string> command = execOf(c.entry);
    ASSERT_FALSE(command.empty()) << c.entry;
    command.insert(command.end(), {"--data-dir", data.path()});
    std::vector<std::string> environment = server.environment();
    environment.push_back("TERVALO_RUNTIME_DIR=" + data.at("runtime"));
    environment.push_back("DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + data.at("no-bus"));
    std::string transcript = data.at("entry.txt");
    pid_t tervalo = spawn(command, environment, transcript);
    ASSERT_GT(tervalo, 0);
    EXPECT_TRUE(waitForText(transcript, "tray NIM_ADD icon 177")) << c.entry;
    bool mapped = server.windowNamed("Tervalo", c.mapped ? 20s : 2s).has_value();
    EXPECT_EQ(mapped, c.mapped) << c.entry;
    kill(tervalo, SIGTERM);
    auto exitStatus = waitFor(tervalo, 20s);
    if (!exitStatus) kill(tervalo, SIGKILL), waitFor(tervalo, 5s);
    EXPECT_EQ(exitStatus, 0) << c.entry;
  }
}

// Exit ends the program but not the phone: the data folder is free at once, so
// another start on it runs; the home screen's icon starts the program again,
// which holds the folder once more, so a start then hands over to it.
TEST_F(X11RunTest, AfterExitTheFolderIsFreeAndTheHomeScreensIconStartsTheProgramAgain) {
  PrivateXServer server(data.path());
  ASSERT_NE(server.display(), nullptr) << "Xvfb did not start";
  // Made by the program, private as instances need it to find each other.
  std::string runtime = data.at("runtime-emulator");
  std::vector<std::string> environment = server.environment();
  environment.push_back("TERVALO_RUNTIME_DIR=" + runtime);
  std::string script = data.at("exit.txt"), transcript = data.at("emulator.txt");
  std::ofstream(script) << "exit\n";
  pid_t tervalo = spawn({TERVALO_BINARY, "--data-dir", data.path(), "--script", script}, environment, transcript);
  ASSERT_GT(tervalo, 0);
  auto stop = [&] {
    kill(tervalo, SIGTERM);
    if (!waitFor(tervalo, 20s)) kill(tervalo, SIGKILL), waitFor(tervalo, 5s);
  };
  if (!waitForText(transcript, "tray NIM_DELETE icon 177")) stop();
  ASSERT_TRUE(waitForText(transcript, "tray NIM_DELETE icon 177", 1)) << "Exit ended the program";

  // Another process on the folder, while the emulator shows its home screen.
  std::string other = data.at("other.txt"), screenScript = data.at("screen.txt");
  std::ofstream(screenScript) << "screen\n";
  auto startElsewhere = [&] {
    pid_t run = spawn({TERVALO_BINARY, "--headless", "--data-dir", data.path(), "--script", screenScript},
                      {"TERVALO_RUNTIME_DIR=" + runtime}, other);
    EXPECT_EQ(waitFor(run, 20s), 0);
    return readFile(other);
  };
  std::string elsewhere = startElsewhere();
  EXPECT_NE(elsewhere.find("screen 480x640"), std::string::npos) << "it ran: " << elsewhere;
  EXPECT_EQ(elsewhere.find("another instance"), std::string::npos) << elsewhere;

  std::optional<PhoneOnScreen> phone;
  grabUntil(server, [&](const Screen& screen) { return (phone = phoneOn(screen)).has_value(); });
  if (!phone) stop();
  ASSERT_TRUE(phone) << "no phone screen drawn";
  click(server, phone->at(launcherPlace(QSize(DEFAULT_SCREEN_WIDTH, DEFAULT_SCREEN_HEIGHT)).center()));
  EXPECT_TRUE(waitForText(transcript, "tray NIM_ADD icon 177", 2)) << "the icon started the program again";
  std::uint32_t bar = rgb(TOP_BAR_COLOUR);
  QPoint menuBar = phone->at(QPoint(5, 620));
  Screen shown = grabUntil(server, [&](const Screen& screen) { return screen.at(menuBar.x(), menuBar.y()) == bar; });
  EXPECT_EQ(shown.at(menuBar.x(), menuBar.y()), bar) << "started from its icon, it shows its main window";

  elsewhere = startElsewhere();
  EXPECT_NE(elsewhere.find("brought the running instance forward"), std::string::npos) << elsewhere;
  EXPECT_EQ(elsewhere.find("screen 480x640"), std::string::npos) << "a second start plays nothing";

  auto window = server.windowNamed("Tervalo", 20s);
  if (!window) stop();
  ASSERT_TRUE(window);
  server.askToClose(*window);
  auto exitStatus = waitFor(tervalo, 20s);
  if (!exitStatus) stop();
  EXPECT_EQ(exitStatus, 0);
}

}  // namespace
