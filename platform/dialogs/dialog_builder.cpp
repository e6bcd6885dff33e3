/*
 * Turns a parsed dialog template into a hidden window with its font and controls, and works out
 * where that window goes. The frame window comes first, then its state and procedure, then the
 * font, then the controls, and last WM_INITDIALOG and WM_SIZE, since each step relies on the ones
 * before. The program's code can run during several of these steps and destroy the dialog, so its
 * existence is checked again along the way, and a failure takes down what was built. The work area
 * used for centring is shared by all dialogs.
 */
#include "platform/dialogs/dialog_builder.h"
#include "platform/controls/control_classes.h"
#include "platform/dialogs/dialog_class.h"
#include "platform/dialogs/dialog_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/window/api.h"
#include "platform/window/metrics.h"

#include <algorithm>
#include <array>

namespace {

constexpr LONG normalWeight = 400;

HFONT createTemplateFont(const DialogFont& font) {
  LOGFONTW description{};
  // Rounds points * 96 / 72 to the nearest pixel: 8 points give 33 / 3 = 11, 9 give 37 / 3 = 12.
  // The minus sign asks for a character height, not a cell height.
  description.lfHeight = -((static_cast<LONG>(font.pointSize) * 4 + 1) / 3);  // points at 96 dpi
  description.lfWeight = font.weight ? font.weight : normalWeight;
  description.lfItalic = font.italic ? 1 : 0;
  description.lfCharSet = font.charset;
  // One unit is left over, still zero from the initialiser, so a face name that is cut stays
  // terminated.
  std::size_t length = std::min<std::size_t>(font.faceName.size(), LF_FACESIZE - 1);
  std::copy_n(font.faceName.begin(), length, description.lfFaceName);
  return CreateFontIndirectW(&description);
}

// A class given by number is an atom; no class at all is the dialog class.
LPCWSTR classOf(const NameOrId& windowClass) {
  if (windowClass.id) return MAKEINTATOM(*windowClass.id);
  return windowClass.name.empty() ? DIALOG_CLASS_NAME : windowClass.name.c_str();
}

HWND createControl(const DialogItem& item, HWND dialog, HINSTANCE instance, const DialogBaseUnits& units) {
  // A title given by number (a picture's resource) reaches the control as the platform spells it: 0xFFFF, number.
  std::array<WCHAR, 3> ordinal{0xFFFF, item.title.id.value_or(0), 0};
  // Points into a local array or into the item, so the control has to take what it needs from the
  // title before CreateWindowExW returns.
  LPCWSTR title = item.title.id ? ordinal.data() : item.title.name.c_str();
  void* creationData = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
  const DialogPlacement& at = item.placement;
  // For a child window the menu parameter carries the control's id, which is why WS_CHILD is
  // forced whatever the template says.
  return CreateWindowExW(item.exStyle, item.className.c_str(), title, item.style | WS_CHILD, units.horizontal(at.x),
                         units.vertical(at.y), units.horizontal(at.cx), units.vertical(at.cy), dialog,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, creationData);
}

bool createControls(const DialogTemplate& dialogTemplate, HWND dialog, HINSTANCE instance) {
  for (const DialogItem& item : dialogTemplate.items) {
    // Looked up afresh for each item: making the previous control or sending it WM_SETFONT may
    // have run code that ended the dialog, and its state with it.
    DialogState* state = dialogStateOf(dialog);
    if (!state || !IsWindow(dialog)) return false;
    HWND control = createControl(item, dialog, instance, state->units);
    // With DS_NOFAILCREATE a control that can't be made is left out and the rest still follow.
    if (!control && !(dialogTemplate.style & DS_NOFAILCREATE)) return false;
    if (control && state->font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
  }
  return IsWindow(dialog);
}

// The window goes before its state, because DefDlgProcW handles WM_DESTROY as a dialog's only
// while the state can be found.
HWND fail(HWND dialog) {
  DestroyWindow(dialog);
  forgetDialogState(dialog);
  return nullptr;
}

// Set up after the controls: WM_INITDIALOG (TRUE: the first tab stop gets the
// focus), then the client size, which the procedure missed at creation.
bool initialise(HWND dialog, LPARAM parameter) {
  HWND firstTabStop = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT focusFirst = SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), parameter);
  if (!IsWindow(dialog)) return false;
  // A zero answer leaves the focus where the procedure put it. The control is checked again
  // because the procedure may have destroyed it while handling WM_INITDIALOG.
  if (focusFirst && firstTabStop && IsWindow(firstTabStop)) SetFocus(firstTabStop);
  rememberDialogFocus();
  RECT client{};
  GetClientRect(dialog, &client);
  SendMessageW(dialog, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  return IsWindow(dialog);
}

}  // namespace

