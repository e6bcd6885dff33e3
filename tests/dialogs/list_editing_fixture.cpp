#include "tests/dialogs/list_editing_fixture.h"

#include "dialogs/program_dialogs.h"
#include "platform/contacts/com.h"
#include "platform/contacts/store_probe.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/resources/resource_module.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"

namespace {

// The fixture whose steps the timer plays; one modal run at a time.
ListEditingFixture* playing = nullptr;

constexpr UINT STEP_INTERVAL_MS = 50;
// The message box's text control, as the platform builds it.
constexpr int MESSAGE_TEXT_ID = 0xFFFF;

// In screen coordinates, which is what the pointer queue is given. A button spanning 10..110 by
// 50..80 gives (60, 65).
POINT centreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void tapAt(POINT point) {
  queuePointerDown(point.x, point.y);
  queuePointerUp(point.x, point.y);
}

}  // namespace

// The program is stopped first, so that its directory has released its store objects before they
// are counted. The clock is uninstalled because it is a member of this fixture and is about to be
// destroyed.
void ListEditingFixture::TearDown() {
  stopProgram();
  EXPECT_EQ(liveStoreObjects(), 0) << "the directory let go of every store object";
  installClock(nullptr);
  resetWindowSystem();
}

void ListEditingFixture::stopProgram() {
  // Both start() and TearDown() come here, so without a record there is nothing to undo. The check
  // also keeps CoUninitialize from running for a program that was never started.
  if (!record) return;
  record.reset();  // the lists save their files as the program's end does
  app = nullptr;
  CoUninitialize();  // the directory starts the component model and, like the program, never stops it
  // Dropped after the record, whose directory takes its contacts from this source.
  source.reset();
}

// The files and the contact source have to be in place before the AppState is built, as the lists
// are filled from those files. Stopping the old program comes before all of it, because its lists
// save on destruction and would otherwise overwrite the new files.
void ListEditingFixture::start(const std::string& acceptFile, const std::string& rejectFile,
                               std::optional<std::vector<ContactRecord>> contacts) {
  stopProgram();
  resetWindowSystem();
  installClock(&clock);
  instance = loadEmbeddedResources();
  data.write("Documents and Settings/01Acceptdata.txt", acceptFile);
  data.write("Documents and Settings/02Rejectdata.txt", rejectFile);
  source = std::make_unique<ListContactSource>(std::move(contacts));
  record = std::make_unique<AppState>();
  app = record.get();
  app->instance = instance;
}

HWND ListEditingFixture::openListDialog(LPARAM selector) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(IDD_LIST), RT_DIALOG);
  // The selector reaches ListDialogProc as the lParam of WM_INITDIALOG. The template lies in the
  // module's resources, so nothing has to be freed.
  HWND dialog = CreateDialogIndirectParamW(instance, LockResource(LoadResource(instance, found)), nullptr,
                                           ListDialogProc, selector);
  EXPECT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOWNORMAL);
  return dialog;
}

// `playing` is set before the timer starts and cleared after the timer is killed, since
// playNextStep dereferences it without a check.
void ListEditingFixture::runNumberEntry(std::vector<Step> steps) {
  steps_ = std::move(steps);
  nextStep_ = 0;
  playing = this;
  // A timer without a window: its callback runs from whichever loop dispatches this thread's
  // messages, here the dialog's own and that of a message box above it.
  UINT_PTR timer = SetTimer(nullptr, 0, STEP_INTERVAL_MS, &ListEditingFixture::playNextStep);
  press(app->listDialog, IDC_LIST_ADD);
  KillTimer(nullptr, timer);
  playing = nullptr;
  EXPECT_EQ(nextStep_, steps_.size()) << "the dialog ended before its last step";
  EXPECT_FALSE(IsWindow(app->numberEntryDialog)) << "the dialog is gone when its loop ends";
}

// Once the steps are played, an open window means the dialog did not end as it should.
void ListEditingFixture::playNextStep(HWND, UINT, UINT_PTR, DWORD) {
  ListEditingFixture& fixture = *playing;
  if (fixture.nextStep_ < fixture.steps_.size()) {
    // The index moves on before the step runs. A step that pumps messages itself can't be started
    // twice, and the step that ends the dialog is already counted when runNumberEntry compares.
    fixture.steps_[fixture.nextStep_++]();
    return;
  }
  // The message box goes first because its loop is nested in the dialog's. One window is ended per
  // tick; if the dialog is still open afterwards, the next tick ends it. Otherwise the press in
  // runNumberEntry would not return and the test would hang.
  if (HWND box = messageBox()) {
    ADD_FAILURE() << "a message box is still open: " << testing::PrintToString(messageBoxText());
    EndDialog(box, IDNO);
  } else {
    ADD_FAILURE() << "the number entry dialog is still open after its steps";
    EndDialog(app->numberEntryDialog, 0);
  }
}

