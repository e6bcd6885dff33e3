// The shell with the platform's dialogs: a panel the shell sizes, a centred dialog.
#include "platform/dialogs/dialogs.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/rotation.h"
#include "shell_fixture.h"
#include "tests/platform/shell/shell_test_ids.h"

namespace {

// The sizing runs while WM_INITDIALOG is handled, so the panel already has its full size when the
// creating call returns. FALSE for that message tells the dialog code not to set the default
// focus.
INT_PTR fullScreenPanel(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_SIZEDLGFULLSCREEN};
  SHInitDialog(&info);
  return FALSE;
}

INT_PTR plain(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class ShellDialogTest : public ShellTest {
protected:
  // Goes by way of the resource bytes: find the RT_DIALOG resource, load it, lock it to get the
  // template's address, and build a modeless dialog from that. A failure shows as a null window,
  // which the tests check before measuring.
  HWND dialog(WORD id, HWND parent, DLGPROC procedure) {
    HGLOBAL loaded = LoadResource(module, FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG));
    return CreateDialogIndirectParamW(module, LockResource(loaded), parent, procedure, 0);
  }
  RECT rectOf(HWND window) const {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }
};

TEST_F(ShellDialogTest, APanelSizedFullScreenFillsTheWorkAreaAndFollowsARotation) {
  HWND bar = nullptr;
  HWND main = windowWithMenuBar(&bar);
  HWND panel = dialog(IDD_PANEL, main, fullScreenPanel);
  ASSERT_NE(panel, nullptr);
  // A copy from before the turn. After rotateScreen the work area must be asked for again, as the
  // next comparison does.
  RECT area = workArea();
  EXPECT_EQ(rectOf(panel), area);
  rotateScreen();
  EXPECT_EQ(rectOf(panel), workArea());
  // The comparison above would also hold if neither the panel nor the work area had changed. The
  // width of 640 proves that the turn took place.
  EXPECT_EQ(rectOf(panel).right, 640);
}

TEST_F(ShellDialogTest, CentredDialogsAreCentredInTheWorkArea) {
  HWND bar = nullptr;
  HWND main = windowWithMenuBar(&bar);
  HWND centred = dialog(IDD_CENTRED, main, plain);
  ASSERT_NE(centred, nullptr);
  RECT rect = rectOf(centred), area = workArea();
  // Spare space that is an odd number of pixels cannot be halved: 101 would leave 50 on one side
  // and 51 on the other. Hence the tolerance of 1.
  EXPECT_NEAR(rect.top - area.top, area.bottom - rect.bottom, 1);
  EXPECT_NEAR(rect.left - area.left, area.right - rect.right, 1);
}

}  // namespace
