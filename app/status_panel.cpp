/*
 * Creates, fills and places the text lines that show list counts, delay and mode, plus the
 * caller-number text. createStatusTexts needs the main window and the main panel to exist already.
 * Later refreshes rewrite the texts from the app record, while layoutStatusPanel only moves the
 * panel's four lines.
 */
#include "app/main_window.h"

#include "app/state/app_state.h"
#include "platform/gdi/gdi.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "responder/call_responder.h"

#include <string>

namespace {

// One font for the five texts, kept for the whole run.
HFONT statusFont = nullptr;

// Created as children, so that each text stands inside its parent at the given place
// and the caller-number text is the main window's item.
HWND createText(HWND parent, int id, int x, int y, int width) {
  return CreateWindowExW(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, x, y, width, 20, parent,
                         reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), app->instance, nullptr);
}

std::u16string decimal(long long value) {
  // Digits and a minus sign are ASCII, so widening each char gives valid UTF-16.
  std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

void writeLine(HWND line, std::u16string text) {
  // One buffer serves every line in turn: SendMessageW returns only after the control has copied
  // the text, so the next call may overwrite it.
  app->statusText = std::move(text);
  SendMessageW(line, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(app->statusText.c_str()));
}

}  // namespace

void createStatusTexts() {
  LOGFONTW description{};
  description.lfHeight = 16;
  statusFont = CreateFontIndirectW(&description);

  app->callerNumberLine = createText(app->mainWindow, IDC_CALLER_NUMBER, 145, 20, 250);
  app->acceptCountLine = createText(app->mainPanel, IDC_ACCEPT_COUNT, 65, 90, 240);
  app->rejectCountLine = createText(app->mainPanel, IDC_REJECT_COUNT, 65, 115, 240);
  app->delayLine = createText(app->mainPanel, IDC_DELAY_LINE, 65, 140, 140);
  app->modeLine = createText(app->mainPanel, IDC_MODE_LINE, 65, 165, 240);
  refreshStatusPanel();

  // Controls start with the system font, so each one is given the shared font; the last argument
  // asks for a redraw.
  for (HWND text : {app->callerNumberLine, app->acceptCountLine, app->rejectCountLine, app->delayLine, app->modeLine})
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont), 1);
}

void refreshStatusPanel() {
  writeLine(app->acceptCountLine, u"Auto response: " + decimal(app->acceptList.count()) + u" number(s)");
  writeLine(app->rejectCountLine, u"Auto reject: " + decimal(app->rejectList.count()) + u" number(s)");
  writeLine(app->delayLine, u"Delay: " + decimal(app->acceptList.delayMs) + u" ms");
  writeLine(app->modeLine, app->responseMode == ResponseMode::AutoResponse ? u"Mode: Auto  response" : u"Mode: Silent");
}

void layoutStatusPanel() {
  // The window can be sized during its creation, before createStatusTexts has run; there is
  // nothing to move then.
  if (!app->acceptCountLine) return;
  // A portrait screen puts the lines at 65, any other at 100. Rows are 20 high and 20 apart, so
  // they touch without overlapping.
  int x = GetSystemMetrics(SM_CYSCREEN) > GetSystemMetrics(SM_CXSCREEN) ? 65 : 100;
  MoveWindow(app->acceptCountLine, x, 90, 240, 20, TRUE);
  MoveWindow(app->rejectCountLine, x, 110, 240, 20, TRUE);
  MoveWindow(app->delayLine, x, 130, 240, 20, TRUE);
  MoveWindow(app->modeLine, x, 150, 240, 20, TRUE);
}
