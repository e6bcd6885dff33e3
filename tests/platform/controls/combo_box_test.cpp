/*
 * Drives a drop-down combo box through window messages, taps and keys, and checks its items, its
 * selection, its dropped list and the order of the notifications its parent gets. Direct messages
 * answer at once, while taps and keys go through the input queue and take effect when it is
 * pumped. The parent from the fixture records notifications, which codesFrom() filters by control.
 * Lists of codes are compared whole, so a missing, extra or misplaced notification fails a test.
 */
#include "control_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/input.h"

#include <string>

namespace {

constexpr int pickerId = 1017;

class ComboBoxTest : public ControlTest {
protected:
  // 108 pixels dropped: a face of 16 (one default item) over a list of 92.
  HWND createCombo(int y = 20, DWORD style = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL) {
    HWND combo = createControl(u"COMBOBOX", style, 20, y, 200, 108, pickerId);
    // Added out of order on purpose: with CBS_SORT the lines become adam (0), Kowalski (1) and
    // Nowak (2), the indexes the tests below rely on.
    for (LPCWSTR item : {u"Nowak (600100200)", u"adam (+48 501)", u"Kowalski (12345)"}) add(combo, item);
    pump();
    // Drops whatever was recorded while the control was made, so that a test compares just the
    // codes it caused itself.
    notifications.clear();
    return combo;
  }
  LRESULT add(HWND combo, LPCWSTR text) { return SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
  LRESULT selection(HWND combo) { return SendMessageW(combo, CB_GETCURSEL, 0, 0); }
  bool dropped(HWND combo) { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
  std::u16string item(HWND combo, LRESULT index) {
    // One character more than the text length leaves room for the terminator that CB_GETLBTEXT
    // writes, and the resize cuts it off again. The index must exist: a CB_ERR turned into a size
    // would be huge and make the resize throw.
    std::u16string text(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, u'\0');
    auto buffer = reinterpret_cast<LPARAM>(text.data());
    text.resize(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXT, index, buffer)));
    return text;
  }
  RECT droppedRect(HWND combo) {
    RECT rect{};
    SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
  }
  // Queues both halves of the tap before pumping, so they are handled as one run of input. The
  // coordinates are those of the screen, as droppedRect() gives them.
  void tapScreen(int x, int y) {
    queuePointerDown(x, y);
    queuePointerUp(x, y);
    pump();
  }
  // Taps line `line` of the dropped list.
  void tapLine(HWND combo, int line) {
    RECT list = droppedRect(combo);
    tapScreen(list.left + 10, list.top + line * 16 + 8);
  }
};

TEST_F(ComboBoxTest, ItemsSortedWithIndexesDataAndSelection) {
  HWND combo = createCombo();
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(item(combo, 0), u"adam (+48 501)");
  EXPECT_EQ(item(combo, 2), u"Nowak (600100200)");
  // Lands between adam and Kowalski, which moves Kowalski to index 2, the line selected next.
  EXPECT_EQ(add(combo, u"Bo (1)"), 1);
  EXPECT_EQ(selection(combo), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(textOf(combo), u"Kowalski (12345)");
  // An index of -1 clears the selection. CB_ERR is the answer here even though the message did its
  // work, so it can't be read as a failure.
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
  EXPECT_EQ(selection(combo), CB_ERR);
  EXPECT_EQ(textOf(combo), u"");
  EXPECT_EQ(SendMessageW(combo, CB_SETITEMDATA, 1, 77), TRUE);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 1, 0), 77);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 9, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 9, 0), CB_ERR);
  ListItems more{{u"Zofia (9)", 5}, {u"Ala (8)", 6}};
  // Adds several lines with their data in one message and returns the new count, 4 + 2 = 6. "Ala"
  // sorts in at index 1 and pushes the line carrying 77 from 1 to 2.
  EXPECT_EQ(SendMessageW(combo, CB_ADDITEMS, 0, reinterpret_cast<LPARAM>(&more)), 6);
  EXPECT_EQ(item(combo, 1), u"Ala (8)");
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 1, 0), 6);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 2, 0), 77) << "data stays with its line";
  EXPECT_EQ(item(combo, 5), u"Zofia (9)");
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBoxTest, FaceIsOneItemHighAndTheListTakesTheRestOfTheCreatedHeight) {
  HWND combo = createCombo();
  RECT face;
  GetWindowRect(combo, &face);
  EXPECT_EQ(face.bottom - face.top, 16);
  RECT list = droppedRect(combo);
  EXPECT_EQ(list.top, face.bottom);
  EXPECT_EQ(list.bottom - list.top, 92);
  EXPECT_EQ(list.right - list.left, 200);

  // Placed at y = 600, where the 92 pixel list doesn't fit below the face, so its bottom edge
  // meets the top of the face instead.
  HWND low = createCombo(600, CBS_DROPDOWNLIST);
  GetWindowRect(low, &face);
  EXPECT_EQ(droppedRect(low).bottom, face.top);  // no room below: it drops upwards
}