std::vector<std::u16string> ListEditingFixture::lines() const {
  HWND box = GetDlgItem(app->listDialog, IDC_LIST_BOX);
  std::vector<std::u16string> result;
  auto count = SendMessageW(box, LB_GETCOUNT, 0, 0);
  for (WPARAM i = 0; static_cast<LRESULT>(i) < count; ++i) {
    // The length leaves out the terminating zero that LB_GETTEXT writes, hence the extra unit: a
    // line of 9 characters gets a buffer of 10 and is then cut back to 9.
    std::u16string line(static_cast<std::size_t>(SendMessageW(box, LB_GETTEXTLEN, i, 0)) + 1, u'\0');
    line.resize(static_cast<std::size_t>(SendMessageW(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
    result.push_back(line);
  }
  return result;
}

// Setting the selection by message sends the dialog no selection notice, unlike a tap on the line.
void ListEditingFixture::selectLine(int index) const {
  SendDlgItemMessageW(app->listDialog, IDC_LIST_BOX, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Sent, not queued: the dialog's handler has finished when this returns, and for Add that means
// the whole modal run.
void ListEditingFixture::press(HWND dialog, int id) const {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void ListEditingFixture::tap(HWND window) { tapAt(centreOf(window)); }

void ListEditingFixture::type(const std::u16string& keys) {
  for (char16_t key : keys) {
    // The character doubles as the virtual key, which holds for digits and capitals alone. A small
    // a is 0x61, the key code of numpad 1.
    queueKeyDown(key, key);
    queueKeyUp(key);
  }
}

// The arrow is the part of the contact list's face that the entry field leaves free.
void ListEditingFixture::tapComboArrow() {
  RECT face{};
  GetWindowRect(GetDlgItem(app->numberEntryDialog, IDC_CONTACT_PICKER), &face);
  // Four pixels in from the right edge, which itself lies just outside the window.
  tapAt({face.right - 4, (face.top + face.bottom) / 2});
}

void ListEditingFixture::tapDroppedItem(const std::u16string& text) {
  HWND dropped = FindWindowW(u"LISTBOX", nullptr);
  ASSERT_TRUE(dropped && IsWindowVisible(dropped)) << "the contact list is dropped";
  RECT rect{};
  GetWindowRect(dropped, &rect);
  auto height = static_cast<int>(SendMessageW(dropped, LB_GETITEMHEIGHT, 0, 0));
  auto top = static_cast<int>(SendMessageW(dropped, LB_GETTOPINDEX, 0, 0));
  auto count = static_cast<int>(SendMessageW(dropped, LB_GETCOUNT, 0, 0));
  for (int i = top; i < count; ++i) {
    std::u16string item(static_cast<std::size_t>(SendMessageW(dropped, LB_GETTEXTLEN, i, 0)) + 1, u'\0');
    item.resize(static_cast<std::size_t>(SendMessageW(dropped, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
    if (!item.starts_with(text)) continue;
    // Rows are counted from the first visible item, then half a row is added to hit the middle.
    // With height 16, top 2 and item 4, the tap falls 2 * 16 + 8 = 40 pixels below the top edge.
    // Nothing is scrolled, so the item has to be in view.
    tapAt({(rect.left + rect.right) / 2, rect.top + (i - top) * height + height / 2});
    return;
  }
  ADD_FAILURE() << "no contact item starts with " << testing::PrintToString(text);
}

// A foreground window counts as a message box when it has the box's text control. Otherwise the
// result is null.
HWND ListEditingFixture::messageBox() {
  HWND foreground = GetForegroundWindow();
  return GetDlgItem(foreground, MESSAGE_TEXT_ID) ? foreground : nullptr;
}

std::u16string ListEditingFixture::messageBoxText() { return textOf(GetDlgItem(messageBox(), MESSAGE_TEXT_ID)); }

void ListEditingFixture::answer(int button) {
  HWND box = messageBox();
  ASSERT_NE(box, nullptr) << "a message box is open";
  tap(GetDlgItem(box, button));
}

// Read through the buffer: a dialog whose procedure answers WM_GETTEXT gives no length back.
std::u16string ListEditingFixture::textOf(HWND window) {
  // Room for 511 characters and the terminating zero; the text is cut at the first zero.
  std::u16string text(512, u'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(text.find(u'\0'));
  return text;
}

std::vector<std::u16string> ListEditingFixture::numbersOf(const NumberList& list) {
  std::vector<std::u16string> numbers;
  numbers.reserve(list.count());
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.count()); ++i) numbers.push_back(list[i].number);
  return numbers;
}
