// Dialogs built from templates: controls, pixels, font, placement, WM_INITDIALOG.
#include "dialog_fixture.h"

#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/snapshot_contributors.h"
#include "platform/screen/window_snapshot.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using ::testing::ElementsAre;

// Finds a dialog template by its number in the embedded resources. The pointer has to come from
// there, since the dialog calls fail for bytes that lie in no resource, as a test further down
// shows.
const void* testTemplate(WORD id) {
  HINSTANCE module = loadEmbeddedResources();
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
  return LockResource(LoadResource(module, found));
}

// Screen coordinates, for a control as well, which is why the expected places of controls include
// their dialog's corner.
RECT rectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// With the empty description gMock words a failure from the matcher's name and its four arguments.
MATCHER_P4(IsRect, left, top, right, bottom, "") {
  return arg.left == left && arg.top == top && arg.right == right && arg.bottom == bottom;
}

std::u16string textOf(HWND window) {
  WCHAR buffer[64];
  // The buffer holds 63 units and the NUL, so a longer text would come back cut.
  int length = GetWindowTextW(window, buffer, 64);
  return std::u16string(buffer, static_cast<std::size_t>(length));
}

TEST_F(DialogTest, ResourceTemplateMakesItsControlsAtPixelPositions) {
  HWND owner = createOwner();
  // An owner away from 0, 0 makes it visible whether the dialog is placed from the owner's corner
  // or from the screen's.
  MoveWindow(owner, 30, 50, 400, 400, FALSE);
  HWND dialog = CreateDialogIndirectParamW(loadEmbeddedResources(), testTemplate(100), owner, &dialogProc, 0);
  ASSERT_NE(dialog, nullptr);

  // 10 points: base units 8 x 16. A popup is placed from its owner's corner.
  EXPECT_THAT(rectOf(dialog), IsRect(30 + 20, 50 + 40, 30 + 20 + 240, 50 + 40 + 120));
  EXPECT_EQ(textOf(dialog), u"From a resource");
  // Measured from the dialog's corner at 50, 90. With base units 8 x 16 a dialog unit is 8 / 4 = 2
  // pixels across and 16 / 8 = 2 down.
  EXPECT_THAT(rectOf(GetDlgItem(dialog, 200)), IsRect(50 + 8, 90 + 8, 50 + 8 + 60, 90 + 8 + 16));
  EXPECT_THAT(rectOf(GetDlgItem(dialog, 201)), IsRect(50 + 80, 90 + 8, 50 + 80 + 120, 90 + 8 + 24));
  EXPECT_THAT(rectOf(GetDlgItem(dialog, IDOK)), IsRect(50 + 20, 90 + 80, 50 + 20 + 80, 90 + 80 + 28));
  EXPECT_EQ(textOf(GetDlgItem(dialog, 200)), u"Name");
  EXPECT_NE(SendDlgItemMessageW(dialog, 202, STM_GETIMAGE, IMAGE_BITMAP, 0), 0)
      << "the picture got its bitmap's number";
  EXPECT_TRUE(GetWindowLongPtrW(GetDlgItem(dialog, 201), GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "the template has no WS_VISIBLE";

  // Across, 4 * 8 / 4 = 8 and 8 * 8 / 4 = 16; down, 8 * 16 / 8 = 16 and 16 * 16 / 8 = 32.
  RECT units{4, 8, 8, 16};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  EXPECT_THAT(units, IsRect(8, 16, 16, 32));
}

TEST_F(DialogTest, FontOfTheTemplateReachesEveryControlAndGoesWithTheDialog) {
  HWND dialog = createParsedDialog(form({control(u"BUTTON", 1, WS_TABSTOP, {0, 0, 40, 14}, u"OK"),
                                         control(u"STATIC", 2, 0, {0, 20, 40, 8}, u"Text")}),
                                   nullptr, nullptr, &dialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->description.lfHeight, -11);
  EXPECT_EQ(std::u16string(font->description.lfFaceName), u"MS Shell Dlg");
  // The controls must hold the dialog's own font handle, not copies of the font.
  for (int id : {1, 2}) EXPECT_EQ(SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));

  // Counted while the dialog still lives. Exactly one object fewer afterwards means that the font
  // went with the dialog and was freed once, although the controls shared it.
  int withDialog = liveGdiObjectCount();
  DestroyWindow(dialog);
  EXPECT_EQ(liveGdiObjectCount(), withDialog - 1);
}

TEST_F(DialogTest, BaseUnitsFollowThePointSize) {
  struct Case {
    std::optional<DialogFont> font;
    int x, y;
  };
  // A template without a font gets the same 6 x 13 as one of 8 points.
  const Case cases[] = {
      {std::nullopt, 6, 13},
      {DialogFont{8, 0, false, 0, u"MS Shell Dlg"}, 6, 13},
      {DialogFont{9, 0, false, 0, u"Tahoma"}, 7, 15},
      {DialogFont{10, 0, false, 0, u"MS Shell Dlg"}, 8, 16},
      {DialogFont{12, 700, true, 0, u"Any"}, 9, 20},
  };
  for (const Case& c : cases) {
    DialogBaseUnits units = DialogBaseUnits::forFont(c.font);
    EXPECT_EQ(units.x, c.x);
    EXPECT_EQ(units.y, c.y);
  }
  // The width is in the low word and the height in the high one.
  EXPECT_EQ(GetDialogBaseUnits(), static_cast<LONG>(MAKELONG(6, 13)));
  DialogBaseUnits standard;
  // A horizontal unit is a quarter of the base width, 143 * 6 / 4 = 214.5, and a vertical one an
  // eighth of the base height, -4 * 13 / 8 = -6.5.
  EXPECT_EQ(standard.horizontal(143), 215) << "214.5 rounds up";
  EXPECT_EQ(standard.vertical(-4), -7) << "-6.5 rounds away from zero";
}

// Leaves out 40 pixels at the top and 80 at the bottom of the 480 x 640 screen, so that its
// middle, at y 300, differs from the screen's at 320.
RECT workArea() { return RECT{0, 40, 480, 560}; }

TEST_F(DialogTest, CentredDialogSitsInTheMiddleOfTheWorkArea) {
  HWND dialog = CreateDialogIndirectParamW(nullptr, testTemplate(101), nullptr, &dialogProc, 0);
  // 80 x 40 units at 6 x 13: 120 x 65 pixels on the 480 x 640 screen.
  EXPECT_THAT(rectOf(dialog), IsRect(180, 287, 300, 352));

  // The left edge stays at (480 - 120) / 2 = 180. The top was (640 - 65) / 2 = 287 and becomes 40
  // + (520 - 65) / 2 = 267, the half pixel dropped both times.
  setDialogWorkAreaSource(&workArea);
  HWND inWorkArea = CreateDialogIndirectParamW(nullptr, testTemplate(101), nullptr, &dialogProc, 0);
  EXPECT_THAT(rectOf(inWorkArea), IsRect(180, 267, 300, 332));
}

TEST_F(DialogTest, ChildDialogLiesInItsParent) {
  HWND owner = createOwner();
  // With the owner's top at 100, a panel 33 pixels down in it lies at 133 on the screen. A panel
  // placed from the screen's corner would show at 33.
  MoveWindow(owner, 0, 100, 480, 400, FALSE);
  HWND panel = createParsedDialog(form({}, WS_CHILD | WS_VISIBLE), nullptr, owner, &dialogProc, 0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(GetParent(panel), owner);
  EXPECT_TRUE(IsWindowVisible(panel));
  EXPECT_THAT(rectOf(panel), IsRect(15, 100 + 33, 15 + 150, 100 + 33 + 98));
}

// Each control before the last is unfit for a reason of its own: 10 is no tab stop, 11 is disabled
// and 12 is hidden below. That leaves 13.
TEST_F(DialogTest, InitDialogGetsTheParameterAndFocusesTheFirstUsableTabStop) {
  auto dialogTemplate =
      form({control(u"STATIC", 10, 0, {0, 0, 40, 8}), control(u"BUTTON", 11, WS_TABSTOP | WS_DISABLED, {0, 10, 40, 14}),
            control(u"BUTTON", 12, WS_TABSTOP, {0, 30, 40, 14}), control(u"BUTTON", 13, WS_TABSTOP, {0, 50, 40, 14})});
  dialogTemplate.items[2].style &= ~WS_VISIBLE;
  HWND dialog = createParsedDialog(dialogTemplate, nullptr, nullptr, &dialogProc, 1234);
  ASSERT_FALSE(calls.empty());
  // Searched for rather than taken as the first call, so the test does not depend on which
  // messages come before it.
  auto init = std::find_if(calls.begin(), calls.end(), [](const DialogCall& c) { return c.message == WM_INITDIALOG; });
  ASSERT_NE(init, calls.end());
  EXPECT_EQ(init->lParam, 1234);
  // WM_INITDIALOG names in wParam the control that is about to get the focus, so it must agree
  // with where the focus ends up.
  EXPECT_EQ(reinterpret_cast<HWND>(init->wParam), GetDlgItem(dialog, 13));
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 13));
}

