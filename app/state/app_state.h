#pragma once
// The program's one record: every window, handle, text and list lives here for
// the whole run. Members are constructed in this order and destroyed in reverse,
// so the reject list saves its files before the accept list, and the contact
// store closes after both. The list files' name endings are the lists' own
// constants (lists/list_file.h), in place before any list is built.

#include "contacts/contact_directory.h"
#include "lists/number_list.h"
#include "platform/base/types.h"
#include "platform/shell/api.h"

#include <cstdint>
#include <string>

// Whom the responder acts on: only listed callers, or every caller not on the accept list.
enum class ResponseMode : std::uint8_t { AutoResponse = 0, Silent = 1 };

struct AppState {
  std::uint64_t pendingCallStart = 0;
  HREGNOTIFY talkingNotification = nullptr;
  HREGNOTIFY incomingCallNotification = nullptr;
  std::int32_t helpTop = 0;
  bool isTalking = false;
  HWND modeLine = nullptr;
  HWND rejectCountLine = nullptr;
  HWND acceptCountLine = nullptr;
  HWND delayLine = nullptr;
  HWND callerNumberLine = nullptr;
  HWND mainWindow = nullptr;
  HWND mainPanel = nullptr;
  HWND menuBar = nullptr;
  HINSTANCE instance = nullptr;
  std::int32_t helpLayout = 0;
  std::u16string incomingNumber;
  std::u16string statusText;
  std::u16string helpText;
  std::int32_t messageCounter = 0;
  SHACTIVATEINFO activateInfo{};
  NumberList* currentList = nullptr;
  HWND listDialog = nullptr;
  HWND delayDialog = nullptr;
  HWND numberEntryDialog = nullptr;
  ResponseMode responseMode = ResponseMode::AutoResponse;
  ContactDirectory contactDirectory;
  NumberList acceptList{u"Documents and Settings/01Accept", &contactDirectory, u"Tervalo list"};
  NumberList rejectList{u"Documents and Settings/02Reject", &contactDirectory, u"Rejected list"};
};

// Set by the program's host (runTervalo, on the program's thread) for the lifetime
// of the record; every procedure uses it.
extern AppState* app;

// This process ends without writing the list files: another one, still running,
// owns them and may have saved since this one read them.
void leaveListFilesAlone();
