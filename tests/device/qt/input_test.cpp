// Input through the emulator: taps scaled back to the phone's pixels, the
// desktop keys as the phone's, the phone panel driving the simulated phone,
// and the desktop's minimise on a real phone.

#include "device/phone/simulated_phone.h"
#include "device/qt/emulator_window.h"
#include "device/qt/home_screen.h"
#include "device/qt/keyboard_keys.h"
#include "device/qt/line_state.h"
#include "device/qt/phone_panel.h"
#include "device/qt/phone_screen_view.h"
#include "device/qt/phone_screen_window.h"
#include "device/qt/screen_fit.h"
#include "device/script/screen_targets.h"
#include "device/session/key_strokes.h"
#include "device/session/phone_event_listeners.h"
#include "device/session/program_requests.h"
#include "platform/base/virtual_keys.h"
#include "platform/phone/keyboard.h"
#include "resources/resource_ids.h"
#include "tests/device/qt/emulator_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTest>

namespace {

TEST(ScreenFitTest, ThePhoneFitsWithItsAspectAtEighthsAndTapsMapBack) {
  struct Case {
    QSize area;
    QSize phone;
    double scale;
    QPoint origin;
    QPoint tap;      // in the area
    QPoint onPhone;  // where it lands
  } cases[] = {
      {{480, 640}, {480, 640}, 1.0, {0, 0}, {100, 200}, {100, 200}},
      {{600, 640}, {480, 640}, 1.0, {60, 0}, {160, 200}, {100, 200}},        // centred, 1:1
      {{1000, 1400}, {480, 640}, 2.0, {20, 60}, {221, 461}, {100, 200}},     // 2.08: down to an eighth
      {{720, 1000}, {480, 640}, 1.5, {0, 20}, {150, 320}, {100, 200}},       // a bigger window, a bigger phone
      {{1920, 1080}, {480, 640}, 1.625, {570, 20}, {733, 345}, {100, 200}},  // 1.6875: 1.625
      {{240, 400}, {480, 640}, 0.5, {0, 40}, {50, 140}, {100, 200}},         // smaller: scaled down
      {{640, 480}, {640, 480}, 1.0, {0, 0}, {639, 479}, {639, 479}},         // landscape
      {{50, 50}, {480, 640}, 50.0 / 640, {6, 0}, {6, 0}, {0, 0}},            // under an eighth: as it comes
  };
  for (const Case& c : cases) {
    ScreenFit fit = fitScreen(c.area, c.phone);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(fit.origin, c.origin) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(fit.toPhone(c.tap), c.onPhone) << c.area.width() << "x" << c.area.height();
    // A window of the phone on the widget, and back: its corners land on whole pixels.
    QRect onWidget = fit.toWidget(QRect(c.onPhone, QSize(40, 16)));
    EXPECT_EQ(fit.toPhone(onWidget.topLeft()), c.onPhone) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(onWidget.width(), std::lround(40 * c.scale)) << c.area.width() << "x" << c.area.height();
  }
}

// The default window on a few screens: the phone as large as the free area
// allows under a title bar, beside and below what else the window holds (the
// emulator's keys and panel, or nothing on a real phone's window).
TEST(ScreenFitTest, AWindowStartsAsLargeAsTheScreensFreeAreaAllows) {
  const QSize emulator(352, 58), phoneWindow(0, 0), portrait(480, 640);
  struct Case {
    QSize freeArea;
    QSize around;
    double scale;
  } cases[] = {
      {{1280, 1024}, emulator, 1.375},                                   // 660 x 880
      {{1920, 1048}, emulator, 1.375},                                   // under a 32-pixel panel
      {{2560, 1400}, emulator, 2.0},                                     // 960 x 1280
      {{3840, 2120}, emulator, 3.125},  {{1366, 736}, emulator, 0.875},  // a small laptop: the phone shrinks
      {{1280, 1024}, phoneWindow, 1.5},                                  // the phone alone: 720 x 960
      {{360, 660}, phoneWindow, 0.75},                                   // a phone's own screen
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(startingScale(c.freeArea, c.around, portrait), c.scale)
        << c.freeArea.width() << "x" << c.freeArea.height() << " around " << c.around.width();
}

std::vector<KeyStroke> strokesOf(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  return keyStrokesFor(event).value_or(std::vector<KeyStroke>{});
}

// Key events belong to the application's keyboard: the fixture's application.
using KeyboardKeysTest = EmulatorTest;

TEST_F(KeyboardKeysTest, DesktopKeysSendWhatTheScriptsKeyNamesSend) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    const char* name;  // the `key NAME` that sends the same
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "\r", "enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", "enter"},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", "escape"},
      {Qt::Key_Tab, Qt::NoModifier, "\t", "tab"},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", "shift+tab"},
      {Qt::Key_Up, Qt::NoModifier, "", "up"},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", "back"},
      {Qt::Key_Space, Qt::NoModifier, " ", "space"},
      {Qt::Key_F1, Qt::NoModifier, "", "soft1"},
      {Qt::Key_F2, Qt::NoModifier, "", "soft2"},
      {Qt::Key_F3, Qt::NoModifier, "", "talk"},
      {Qt::Key_F4, Qt::NoModifier, "", "end"},
      {Qt::Key_A, Qt::ControlModifier, "\x01", "ctrl+a"},
      {Qt::Key_Q, Qt::ControlModifier, "\x11", "ctrl+q"},
      {Qt::Key_7, Qt::NoModifier, "7", "7"},
      {Qt::Key_B, Qt::NoModifier, "b", "b"},
      {Qt::Key_B, Qt::ShiftModifier, "B", "B"},
      {Qt::Key_Plus, Qt::ShiftModifier, "+", "+"},
      {Qt::Key_Asterisk, Qt::NoModifier, "*", "star"},
  };
  for (const Case& c : cases) {
    auto named = keyStrokesNamed(c.name);
    ASSERT_TRUE(named) << c.name;
    EXPECT_EQ(strokesOf(c.key, c.modifiers, c.text), *named) << c.name;
  }
  EXPECT_EQ(strokesOf(Qt::Key_F3, Qt::NoModifier).front().virtualKey, VK_TTALK);
  EXPECT_TRUE(strokesOf(Qt::Key_X, Qt::AltModifier, "x").empty()) << "no phone key for Alt+X";
  EXPECT_TRUE(strokesOf(Qt::Key_F9, Qt::NoModifier).empty());
}

