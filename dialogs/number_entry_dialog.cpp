#include "dialogs/program_dialogs.h"

#include "app/state/app_state.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

#include <algorithm>

namespace {

constexpr int TYPED_DIGITS = 15;
constexpr std::size_t NAME_CHARS_SHOWN = 10;

HWND picker() { return GetDlgItem(app->numberEntryDialog, IDC_CONTACT_PICKER); }
HWND field() { return GetDlgItem(app->numberEntryDialog, IDC_NUMBER_FIELD); }

// C0, DEL and C1 controls (line breaks among them), and the line and paragraph separators.
bool isControlOrLineBreak(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// What OK takes: a valid number without a control character or line break. Typed
// text is digits only; a contact's number may hold anything.
bool isAcceptableNumber(const std::u16string& number) {
  return NumberList::isValidNumber(number) && std::ranges::none_of(number, isControlOrLineBreak);
}

// Each item keeps its directory entry's index. All in one message, as a big
// directory needs. Only contacts whose number OK would take are offered.
void fillContactPicker() {
  ListItems items;
  for (std::int32_t i = 0; static_cast<std::uint32_t>(i) < app->contactDirectory.count(); ++i) {
    NumberEntry entry = app->contactDirectory.entryAt(i);
    if (isAcceptableNumber(entry.number)) items.push_back({FormatContactItem(entry), i});
  }
  SendMessageW(picker(), CB_ADDITEMS, 0, reinterpret_cast<LPARAM>(&items));
}

// The whole field: a picked number may be longer than the digits one can type.
std::u16string enteredNumber() {
  auto length = static_cast<std::size_t>(SendMessageW(field(), WM_GETTEXTLENGTH, 0, 0));
  // WM_GETTEXT counts and writes a terminating null, so 11 digits need 12 units; the resize then
  // drops the null.
  std::u16string text(length + 1, u'\0');
  SendMessageW(field(), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

NumberList& otherList() { return app->currentList == &app->acceptList ? app->rejectList : app->acceptList; }

bool confirmMove(const NumberList& other) {
  std::u16string text = u"Number is already on:\n" + other.getTitle() + u"\n\nErase it and add to:\n" +
                        app->currentList->getTitle() + u"?";
  return MessageBoxW(app->numberEntryDialog, text.c_str(), u"Alert", MB_YESNO) == IDYES;
}

// Saving is left to the caller, which after a move has two lists to save.
void addToCurrentList(const std::u16string& number) {
  app->currentList->add(number);
  addListLine(number);
}

}  // namespace

std::u16string FormatContactItem(const NumberEntry& entry) {
  return entry.name.substr(0, NAME_CHARS_SHOWN) + u" (" + entry.number + u")";
}

// The number is taken from the picked contact's directory entry, not cut out of
// the item's text, which a bracket in the name would mislead.
void TakePickedContact() {
  LRESULT selected = SendMessageW(picker(), CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return;
  auto entry = static_cast<std::int32_t>(SendMessageW(picker(), CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
  // A failed CB_GETITEMDATA gives -1, which is caught here along with an index past the
  // directory's end.
  if (entry < 0 || static_cast<std::uint32_t>(entry) >= app->contactDirectory.count()) return;
  std::u16string number = app->contactDirectory.entryAt(entry).number;
  SendMessageW(field(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(number.c_str()));
  SendMessageW(picker(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SetFocus(field());
}

// Each change is saved at once, so that a phone switched off before a normal end keeps it.
void AddEnteredNumber() {
  std::u16string number = enteredNumber();
  NumberList& other = otherList();
  bool acceptable = isAcceptableNumber(number) && app->currentList->find(number) == -1;
  if (acceptable && other.find(number) == -1) {
    addToCurrentList(number);
    app->currentList->save();
  } else if (acceptable && confirmMove(other)) {
    other.eraseAt(other.find(number));
    addToCurrentList(number);
    other.save();
    app->currentList->save();
  }
  EndDialog(app->numberEntryDialog, 0);
}

INT_PTR NumberEntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    app->numberEntryDialog = dialog;
    SendMessageW(field(), EM_LIMITTEXT, TYPED_DIGITS, 0);
    fillContactPicker();
    return TRUE;
  }
  if (message == WM_COMMAND) {
    switch (LOWORD(wParam)) {
      case IDC_NUMBER_OK: AddEnteredNumber(); return TRUE;
      case IDC_NUMBER_CANCEL: EndDialog(app->numberEntryDialog, 0); return TRUE;
      case IDC_CONTACT_PICKER:
        // Waits for the drop-down to close, so moving through the open picker doesn't overwrite
        // the field.
        if (HIWORD(wParam) == CBN_CLOSEUP) TakePickedContact();
        return TRUE;
      default: break;
    }
  }
  return DefWindowProcW(dialog, message, wParam, lParam);
}