HWND buildDialog(const DialogTemplate& dialogTemplate, HINSTANCE instance, HWND parent, DLGPROC procedure,
                 LPARAM parameter, bool modal) {
  registerDialogClass();
  registerControlClasses(nullptr);
  rememberDialogFocus();
  // Kept hidden so that a half-built dialog never shows; making it visible is left to the caller.
  DWORD style = dialogTemplate.style & ~WS_VISIBLE;
  if (modal && (style & WS_CHILD)) style = (style & ~WS_CHILD) | WS_POPUP;
  DialogBaseUnits units = DialogBaseUnits::forFont(dialogTemplate.font);
  RECT rect = dialogRect(dialogTemplate.placement, style, units, parent);
  HWND dialog = CreateWindowExW(dialogTemplate.exStyle, classOf(dialogTemplate.windowClass),
                                dialogTemplate.title.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, parent, nullptr, instance, nullptr);
  if (!dialog) return nullptr;
  // State and procedure are attached only once the window exists. Until then dialogWindowProc
  // finds no procedure and DefDlgProcW no state, so messages sent during creation end in
  // DefWindowProcW.
  DialogState& state = addDialogState(dialog);
  state.units = units;
  state.modal = modal;
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
  if (dialogTemplate.font) {
    state.font = createTemplateFont(*dialogTemplate.font);
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
  }
  // WM_INITDIALOG is sent only after the controls are made, so the procedure can look them up.
  if (!createControls(dialogTemplate, dialog, instance) || !initialise(dialog, parameter)) return fail(dialog);
  return dialog;
}

namespace {

// The order of the tests settles conflicting styles: WS_CHILD wins over DS_CENTER, which wins over
// DS_ABSALIGN. GetWindowRect fails without an owner, which leaves the screen's origin.
POINT originFor(DWORD style, HWND parent, LONG width, LONG height) {
  if (style & WS_CHILD) return POINT{0, 0};
  if (style & DS_CENTER) {
    RECT area = dialogWorkArea();
    // In a work area from 0 to 1920, a dialog 300 wide starts at (1920 - 300) / 2 = 810.
    return POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
  }
  RECT owner{};
  if ((style & DS_ABSALIGN) || !GetWindowRect(parent, &owner)) return POINT{0, 0};
  return POINT{owner.left, owner.top};
}

}  // namespace

RECT dialogRect(const DialogPlacement& placement, DWORD style, const DialogBaseUnits& units, HWND parent) {
  // With base units 6 x 13, a size of 200 x 100 dialog units gives 200 * 6 / 4 = 300 by 100 * 13 /
  // 8 = 162.5, rounded to 163 pixels.
  LONG width = units.horizontal(placement.cx);
  LONG height = units.vertical(placement.cy);
  POINT origin = originFor(style, parent, width, height);
  // A centred popup ignores the template's position. A child keeps it even with DS_CENTER, since
  // originFor did not centre it.
  if (!(style & DS_CENTER) || (style & WS_CHILD)) {
    origin.x += units.horizontal(placement.x);
    origin.y += units.vertical(placement.y);
  }
  return RECT{origin.x, origin.y, origin.x + width, origin.y + height};
}

namespace {

// Read anew at each centred placement, so a change of source affects later dialogs and does not
// move those already placed.
ScreenArea centringArea;

}  // namespace

void setDialogWorkAreaSource(ScreenArea::Source source) { centringArea.setSource(source); }
RECT dialogWorkArea() { return centringArea.rect(); }
