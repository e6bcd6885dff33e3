#include "platform/shell/work_area.h"

#include "platform/shell/menu_bar_list.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/metrics.h"

RECT workArea() {
  LONG top = topBarWindow() ? TOP_BAR_HEIGHT : 0;
  LONG bottom = GetSystemMetrics(SM_CYSCREEN) - (menuBars().empty() ? 0 : MENU_BAR_HEIGHT);
  return RECT{0, top, GetSystemMetrics(SM_CXSCREEN), bottom};
}

BOOL SystemParametersInfoW(UINT action, UINT, void* value, UINT) {
  if (action != SPI_GETWORKAREA || !value) return FALSE;
  *static_cast<RECT*>(value) = workArea();
  return TRUE;
}
