/*
 * Publishes the phone's state as two registry values, written in an order that depends on whether
 * a call rings.
 */
#include "device/phone/phone_state_publishing.h"

#include "platform/phone/registry.h"

void publishPhoneState(const std::optional<std::u16string>& ringing, bool inProgress) {
  // A call that rings during another sets both bits; with neither call the status is 0.
  const DWORD status = (ringing ? PHONE_STATUS_INCOMING_CALL : 0) | (inProgress ? PHONE_STATUS_CALL_TALKING : 0);
  if (ringing) {
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, ringing->c_str());
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
  } else {
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  }
}
