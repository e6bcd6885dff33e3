/*
 * Reads the phone's state from the registry values the program publishes, and injects key presses
 * for it to act on.
 */
#include "tests/support/modem/phone_state_probe.h"

#include "platform/phone/keyboard.h"
#include "platform/phone/registry.h"

#include <thread>

DWORD phoneStatus() {
  DWORD value = 0;
  RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &value);
  return value;
}

std::u16string callerNumber() {
  WCHAR buffer[32] = u"";
  RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, buffer, 32);
  return buffer;
}

bool waitForStatus(DWORD mask, DWORD wanted, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Bits outside `mask` are ignored: with mask 3 and wanted 1, a status of 5 matches, as 5 & 3 is
  // 1. A `wanted` bit outside the mask can never match.
  while ((phoneStatus() & mask) != wanted) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void pressKeys(std::initializer_list<BYTE> keys) {
  for (BYTE key : keys) {
    keybd_event(key, 0, KEYEVENTF_SILENT, 0);
    keybd_event(key, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
  }
}
