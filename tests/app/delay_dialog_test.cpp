// The delay dialog: what the field takes, which values are kept, and the files
// that hold them right after.

#include "app/win_main.h"
#include "platform/window/api.h"
#include "resources/resource_ids.h"
#include "tests/app/app_fixture.h"

#include <optional>

namespace {

const std::string acceptDelayFile = "Documents and Settings/01Acceptdelay.txt";
const std::string rejectDelayFile = "Documents and Settings/02Rejectdelay.txt";

class DelayDialogTest : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    startShown();
  }

  // Different delays in the two lists and their files, as a hand-edited file may leave them.
  void setDelays() {
    app->acceptList.delayMs = 1234;
    app->rejectList.delayMs = 777;
    data.write(acceptDelayFile, "1234\n");
    data.write(rejectDelayFile, "777\n");
  }
};

struct Entry {
  const char* name;
  std::u16string typed;               // typed key by key
  std::optional<std::u16string> put;  // put into the field as a program could, past its limits
  std::u16string shown;               // the field's text before OK
  std::optional<std::int32_t> kept;   // none: both delays stay as they were
  std::string file;                   // both delay files right after OK
};

TEST_F(DelayDialogTest, OkKeepsValuesFrom0To9999InBothListsAndTheirFiles) {
  const Entry entries[] = {
      {"empty", u"", std::nullopt, u"", 0, "1\n"},
      {"zero", u"0", std::nullopt, u"0", 0, "1\n"},
      {"500", u"500", std::nullopt, u"500", 500, "500\n"},
      {"leading zero", u"0500", std::nullopt, u"0500", 500, "500\n"},
      {"largest", u"9999", std::nullopt, u"9999", 9999, "9999\n"},
      {"fifth digit", u"12345", std::nullopt, u"1234", 1234, "1234\n"},
      {"no letters", u"4a2", std::nullopt, u"42", 42, "42\n"},
      {"too long", u"", u"10000", u"10000", std::nullopt, ""},
      {"negative", u"", u"-1", u"-1", std::nullopt, ""},
      {"beyond 32 bits", u"", u"4294967296", u"4294967296", std::nullopt, ""},
      {"blanks and a sign", u"", u" +25x", u" +25x", 25, "25\n"},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    setDelays();
    runCommand(IDM_DELAY, {[&](HWND dialog) {
                             HWND field = GetDlgItem(dialog, IDC_DELAY_FIELD);
                             EXPECT_EQ(GetFocus(), field);
                             EXPECT_EQ(textOf(field), u"") << "the delay in force is not shown";
                             if (entry.put)
                               SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(entry.put->c_str()));
                             type(entry.typed);
                           },
                           [&](HWND dialog) {
                             EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_DELAY_FIELD)), entry.shown);
                             tap(GetDlgItem(dialog, IDC_DELAY_OK));
                           }});
    if (entry.kept) {
      EXPECT_EQ(app->acceptList.delayMs, *entry.kept);
      EXPECT_EQ(app->rejectList.delayMs, *entry.kept);
      EXPECT_EQ(data.read(acceptDelayFile), entry.file) << "saved at once";
      EXPECT_EQ(data.read(rejectDelayFile), entry.file);
    } else {
      EXPECT_EQ(app->acceptList.delayMs, 1234);
      EXPECT_EQ(app->rejectList.delayMs, 777);
      EXPECT_EQ(data.read(acceptDelayFile), "1234\n");
      EXPECT_EQ(data.read(rejectDelayFile), "777\n");
    }
    EXPECT_NE(app->delayDialog, nullptr);
    EXPECT_FALSE(IsWindow(app->delayDialog));
  }
}

TEST_F(DelayDialogTest, CancelKeepsBothDelays) {
  setDelays();
  runCommand(IDM_DELAY, {[&](HWND) { type(u"42"); }, [&](HWND dialog) { tap(GetDlgItem(dialog, IDC_DELAY_CANCEL)); }});
  EXPECT_EQ(app->acceptList.delayMs, 1234);
  EXPECT_EQ(app->rejectList.delayMs, 777);
  EXPECT_EQ(data.read(acceptDelayFile), "1234\n");
  EXPECT_FALSE(IsWindow(app->delayDialog));
}

// The lists' data files are saved with their delays, so nothing typed before is lost.
TEST_F(DelayDialogTest, TheDataFilesAreWrittenWithTheDelay) {
  app->acceptList.add(u"501234567");
  app->rejectList.add(u"600111222");
  runCommand(IDM_DELAY, {[&](HWND) { type(u"250"); }, [&](HWND dialog) { tap(GetDlgItem(dialog, IDC_DELAY_OK)); }});
  EXPECT_EQ(data.read("Documents and Settings/01Acceptdata.txt"), "501234567\n");
  EXPECT_EQ(data.read("Documents and Settings/02Rejectdata.txt"), "600111222\n");
  EXPECT_EQ(data.read(acceptDelayFile), "250\n");
}

}  // namespace
