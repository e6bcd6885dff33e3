// MessageBoxW answered by input, with and without an owner, and its layout.
#include "dialog_fixture.h"

#include "platform/base/virtual_keys.h"
#include "platform/window/input.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Only queues the key. MessageBoxW blocks until it is answered, so its input has to be waiting
// before the call.
void queueKey(UINT key, WCHAR character) {
  queueKeyDown(key, character);
  queueKeyUp(key);
}

TEST_F(DialogTest, MessageBoxAnswersByKeys) {
  struct Case {
    const char* what;
    UINT type;
    std::vector<std::pair<UINT, WCHAR>> keys;
    int expected;
  };
  // Escape answers a box that has only OK with IDOK, and a Yes/No box with IDNO. Yes has the focus
  // at first, so one Tab reaches No, where both Enter and Space press it.
  const Case cases[] = {
      {"OK by Enter", MB_OK, {{VK_RETURN, u'\r'}}, IDOK},
      {"OK by Escape", MB_OK | MB_ICONINFORMATION, {{VK_ESCAPE, 0x1B}}, IDOK},
      {"Yes by Enter", MB_YESNO, {{VK_RETURN, u'\r'}}, IDYES},
      {"No by Tab and Enter", MB_YESNO | MB_ICONQUESTION, {{VK_TAB, u'\t'}, {VK_RETURN, u'\r'}}, IDNO},
      {"No by Tab and Space", MB_YESNO, {{VK_TAB, u'\t'}, {VK_SPACE, u' '}}, IDNO},
      {"No by Escape", MB_YESNO, {{VK_ESCAPE, 0x1B}}, IDNO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [key, character] : c.keys) queueKey(key, character);
    EXPECT_EQ(MessageBoxW(nullptr, u"Text", u"Caption", c.type), c.expected);
  }
}

TEST_F(DialogTest, MessageBoxAnswersATapOnItsButtonAndDisablesItsOwner) {
  HWND owner = createOwner();
  // Stays empty if the hook never runs, so comparing it with FALSE also proves that the posted
  // message arrived while the box was up.
  std::optional<BOOL> ownerEnabled;
  std::u16string caption;
  // The box is up when the owner's posted message comes; it taps the box's "No" there.
  ownerReact = [&](HWND, UINT message, WPARAM, LPARAM) {
    if (message != WM_APP) return;
    HWND box = GetForegroundWindow();
    WCHAR text[32];
    GetWindowTextW(box, text, 32);
    caption = text;
    ownerEnabled = IsWindowEnabled(owner);
    RECT no{};
    GetWindowRect(GetDlgItem(box, IDNO), &no);
    // Two pixels in from the corner is inside the button. GetWindowRect gives screen coordinates,
    // so the tap is queued in those.
    queuePointerDown(no.left + 2, no.top + 2);
    queuePointerUp(no.left + 2, no.top + 2);
  };
  PostMessageW(owner, WM_APP, 0, 0);
  EXPECT_EQ(MessageBoxW(owner, u"Close?", u"Close application", MB_YESNO), IDNO);
  EXPECT_EQ(caption, u"Close application");
  EXPECT_EQ(ownerEnabled, std::optional<BOOL>(FALSE));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
}

TEST_F(DialogTest, MessageBoxSizesItsTextByLinesAndWrapsLongOnes) {
  struct Case {
    std::u16string text;
    // The width is that of the longest line. The first text has 21 characters in its longest line
    // and five lines, counting the empty one. The third has 91 characters and breaks at the space,
    // leaving 60 and 30. The fourth has no space, so it is cut after 73 and the other 7 go to a
    // second line.
    LONG textWidth, textHeight;
  };
  // 6 x 13 pixels per character and line; lines end at line feeds; 73
  // characters fit across the 480-pixel screen.
  const Case cases[] = {
      {u"Number is already on:\nTervalo list\n\nErase it and add to:\nRejected list?", 21 * 6, 5 * 13},
      {u"Short", 5 * 6, 13},
      {std::u16string(60, u'a') + u" " + std::u16string(30, u'b'), 60 * 6, 2 * 13},
      {std::u16string(80, u'c'), 73 * 6, 2 * 13},
  };
  for (const Case& c : cases) {
    RECT label{};
    // The last pass's hook refers to that pass's `label`, which is gone by now. It is dropped
    // before the new owner's creation messages can reach it.
    ownerReact = nullptr;
    HWND owner = createOwner();
    ownerReact = [&](HWND, UINT message, WPARAM, LPARAM) {
      if (message != WM_APP) return;
      HWND box = GetForegroundWindow();
      GetWindowRect(GetDlgItem(box, 0xFFFF), &label);
      // Posted, not sent, so the hook returns before the box is answered. Enter takes Yes, the
      // first button.
      PostMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    };
    PostMessageW(owner, WM_APP, 0, 0);
    EXPECT_EQ(MessageBoxW(owner, c.text.c_str(), u"Alert", MB_YESNO), IDYES);
    EXPECT_EQ(label.right - label.left, c.textWidth);
    EXPECT_EQ(label.bottom - label.top, c.textHeight);
  }
}

TEST_F(DialogTest, MessageBoxOfAnotherButtonSetFails) {
  // No input is queued, so the call has to return 0 at once instead of waiting in a loop.
  EXPECT_EQ(MessageBoxW(nullptr, u"Text", u"Caption", MB_RETRYCANCEL), 0);
}

}  // namespace
