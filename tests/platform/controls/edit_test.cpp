/*
 * Checks edit controls in single-line and multi-line form: typing rules, selection, caret
 * movement, scrolling, notifications, dialog codes and colours. createEdit gives the new field the
 * focus and clears the records made by that, so later checks see only the test's own actions. Text
 * goes in by typing, which obeys limit and style, or by messages, which may bypass them. Results
 * are read back with EM_ messages or from the WindowSnapshot filled in by WM_DESCRIBE.
 */
#include "control_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "platform/window/input.h"

namespace {

class EditTest : public ControlTest {
protected:
  HWND createEdit(DWORD style, int width = 200, int height = 20) {
    HWND edit = createControl(u"EDIT", style, 10, 10, width, height, 1005);
    SetFocus(edit);
    // Pumping here finishes the first paint, so its colour questions are cleared below together
    // with the focus notifications.
    pump();
    notifications.clear();
    colourQuestions.clear();
    return edit;
  }
  std::pair<DWORD, DWORD> selection(HWND edit) {
    // The start value of 99 shows up in a failed comparison if EM_GETSEL does not write its
    // results.
    DWORD start = 99, end = 99;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  void setSelection(HWND edit, long start, long end) {
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
  }
  WindowSnapshot describe(HWND edit) {
    WindowSnapshot snapshot;
    SendMessageW(edit, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot));
    return snapshot;
  }
  void withShift(UINT key) {
    // Shift stays down while press() pumps, so the key is handled as shifted. The release is
    // pumped too, so that later keys are plain.
    queueKeyDown(VK_SHIFT, 0);
    press(key);
    queueKeyUp(VK_SHIFT);
    pump();
  }
};

// typed is sent one character at a time, and kept is what the field must hold afterwards.
struct TypingCase {
  const char* name;
  DWORD style;
  WPARAM limit;  // 0: leave the default
  std::u16string typed;
  std::u16string kept;
};

TEST_F(EditTest, TypingKeepsToTheLimitAndToDigits) {
  const TypingCase cases[] = {
      {"fifteen digits of sixteen", ES_NUMBER, 15, u"1234567890123456", u"123456789012345"},
      {"digits only", ES_NUMBER, 0, u"12a3-4 +5", u"12345"},
      {"four of five", ES_NUMBER | ES_AUTOHSCROLL, 4, u"05001", u"0500"},
      {"any text", 0, 0, u"ab 1-", u"ab 1-"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND edit = createEdit(c.style);
    if (c.limit) SendMessageW(edit, EM_LIMITTEXT, c.limit, 0);
    type(c.typed);
    EXPECT_EQ(textOf(edit), c.kept);
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, SetTextAndReplaceSelMayGoPastTheRulesOfTyping) {
  HWND edit = createEdit(ES_NUMBER);
  SendMessageW(edit, EM_LIMITTEXT, 4, 0);
  // Eleven characters with a plus, a space and a dash break both the limit of 4 and ES_NUMBER, yet
  // setting text from code keeps them all.
  SetWindowTextW(edit, u"+48 600-100");
  EXPECT_EQ(textOf(edit), u"+48 600-100");
  setSelection(edit, -1, -1);
  // The digit itself is allowed, but the text is already over the limit, so typing is refused and
  // EN_MAXTEXT sent.
  type(u"7");
  EXPECT_EQ(textOf(edit), u"+48 600-100");
  EXPECT_EQ(codesFrom(GetDlgItem(parent, 1005)).back(), EN_MAXTEXT);

  // A limit of 0 means the largest one, reported below as 0x7FFFFFFE.
  SendMessageW(edit, EM_LIMITTEXT, 0, 0);
  setSelection(edit, 0, 3);
  // Units 0 to 3 are "+48", which the non-digit text "(0)" replaces despite ES_NUMBER.
  SendMessageW(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"(0)"));
  EXPECT_EQ(textOf(edit), u"(0) 600-100");
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

TEST_F(EditTest, DefaultLimitStopsTyping) {
  HWND edit = createEdit(0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 32767);
  // The text fills the default limit exactly, so one more typed character must be refused.
  std::u16string full(32767, u'x');
  SetWindowTextW(edit, full.c_str());
  setSelection(edit, -1, -1);
  SendMessageW(edit, EM_SETSEL, 32767, 32767);
  type(u"y");
  EXPECT_EQ(GetWindowTextLengthW(edit), 32767);
}

TEST_F(EditTest, GetTextCopiesAtMostSizeLessOne) {
  HWND edit = createEdit(0);
  SetWindowTextW(edit, u"1234567890123456789");
  WCHAR buffer[16];
  // The size of 16 includes the terminating null, so 15 of the 19 characters are copied, and the
  // return value leaves the null out.
  EXPECT_EQ(SendMessageW(edit, WM_GETTEXT, 16, reinterpret_cast<LPARAM>(buffer)), 15);
  EXPECT_EQ(std::u16string(buffer), u"123456789012345");
  EXPECT_EQ(GetWindowTextLengthW(edit), 19);
}

TEST_F(EditTest, SetSelGetSelAndReplaceSel) {
  HWND edit = createEdit(0);
  SetWindowTextW(edit, u"hello world");
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{0}, DWORD{0}));
  // An end of -1 means the end of the text, here 11.
  setSelection(edit, 0, -1);
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{0}, DWORD{11}));
  // A reversed range is put in order, so 5 and 0 read back as 0 and 5.
  setSelection(edit, 5, 0);
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
  // Without pointers the answer comes packed, start in the low word and end in the high word.
  EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELONG(0, 5));
  SendMessageW(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(u"HOWDY"));
  EXPECT_EQ(textOf(edit), u"HOWDY world");
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{5}, DWORD{5}));
  // Both ends lie past the text and are held at its length, 11.
  setSelection(edit, 50, 60);
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{11}, DWORD{11}));
}

