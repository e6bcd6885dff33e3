#pragma once
// The fixed head of a dialog template as it lies in a resource. The dialog
// functions take the template's address as LockResource or LoadResource gives it.

#include "platform/base/types.h"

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
