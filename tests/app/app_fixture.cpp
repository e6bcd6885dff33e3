#include "tests/app/app_fixture.h"

#include "app/win_main.h"
#include "platform/dialogs/api.h"
#include "platform/phone/key_event_log.h"
#include "platform/phone/message_poster.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/shell_windows.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/message_queue.h"
#include "platform/window/window_system.h"
#include "responder/call_responder.h"

namespace {

// Only wakes a loop that would otherwise wait for ever, so that the next step runs.
void wakeUp(HWND, UINT, UINT_PTR, DWORD) {}

constexpr UINT WATCHDOG_MS = 60000;
constexpr int MOST_IDLE_WITHOUT_DIALOG = 100;

}  // namespace

void AppFixture::SetUp() {
  resetShell();
  resetWindowSystem();
  installClock(&clock);
  instance = loadEmbeddedResources();
  startKeyEventLog();
  setStatus(0);
  RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
  setTrayListener([this](const TrayChange& change) { trayChanges.push_back(change); });
  buildRecord();
}

void AppFixture::TearDown() {
  tearDownRecord();
  stopKeyEventLog();
  setMessagePoster(nullptr);
  resetShell();
  installClock(nullptr);
  resetWindowSystem();
}

void AppFixture::buildRecord() {
  record = std::make_unique<AppState>();
  app = record.get();
}

void AppFixture::tearDownRecord() {
  // Unregistering reads the handles through app, so it must come before the record is destroyed;
  // the check allows for a test that has already torn it down.
  if (record) unregisterPhoneNotifications();  // harmless when the program closed them itself
  record.reset();
  app = nullptr;
}

void AppFixture::startShown() {
  // A failed assertion returns from this function only; the calling test carries on.
  ASSERT_TRUE(startInstance(instance));
  SendMessageW(app->mainWindow, WM_SHOWWINDOW, 0, 0);
}

void AppFixture::runCommand(WORD command, std::vector<DialogStep> steps) {
  HWND main = app->mainWindow;
  std::size_t next = 0;
  UINT_PTR watchdog = 0;
  int idleWithoutDialog = 0;
  int hook = addIdleHook([&](unsigned) {
    HWND dialog = GetForegroundWindow();
    if (!dialog || dialog == main) {
      // The count runs over the whole command and is not reset when a dialog appears. Testing for
      // equality reports the failure once.
      if (++idleWithoutDialog == MOST_IDLE_WITHOUT_DIALOG) {
        ADD_FAILURE() << "a loop runs with no dialog in front";
        PostQuitMessage(0);  // ends the loop, whichever it is
      }
    } else if (next < steps.size()) {
      // The index moves on before the step runs, so a step that causes another idle moment does
      // not start itself again.
      steps[next++](dialog);
    } else {
      ADD_FAILURE() << "a dialog is still open after the last step";
      EndDialog(dialog, 0);
    }
    // Passing the previous id replaces that timer, so the wait restarts at each idle moment
    // instead of timers piling up.
    watchdog = SetTimer(nullptr, watchdog, WATCHDOG_MS, wakeUp);
  });
  // Returns only when the command is done, including any modal dialog, so the locals the hook
  // refers to outlive its use.
  SendMessageW(main, WM_COMMAND, command, 0);
  removeIdleHook(hook);
  if (watchdog) KillTimer(nullptr, watchdog);
  EXPECT_EQ(next, steps.size()) << "steps that never ran: no dialog was in front";
}

std::u16string textOf(HWND window) {
  // One extra place holds the terminator, and the copied count then trims it: for "42" the buffer
  // has 3 characters and the result 2.
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

RECT placeOf(HWND window, HWND parent) {
  RECT place{}, origin{};
  GetWindowRect(window, &place);
  // Without a parent the origin stays 0, 0 and the result is in screen coordinates. With one, a
  // left edge of 30 in a parent at 10 gives 20.
  if (parent) GetWindowRect(parent, &origin);
  return RECT{place.left - origin.left, place.top - origin.top, place.right - origin.left, place.bottom - origin.top};
}

void tap(HWND window) {
  RECT place = placeOf(window);
  int x = (place.left + place.right) / 2, y = (place.top + place.bottom) / 2;
  queuePointerDown(x, y);
  queuePointerUp(x, y);
}

void pressKey(UINT virtualKey, WCHAR character) {
  queueKeyDown(virtualKey, character);
  queueKeyUp(virtualKey);
}

void type(const std::u16string& text) {
  // The character's code doubles as the virtual key; for digits the two are equal, 0x35 for 5.
  for (char16_t character : text) pressKey(character, character);
}