TEST_F(DialogTest, ProcedureThatSetsTheFocusItselfKeepsIt) {
  // FALSE in answer to WM_INITDIALOG says that the procedure has set the focus itself. Otherwise
  // button 1, the first tab stop, would get it.
  react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    if (message != WM_INITDIALOG) return std::nullopt;
    SetFocus(GetDlgItem(dialog, 2));
    return FALSE;
  };
  HWND dialog = createParsedDialog(
      form({control(u"BUTTON", 1, WS_TABSTOP, {0, 0, 40, 14}), control(u"EDIT", 2, WS_TABSTOP, {0, 20, 40, 14})},
           WS_POPUP | WS_VISIBLE),
      nullptr, nullptr, &dialogProc, 0);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 2)) << "and showing the dialog did not move it";
  EXPECT_TRUE(IsWindowVisible(dialog));
}

TEST_F(DialogTest, ProcedureAnswersThroughTheMessageResultOrDirectly) {
  react = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
    // TRUE only says that the message was handled; the value the sender gets is the one stored
    // under DWLP_MSGRESULT.
    if (message == WM_APP) {
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 77);
      return TRUE;
    }
    // The colour messages are the exception: what the procedure returns is itself the answer. The
    // number need not be a real brush here, it only has to arrive unchanged.
    if (message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC) return 0x5150;  // a brush, returned as it is
    return std::nullopt;
  };
  HWND dialog = createParsedDialog(form({}), nullptr, nullptr, &dialogProc, 0);
  EXPECT_EQ(SendMessageW(dialog, WM_APP, 0, 0), 77);
  for (UINT colour : {WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC})
    EXPECT_EQ(SendMessageW(dialog, colour, 0, 0), 0x5150) << std::hex << colour;
  EXPECT_EQ(SendMessageW(dialog, WM_APP + 1, 0, 0), 0) << "left to the dialog's own handling";
}

