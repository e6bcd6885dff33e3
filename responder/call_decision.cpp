#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "responder/call_responder.h"
#include "state/app_state.h"

#include <algorithm>

namespace {

// The delay dialog keeps the delay within this range; a hand-edited file may
// not, and the wait must still end within ten seconds.
constexpr std::int32_t LONGEST_DELAY_MS = 9999;

void pressKey(BYTE virtualKey) {
  keybd_event(virtualKey, 0, KEYEVENTF_SILENT, 0);
  keybd_event(virtualKey, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
}

void sendAnswerKeys() {
  pressKey(VK_TSOFT1);
  pressKey(VK_TTALK);
}

void sendRejectKeys() {
  pressKey(VK_TSOFT2);
  pressKey(VK_TEND);
}

DWORD responderDelay() {
  return static_cast<DWORD>(std::clamp(app->acceptList.delayMs, 0, LONGEST_DELAY_MS));
}

bool isListed(const NumberList& list) { return list.find(app->incomingNumber) != -1; }

// Milliseconds until the call's delay is over; 0 once it is.
// Unsigned 32-bit difference: correct across a wrap of the clock.
DWORD waitLeft(std::uint64_t start) {
  DWORD elapsed = timeGetTime() - static_cast<DWORD>(start);
  DWORD delay = responderDelay();
  return elapsed < delay ? delay - elapsed : 0;
}

// "Status" once more, as the delay ends: the talking bit brought up to date,
// and false when the call rings no more (taken by hand, or the caller gave
// up), since the keys would then act on whatever else the phone is doing. A
// phone that does not say leaves the call to be decided as it was captured.
bool stillRinging() {
  DWORD status = 0;
  if (!readPhoneStatus(status)) return true;
  app->isTalking = isTalkingStatus(status);
  return isRinging(status);
}

}  // namespace

std::uint64_t decideCall(std::uint64_t start) {
  if (start == 0) return 0;
  if (waitLeft(start) > 0) return start;
  if (!stillRinging()) return 0;

  if (!app->isTalking && isListed(app->acceptList))
    sendAnswerKeys();
  else if (!app->isTalking && isListed(app->rejectList))
    sendRejectKeys();
  else if (app->responseMode == ResponseMode::Silent)
    sendRejectKeys();
  return 0;
}

// One sleep to the end of the delay, another only if the clock wakes early;
// the decision reads the phone's state as it is then.
void runPendingCall() {
  while (app->pendingCallStart != 0) {
    if (DWORD left = waitLeft(app->pendingCallStart)) Sleep(left);
    app->pendingCallStart = decideCall(app->pendingCallStart);
  }
}