using EmulatorInputTest = EmulatorTest;

TEST_F(EmulatorInputTest, AClickOnTheScaledScreenReachesTheProgramAtThePhonesPoint) {
  startProgram();
  showMainWindow();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  ASSERT_TRUE(showsTheMenuBar(view, QSize(240, 320)));  // half size
  auto options = optionsButton(*view.shown(), IDM_OPTIONS);
  ASSERT_TRUE(options);
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(options->x / 2, options->y / 2));
  ASSERT_TRUE(waitFor([&] { return view.shown() && !view.shown()->openMenus.empty(); }))
      << "the click at half scale opens the Options menu";
  auto menu = view.shown()->openMenus.front();
  EXPECT_EQ(menu.items.front().text, u"Help");

  // Escape from the keyboard closes it again.
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_TRUE(waitFor([&] { return view.shown()->openMenus.empty(); }));
}

// On a real phone the window follows the program's main window, and the
// desktop's minimise is the program's own Minimize, so that a second start
// finds something to show again.
TEST_F(EmulatorInputTest, OnARealPhoneTheDesktopsMinimiseIsTheProgramsMinimize) {
  startProgram();
  WindowThreadQueue queue;
  PhoneScreenWindow window(queue, QImage());
  ASSERT_TRUE(waitFor([&] { return window.screen().shown() != nullptr; }));
  EXPECT_FALSE(window.isVisible()) << "the program starts minimised";
  showMainWindow();
  ASSERT_TRUE(waitFor([&] { return window.isVisible(); })) << "the tray tap shows the main window";

  window.showMinimized();
  EXPECT_TRUE(waitFor([&] { return !window.isVisible(); }));
  const WindowSnapshot* main = findWindowIn(*settled(), u"TERVALO", 0);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->minimized) << "the program minimised its main window";
}

