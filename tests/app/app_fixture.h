#pragma once
// The program on the platform, without a screen: a fresh window system, data
// folder, phone state and clock for every test, and the program's own resources.

#include "app/state/app_state.h"
#include "platform/phone/registry.h"
#include "platform/shell/tray.h"
#include "platform/window/geometry.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The record as the process's main builds it.
  void buildRecord();
  void tearDownRecord();

  void setStatus(DWORD status) { RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status); }
  void ring(LPCWSTR number) {
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, number);
    setStatus(PHONE_STATUS_INCOMING_CALL);
  }

  // Start-up as the entry runs it, then the window shown as a tap on its tray icon shows it.
  void startShown();

  // What the open dialog's loop does each time it runs out of work: the dialog
  // in front, then the next step. Modal loops block, so the last step ends the dialog.
  using DialogStep = std::function<void(HWND dialog)>;
  // Sends the main window WM_COMMAND `command` as a pick from the menu would, running
  // `steps` one per idle moment of the loop of the dialog it opens. A dialog still
  // open after the last step fails the test and is ended.
  void runCommand(WORD command, std::vector<DialogStep> steps = {});

  // The tray's changes since start-up, in order.
  std::vector<TrayChange> trayChanges;

  HINSTANCE instance = nullptr;
  TemporaryDataFolder data;
  ScriptedClock clock{10000};
  std::unique_ptr<AppState> record;
};

std::u16string textOf(HWND window);
// `window`'s rectangle in `parent`'s coordinates (the screen's for null).
RECT placeOf(HWND window, HWND parent = nullptr);
// A tap at the middle of `window`, through the device's input.
void tap(HWND window);
// Each character typed into the focus window, key down and up.
void type(const std::u16string& text);
void pressKey(UINT virtualKey, WCHAR character);