TEST_F(EditTest, KeysMoveTheCaretAndEdit) {
  HWND edit = createEdit(0);
  type(u"abcd");
  // Two steps back from the end put the caret at 2, between b and c. Backspace then removes b, and
  // Delete takes the c that follows the caret.
  press(VK_LEFT);
  press(VK_LEFT);
  press(VK_BACK, 0x08);
  EXPECT_EQ(textOf(edit), u"acd");
  press(VK_DELETE);
  EXPECT_EQ(textOf(edit), u"ad");
  press(VK_HOME);
  type(u"<");
  press(VK_END);
  type(u">");
  EXPECT_EQ(textOf(edit), u"<ad>");
  press(VK_HOME);
  withShift(VK_RIGHT);
  // Two shifted steps from the start select "<a", which the typed X replaces as a whole.
  withShift(VK_RIGHT);
  EXPECT_EQ(selection(edit), std::make_pair(DWORD{0}, DWORD{2}));
  type(u"X");
  EXPECT_EQ(textOf(edit), u"Xd>");
}

TEST_F(EditTest, TapsPutTheCaretAtTheNearestCharacter) {
  // Default cells are 8 pixels wide.
  HWND left = createEdit(0, 200);
  SetWindowTextW(left, u"12345");
  // 17 pixels at 8 per cell is just past the second character, so the caret goes to 2. The tap at
  // 190 is beyond the text and gives its end, 5.
  tap(left, 17, 5);
  EXPECT_EQ(selection(left), std::make_pair(DWORD{2}, DWORD{2}));
  tap(left, 190, 5);
  EXPECT_EQ(selection(left), std::make_pair(DWORD{5}, DWORD{5}));
  DestroyWindow(left);

  // Centred, the 40 pixels of text start at 30.
  HWND centred = createEdit(ES_CENTER | ES_NUMBER, 100);
  SetWindowTextW(centred, u"12345");
  tap(centred, 30, 5);
  EXPECT_EQ(selection(centred), std::make_pair(DWORD{0}, DWORD{0}));
  // 53 less the start of 30 is 23 pixels, nearly three cells, so the nearest boundary is 3 and not
  // 2.
  tap(centred, 53, 5);
  EXPECT_EQ(selection(centred), std::make_pair(DWORD{3}, DWORD{3}));
  EXPECT_EQ(GetFocus(), centred);
  EXPECT_EQ(describe(centred).caret, 3);
  EXPECT_EQ(describe(centred).alignment, TextAlignment::Center);
}

TEST_F(EditTest, UserChangesNotifyUpdateThenChange) {
  HWND edit = createEdit(0);
  type(u"1");
  SetWindowTextW(edit, u"22");
  // In a single-line field, setting the text from code sends the same pair as typing. The
  // multi-line field below sends nothing for it.
  EXPECT_EQ(codesFrom(edit), (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));

  HWND multi = createEdit(ES_MULTILINE);
  SetWindowTextW(multi, u"a\r\nb");
  EXPECT_TRUE(codesFrom(multi).empty());
}