TEST_F(EmulatorInputTest, ThePhonePanelRingsAndShowsTheProgramAnswering) {
  WindowThreadQueue queue;
  PhoneEventListeners events;
  SimulatedPhone phone(events.sink());
  PhonePanel panel(phone, QString::fromStdString(data.path()));
  int shown = events.add(
      [&](DWORD time, const PhoneEvent& event) { queue.post([&panel, time, event] { panel.addEvent(time, event); }); });
  startProgram();

  panel.number().setText(QStringLiteral("501234567"));
  QTest::mouseClick(&panel.ringButton(), Qt::LeftButton);
  EXPECT_TRUE(waitFor([&] { return panel.log().contains(QStringLiteral("answered")); })) << panel.log().toStdString();
  EXPECT_TRUE(panel.log().contains(QStringLiteral("ring 501234567")));
  EXPECT_TRUE(panel.log().contains(QStringLiteral("key 0x70 down"))) << "the program's answer keys";
  EXPECT_EQ(panel.lineWords(), QStringLiteral("Line: In a call with 501234567"));

  panel.withheld().setChecked(true);
  QTest::mouseClick(&panel.ringButton(), Qt::LeftButton);
  EXPECT_TRUE(waitFor([&] { return panel.lineWords().contains(QStringLiteral("second call")); }));
  EXPECT_EQ(panel.lineWords(),
            QStringLiteral("Line: In a call with 501234567; a second call waiting from a withheld number"));
  QTest::mouseClick(&panel.giveUpButton(), Qt::LeftButton);
  QTest::mouseClick(&panel.hangUpButton(), Qt::LeftButton);
  EXPECT_TRUE(waitFor([&] { return panel.lineWords() == QStringLiteral("Line: Idle"); }))
      << panel.lineWords().toStdString();
  phone.stop();
  QCoreApplication::processEvents();
  events.remove(shown);
}

// The panel follows the line from the events' kinds, and shows a caller's
// number escaped as the transcript does.
TEST(LineStateTest, TheLineInWordsFollowsTheTypedEvents) {
  using Kind = PhoneEvent::Kind;
  const struct {
    const char* name;
    std::vector<PhoneEvent> events;
    const char* words;
  } rows[] = {
      {"nothing yet", {}, "Idle"},
      {"a ring", {{Kind::Ring, "501"}}, "Ringing from 501"},
      {"a withheld ring", {{Kind::Ring, ""}}, "Ringing from a withheld number"},
      {"a second ring is ignored", {{Kind::Ring, "501"}, {Kind::RingIgnored}}, "Ringing from 501"},
      {"answered", {{Kind::Ring, "501"}, {Kind::KeyDown, {}, {}, 0x70}, {Kind::Answered}}, "In a call with 501"},
      {"a call waiting",
       {{Kind::Ring, "501"}, {Kind::Answered}, {Kind::Ring, "502"}},
       "In a call with 501; a second call waiting from 502"},
      {"the waiting caller gives up",
       {{Kind::Ring, "501"}, {Kind::Answered}, {Kind::Ring, "502"}, {Kind::GaveUp}},
       "In a call with 501"},
      {"rejected", {{Kind::Ring, "600"}, {Kind::Rejected}}, "Idle"},
      {"ended", {{Kind::Ring, "501"}, {Kind::Answered}, {Kind::Ended}}, "Idle"},
      {"refused and failed change nothing",
       {{Kind::CallRefused, {}, "ring"}, {Kind::AnswerFailed, {}, "ring 5"}},
       "Idle"},
      {"an escaped number", {{Kind::Ring, "+1\x1b[2J\nend 0"}}, "Ringing from +1\\x1B[2J\\nend 0"},
  };
  for (const auto& row : rows) {
    LineState line;
    for (const PhoneEvent& event : row.events) line.take(event);
    EXPECT_EQ(line.words(), row.words) << row.name;
  }
}

// A panel's calls that go nowhere, for what the panel shows.
class NoCalls final : public CallSimulator {
  void ringIn(std::u16string) override {}
  void answerByHand() override {}
  void giveUp() override {}
  void endCall() override {}
};

TEST_F(EmulatorInputTest, ThePanelsLogShowsTheTranscriptsLines) {
  NoCalls calls;
  PhonePanel panel(calls, QStringLiteral("/data"));
  panel.addEvent(1234, PhoneEvent{PhoneEvent::Kind::Ring, "+1\x1b[2J\nend 0"});
  panel.addEvent(1300, PhoneEvent{PhoneEvent::Kind::KeyDown, {}, {}, 0x71});
  EXPECT_EQ(panel.log(), QStringLiteral("1.234 s  ring +1\\x1B[2J\\nend 0\n1.300 s  key 0x71 down"));
  EXPECT_EQ(panel.lineWords(), QStringLiteral("Line: Ringing from +1\\x1B[2J\\nend 0"));
}

