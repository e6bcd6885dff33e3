#include "control_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"

#include <string>

namespace {

class ListBoxTest : public ControlTest {
protected:
  // Default items are 16 pixels high: 80 pixels show five.
  HWND createList(DWORD style, int height = 80) {
    HWND list = createControl(u"LISTBOX", style, 10, 10, 150, height, 1000);
    pump();
    return list;
  }
  LRESULT add(HWND list, LPCWSTR text) { return SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
  std::vector<std::u16string> lines(HWND list) {
    std::vector<std::u16string> texts;
    for (LRESULT i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
      // The extra character is for the terminator LB_GETTEXT writes; the second resize trims the
      // string to the length returned.
      std::u16string text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, u'\0');
      text.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
      texts.push_back(text);
    }
    return texts;
  }
  LRESULT selection(HWND list) { return SendMessageW(list, LB_GETCURSEL, 0, 0); }
  LRESULT top(HWND list) { return SendMessageW(list, LB_GETTOPINDEX, 0, 0); }
};

// Order ignores case, and a line equal to ones already there goes after them. With "Anna" at 2,
// "anna" lands at 3; "ANNA" then lands at 4, behind both and before "bob". Digits come before
// letters, and "+" before digits.
TEST_F(ListBoxTest, SortedAddReturnsTheIndexInCaseInsensitiveOrder) {
  HWND list = createList(LBS_SORT | LBS_NOTIFY);
  struct Added {
    LPCWSTR text;
    LRESULT index;
  };
  const Added added[] = {
      {u"600100200, Nowak", 0},
      {u"Anna", 1},
      {u"+48600", 0},
      {u"anna", 3},
      {u"bob", 4},
      {u"ANNA", 4},
      {u"Zed", 6},
      {u"10", 1},
  };
  // Shows the first three characters of a failing row. For "10" the third is the terminator, so a
  // row of the table needs at least two characters.
  for (const Added& a : added) EXPECT_EQ(add(list, a.text), a.index) << std::string(a.text, a.text + 3);
  EXPECT_EQ(lines(list), (std::vector<std::u16string>{u"+48600", u"10", u"600100200, Nowak", u"Anna", u"anna", u"ANNA",
                                                      u"bob", u"Zed"}));
}

TEST_F(ListBoxTest, UnsortedKeepsOrderAndInsertPlacesAtTheIndex) {
  HWND list = createList(0);
  EXPECT_EQ(add(list, u"b"), 0);
  EXPECT_EQ(add(list, u"a"), 1);
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(u"c")), 1);
  // An index of -1 appends, here at 3. Index 9 lies beyond the four lines and is refused, leaving
  // the list as it was.
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"d")), 3);
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(u"e")), LB_ERR);
  EXPECT_EQ(lines(list), (std::vector<std::u16string>{u"b", u"c", u"a", u"d"}));
}

TEST_F(ListBoxTest, SelectionClearsWithMinusOneAndFollowsDeletes) {
  HWND list = createList(LBS_SORT);
  for (LPCWSTR text : {u"a", u"b", u"c", u"d"}) add(list, text);
  EXPECT_EQ(selection(list), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 2, 0), 2);
  // An index past the end is refused and leaves the old selection in place, unlike -1 further
  // down, which clears it.
  EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(selection(list), 2);
  // Returns the number of lines left. Deleting above the selected "c" moves the selection from 2
  // to 1, and adding "0" at the top moves it back to 2, still on "c".
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(selection(list), 1);
  add(list, u"0");
  EXPECT_EQ(selection(list), 2);
  // Deletes the selected line itself: the selection is dropped rather than passed to a neighbour.
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 2, 0), 3);
  EXPECT_EQ(selection(list), LB_ERR);
  SendMessageW(list, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
  EXPECT_EQ(selection(list), LB_ERR);
  // Three lines are left, so 3 is the first index past the end.
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 3, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 3, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 3, 0), LB_ERR);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBoxTest, ItemDataStaysWithItsLine) {
  HWND list = createList(LBS_SORT);
  add(list, u"m");
  EXPECT_EQ(SendMessageW(list, LB_SETITEMDATA, 0, 42), TRUE);
  // "a" sorts in before "m", so the 42 is now found at index 1, while the new line starts with
  // data 0.
  add(list, u"a");
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 1, 0), 42);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 0, 0), 0);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 2, 0), LB_ERR);
  EXPECT_EQ(SendMessageW(list, LB_SETITEMDATA, 2, 1), LB_ERR);
}

