#pragma once
// Dialogs built from templates, the modal loop and the dialog manager's keyboard.
// For the program's user-interface thread only.
//
// Dialog units become pixels by the template font's base units (see
// dialog_base_units.h): x * baseX / 4 and y * baseY / 8, rounded. A dialog is
// made hidden, in the "#32770" class (registered on demand, with the control
// classes), then its controls in template order (their tab order), each sent
// the template font by WM_SETFONT; then WM_INITDIALOG (wParam the first tab
// stop, lParam the parameter; TRUE gives that control the focus), then WM_SIZE
// with its client size, which the procedure missed at creation. DS_CENTER
// centres it on dialogWorkArea() (below).
//
// The procedure's FALSE leaves a message to the dialog's own handling: the
// focus is kept across deactivation, WM_CLOSE posts WM_COMMAND IDCANCEL (unless
// that button is disabled), WM_CTLCOLORDLG is asked at paint, DM_GETDEFID and
// DM_SETDEFID keep the default push button, the rest goes to DefWindowProcW.

#include "platform/base/types.h"
#include "platform/controls/dialog_codes.h"
#include "platform/window/geometry.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"

// The command ids of the standard dialog buttons, and the answers of MessageBoxW.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The procedure a dialog hands its messages to before the dialog's own handling.
// TRUE: handled, the answer is in DWLP_MSGRESULT (or the return value itself
// for WM_INITDIALOG and the WM_CTLCOLOR messages). FALSE: the dialog's own handling runs.
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Window styles that only dialogs read (the low bits of a dialog's style).
inline constexpr DWORD DS_ABSALIGN = 0x0001;
inline constexpr DWORD DS_SYSMODAL = 0x0002;
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;
inline constexpr DWORD DS_NOFAILCREATE = 0x0010;
inline constexpr DWORD DS_LOCALEDIT = 0x0020;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_NOIDLEMSG = 0x0100;
inline constexpr DWORD DS_SETFOREGROUND = 0x0200;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;
inline constexpr DWORD DS_CENTERMOUSE = 0x1000;
inline constexpr DWORD DS_CONTEXTHELP = 0x2000;
inline constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

// The fixed head of a dialog template as it lies in a resource. The dialog
// functions take the template's address as LockResource or LoadResource gives it.
#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
};
#pragma pack(pop)

using LPCDLGTEMPLATEW = const DLGTEMPLATE*;

// Messages of the dialog manager. WM_GETDLGCODE is asked of the control with
// the focus before a key is handled: wParam the virtual key, lParam the MSG*
// (null when asked without a message).
// wParam a control (lParam TRUE), or 0 for the next and 1 for the previous tab stop (lParam FALSE).
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), or 0 for none.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// `dialogTemplate` points into a loaded dialog resource (DIALOG or DIALOGEX), as
// LockResource or LoadResource gives it; a pointer into no resource fails.
//
// Runs the dialog modally: the owner's top-level window is disabled while its
// own loop dispatches every message of the thread. Returns the EndDialog
// result; 0 when the dialog was destroyed, or a WM_QUIT came (it is posted
// again), before EndDialog; -1 when the template is unusable or the dialog
// could not be created. A template with WS_CHILD makes a popup here: a child
// of a disabled owner could take no input.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const void* dialogTemplate, HWND owner, DLGPROC procedure,
                                LPARAM parameter);
// A modeless dialog, a child of `parent` when the template's style has WS_CHILD,
// else owned by it. Shown when the template's style has WS_VISIBLE. Null on failure.
HWND CreateDialogIndirectParamW(HINSTANCE instance, const void* dialogTemplate, HWND parent, DLGPROC procedure,
                                LPARAM parameter);
// Marks the dialog ended with `result`: a modal dialog's loop ends after the
// current message and destroys it; a modeless dialog is hidden.
BOOL EndDialog(HWND dialog, INT_PTR result);

// The dialog manager's handling of a message for `dialog` or its controls:
// Tab/Shift+Tab, Enter, Escape; every other message is translated and
// dispatched. FALSE, and nothing done, for a message to another window.
BOOL IsDialogMessageW(HWND dialog, MSG* message);
// The next (or previous) visible, enabled WS_TABSTOP control after `control`,
// in tab order (the dialog's child order), wrapping; null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog units of `dialog` to pixels, in place.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The base units of a dialog without a template font: MAKELONG(baseX, baseY).
LONG GetDialogBaseUnits();

// Where DS_CENTER centres a dialog. The whole screen, until the shell sets a
// source that leaves room for its bars (see ScreenArea).
void setDialogWorkAreaSource(ScreenArea::Source source);
RECT dialogWorkArea();