// After Exit the phone's home screen starts the program again, in this
// process: a new run, on the lists as the files hold them now.
TEST_F(EmulatorInputTest, AfterExitTheLauncherStartsTheProgramAgainOnItsFiles) {
  startProgram();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  view.resize(480, 640);
  view.show();
  int starts = 0;
  view.setStartProgram([&] {
    ++starts;
    host = std::make_unique<ProgramHost>();
  });
  ASSERT_TRUE(waitFor([&] { return view.programStatus() == ProgramStatus::Running; }));
  requestExit();
  tapOn([](const ScreenSnapshot& screen) { return dialogButton(screen, u"Yes"); });
  host->wait();
  view.showProgramEnded();
  // Saved at the end; written again meanwhile, as by another start on the folder.
  data.write("Documents and Settings/01Acceptdata.txt", "501234567\n502345678\n");

  QRect launcher = launcherPlace(QSize(480, 640));
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, launcher.bottomRight() + QPoint(40, 40));
  EXPECT_EQ(starts, 0) << "beside the launcher";
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, launcher.center());
  ASSERT_EQ(starts, 1);
  EXPECT_EQ(view.programStatus(), ProgramStatus::Starting);
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, launcher.center());
  EXPECT_EQ(starts, 1) << "a start is under way";
  ASSERT_TRUE(waitFor([&] { return view.programStatus() == ProgramStatus::Running; }));
  ASSERT_TRUE(waitForMainWindow(std::chrono::seconds(10)));
  showMainWindow();
  ASSERT_TRUE(waitFor([&] {
    const WindowSnapshot* accepted = view.shown() ? findWindowIn(*view.shown(), u"STATIC", 10209) : nullptr;
    return accepted && accepted->text == u"Auto response: 2 number(s)";
  })) << "the new run read the files";
}

