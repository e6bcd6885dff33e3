#include "app/state/app_state.h"
#include "platform/base/clock.h"
#include "platform/phone/keyboard.h"
#include "platform/window/api.h"
#include "responder/call_responder.h"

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

DWORD responderDelay() { return static_cast<DWORD>(std::clamp(app->acceptList.delayMs, 0, LONGEST_DELAY_MS)); }

bool isListed(const NumberList& list) { return list.find(app->incomingNumber) != -1; }

// Whether the call's delay is over. Unsigned 32-bit difference: correct across
// a wrap of the clock.
bool delayHasPassed(std::uint64_t start) {
  DWORD elapsed = timeGetTime() - static_cast<DWORD>(start);
  return elapsed >= responderDelay();
}

// The phone's state once more, as the delay ends: the talking bit brought up
// to date, and false when the captured call rings no more (taken by hand, or
// the caller gave up, perhaps with another caller ringing since), as the keys
// would then act on whatever else the phone is doing. A new caller's own ring
// message comes after the wait. What the phone does not say leaves the call
// to be decided as it was captured.
bool capturedCallStillRings() {
  DWORD status = 0;
  if (!readPhoneStatus(status)) return true;
  app->isTalking = isTalkingStatus(status);
  if (!isRinging(status)) return false;
  std::u16string number;
  return !readCallerNumber(number) || number == app->incomingNumber;
}

// The phone said that its ringing changed since the ring was captured: the
// captured ring is over (the caller gave up; perhaps another rings, or the same
// call with a number that came late), and that message, handled next, takes
// whatever rings now, timed from then. So no decision is made on a ring older
// than the last the phone told of.
bool ringingChangePending() {
  MSG message;
  return PeekMessageW(&message, app->mainWindow, WM_INCOMING_CALL_CHANGED, WM_INCOMING_CALL_CHANGED, PM_NOREMOVE);
}

}  // namespace

std::uint64_t decideCall(std::uint64_t start) {
  if (start == 0) return 0;
  if (!delayHasPassed(start)) return start;
  if (!capturedCallStillRings()) return 0;

  if (!app->isTalking && isListed(app->acceptList))
    sendAnswerKeys();
  else if ((!app->isTalking && isListed(app->rejectList)) || app->responseMode == ResponseMode::Silent)
    sendRejectKeys();
  return 0;
}

// The wait sleeps to the moment the delay ends, and wakes when something is
// posted to the program meanwhile, though it handles no message: the talking bit
// is read again then, and a ring message ends the wait undecided. The decision
// reads the phone's state as it is when the delay ends.
void runPendingCall() {
  while (app->pendingCallStart != 0) {
    if (ringingChangePending()) {
      app->pendingCallStart = 0;
    } else if (!delayHasPassed(app->pendingCallStart)) {
      DWORD due = static_cast<DWORD>(app->pendingCallStart) + responderDelay();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, due - timeGetTime(), QS_ALLINPUT);
      refreshTalkingFlag();
    } else {
      app->pendingCallStart = decideCall(app->pendingCallStart);
    }
  }
}
