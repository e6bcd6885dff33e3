// A script's taps and typing reaching real controls, and `screen` showing the
// result, with the runner in this process and a stand-in main window hosted
// on a program thread of its own.

#include "device/script/script_runner.h"
#include "device/host/program_host.h"
#include "device/phone/simulated_phone.h"
#include "platform/base/clock.h"
#include "platform/controls/controls.h"
#include "platform/phone/message_poster.h"
#include "platform/phone/registry.h"
#include "platform/shell/api.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <thread>

namespace {

constexpr int okButton = 1;
constexpr int numberField = 100;
constexpr UINT WM_RING_CHANGED = WM_APP + 1;

// What the main window took, in order, when a test records it: the program's
// thread writes, the test reads once the program has ended.
struct Taken {
  bool slowPointerDown = false;  // each pointer-down keeps the program busy for 300 ms
  std::vector<std::string> messages;
} taken;

LRESULT mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == okButton && HIWORD(wParam) == BN_CLICKED) SetDlgItemTextW(window, numberField, u"sent");
      return 0;
    case WM_LBUTTONDOWN:
      if (taken.slowPointerDown) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      taken.messages.push_back("pointer down");
      return 0;
    case WM_LBUTTONUP: taken.messages.push_back("pointer up"); return 0;
    case WM_RING_CHANGED: taken.messages.push_back("phone state"); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

class ScriptRunnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    taken = Taken{};
    resetWindowSystem();
    registerControlClasses(nullptr);
    WNDCLASSW mainClass{};
    mainClass.lpfnWndProc = mainWindowProc;
    mainClass.lpszClassName = u"TERVALO";
    ASSERT_NE(RegisterClassW(&mainClass), 0);
  }
  void TearDown() override {
    setMessagePoster(nullptr);
    resetShell();
    resetWindowSystem();
  }

  // The program: a main window with an edit and a button, and its loop.
  int runMainWindow() {
    if (withShell_) SHInitExtraControls();
    HWND main =
        CreateWindowExW(0, u"TERVALO", u"Tervalo", WS_VISIBLE, 0, 0, 480, 640, nullptr, nullptr, nullptr, nullptr);
    HREGNOTIFY ringing = nullptr;
    NOTIFICATIONCONDITION anyChange{REG_CT_ANYCHANGE, PHONE_STATUS_INCOMING_CALL, {0}};
    RegistryNotifyWindow(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, main, WM_RING_CHANGED, 0, &anyChange,
                         &ringing);
    CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 200, 24, main,
                    reinterpret_cast<HMENU>(numberField), nullptr, nullptr);
    CreateWindowExW(0, u"BUTTON", u"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 50, 100, 30, main,
                    reinterpret_cast<HMENU>(okButton), nullptr, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    RegistryCloseNotification(ringing);
    return static_cast<int>(message.wParam);
  }

  // Plays the script against the window and gives the transcript's lines without their times.
  std::vector<std::string> play(const std::string& script) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(write(pipeEnds[1], script.data(), script.size()), ssize_t(script.size()));
    close(pipeEnds[1]);
    std::FILE* out = std::tmpfile();
    setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      return PostMessageW(window, message, wParam, lParam);
    });
    {
      Transcript transcript(fileno(out), timeGetTime());  // written to the end when it goes
      SimulatedPhone phone;
      {
        ScriptRunner runner(pipeEnds[0], phone, transcript);
        runner.setStartLimit(startLimitMs_);
        runner_ = &runner;
        ProgramHost host([&runner](int) { runner.stop(); }, [this] { return program_(); });
        runner.run();
        startFailed_ = runner.startFailed();
        runner_ = nullptr;
      }
      phone.stop();
    }
    close(pipeEnds[0]);
    std::string written(static_cast<std::size_t>(lseek(fileno(out), 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(fileno(out), written.data(), written.size(), 0), ssize_t(written.size()));
    std::fclose(out);
    std::vector<std::string> lines;
    std::istringstream text(written);
    for (std::string line; std::getline(text, line);) lines.push_back(line.substr(line.find(' ') + 1));
    return lines;
  }

  bool withShell_ = false;
  std::function<int()> program_ = [this] { return runMainWindow(); };
  DWORD startLimitMs_ = 30000;
  const ScriptRunner* runner_ = nullptr;  // while play() runs the script
  bool startFailed_ = false;
};

std::string lineOf(const std::vector<std::string>& lines, std::string_view start, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].starts_with(start)) return lines[i];
  return "(no line starting " + std::string(start) + ")";
}

TEST_F(ScriptRunnerTest, TapsAndTypingReachTheControlsAndTheScreenShowsThem) {
  auto lines = play("tap 20 20\ntype 12 ab\nkey back\nscreen\ntap 30 60\nscreen\n");
  ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "screen 480x640 title \"Tervalo\"");
  EXPECT_EQ(lines[1], "window TERVALO #0 (0,0 480x640) style 0x10000000 visible \"Tervalo\"");
  EXPECT_TRUE(lines[2].starts_with("  EDIT #100 (10,10 200x24) ")) << lines[2];
  EXPECT_NE(lines[2].find(" focus \"12 a\" caret 4"), std::string::npos) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("  BUTTON #1 (10,50 100x30) ")) << lines[3];
  // After the tap on OK.
  EXPECT_EQ(lines[4], "screen 480x640 title \"Tervalo\"");
  EXPECT_NE(lineOf(lines, "  EDIT", 5).find(" \"sent\""), std::string::npos) << lineOf(lines, "  EDIT", 5);
}

// With the shell running, a turn goes through it: the window is fitted below its top bar.
TEST_F(ScriptRunnerTest, RotationTurnsTheScreenThroughTheShell) {
  withShell_ = true;
  auto lines = play("screen\nrotate\nscreen\n");
  ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "screen 480x640 title \"Tervalo\"");
  EXPECT_EQ(lines[4], "screen 640x480 title \"Tervalo\"");
  EXPECT_TRUE(lines[5].starts_with("window TERVALO #0 (0,26 640x454) ")) << lines[5];
}

// The phone's posted messages come before raw input: a ring the script sends
// while the program is still busy with a tap's pointer-down would be taken
// before the tap's pointer-up. Each line waits until the program has taken the
// screen line before it.
TEST_F(ScriptRunnerTest, ALineAfterATapWaitsUntilTheSlowProgramHasTakenIt) {
  taken.slowPointerDown = true;
  play("tap 300 300\nring 501234567\ntap 300 300\n");
  EXPECT_EQ(taken.messages,
            (std::vector<std::string>{"pointer down", "pointer up", "phone state", "pointer down", "pointer up"}));
}

// A program whose start does not come within the limit is asked to close, as
// often as it takes until its main window is there to take the request; the
// script is not played, and the runner says so.
TEST_F(ScriptRunnerTest, AStartThatDoesNotComeIsGivenUpAndTheProgramAskedToClose) {
  startLimitMs_ = 1000;
  program_ = [this] {
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !runner_->startFailed() && std::chrono::steady_clock::now() < deadline;)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return runMainWindow();
  };
  auto lines = play("screen\n");
  EXPECT_TRUE(startFailed_);
  EXPECT_EQ(lines, (std::vector<std::string>{"error: the program did not start within 1 s; it is asked to close"}));
}

}  // namespace
