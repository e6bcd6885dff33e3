#pragma once
// Messages of the dialog manager. WM_GETDLGCODE is asked of the control with
// the focus before a key is handled: wParam the virtual key, lParam the MSG*
// (null when asked without a message).

#include "platform/base/types.h"
#include "platform/controls/dialog_codes.h"
#include "platform/window/messages.h"

// wParam a control (lParam TRUE), or 0 for the next and 1 for the previous tab stop (lParam FALSE).
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;

// The default push button: DM_GETDEFID answers MAKELONG(id, DC_HASDEFID), or 0 for none.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;
