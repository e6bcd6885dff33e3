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
// centres it on dialog_work_area.h's work area.
//
// The procedure's FALSE leaves a message to the dialog's own handling: the
// focus is kept across deactivation, WM_CLOSE posts WM_COMMAND IDCANCEL (unless
// that button is disabled), WM_CTLCOLORDLG is asked at paint, DM_GETDEFID and
// DM_SETDEFID keep the default push button, the rest goes to DefWindowProcW.

#include "platform/base/types.h"
#include "platform/dialogs/dialog_ids.h"
#include "platform/dialogs/dialog_messages.h"
#include "platform/dialogs/dialog_procedure.h"
#include "platform/dialogs/dialog_styles.h"
#include "platform/dialogs/dlgtemplate.h"
#include "platform/window/msg.h"
#include "platform/window/rect.h"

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