TEST_F(ComboBoxTest, TapOnTheFaceDropsAndATapOnALinePicksIt) {
  HWND combo = createCombo();
  tap(combo, 190, 8);
  EXPECT_TRUE(dropped(combo));
  RECT list = droppedRect(combo);
  // Finds the list by a point inside it. It is a window of its own, neither the combo nor the
  // parent, and showing it leaves the parent in the foreground.
  HWND shown = WindowFromPoint(POINT{list.left + 5, list.top + 5});
  EXPECT_NE(shown, combo);
  EXPECT_NE(shown, parent);
  EXPECT_EQ(GetForegroundWindow(), parent);

  tapLine(combo, 1);
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(selection(combo), 1);
  EXPECT_EQ(textOf(combo), u"Kowalski (12345)");
  EXPECT_EQ(codesFrom(combo), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  EXPECT_FALSE(IsWindowVisible(shown));
}

TEST_F(ComboBoxTest, TapElsewhereClosesWithoutAPickAndReachesNothingElse) {
  HWND combo = createCombo();
  HWND button = createControl(u"BUTTON", BS_PUSHBUTTON, 300, 300, 60, 30, 1006);
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  tap(combo, 10, 8);
  ASSERT_TRUE(dropped(combo));
  // The tap that closes the list is used up by closing it: the button under it gets no click, as
  // its empty list of codes shows.
  tap(button, 5, 5);
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(selection(combo), 0);
  EXPECT_EQ(codesFrom(combo), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_TRUE(codesFrom(button).empty());

  notifications.clear();
  tap(combo, 10, 8);
  tap(combo, 10, 8);  // the face again closes it
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(codesFrom(combo), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, KeysOpenMoveAndPickOrCancel) {
  HWND combo = createCombo();
  SetFocus(combo);
  press(VK_F4);
  EXPECT_TRUE(dropped(combo));
  press(VK_DOWN);
  press(VK_DOWN);
  // While dropped, the combo asks for all keys, since a dialog would otherwise take Enter and
  // Escape for its own buttons.
  EXPECT_EQ(SendMessageW(combo, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
  press(VK_RETURN, u'\r');
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(selection(combo), 1);

  // Alt is held down around the Down key, which makes it open the list rather than move the
  // selection.
  queueKeyDown(VK_MENU, 0);
  press(VK_DOWN);
  queueKeyUp(VK_MENU);
  pump();
  EXPECT_TRUE(dropped(combo));
  press(VK_DOWN);
  press(VK_ESCAPE, 0x1B);
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(selection(combo), 1);
  EXPECT_EQ(codesFrom(combo), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_DROPDOWN,
                                                 CBN_SELENDCANCEL, CBN_CLOSEUP}));

  notifications.clear();
  press(VK_UP);
  EXPECT_EQ(selection(combo), 0);
  press(VK_UP);
  EXPECT_EQ(codesFrom(combo), (std::vector<WORD>{CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, ShowDropDownAndLosingFocus) {
  HWND combo = createCombo();
  HWND edit = createControl(u"EDIT", 0, 300, 20, 100, 20, 1005);
  EXPECT_EQ(SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0), TRUE);
  EXPECT_TRUE(dropped(combo));
  // The combo holds the mouse capture as long as its list is down, which brings taps outside it to
  // the combo. Closing must give the capture back.
  EXPECT_EQ(GetCapture(), combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(dropped(combo));
  EXPECT_EQ(GetCapture(), nullptr);
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // The list closes within SetFocus() itself: no input is pumped before the check.
  SetFocus(edit);
  EXPECT_FALSE(dropped(combo));
}

// As the number entry dialog uses it: on every close the picked line is read
// and the selection cleared, so that the same line can be picked again.
TEST_F(ComboBoxTest, CloseUpHandlerThatClearsTheSelectionSeesEachPick) {
  HWND combo = createCombo();
  std::vector<std::u16string> taken;
  onNotification = [&](const Notification& n) {
    if (n.code != CBN_CLOSEUP) return;
    // CBN_CLOSEUP comes after the selection has changed, so the handler can already read the
    // picked line here.
    LRESULT picked = selection(combo);
    if (picked == CB_ERR) return;
    taken.push_back(item(combo, picked));
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  };
  tap(combo, 190, 8);
  tapLine(combo, 2);
  tap(combo, 190, 8);
  tapLine(combo, 2);
  tap(combo, 190, 8);
  // A tap outside cancels the third drop. The handler had cleared the selection, so this close
  // finds CB_ERR and adds no third entry to the list.
  tapScreen(400, 500);
  EXPECT_EQ(taken, (std::vector<std::u16string>{u"Nowak (600100200)", u"Nowak (600100200)"}));
  EXPECT_EQ(selection(combo), CB_ERR);
}

TEST_F(ComboBoxTest, DescribesItemsAndDroppedStateAndGoesWithItsParent) {
  HWND combo = createCombo();
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  WindowSnapshot snapshot;
  SendMessageW(combo, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot));
  EXPECT_EQ(snapshot.items.size(), 3u);
  EXPECT_EQ(snapshot.selection, 1);
  EXPECT_TRUE(snapshot.dropped);
  EXPECT_EQ(snapshot.text, u"");  // the builder's part

  RECT list = droppedRect(combo);
  HWND shown = WindowFromPoint(POINT{list.left + 5, list.top + 5});
  // Forgets the earlier questions, so that the one found below must come from painting the dropped
  // list in the pump that follows.
  colourQuestions.clear();
  pump();
  bool listAsked = false;
  for (const ColourQuestion& q : colourQuestions)
    listAsked = listAsked || (q.control == shown && q.message == WM_CTLCOLORLISTBOX);
  EXPECT_TRUE(listAsked);

  // Destroys the parent while the list is still down: the list's separate window has to go too,
  // and the capture must not stay with a dead window.
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
