// The program's own dialog templates built with the platform's controls.
#include "dialog_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/resources/resource_module.h"
#include "platform/window/input.h"
#include "resources/resource_ids.h"

namespace {

// Opens the program's embedded dialog templates with the platform's dialog calls and checks their
// pixel rectangles, the keys that close them and the style a modal run gives them.
// programTemplate() finds a template by id and returns the locked resource, which the tests pass
// on together with the same module. A modal call returns only when its dialog ends, so the input
// is queued before the call or posted from WM_INITDIALOG.
const void* programTemplate(WORD id) {
  HINSTANCE module = loadEmbeddedResources();
  return LockResource(LoadResource(module, FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG)));
}

TEST_F(DialogTest, ProgramTemplatesMakeDialogsOfTheirSizeInPixels) {
  struct Case {
    WORD id;
    // Half pixels are dropped when centring: help is 207 x 202, so (480 - 207) / 2 = 136.5 gives
    // left 136 and (640 - 202) / 2 gives top 219.
    LONG left, top, width, height;
  };
  // 6 x 13 pixels to 4 x 8 dialog units; popups centred on the 480 x 640 screen, the panel at its parent's corner.
  const Case cases[] = {
      {IDD_HELP, 136, 219, 207, 202}, {IDD_LIST, 132, 251, 215, 138},        {IDD_ABOUT, 0, 0, 200, 289},
      {IDD_DELAY, 153, 279, 174, 81}, {IDD_NUMBER_ENTRY, 149, 279, 182, 81},
  };
  HWND owner = createOwner();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HWND dialog = CreateDialogIndirectParamW(loadEmbeddedResources(), programTemplate(c.id), owner, &dialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, c.left);
    EXPECT_EQ(rect.top, c.top);
    EXPECT_EQ(rect.right - rect.left, c.width);
    EXPECT_EQ(rect.bottom - rect.top, c.height);
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, HelpDialogIsClosedByItsCloseButtonOnlyNotByEnterOrEscape) {
  react = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_HELP_CLOSE) EndDialog(dialog, IDC_HELP_CLOSE);
    return FALSE;
  };
  HWND owner = createOwner();
  // The first Enter sends IDOK and Escape sends IDCANCEL, which the procedure leaves alone. Tab
  // then moves the focus to the close button, so the second Enter sends that button's command.
  for (auto [key, character] :
       {std::pair<UINT, WCHAR>{VK_RETURN, u'\r'}, {VK_ESCAPE, 0x1B}, {VK_TAB, u'\t'}, {VK_RETURN, u'\r'}}) {
    queueKeyDown(key, character);
    queueKeyUp(key);
  }
  EXPECT_EQ(DialogBoxIndirectParamW(loadEmbeddedResources(), programTemplate(IDD_HELP), owner, &dialogProc, 0),
            IDC_HELP_CLOSE);
  EXPECT_EQ(commands(), (std::vector<int>{IDOK, IDCANCEL, IDC_HELP_CLOSE}));
}

TEST_F(DialogTest, AboutTemplateRunsModallyAsAPopupAndEndsOnItsCaptionOk) {
  HWND owner = createOwner();
  DWORD style = 0;
  react = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
    if (message == WM_INITDIALOG) {
      // Read while the window exists, as it is gone once the call returns.
      style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);  // what the OK button in the caption sends
      return FALSE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) return EndDialog(dialog, IDOK);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxIndirectParamW(loadEmbeddedResources(), programTemplate(IDD_ABOUT), owner, &dialogProc, 0), IDOK);
  // Both bits are in the mask, so the check fails if WS_CHILD is left on as well as if WS_POPUP is
  // missing.
  EXPECT_EQ(style & (WS_CHILD | WS_POPUP), WS_POPUP) << "a child of its disabled owner could take no input";
}

}  // namespace
