#include "tests/app/app_fixture.h"

#include "platform/phone/key_event_log.h"
#include "platform/phone/message_poster.h"
#include "platform/resources/embedded_resources.h"
#include "platform/window/api.h"
#include "platform/shell/reset_shell.h"
#include "platform/window/reset.h"
#include "responder/call_responder.h"

void AppFixture::SetUp() {
  resetShell();
  resetWindowSystem();
  installClock(&clock);
  instance = loadEmbeddedResources();
  clearKeyEventLog();
  setStatus(0);
  RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
  buildRecord();
}

void AppFixture::TearDown() {
  tearDownRecord();
  setMessagePoster(nullptr);
  installClock(nullptr);
  resetShell();  // frees the menu bars of windows the test left alive
  resetWindowSystem();
}

void AppFixture::buildRecord() {
  record = std::make_unique<AppState>();
  app = record.get();
}

void AppFixture::tearDownRecord() {
  if (record) unregisterPhoneNotifications();  // harmless when the program closed them itself
  record.reset();
  app = nullptr;
}