// While the program is not running the panel says so and rings nothing in;
// the keys under the phone rest, and a call already on the line can be ended.
TEST_F(EmulatorInputTest, WhileTheProgramIsNotRunningThePanelSaysSoAndRingsNothing) {
  WindowThreadQueue queue;
  PhoneEventListeners events;
  SimulatedPhone phone(events.sink());
  EmulatorWindow window(queue, phone, QStringLiteral("/data"), QImage(), [] {});
  std::vector<PhoneEvent::Kind> kinds;
  int told =
      events.add([&](DWORD, const PhoneEvent& event) { queue.post([&kinds, event] { kinds.push_back(event.kind); }); });
  EXPECT_TRUE(window.panel().programWords().isEmpty()) << "running, as far as the panel knows";
  window.panel().number().setText(QStringLiteral("501234567"));
  QTest::mouseClick(&window.panel().ringButton(), Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return !kinds.empty(); }));
  EXPECT_EQ(kinds.front(), PhoneEvent::Kind::Ring);

  window.programEnded();
  EXPECT_TRUE(window.panel().programWords().startsWith(QStringLiteral("Tervalo is not running")));
  EXPECT_FALSE(window.panel().ringButton().isEnabled());
  QTest::keyClick(&window.panel().number(), Qt::Key_Return);
  QTest::mouseClick(&window.panel().hangUpButton(), Qt::LeftButton);  // the ringing call, given up by hand
  QTest::mouseClick(&window.panel().giveUpButton(), Qt::LeftButton);
  phone.settle();
  ASSERT_TRUE(waitFor([&] { return kinds.size() >= 2; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(std::ranges::count(kinds, PhoneEvent::Kind::Ring), 1) << "nothing rang in";
  EXPECT_EQ(kinds.back(), PhoneEvent::Kind::GaveUp) << "the call on the line still ends";
  phone.stop();
  QCoreApplication::processEvents();
  events.remove(told);
}

// The emulator's window starts as large as the screen's free area allows: the
// phone at an eighth of a scale, the next eighth too large.
TEST_F(EmulatorInputTest, TheEmulatorStartsAsLargeAsTheScreenAllows) {
  startProgram();
  WindowThreadQueue queue;
  SimulatedPhone phone;
  EmulatorWindow window(queue, phone, QStringLiteral("/data"), QImage(), [] {});
  window.show();
  ASSERT_TRUE(waitFor([&] { return window.screenView().shown() != nullptr; }));
  QSize free = window.screen()->availableGeometry().size();
  double scale = window.screenView().fit().scale;
  EXPECT_DOUBLE_EQ(scale * 8, std::floor(scale * 8)) << scale;
  EXPECT_LE(window.height() + TITLE_BAR_ALLOWANCE, free.height());
  EXPECT_LE(window.width(), free.width());
  EXPECT_TRUE(window.height() + 80 + TITLE_BAR_ALLOWANCE > free.height() || window.width() + 60 > free.width())
      << "an eighth more would have fitted: " << window.width() << "x" << window.height();
  phone.stop();
}

using PhonePanelTest = EmulatorTest;

TEST_F(PhonePanelTest, AFolderUnderTheHomeFolderIsShownFromTilde) {
  NoCalls calls;
  const QString home = QDir::homePath();
  const struct {
    QString folder;
    QString shown;
  } cases[] = {
      {home + QStringLiteral("/.local/share/tervalo"), QStringLiteral("~/.local/share/tervalo")},
      {home, QStringLiteral("~")},
      {home + QStringLiteral("x/lists"), home + QStringLiteral("x/lists")},  // a sibling, not inside
      {QStringLiteral("/srv/lists"), QStringLiteral("/srv/lists")},
  };
  for (const auto& c : cases) {
    PhonePanel panel(calls, c.folder);
    EXPECT_EQ(panel.folderWords(), QStringLiteral("Data folder: ") + c.shown) << c.folder.toStdString();
  }
}

}  // namespace

// A phone keyboard: input methods are on while an edit has the focus, with
// digits-only hints for the number field, and their commit strings are typed
// there, so the field still takes digits alone; a correction before the caret
// erases what it replaces first.
TEST_F(EmulatorInputTest, AnInputMethodTypesIntoTheFocusedEditAndIsOffElsewhere) {
  startProgram();
  showMainWindow();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  ASSERT_TRUE(showsTheMenuBar(view, QSize(960, 1280)));  // twice the phone
  EXPECT_FALSE(view.testAttribute(Qt::WA_InputMethodEnabled)) << "no edit has the focus";
  EXPECT_FALSE(view.inputMethodQuery(Qt::ImEnabled).toBool());

  pickMenuItem(IDM_ACCEPT_LIST);
  tapOn([](const ScreenSnapshot& screen) { return dialogButton(screen, u"Add"); });
  auto field = [&] { return view.shown() ? findWindowIn(*view.shown(), u"EDIT", IDC_NUMBER_FIELD) : nullptr; };
  ASSERT_TRUE(waitFor([&] { return field() && field()->focused && view.testAttribute(Qt::WA_InputMethodEnabled); }));
  EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_TRUE(view.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhDigitsOnly) << "a number field";
  const RECT place = field()->rect;
  EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            QRect(2 * place.left, 2 * place.top, 2 * (place.right - place.left), 2 * (place.bottom - place.top)))
      << "the field in the view, at its scale";

  QInputMethodEvent typed;
  typed.setCommitString(QStringLiteral("60a01"));
  QCoreApplication::sendEvent(&view, &typed);
  ASSERT_TRUE(waitFor([&] { return field() && field()->text == u"6001"; })) << "digits alone";
  EXPECT_EQ(view.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("6001"));
  EXPECT_EQ(view.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
  QInputMethodEvent corrected;
  corrected.setCommitString(QStringLiteral("23"), -2, 2);
  QCoreApplication::sendEvent(&view, &corrected);
  ASSERT_TRUE(waitFor([&] { return field() && field()->text == u"6023"; }));

  tapOn([](const ScreenSnapshot& screen) { return dialogButton(screen, u"Cancel"); });
  ASSERT_TRUE(waitFor([&] { return !field() && !view.testAttribute(Qt::WA_InputMethodEnabled); }))
      << "off once the edit is gone";
  EXPECT_FALSE(view.inputMethodQuery(Qt::ImEnabled).toBool());
}