// A table of ties (case, equal lines, punctuation) added in one message lands
// as adding it line by line does, each line's data with it, into a box empty
// or already holding lines, one of them selected.
TEST_F(ListBoxTest, AddingManyAtOnceGivesTheOrderOfAddingOneByOne) {
  const std::vector<std::u16string> first = {u"b", u"Anna", u"10"};
  // Repeats "b", and "Anna" in several cases, on purpose. Each added line gets its own number as
  // data, so two equal lines that changed places would be caught even though their texts match.
  const std::vector<std::u16string> added = {u"anna", u"b", u"+48", u"ANNA", u"b", u"Zed", u"", u"10", u"a b", u"Anna"};
  struct Case {
    const char* what;
    DWORD style;
    bool withFirst;
  };
  for (const Case& c : {Case{"sorted, empty", LBS_SORT, false}, Case{"sorted, with lines", LBS_SORT, true},
                        Case{"unsorted, with lines", 0, true}}) {
    SCOPED_TRACE(c.what);
    HWND oneByOne = createList(c.style);
    HWND atOnce = createList(c.style);
    // The numbers handed out start at 101, so no added line can be mistaken for one of the first
    // lines, whose data was never set.
    LPARAM data = 100;
    for (HWND list : {oneByOne, atOnce}) {
      if (!c.withFirst) continue;
      for (const std::u16string& line : first) add(list, line.c_str());
      // Index 1 is "Anna" whether sorted (10, Anna, b) or not (b, Anna, 10).
      SendMessageW(list, LB_SETCURSEL, 1, 0);
    }
    ListItems items;
    for (const std::u16string& line : added) {
      // The returned index is where the line landed, which in a sorted box needn't be the end, so
      // the data must be set at that index.
      LRESULT at = add(oneByOne, line.c_str());
      SendMessageW(oneByOne, LB_SETITEMDATA, static_cast<WPARAM>(at), ++data);
      items.push_back({line, data});
    }
    // Returns the count of the whole box, not of the lines added: 10 for the empty box, 13 for
    // those that held three.
    EXPECT_EQ(SendMessageW(atOnce, LB_ADDITEMS, 0, reinterpret_cast<LPARAM>(&items)),
              static_cast<LRESULT>(added.size() + (c.withFirst ? first.size() : 0)));
    EXPECT_EQ(lines(atOnce), lines(oneByOne));
    for (LRESULT i = 0; i < SendMessageW(oneByOne, LB_GETCOUNT, 0, 0); ++i)
      EXPECT_EQ(SendMessageW(atOnce, LB_GETITEMDATA, i, 0), SendMessageW(oneByOne, LB_GETITEMDATA, i, 0)) << i;
    EXPECT_EQ(selection(atOnce), selection(oneByOne)) << "the selected line stays selected";
    DestroyWindow(oneByOne);
    DestroyWindow(atOnce);
  }
}

TEST_F(ListBoxTest, TapsAndKeysSelectAndNotify) {
  HWND list = createList(LBS_NOTIFY);
  for (LPCWSTR text : {u"a", u"b", u"c"}) add(list, text);
  tap(list, 5, 20);  // the second line
  EXPECT_EQ(selection(list), 1);
  EXPECT_EQ(GetFocus(), list);
  tap(list, 5, 70);  // below the last line: nothing
  EXPECT_EQ(selection(list), 1);
  press(VK_DOWN);
  // Already on the last line, so the selection doesn't change and nothing is sent. The three codes
  // below are from the tap, the first Down and the Up.
  press(VK_DOWN);  // stays on the last
  press(VK_UP);
  EXPECT_EQ(selection(list), 1);
  EXPECT_EQ(codesFrom(list), (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));

  notifications.clear();
  // Puts time between the earlier taps and the next one, so that the double tap is measured from a
  // fresh first tap.
  clock.advance(1000);
  tap(list, 5, 2);
  // A gap of exactly DOUBLE_TAP_TIME still makes a double tap; one more makes a single tap. That
  // last tap hits the line already selected, so it sends nothing and the size stays 2.
  clock.advance(DOUBLE_TAP_TIME);
  tap(list, 5, 2);
  EXPECT_EQ(codesFrom(list), (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));
  clock.advance(DOUBLE_TAP_TIME + 1);
  tap(list, 5, 2);
  EXPECT_EQ(codesFrom(list).size(), 2u);
}

TEST_F(ListBoxTest, WithoutNotifyTheParentHearsNothing) {
  HWND list = createList(0);
  add(list, u"a");
  tap(list, 5, 2);
  EXPECT_EQ(selection(list), 0);
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, ScrollsToKeepTheSelectionInView) {
  HWND list = createList(LBS_NOTIFY | WS_VSCROLL);
  for (int i = 0; i < 12; ++i) add(list, std::u16string(1, static_cast<char16_t>(u'a' + i)).c_str());
  SendMessageW(list, LB_SETCURSEL, 8, 0);
  EXPECT_EQ(top(list), 4);
  SendMessageW(list, LB_SETCURSEL, 1, 0);
  EXPECT_EQ(top(list), 1);
  EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 11, 0), LB_OKAY);
  // Twelve lines less the five in view make 7 the last possible top. Index 11 is a line and is cut
  // down to 7, while 12 is no line and is refused.
  EXPECT_EQ(top(list), 7);  // as far as the last page goes
  EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 12, 0), LB_ERR);
  SendMessageW(list, LB_SETTOPINDEX, 0, 0);
  // x = 145 is within the scroll bar at the right edge of the 150 pixel box. A page is five lines,
  // so the top goes from 0 to 5.
  tap(list, 145, 70);  // lower half of the scroll bar: a page on
  EXPECT_EQ(top(list), 5);
  tap(list, 20, 2);  // the first line in view
  EXPECT_EQ(selection(list), 5);
  press(VK_END);
  EXPECT_EQ(top(list), 7);

  WindowSnapshot snapshot;
  SendMessageW(list, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot));
  EXPECT_EQ(snapshot.items.size(), 12u);
  EXPECT_EQ(snapshot.items[0], u"a");
  EXPECT_EQ(snapshot.selection, 11);
  EXPECT_EQ(snapshot.topIndex, 7);
  // The bar shows 7 as the first line in view, 5 lines to a page and 12 lines in all.
  EXPECT_EQ(snapshot.verticalBar, (ScrollBarSnapshot{7, 5, 12}));
}

TEST_F(ListBoxTest, AsksListBoxColours) {
  // Must come before the list is made, because createList() pumps and the box already asks for its
  // colours then.
  colourQuestions.clear();
  HWND list = createList(0);
  ASSERT_FALSE(colourQuestions.empty());
  EXPECT_EQ(colourQuestions.back().message, WM_CTLCOLORLISTBOX);
  EXPECT_EQ(colourQuestions.back().control, list);
  EXPECT_EQ(SendMessageW(list, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

}  // namespace
