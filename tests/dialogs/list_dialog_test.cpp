// The list dialog: its lines, its caption, when it reads the contacts, and Delete.

#include "tests/dialogs/list_editing_fixture.h"

#include "dialogs/program_dialogs.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "tests/support/store_recorder.h"

namespace {

using ListDialogTest = ListEditingFixture;
using Lines = std::vector<std::u16string>;

TEST_F(ListDialogTest, LinesShowNamesWhereTheContactsKnowTheNumberAndComeSorted) {
  start("700333444\n600111222\n+48501234567\n501234567\n222333444\n", "",
        std::vector<ContactRecord>{contact(u"501234567", u"Nowak, Anna"), contact(u"600111222", u""),
                                   contact(u"222333444", u"Zenon"), contact(u"222333444", u"Adam")});
  openListDialog(ACCEPT_LIST);
  EXPECT_EQ(lines(),
            (Lines{u"+48501234567", u"222333444, Zenon", u"501234567, Nowak, Anna", u"600111222", u"700333444"}))
      << "an empty name shows the number alone; only the exact number text finds a name; the first contact wins";
}

TEST_F(ListDialogTest, CaptionAndCurrentListFollowTheSelector) {
  struct Row {
    LPARAM selector;
    const char16_t* caption;
    // A pointer to member, because start() builds a new AppState for each row: the list's address
    // is known only once `app` points to that record.
    NumberList AppState::*list;
  };
  for (const Row& row : {Row{ACCEPT_LIST, u"Tervalo list", &AppState::acceptList},
                         Row{REJECT_LIST, u"Rejected list", &AppState::rejectList}}) {
    SCOPED_TRACE(row.selector);
    start("501234567\n", "600111222\n");
    HWND dialog = openListDialog(row.selector);
    EXPECT_EQ(app->listDialog, dialog);
    EXPECT_EQ(textOf(dialog), row.caption);
    EXPECT_EQ(app->currentList, &(app->*row.list));
    // The two lists hold different numbers, so the single line shown proves which list filled the
    // box.
    EXPECT_EQ(lines(), Lines{(app->*row.list)[0].number});
  }
}

// The store is read at an opening only while the directory is not filled:
// it holds nothing, or only what part of the store gave.
TEST_F(ListDialogTest, ContactsAreReadAgainOnlyWhileTheDirectoryIsNotFilled) {
  struct Row {
    const char* what;
    std::vector<ContactRecord> contacts;
    bool whole;
    int readsInThreeOpenings;
    const char16_t* line;
  };
  const Row rows[] = {
      {"listable contacts: read once", {contact(u"501234567", u"Anna")}, true, 1, u"501234567, Anna"},
      {"no contacts: read at every opening", {}, true, 3, u"501234567"},
      {"none listable: read at every opening", {contact(u"12", u"Short")}, true, 3, u"501234567"},
      {"part of the store: read at every opening", {contact(u"501234567", u"Anna")}, false, 3, u"501234567, Anna"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    StoreRecorder recorder;
    start("501234567\n", "", row.contacts);
    source->whole = row.whole;
    for (LPARAM selector : {ACCEPT_LIST, REJECT_LIST, ACCEPT_LIST}) DestroyWindow(openListDialog(selector));
    EXPECT_EQ(recorder.calls(StoreCall::GetDefaultFolder), row.readsInThreeOpenings);
    openListDialog(ACCEPT_LIST);
    EXPECT_EQ(lines(), Lines{row.line});
  }
}

TEST_F(ListDialogTest, ADirectoryFilledBeforeTheOpeningIsNotRead) {
  StoreRecorder recorder;
  start("501234567\n", "", std::vector<ContactRecord>{contact(u"501234567", u"Anna")});
  // This refresh accounts for the one read counted below; the opening that follows adds none and
  // still finds Anna's name.
  app->contactDirectory.refresh();
  openListDialog(ACCEPT_LIST);
  EXPECT_EQ(recorder.calls(StoreCall::GetDefaultFolder), 1);
  EXPECT_EQ(lines(), Lines{u"501234567, Anna"});
}

TEST_F(ListDialogTest, WithoutAContactStoreLinesAreTheNumbers) {
  // std::nullopt stands for no contact store at all, unlike an empty vector, which is a store with
  // nobody in it. The dialog must open in both cases.
  start("501234567\n", "", std::nullopt);
  openListDialog(ACCEPT_LIST);
  EXPECT_EQ(lines(), Lines{u"501234567"});
}

// Delete erases the entry its line shows, whatever the line's text holds, and
// the list's file is written at once.
TEST_F(ListDialogTest, DeleteErasesTheSelectedLinesEntryAndSavesTheFile) {
  struct Row {
    const char* what;
    std::string file;
    std::vector<ContactRecord> contacts;
    int selected;  // -1: none
    Lines linesAfter;
    std::vector<std::u16string> numbersAfter;
  };
  const Row rows[] = {
      {"no selection", "600111222\n501234567\n", {}, -1, {u"501234567", u"600111222"}, {u"600111222", u"501234567"}},
      {"an empty list", "", {}, -1, {}, {}},
      {"a line in sorted place",
       "600111222\n501234567\n700333444\n",
       {},
       1,
       {u"501234567", u"700333444"},
       {u"501234567", u"700333444"}},
      {"a line with a name",
       "600111222\n501234567\n",
       {contact(u"501234567", u"Nowak, Anna")},
       0,
       {u"600111222"},
       {u"600111222"}},
      {"a number holding a comma", "600,111\n501234567\n", {}, 1, {u"501234567"}, {u"501234567"}},
      {"a number holding a comma, the other line", "600,111\n501234567\n", {}, 0, {u"600,111"}, {u"600,111"}},
      {"a number with a comma and a name", "600,111\n", {contact(u"600,111", u"Office, 2nd")}, 0, {}, {}},
      {"the prefixed form of a number", "+48501234567\n501234567\n", {}, 0, {u"501234567"}, {u"501234567"}},
      {"the plain form of a number", "+48501234567\n501234567\n", {}, 1, {u"+48501234567"}, {u"+48501234567"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    start(row.file, "", row.contacts);
    openListDialog(ACCEPT_LIST);
    selectLine(row.selected);
    press(app->listDialog, IDC_LIST_DELETE);
    EXPECT_EQ(lines(), row.linesAfter);
    EXPECT_EQ(numbersOf(app->acceptList), row.numbersAfter);
    std::string file;
    for (const std::u16string& number : row.numbersAfter) file += std::string(number.begin(), number.end()) + "\n";
    EXPECT_EQ(acceptFile(), file);
  }
}

TEST_F(ListDialogTest, DeletingEveryLineInTurnEmptiesTheList) {
  start("600111222\n501234567\n700333444\n", "", std::vector<ContactRecord>{contact(u"700333444", u"Piotr")});
  openListDialog(ACCEPT_LIST);
  for (int left = 3; left > 0; --left) {
    // Takes the last line each time, so the selected index runs 2, 1, 0 and stays valid as the box
    // shrinks.
    selectLine(left - 1);
    press(app->listDialog, IDC_LIST_DELETE);
    EXPECT_EQ(lines().size(), std::size_t(left - 1));
    EXPECT_EQ(app->acceptList.count(), std::uint32_t(left - 1));
  }
  EXPECT_EQ(acceptFile(), "");
}

// Equal lines stand for equal numbers: either one takes the first entry away.
TEST_F(ListDialogTest, DeletingOneOfTwoEqualLinesErasesOneEntry) {
  for (int selected : {0, 1}) {
    SCOPED_TRACE(selected);
    start("501234567\n600111222\n");
    // Added straight to the list, since the number entry dialog refuses a number that the list
    // already matches. It goes to the end, which makes the entries 501234567, 600111222,
    // 501234567.
    app->acceptList.add(u"501234567");
    openListDialog(ACCEPT_LIST);
    ASSERT_EQ(lines(), (Lines{u"501234567", u"501234567", u"600111222"}));
    selectLine(selected);
    press(app->listDialog, IDC_LIST_DELETE);
    EXPECT_EQ(lines(), (Lines{u"501234567", u"600111222"}));
    // The order shows which entry went: without the first, 600111222 now leads. Had the last one
    // been erased, 501234567 would still be in front.
    EXPECT_EQ(numbersOf(app->acceptList), (std::vector<std::u16string>{u"600111222", u"501234567"}));
    EXPECT_EQ(acceptFile(), "600111222\n501234567\n");
  }
}

TEST_F(ListDialogTest, DeleteWorksOnTheListShownNotTheOther) {
  // Both lists hold 501234567, so a Delete that searched the wrong list would find it there and go
  // unnoticed without the check on the accept list.
  start("501234567\n", "501234567\n600111222\n");
  openListDialog(REJECT_LIST);
  selectLine(0);
  press(app->listDialog, IDC_LIST_DELETE);
  EXPECT_EQ(numbersOf(app->rejectList), std::vector<std::u16string>{u"600111222"});
  EXPECT_EQ(numbersOf(app->acceptList), std::vector<std::u16string>{u"501234567"});
  EXPECT_EQ(rejectFile(), "600111222\n");
}

TEST_F(ListDialogTest, OkEndsTheDialog) {
  start();
  // The handle is kept because the window outlives its end: EndDialog hides a modeless dialog
  // without destroying it, so visibility is what can be tested.
  HWND dialog = openListDialog(ACCEPT_LIST);
  press(dialog, IDC_LIST_OK);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "a modeless dialog is hidden when it ends";
}

}  // namespace
