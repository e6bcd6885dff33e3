// The screen as a user meets it, end to end: scripts played on the headless
// program, checked in its `screen` dumps and at chosen pixels of its `shot`
// pictures (the emulator's own drawing), not against whole pictures, as the
// style's look may change between Qt versions.

#include "platform/controls/text_lines.h"
#include "tests/support/headless_run.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One `screen` of the run and the `shot` taken right after it.
struct Shown {
  std::vector<std::string> dump;  // from its "screen ..." line on
  QImage picture;

  // The first line that starts with `start` once its indentation is left out, or nullptr.
  const std::string* line(std::string_view start) const {
    for (const std::string& each : dump)
      if (std::string_view(each).substr(each.find_first_not_of(' ')).starts_with(start)) return &each;
    return nullptr;
  }
  int count(std::string_view start) const {
    auto starts = [&](const std::string& each) { return each.starts_with(start); };
    return static_cast<int>(std::ranges::count_if(dump, starts));
  }
  // Where the line's window or item stands, read off its "(x,y wxh)".
  QRect place(std::string_view start) const {
    const std::string* found = line(start);
    int x = 0, y = 0, width = 0, height = 0;
    if (!found || std::sscanf(found->c_str() + found->find('('), "(%d,%d %dx%d)", &x, &y, &width, &height) != 4)
      ADD_FAILURE() << "no " << start << " on the screen";
    return QRect(x, y, width, height);
  }
};

bool contains(const std::string* line, std::string_view part) { return line && line->find(part) != std::string::npos; }

// Pixels in `area` for which `matches` holds.
int pixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& matches) {
  int found = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) found += matches(image.pixelColor(x, y)) ? 1 : 0;
  return found;
}