TEST_F(DialogTest, ControlOfAnUnknownClassFailsTheDialogUnlessToldNotTo) {
  auto dialogTemplate = form({control(u"NOSUCHCLASS", 1, 0, {0, 0, 10, 10}), control(u"BUTTON", 2, 0, {0, 0, 10, 10})});
  EXPECT_EQ(createParsedDialog(dialogTemplate, nullptr, nullptr, &dialogProc, 0), nullptr);
  // The modal call reports the same failure as -1, not null, and returns without waiting for an
  // EndDialog.
  EXPECT_EQ(runParsedDialog(dialogTemplate, nullptr, nullptr, &dialogProc, 0), -1);

  // With this style the control that cannot be made is passed over, and the ones after it are
  // still created.
  dialogTemplate.style |= DS_NOFAILCREATE;
  HWND dialog = createParsedDialog(dialogTemplate, nullptr, nullptr, &dialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetDlgItem(dialog, 1), nullptr);
  EXPECT_NE(GetDlgItem(dialog, 2), nullptr);
}

// The array lies on the stack and belongs to no resource. The modeless call answers with null and
// the modal one with -1, as for a control that cannot be made.
TEST_F(DialogTest, TemplatePointerOutsideAnyResourceFails) {
  const BYTE bytes[64] = {};
  EXPECT_EQ(CreateDialogIndirectParamW(nullptr, bytes, nullptr, &dialogProc, 0), nullptr);
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, bytes, nullptr, &dialogProc, 0), -1);
}