TEST_F(EditTest, ReadOnlyMultiLineTakesTextScrollsAndIgnoresTyping) {
  DWORD style = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
  // 96 pixels high less the 16 of the horizontal bar: five lines of 16.
  HWND help = createEdit(style, 200, 96);
  std::u16string text;
  for (int line = 0; line < 20; ++line)
    text += u"line " + std::u16string(1, static_cast<char16_t>(u'a' + line)) + u"\r\n";
  setSelection(help, -1, -1);
  SendMessageW(help, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text.c_str()));
  EXPECT_EQ(textOf(help), text);
  // The closing line break adds an empty line, making 21. With five visible and the last one in
  // view, the top is 21 - 5 = 16.
  EXPECT_EQ(describe(help).topIndex, 16);  // the caret, at the end, kept in view
  setSelection(help, 0, 0);
  EXPECT_EQ(describe(help).topIndex, 0);
  EXPECT_EQ(SendMessageW(help, EM_GETLINECOUNT, 0, 0), 21);

  type(u"x");
  press(VK_BACK, 0x08);
  press(VK_DELETE);
  EXPECT_EQ(textOf(help), text);

  for (int i = 0; i < 6; ++i) press(VK_DOWN);
  EXPECT_EQ(describe(help).caret, 6 * 8);  // "line a\r\n" is eight units
  EXPECT_EQ(describe(help).topIndex, 2);

  tap(help, 195, 70);  // the lower half of the vertical bar pages down
  // One page is the five visible lines, so the top moves from 2 to 7.
  EXPECT_EQ(SendMessageW(help, EM_GETFIRSTVISIBLELINE, 0, 0), 7);
  EXPECT_EQ(describe(help).verticalBar, (ScrollBarSnapshot{7, 5, 21}));
  // The width of 200 less 16 for the vertical bar is 184 pixels, or 23 columns, and the longest
  // line has 6 characters.
  EXPECT_EQ(describe(help).horizontalBar, (ScrollBarSnapshot{0, 23, 6})) << "184 pixels of 8-pixel columns";
  tap(help, 195, 5);
  EXPECT_EQ(SendMessageW(help, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
  // Scrolling with the bar moves the view only; the caret stays where the Down keys left it.
  EXPECT_EQ(describe(help).caret, 48);

  pump();
  ASSERT_FALSE(colourQuestions.empty());
  // A read-only field asks with the static message, not the edit one.
  EXPECT_EQ(colourQuestions.back().message, WM_CTLCOLORSTATIC);
}

TEST_F(EditTest, EnterInAMultiLineFieldBreaksTheLine) {
  HWND edit = createEdit(ES_MULTILINE | ES_WANTRETURN, 200, 100);
  type(u"a\rb");
  // The typed return is stored as two units, so b stands at offset 3.
  EXPECT_EQ(textOf(edit), u"a\r\nb");
  press(VK_LEFT);
  // The first Left stops at 3, before b, and the second crosses the whole line break to 1. Down
  // then keeps column 1 and reaches 3 + 1 = 4.
  press(VK_LEFT);
  EXPECT_EQ(describe(edit).caret, 1);
  press(VK_DOWN);
  EXPECT_EQ(describe(edit).caret, 4);
}

TEST_F(EditTest, DialogCodesAsThePlatformGivesThem) {
  MSG enter{nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  MSG tab{nullptr, WM_KEYDOWN, VK_TAB, 0, 0, {}};
  // The message being asked about travels in lParam, so the answer can depend on the key.
  auto code = [&](DWORD style, const MSG* asked) {
    HWND edit = createEdit(style);
    LRESULT result = SendMessageW(edit, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(asked));
    DestroyWindow(edit);
    return result;
  };
  const LRESULT basic = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  EXPECT_EQ(code(ES_NUMBER, &enter), basic);
  EXPECT_EQ(code(ES_MULTILINE | ES_READONLY, &enter), basic);
  // Only the field with ES_WANTRETURN claims all keys, and just for Enter. Tab is left for the
  // dialog to move the focus.
  EXPECT_EQ(code(ES_MULTILINE | ES_WANTRETURN, &enter), basic | DLGC_WANTALLKEYS);
  EXPECT_EQ(code(ES_MULTILINE | ES_WANTRETURN, &tab), basic);
}

TEST_F(EditTest, AsksEditColoursAndDescribesTheSelection) {
  HWND edit = createEdit(0);
  InvalidateRect(edit, nullptr, TRUE);
  answerColour = [](UINT, HDC dc, HWND) -> std::optional<LRESULT> {
    SetTextColor(dc, RGB(200, 0, 0));
    // Returning no answer hands the question on to DefWindowProcW, whose white background is
    // expected below while the text colour set here must survive.
    return std::nullopt;
  };
  SetWindowTextW(edit, u"abc");
  setSelection(edit, 1, 3);
  pump();
  ASSERT_FALSE(colourQuestions.empty());
  EXPECT_EQ(colourQuestions.back().message, WM_CTLCOLOREDIT);
  WindowSnapshot snapshot = describe(edit);
  EXPECT_EQ(snapshot.selectionStart, 1);
  EXPECT_EQ(snapshot.selectionEnd, 3);
  EXPECT_EQ(snapshot.caret, 3);
  EXPECT_EQ(snapshot.textColor, RGB(200, 0, 0));
  EXPECT_EQ(snapshot.backgroundColor, RGB(255, 255, 255));
}

}  // namespace
