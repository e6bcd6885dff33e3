#pragma once
// The program's one record: every window, handle, text and list lives here for
// the whole run. Members are constructed in this order and destroyed in reverse,
// so the reject list saves its files before the accept list, and the contact
// store closes after both.

#include "app/response_mode.h"
#include "contacts/contact_directory.h"
#include "lists/number_list.h"
#include "platform/base/types.h"

#include <cstdint>
#include <string>

struct AppState {
  std::uint64_t pendingCallStart = 0;
  HREGNOTIFY talkingNotification = nullptr;
  HREGNOTIFY incomingCallNotification = nullptr;
  bool isTalking = false;
  HWND mainWindow = nullptr;
  HINSTANCE instance = nullptr;
  std::u16string incomingNumber;
  std::int32_t messageCounter = 0;
  ResponseMode responseMode = ResponseMode::AutoResponse;
  ContactDirectory contactDirectory;
  NumberList acceptList{u"Documents and Settings/01Accept", &contactDirectory, u"Tervalo list"};
  NumberList rejectList{u"Documents and Settings/02Reject", &contactDirectory, u"Rejected list"};
};

// Set by the process's main for the lifetime of the record; every procedure uses it.
extern AppState* app;
