#pragma once
// The list dialog and the number entry dialog on the platform, without a
// screen: a fresh window system, data folder, clock and contact store for
// every start, the program's own resources, and user input played into the
// dialogs' modal loops one step at a time.

#include "app/state/app_state.h"
#include "platform/base/clock.h"
#include "platform/contacts/contact_source.h"
#include "tests/support/list_contact_source.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr LPARAM REJECT_LIST = 0;
inline constexpr LPARAM ACCEPT_LIST = 1;

// A contact known by its mobile number alone.
inline ContactRecord contact(std::u16string mobile, std::u16string name) {
  return {std::move(mobile), u"", u"", std::move(name)};
}

class ListEditingFixture : public ::testing::Test {
protected:
  using Step = std::function<void()>;

  void TearDown() override;

  // The program's record built over these list files and contacts; any earlier one goes first.
  void start(const std::string& acceptFile = "", const std::string& rejectFile = "",
             std::optional<std::vector<ContactRecord>> contacts = std::vector<ContactRecord>{});
  // The list dialog for `selector`, modeless so that a test can call into it.
  HWND openListDialog(LPARAM selector);
  // Presses the list dialog's Add button and plays `steps` inside the number
  // entry dialog's modal loop, each once the loop has taken everything before
  // it; fails the test, and ends the dialog, when it outlasts them.
  void runNumberEntry(std::vector<Step> steps);

  // The list dialog's lines in box order.
  std::vector<std::u16string> lines() const;
  void selectLine(int index) const;
  void press(HWND dialog, int id) const;

public:
  // Queued input, taken by the loop that runs when the step ends.
  static void tap(HWND window);
  // Digits and capital letters: the keys are named by their characters.
  static void type(const std::u16string& keys);
  static void tapComboArrow();
  // Taps the first line of the dropped contact list that starts with `text`.
  static void tapDroppedItem(const std::u16string& text);
  // The open message box, its text and a tap on its button.
  static HWND messageBox();
  static std::u16string messageBoxText();
  static void answer(int button);

  static std::u16string textOf(HWND window);
  static std::vector<std::u16string> numbersOf(const NumberList& list);

protected:
  std::string acceptFile() const { return data.read("Documents and Settings/01Acceptdata.txt"); }
  std::string rejectFile() const { return data.read("Documents and Settings/02Rejectdata.txt"); }

  TemporaryDataFolder data;
  ManualClock clock{10000};
  std::unique_ptr<ListContactSource> source;
  std::unique_ptr<AppState> record;
  HINSTANCE instance = nullptr;

private:
  static void playNextStep(HWND, UINT, UINT_PTR, DWORD);
  void stopProgram();

  std::vector<Step> steps_;
  std::size_t nextStep_ = 0;
};
