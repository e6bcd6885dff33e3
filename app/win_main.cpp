/*
 * Starts the program's instance and runs its message loop until WM_QUIT, whose code becomes the
 * result.
 */
#include "app/win_main.h"

#include "app/state/app_state.h"
#include "platform/keyboard/accelerators.h"
#include "platform/resources/accelerator_table.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

int WinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  app->pendingCallStart = 0;
  app->isTalking = false;
  if (!startInstance(instance)) return 0;

  HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_ACCELERATORS));
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0)) {
    // A translated key has already been delivered as a command, so dispatching it too would handle
    // it twice.
    if (TranslateAcceleratorW(message.hwnd, accelerators, &message) == 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return static_cast<int>(message.wParam);
}