bool dark(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
bool white(QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }
std::function<bool(QColor)> unlike(QColor reference) {
  return [reference](QColor c) {
    return std::abs(c.red() - reference.red()) > 16 || std::abs(c.green() - reference.green()) > 16 ||
           std::abs(c.blue() - reference.blue()) > 16;
  };
}

const QColor helpGreen(160, 250, 160);

struct ScreenCase {
  const char* name;
  // A line "show" stands for a `screen` and a `shot`.
  std::string script;
  std::function<void(const std::vector<Shown>& shown, const std::vector<std::string>& events)> check;
  std::vector<std::string> arguments = {};  // besides --contacts none
};

// Where the top bar's ok stands: the very end of the top bar.
const QRect okPlace(444, 0, 36, 26);
// The home screen's wallpaper, blue, beside and below its launcher and its lines.
const QRect wallpaper(10, 500, 460, 100);
bool bluish(QColor c) { return c.blue() > c.red() + 40; }

const ScreenCase cases[] = {
    {"TheStartShowsTheHomeScreenUnderTheMinimisedMainWindow", "show\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       EXPECT_TRUE(contains(shown[0].line("window TERVALO "), " minimized "));
       EXPECT_EQ(pixels(shown[0].picture, wallpaper, bluish), wallpaper.width() * wallpaper.height());
       QRect time(100, 40, 280, 90), launcher(196, 258, 88, 88);
       EXPECT_GT(pixels(shown[0].picture, time, white), 500) << "the time";
       EXPECT_GT(pixels(shown[0].picture, launcher, [](QColor c) { return c.green() > 200 && c.red() < 100; }), 300)
           << "the program's icon";
     }},
    {"WithShowTheStartShowsTheMainWindow",
     "show\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       ASSERT_TRUE(contains(shown[0].line("window TERVALO "), " visible "));
       EXPECT_FALSE(contains(shown[0].line("window TERVALO "), " minimized "));
       EXPECT_NE(shown[0].line("menubar "), nullptr);
       EXPECT_EQ(pixels(shown[0].picture, wallpaper, bluish), 0) << "no home screen under it";
     },
     {"--show"}},
    {"TheAboutBoxClosesFromItsCaptionOk", "tray\nkey ctrl+a\nshow\ntap 462 13\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       EXPECT_TRUE(contains(shown[0].line("window "), "\"About Tervalo\"")) << "the about box on top";
       EXPECT_EQ(shown[0].place("ok "), okPlace);
       EXPECT_GT(pixels(shown[0].picture, okPlace, white), 15) << "the ok is drawn";
       EXPECT_TRUE(contains(shown[1].line("window "), "TERVALO")) << "the about box has closed";
       EXPECT_EQ(shown[1].count("window #32770 "), 0);
     }},
    {"TheMainPanelHidesFromItsOkUntilTheMainWindowShowsAgain", "tray\nshow\ntap 462 13\nshow\ntray\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       EXPECT_NE(shown[0].line("ok "), nullptr);
       EXPECT_TRUE(contains(shown[1].line("#32770 "), " hidden \"About Tervalo\""));
       EXPECT_EQ(shown[1].line("ok "), nullptr) << "no caption shows an ok now";
       EXPECT_EQ(pixels(shown[1].picture, okPlace, white), 0);
       QRect strip(10, 40, 50, 200);
       EXPECT_EQ(pixels(shown[1].picture, strip, white), strip.width() * strip.height()) << "the panel's pictures went";
       EXPECT_TRUE(contains(shown[2].line("#32770 "), " visible \"About Tervalo\""));
       EXPECT_NE(shown[2].line("ok "), nullptr);
     }},
    // The tray brings the main window forward, which its list dialog disables:
    // the dialog comes forward, the menu bar stays away, and the dialog works on.
    {"ATrayTapDuringAListDialogBringsTheDialogAndNoSecondOne",
     "tray\nmenu 32778\ntray\nmenu 32783\nshow\ntap 318 273\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>& events) {
       EXPECT_NE(std::ranges::find(events, "menu 32783: nothing to tap on the screen"), events.end());
       EXPECT_EQ(shown[0].count("window #32770 "), 1);
       EXPECT_TRUE(contains(shown[0].line("window #32770 "), "\"Tervalo list\""));
       EXPECT_EQ(shown[0].line("menubar "), nullptr);
       EXPECT_TRUE(contains(shown[1].line("window "), "\"Enter mobile number\"")) << "Add opened its dialog";
     }},
    {"TheFocusedButtonAndListItemAreFramedAndTheFocusedFieldShowsItsCaret",
     "tray\nmenu 32778\nshow\nkey tab\nkey tab\nkey tab\nshow\nkey down\nshow\ntap 318 366\nmenu 32777\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       ASSERT_TRUE(contains(shown[0].line("BUTTON #1002 "), " focus \"Add\""));
       // The frame's top runs three pixels inside the button, above its label.
       auto frameTop = [](QRect button) { return QRect(button.left() + 3, button.top() + 3, button.width() - 6, 1); };
       EXPECT_GT(pixels(shown[0].picture, frameTop(shown[0].place("BUTTON #1002 ")), dark), 8);
       EXPECT_EQ(pixels(shown[0].picture, frameTop(shown[0].place("BUTTON #1003 ")), dark), 0) << "Delete has no focus";

       ASSERT_TRUE(contains(shown[1].line("LISTBOX #1000 "), " focus "));
       QRect box = shown[1].place("LISTBOX #1000 ");
       // Nothing selected: the frame stands on the first line; its right side
       // runs beside the scroll bar, where no text reaches.
       QRect frameRight(box.right() - SCROLL_BAR_SIZE, box.top() + 2, 1, 8);
       EXPECT_GE(pixels(shown[1].picture, frameRight, dark), 3);
       ASSERT_TRUE(contains(shown[2].line("LISTBOX #1000 "), " selected 0"));
       EXPECT_GE(pixels(shown[2].picture, frameRight, white), 3) << "light on the selected line";

       ASSERT_TRUE(contains(shown[3].line("EDIT #1010 "), " focus \"\" caret 0"));
       QRect field = shown[3].place("EDIT #1010 ");
       EXPECT_GE(pixels(shown[3].picture, QRect(field.left() + 1, field.top() + 2, 2, 8), dark), 12)
           << "a caret clear of the field's border";
     }},
    {"OnlyTheCheckedModeItemShowsACheckMark", "tray\ntap 360 627\ntap 332 572\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       ASSERT_TRUE(contains(shown[0].line("item 32790 "), " checked"));
       ASSERT_FALSE(contains(shown[0].line("item 32791 "), " checked"));
       const QImage& picture = shown[0].picture;
       auto markColumn = [](QRect item) { return QRect(item.left() + 2, item.top() + 2, 20, item.height() - 4); };
       QRect help = shown[0].place("item 32779 ");
       QColor menu = picture.pixelColor(help.right() - 4, help.center().y());
       for (const char* unchecked : {"item 32779 ", "item 32778 ", "item 32785 ", "item 32791 "})
         EXPECT_EQ(pixels(picture, markColumn(shown[0].place(unchecked)), unlike(menu)), 0) << unchecked;
       EXPECT_GT(pixels(picture, markColumn(shown[0].place("item 32790 ")), dark), 4) << "Auto response";
     }},
    {"TheHelpDialogIsGreenToItsBottom", "tray\nmenu 32779\nshow\n",
     [](const std::vector<Shown>& shown, const std::vector<std::string>&) {
       ASSERT_TRUE(contains(shown[0].line("window #32770 "), " background #A0FAA0"));
       QRect dialog = shown[0].place("window #32770 ");
       QRect close = shown[0].place("BUTTON #1021 ");
       const QImage& picture = shown[0].picture;
       for (QPoint strip : {QPoint(dialog.left() + 5, dialog.bottom()), QPoint(close.left() - 20, close.center().y()),
                            QPoint(close.right() + 20, close.center().y()), QPoint(dialog.right(), dialog.bottom())})
         EXPECT_EQ(picture.pixelColor(strip), helpGreen) << strip.x() << "," << strip.y();
     }},
};