TEST_F(DialogTest, BackgroundComesFromTheProcedureBrushForTheDialogAndItsReadOnlyEdit) {
  HBRUSH green = CreateSolidBrush(RGB(160, 250, 160));
  react = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
    // A read-only edit asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT, so these
    // two messages cover both the dialog and its edit.
    if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORSTATIC) return std::nullopt;
    SetBkColor(reinterpret_cast<HDC>(wParam), RGB(160, 250, 160));
    return reinterpret_cast<INT_PTR>(green);
  };
  HWND dialog =
      createParsedDialog(form({control(u"EDIT", 1, ES_READONLY | ES_MULTILINE, {0, 0, 60, 40})}, WS_POPUP | WS_VISIBLE),
                         nullptr, nullptr, &dialogProc, 0);
  // Paints both windows now, while `react` still answers with the green brush; it is cleared
  // before the plain dialog is made, which therefore gets the default white.
  UpdateWindow(dialog);
  UpdateWindow(GetDlgItem(dialog, 1));
  react = nullptr;
  HWND plain = createParsedDialog(form({}, WS_POPUP | WS_VISIBLE), nullptr, nullptr, &dialogProc, 0);
  UpdateWindow(plain);
  // Emptied just before the snapshot, so that any call recorded afterwards must come from building
  // it.
  calls.clear();

  // As the screen gets them: the plain dialog on top, then the green one with its edit.
  ScreenSnapshot screen = buildSnapshot();
  // The sizes are asserted first because the checks below index into these lists.
  ASSERT_EQ(screen.windows.size(), 2u);
  ASSERT_EQ(screen.windows[1].handle, dialog);
  ASSERT_EQ(screen.windows[1].children.size(), 1u);
  EXPECT_EQ(screen.windows[1].backgroundColor, std::optional<COLORREF>(RGB(160, 250, 160)));
  EXPECT_EQ(screen.windows[1].children[0].backgroundColor, std::optional<COLORREF>(RGB(160, 250, 160)));
  EXPECT_EQ(screen.windows[0].backgroundColor, std::optional<COLORREF>(RGB(255, 255, 255)));
  EXPECT_TRUE(calls.empty()) << "describing a dialog calls none of its procedure";
  // The procedure only lent the brush, so the test that made it deletes it, after its last use.
  DeleteObject(green);
}

TEST_F(DialogTest, ProcedureGetsItsSizeOnceSetUpAndEndDialogHidesAModelessDialog) {
  HWND dialog = createParsedDialog(form({}, WS_POPUP | WS_VISIBLE), nullptr, nullptr, &dialogProc, 0);
  std::vector<UINT> seen;
  for (const DialogCall& call : calls)
    if (call.message == WM_INITDIALOG || call.message == WM_SIZE) seen.push_back(call.message);
  // An exact list: one WM_INITDIALOG and then one WM_SIZE. A size sent before the set-up, or sent
  // twice, would fail.
  EXPECT_THAT(seen, ElementsAre(static_cast<UINT>(WM_INITDIALOG), static_cast<UINT>(WM_SIZE)));
  auto size = std::find_if(calls.begin(), calls.end(), [](const DialogCall& c) { return c.message == WM_SIZE; });
  // The width is in the low word and the height in the high one, the same 150 x 98 that the child
  // dialog above measures.
  EXPECT_EQ(size->lParam, MAKELPARAM(150, 98));

  EXPECT_TRUE(EndDialog(dialog, 1));
  // EndDialog only hides a modeless dialog; the window lives on until DestroyWindow is called for
  // it.
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_FALSE(IsWindowVisible(dialog));
}

}  // namespace
