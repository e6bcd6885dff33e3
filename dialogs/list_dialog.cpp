#include "dialogs/program_dialogs.h"

#include "app/state/app_state.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

#include <vector>

namespace {

// The number behind each line of the open dialog, by the line's item data: a
// line's text can't give it back when the number or the name holds a comma.
std::vector<std::u16string> lineNumbers;

HWND listBox() { return GetDlgItem(app->listDialog, IDC_LIST_BOX); }

}  // namespace

std::u16string FormatListLine(const std::u16string& number) {
  std::u16string name = app->contactDirectory.nameFor(number);
  return name.empty() ? number : number + u", " + name;
}

void addListLine(const std::u16string& number) {
  std::u16string line = FormatListLine(number);
  LRESULT index = SendMessageW(listBox(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  if (index < 0) return;
  // The index is the table's size before the push below, so the two steps belong together: with
  // three numbers in the table, the line gets 3 and its number lands at place 3.
  SendMessageW(listBox(), LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(lineNumbers.size()));
  lineNumbers.push_back(number);
}

void InitListDialog(LPARAM selector) {
  app->currentList = selector == 1 ? &app->acceptList : &app->rejectList;
  std::u16string title = app->currentList->getTitle();
  SendMessageW(app->listDialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
  if (!app->contactDirectory.isFilled()) app->contactDirectory.refresh();
  // All lines in one message: line by line, a sorted box of a hundred thousand takes seconds.
  lineNumbers.clear();
  ListItems lines;
  for (std::int32_t i = 0; static_cast<std::uint32_t>(i) < app->currentList->count(); ++i) {
    const std::u16string& number = (*app->currentList)[i].number;
    lines.push_back({FormatListLine(number), static_cast<LPARAM>(lineNumbers.size())});
    lineNumbers.push_back(number);
  }
  SendMessageW(listBox(), LB_ADDITEMS, 0, reinterpret_cast<LPARAM>(&lines));
}

void DeleteSelectedNumber() {
  LRESULT selected = SendMessageW(listBox(), LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return;
  auto line = static_cast<std::size_t>(SendMessageW(listBox(), LB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
  // The deleted number keeps its place in the table, because removing it would shift the numbers
  // that other lines point to.
  if (line < lineNumbers.size()) {
    app->currentList->eraseAt(app->currentList->find(lineNumbers[line]));
    app->currentList->save();  // kept at once, as every edit is
  }
  SendMessageW(listBox(), LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
}

void OpenNumberEntryDialog() { runDialog(IDD_NUMBER_ENTRY, app->listDialog, NumberEntryDialogProc, 0); }

INT_PTR ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    app->listDialog = dialog;
    InitListDialog(lParam);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    switch (LOWORD(wParam)) {
      case IDC_LIST_ADD: OpenNumberEntryDialog(); return TRUE;
      case IDC_LIST_DELETE: DeleteSelectedNumber(); return TRUE;
      case IDC_LIST_OK: EndDialog(app->listDialog, 0); return TRUE;
      default: break;
    }
  }
  return DefWindowProcW(dialog, message, wParam, lParam);
}
