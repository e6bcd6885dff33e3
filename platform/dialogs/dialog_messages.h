#pragma once
// Messages of the dialog manager.

#include "platform/base/types.h"
#include "platform/window/messages.h"

// Asked of the control with the focus before the dialog manager handles a key:
// wParam the virtual key, lParam the MSG* (null when asked without a message).
// The answer is a set of DLGC_ bits (dialog_codes.h).
inline constexpr UINT WM_GETDLGCODE = 0x0087;
// wParam a control (lParam TRUE), or 0 for the next and 1 for the previous tab stop (lParam FALSE).
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), or 0 for none.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;