void PrintTo(const ScreenCase& screenCase, std::ostream* out) { *out << screenCase.name; }

class HeadlessScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
  void SetUp() override {
    data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
    data.write("Documents and Settings/02Rejectdata.txt", "600111222\n");
  }

  // Plays `script` with each "show" line made a `screen` and a `shot`; gives
  // each screen with its picture, and every event.
  std::vector<Shown> play(const std::string& script, std::vector<std::string>& events) {
    std::istringstream lines(script);
    std::string sent;
    std::vector<Shown> shown;
    for (std::string line; std::getline(lines, line);) {
      if (line != "show") {
        sent += line + "\n";
        continue;
      }
      sent += "screen\nshot " + picture(shown.size()) + "\n";
      shown.emplace_back();
    }
    std::vector<std::string> arguments{"--contacts", "none"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    HeadlessRun program(data.path(), "", arguments);
    program.send(sent);
    int exitStatus = -1;
    events = program.finish(exitStatus);
    EXPECT_EQ(exitStatus, 0);
    // A screen's lines run from its "screen ..." line to its shot.
    std::size_t screens = 0;
    bool inDump = false;
    for (const std::string& event : events) {
      if (event.starts_with("screen ") && screens < shown.size()) inDump = true, ++screens;
      if (event.starts_with("shot ")) inDump = false;
      if (inDump) shown[screens - 1].dump.push_back(event);
    }
    EXPECT_EQ(screens, shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index)
      EXPECT_TRUE(shown[index].picture.load(QString::fromStdString(picture(index)))) << picture(index);
    return shown;
  }

  std::string picture(std::size_t index) const { return data.at("shown" + std::to_string(index) + ".png"); }

  TemporaryDataFolder data;
};

TEST_P(HeadlessScreen, ShowsWhatTheUserSees) {
  std::vector<std::string> events;
  std::vector<Shown> shown = play(GetParam().script, events);
  if (!HasFailure()) GetParam().check(shown, events);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessScreen, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
