// The number entry dialog, driven as the user drives it: typed digits, a
// picked contact, OK, Cancel and the answer to the move question.

#include "tests/dialogs/list_editing_fixture.h"

#include "dialogs/program_dialogs.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/api.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"

namespace {

using NumberEntryTest = ListEditingFixture;
using Numbers = std::vector<std::u16string>;

// Looks the control up at the moment of the call. It is meant for use inside a step, as the dialog
// exists only while its modal loop runs.
HWND entryItem(int id) { return GetDlgItem(app->numberEntryDialog, id); }
void tapOk() { ListEditingFixture::tap(entryItem(IDC_NUMBER_OK)); }

// The contact list's items in list order.
Numbers pickerItems() {
  HWND picker = entryItem(IDC_CONTACT_PICKER);
  Numbers items;
  for (WPARAM i = 0; static_cast<LRESULT>(i) < SendMessageW(picker, CB_GETCOUNT, 0, 0); ++i) {
    std::u16string item(64, u'\0');
    item.resize(static_cast<std::size_t>(SendMessageW(picker, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
    items.push_back(item);
  }
  return items;
}

// Sixteen typed digits keep the first fifteen, and letters are dropped, so 12AB34 enters 1234.
// After three digits OK adds nothing yet still ends the dialog: runNumberEntry would fail the test
// if it stayed open.
TEST_F(NumberEntryTest, TypedNumbersNeedFourDigitsAndStopAtFifteen) {
  struct Row {
    std::u16string typed;
    Numbers added;
  };
  const Row rows[] = {
      {u"123", {}},
      {u"1234", {u"1234"}},
      {u"123456789012345", {u"123456789012345"}},
      {u"1234567890123456", {u"123456789012345"}},
      {u"12AB34", {u"1234"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.typed));
    start("", "", std::nullopt);
    openListDialog(ACCEPT_LIST);
    // Typing and OK are separate steps, so the field has taken every key before the button is
    // tapped.
    runNumberEntry({[&] { type(row.typed); }, tapOk});
    EXPECT_EQ(numbersOf(app->acceptList), row.added);
    EXPECT_EQ(lines(), row.added);
    EXPECT_EQ(acceptFile(), row.added.empty() ? "" : std::string(row.added[0].begin(), row.added[0].end()) + "\n");
  }
}

// The name is cut, the number is not. "Kowalski, " is already ten characters with its trailing
// space, so the space before the bracket makes two. An empty name leaves that separating space in
// front.
TEST_F(NumberEntryTest, ContactItemsShowTenNameCharactersAndTheWholeNumber) {
  struct Row {
    NumberEntry entry;
    const char16_t* item;
  };
  const Row rows[] = {
      {{u"501234567", u"Anna"}, u"Anna (501234567)"},
      {{u"501234567", u"Nowak, Anna"}, u"Nowak, Ann (501234567)"},
      {{u"501234567", u"Kowalski, Piotr"}, u"Kowalski,  (501234567)"},
      {{u"501234567", u"0123456789"}, u"0123456789 (501234567)"},
      {{u"+48 22 555-0100", u""}, u" (+48 22 555-0100)"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormatContactItem(row.entry), row.item);
}

TEST_F(NumberEntryTest, TheContactListHoldsEveryContactSortedWithNoneSelected) {
  start("", "",
        std::vector<ContactRecord>{contact(u"501234567", u"Zenon"), contact(u"600111222", u""),
                                   contact(u"700333444", u"Anna")});
  openListDialog(ACCEPT_LIST);
  runNumberEntry({[&] {
                    EXPECT_EQ(pickerItems(), (Numbers{u" (600111222)", u"Anna (700333444)", u"Zenon (501234567)"}));
                    EXPECT_EQ(SendMessageW(entryItem(IDC_CONTACT_PICKER), CB_GETCURSEL, 0, 0), CB_ERR);
                    EXPECT_EQ(GetFocus(), entryItem(IDC_NUMBER_FIELD));
                    EXPECT_FALSE(IsWindowEnabled(app->listDialog)) << "the list dialog waits for it";
                  },
                  [] { tap(entryItem(IDC_NUMBER_CANCEL)); }});
}

// The number comes from the picked contact's entry, whole, however its name
// or its length would mislead a cut of the item's text.
TEST_F(NumberEntryTest, APickedContactGivesItsWholeNumberAsTheDirectoryHoldsIt) {
  const std::vector<ContactRecord> contacts{
      contact(u"+48 501 234 567", u"Nowak, Anna"), contact(u"600 700 800", u"Jan (work)"),
      contact(u"22 555 0100", u")(odd name"), contact(u"+48 (22) 555-0100 ext. 123", u"Office"),
      contact(u"700333444", u"")};
  struct Row {
    std::u16string item;  // the beginning of the item to pick
    std::u16string number;
    std::u16string line;
  };
  const Row rows[] = {
      {u"Nowak", u"+48 501 234 567", u"+48 501 234 567, Nowak, Anna"},
      {u"Jan (work)", u"600 700 800", u"600 700 800, Jan (work)"},
      {u")(odd", u"22 555 0100", u"22 555 0100, )(odd name"},
      {u"Office", u"+48 (22) 555-0100 ext. 123", u"+48 (22) 555-0100 ext. 123, Office"},
      {u" (700", u"700333444", u"700333444"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.item));
    start("", "", contacts);
    openListDialog(ACCEPT_LIST);
    runNumberEntry({tapComboArrow, [&] { tapDroppedItem(row.item); },
                    [&] {
                      EXPECT_EQ(textOf(entryItem(IDC_NUMBER_FIELD)), row.number);
                      EXPECT_EQ(SendMessageW(entryItem(IDC_CONTACT_PICKER), CB_GETCURSEL, 0, 0), CB_ERR);
                      EXPECT_EQ(GetFocus(), entryItem(IDC_NUMBER_FIELD));
                    },
                    tapOk});
    EXPECT_EQ(numbersOf(app->acceptList), Numbers{row.number});
    EXPECT_EQ(lines(), Numbers{row.line});
    EXPECT_EQ(acceptFile(), std::string(row.number.begin(), row.number.end()) + "\n");
  }
}

TEST_F(NumberEntryTest, ClosingTheContactListWithoutAPickKeepsTheTypedNumber) {
  start("", "", std::vector<ContactRecord>{contact(u"501234567", u"Anna")});
  openListDialog(ACCEPT_LIST);
  // The second tap on the arrow closes the contact list again. The typed number has to survive
  // both, and the final OK adds it.
  runNumberEntry({[] { type(u"6001"); }, tapComboArrow, tapComboArrow,
                  [&] {
                    EXPECT_EQ(textOf(entryItem(IDC_NUMBER_FIELD)), u"6001");
                    EXPECT_TRUE(numbersOf(app->acceptList).empty()) << "nothing reaches a list before OK";
                  },
                  tapOk});
  EXPECT_EQ(numbersOf(app->acceptList), Numbers{u"6001"});
}

TEST_F(NumberEntryTest, CancelChangesNothing) {
  start("501234567\n", "", std::vector<ContactRecord>{contact(u"600111222", u"Anna")});
  openListDialog(ACCEPT_LIST);
  // The pick has already filled the field when Cancel is tapped, so the test shows that a filled
  // field alone changes neither the list, its box nor its file.
  runNumberEntry({tapComboArrow, [] { tapDroppedItem(u"Anna"); }, [] { tap(entryItem(IDC_NUMBER_CANCEL)); }});
  EXPECT_EQ(numbersOf(app->acceptList), Numbers{u"501234567"});
  EXPECT_EQ(lines(), Numbers{u"501234567"});
  EXPECT_EQ(acceptFile(), "501234567\n");
}

// A number the current list already matches is not added again, and nothing is asked.
TEST_F(NumberEntryTest, ANumberTheListAlreadyMatchesIsNotAddedTwice) {
  struct Row {
    std::string file;
    std::u16string typedOrPicked;
  };
  const Row rows[] = {
      {"501234567\n", u"501234567"},
      {"501234567\n", u"32501234567"},
      {"501234567\n", u"+48501234567"},  // only a picked number can hold the plus
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.typedOrPicked));
    // The reject list holds the number too, so the current list has to be asked first. Were the
    // other list asked first, the move question would open and the run would fail on a message box
    // left open.
    start(row.file, "501234567\n", std::vector<ContactRecord>{contact(u"+48501234567", u"Anna")});
    openListDialog(ACCEPT_LIST);
    std::vector<Step> entering{[&] { type(row.typedOrPicked); }};
    // The entry field takes digits alone, so the number with a plus comes from the contact. The
    // two picking steps replace the typing step, and OK is appended for either way.
    if (row.typedOrPicked.starts_with(u"+")) entering = {tapComboArrow, [] { tapDroppedItem(u"Anna"); }};
    entering.push_back(tapOk);
    runNumberEntry(entering);
    EXPECT_EQ(numbersOf(app->acceptList), Numbers{u"501234567"});
    EXPECT_EQ(lines(), Numbers{u"501234567"});
    EXPECT_EQ(numbersOf(app->rejectList), Numbers{u"501234567"}) << "the other list is left alone";
  }
}

// A number on the other list asks, and Yes moves it: the other list loses the
// entry its find matches, the current list gains the number as entered.
TEST_F(NumberEntryTest, ANumberOnTheOtherListMovesOnYesAndStaysOnNo) {
  struct Row {
    const char* what;
    LPARAM selector;
    std::u16string typed;
    int answer;
    Numbers acceptAfter;
    Numbers rejectAfter;
    const char16_t* question;
  };
  const char16_t* toReject = u"Number is already on:\nTervalo list\n\nErase it and add to:\nRejected list?";
  const char16_t* toAccept = u"Number is already on:\nRejected list\n\nErase it and add to:\nTervalo list?";
  const Row rows[] = {
      {"to the reject list, yes",
       REJECT_LIST,
       u"501234567",
       IDYES,
       {u"700333444"},
       {u"600111222", u"501234567"},
       toReject},
      {"to the reject list, no",
       REJECT_LIST,
       u"501234567",
       IDNO,
       {u"501234567", u"700333444"},
       {u"600111222"},
       toReject},
      {"to the accept list, yes",
       ACCEPT_LIST,
       u"600111222",
       IDYES,
       {u"501234567", u"700333444", u"600111222"},
       {},
       toAccept},
      {"under a prefix, yes",
       REJECT_LIST,
       u"32700333444",
       IDYES,
       {u"501234567"},
       {u"600111222", u"32700333444"},
       toReject},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    start("501234567\n700333444\n", "600111222\n");
    openListDialog(row.selector);
    runNumberEntry({[&] { type(row.typed); }, tapOk,
                    [&] {
                      EXPECT_EQ(textOf(messageBox()), u"Alert");
                      EXPECT_EQ(messageBoxText(), row.question);
                      EXPECT_TRUE(IsWindow(app->numberEntryDialog)) << "the dialog ends after the question";
                      answer(row.answer);
                    }});
    EXPECT_EQ(numbersOf(app->acceptList), row.acceptAfter);
    EXPECT_EQ(numbersOf(app->rejectList), row.rejectAfter);
    auto fileOf = [](const Numbers& numbers) {
      std::string file;
      for (const std::u16string& number : numbers) file += std::string(number.begin(), number.end()) + "\n";
      return file;
    };
    EXPECT_EQ(acceptFile(), fileOf(row.acceptAfter));
    EXPECT_EQ(rejectFile(), fileOf(row.rejectAfter));
    EXPECT_EQ(lines().size(), numbersOf(*app->currentList).size()) << "a moved number's line is added";
  }
}

// The question is modal to the number entry dialog: a second OK while it is
// open is not taken, so the move is asked, and made, once.
TEST_F(NumberEntryTest, TheMoveQuestionIsOwnedByTheDialogAndAskedOnce) {
  start("501234567\n", "");
  openListDialog(REJECT_LIST);
  runNumberEntry({[] { type(u"501234567"); }, tapOk,
                  [] {
                    ASSERT_NE(messageBox(), nullptr);
                    EXPECT_EQ(GetParent(messageBox()), app->numberEntryDialog);
                    EXPECT_FALSE(IsWindowEnabled(app->numberEntryDialog));
                    tapOk();
                  },
                  [] { answer(IDYES); }});
  EXPECT_EQ(numbersOf(app->rejectList), Numbers{u"501234567"});
  EXPECT_EQ(lines(), Numbers{u"501234567"});
  EXPECT_TRUE(numbersOf(app->acceptList).empty());
  EXPECT_EQ(rejectFile(), "501234567\n");
}

// A contact's number OK would refuse is not offered: one too short, or one holding
// a control character or line break, which could split the number's line or make
// it read as another. Should such a text reach the field, OK refuses it as any
// invalid input: the dialog closes, nothing is stored and nothing is asked.
TEST_F(NumberEntryTest, NumbersOkWouldRefuseAreNeitherOfferedNorTaken) {
  const std::u16string refused[] = {u"123",        u"501\n234567",  u"501234567\r", u"501\t234",
                                    u"501234\x1b", u"5012\u009b34", u"5012\u202834"};
  std::vector<ContactRecord> contacts{contact(u"+48 501-234", u"Gosia")};
  for (const std::u16string& number : refused) contacts.push_back(contact(number, u"Anna"));
  start("", "600111222\n", contacts);
  openListDialog(ACCEPT_LIST);
  for (const std::u16string& number : refused) {
    SCOPED_TRACE(testing::PrintToString(number));
    runNumberEntry(
        {[] { EXPECT_EQ(pickerItems(), Numbers{u"Gosia (+48 501-234)"}); },
         [&] { SendMessageW(entryItem(IDC_NUMBER_FIELD), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(number.c_str())); },
         tapOk});
    EXPECT_TRUE(numbersOf(app->acceptList).empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(acceptFile(), "");
  }
}

// The same list dialog serves both runs, so each new line must find its place among those already
// there. "5012" comes before "501234567, Anna" because a text sorts ahead of a longer one that
// begins with it. The file keeps the order of entry instead.
TEST_F(NumberEntryTest, TheAddedLineIsSortedInAndNamedByItsContact) {
  start("700333444\n", "", std::vector<ContactRecord>{contact(u"501234567", u"Anna")});
  openListDialog(ACCEPT_LIST);
  runNumberEntry({[] { type(u"501234567"); }, tapOk});
  runNumberEntry({[] { type(u"5012"); }, tapOk});
  EXPECT_EQ(lines(), (Numbers{u"5012", u"501234567, Anna", u"700333444"}));
  EXPECT_EQ(acceptFile(), "700333444\n501234567\n5012\n");

  selectLine(1);
  press(app->listDialog, IDC_LIST_DELETE);
  EXPECT_EQ(lines(), (Numbers{u"5012", u"700333444"})) << "an added line can be deleted like the others";
  EXPECT_EQ(acceptFile(), "700333444\n5012\n");
}

}  // namespace
