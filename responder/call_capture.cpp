#include "app/state/app_state.h"
#include "platform/base/clock.h"
#include "platform/phone/registry.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"

bool readPhoneStatus(DWORD& status) {
  return RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &status) == S_OK;
}

void refreshTalkingFlag() {
  DWORD status = 0;
  if (readPhoneStatus(status)) app->isTalking = isTalkingStatus(status);
}

bool readCallerNumber(std::u16string& number) {
  WCHAR text[CALLER_NUMBER_CHARS] = {};
  bool read = RegistryGetString(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_CALLER_NUMBER_VALUE, text,
                                CALLER_NUMBER_CHARS) == S_OK;
  text[CALLER_NUMBER_CHARS - 1] = 0;
  number = read ? text : u"";
  return read;
}

namespace {

void captureRingingCall() {
  readCallerNumber(app->incomingNumber);
  SetDlgItemTextW(app->mainWindow, IDC_CALLER_NUMBER, app->incomingNumber.c_str());
  // 0 means "no call pending", so a ring that starts at clock reading 0 is
  // timed from 1: the call waits one millisecond longer instead of being lost.
  DWORD now = timeGetTime();
  app->pendingCallStart = now == 0 ? 1 : now;
}

void forgetRingingCall() {
  SetDlgItemTextW(app->mainWindow, IDC_CALLER_NUMBER, u"");
  app->pendingCallStart = 0;
}

}  // namespace

void onIncomingCallChanged() {
  DWORD status = 0;
  if (!readPhoneStatus(status)) return;
  if (isRinging(status))
    captureRingingCall();
  else
    forgetRingingCall();
}
