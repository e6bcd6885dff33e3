#include "device/phone/phone_back_end.h"

#include <string_view>

namespace {

// Whether the ringing bit is up with a number other than `number`, as the
// program would read them (a number it can't read is an empty one).
bool ringsWithAnother(const std::u16string& number) {
  DWORD status = 0;
  if (RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &status) != S_OK ||
      !(status & PHONE_STATUS_INCOMING_CALL))
    return false;
  // One character more than the number tells a longer one from it.
  const std::u16string_view wanted(number.c_str());
  std::u16string shown(wanted.size() + 2, u'\0');
  if (RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, shown.data(),
                        static_cast<UINT>(shown.size())) != S_OK)
    shown.clear();
  return std::u16string_view(shown.c_str()) != wanted;
}

void publish(const std::optional<std::u16string>& ringing, bool inProgress) {
  const DWORD status = (ringing ? PHONE_STATUS_INCOMING_CALL : 0) | (inProgress ? PHONE_STATUS_CALL_TALKING : 0);
  if (ringing) {
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, ringing->c_str());
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
  } else {
    RegistrySetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, status);
    RegistrySetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, u"");
  }
}

}  // namespace

void publishPhoneState(const std::optional<std::u16string>& ringing, bool inProgress) {
  if (ringing && ringsWithAnother(*ringing)) publish(std::nullopt, inProgress);
  publish(ringing, inProgress);
}
