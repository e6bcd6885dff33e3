/*
 * Turns key-downs into operations on the calls, remembering between keys only whether the next End
 * belongs to a rejection.
 */
#include "device/phone/phone_shell.h"

#include "platform/phone/keyboard.h"

void PhoneShell::key(BYTE virtualKey, DWORD flags) {
  if (flags & KEYEVENTF_KEYUP) return;
  const bool completesRejection = virtualKey == VK_TEND && endBelongsToRejection_;
  // Cleared by whichever key-down comes next: after right soft key, End, End, the first End is
  // swallowed and the second ends the call in progress.
  endBelongsToRejection_ = false;
  if (completesRejection) return;
  switch (virtualKey) {
    case VK_TSOFT1:
    case VK_TTALK:
      if (calls_.ringing()) calls_.answerRinging();
      break;
    case VK_TSOFT2:
      if (calls_.ringing()) {
        calls_.rejectRinging();
        endBelongsToRejection_ = true;
      }
      break;
    case VK_TEND:
      if (calls_.ringing()) {
        calls_.rejectRinging();
      } else if (calls_.inProgress()) {
        calls_.endInProgress();
      }
      break;
    default: break;
  }
}
