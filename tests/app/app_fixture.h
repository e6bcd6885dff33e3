#pragma once
// The program on the platform, without a screen: a fresh window system, data
// folder, phone state and clock for every test, and the program's own resources.

#include "app/app_state.h"
#include "platform/phone/phone_state.h"
#include "platform/phone/registry.h"
#include "platform/phone/registry_write.h"
#include "tests/support/scripted_clock.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <memory>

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

  HINSTANCE instance = nullptr;
  TemporaryDataFolder data;
  ScriptedClock clock{10000};
  std::unique_ptr<AppState> record;
};
