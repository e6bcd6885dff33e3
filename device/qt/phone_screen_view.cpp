/*
 * Shows the phone's screen in a widget and sends mouse, keyboard and input method back to the
 * program as queued phone input. Snapshots are announced on the program's thread but fetched on
 * the widget's own, where takeSnapshot() replaces shown_, which painting, hit tests and the input
 * method then read. status_ decides where input goes: to the running program, except for taps on
 * the launcher, and after its end to the launcher alone. fit() maps between widget and phone
 * pixels for all of them.
 */
#include "device/qt/phone_screen_view.h"

#include "device/qt/keyboard_keys.h"
#include "device/qt/screen_accessible.h"
#include "device/qt/screen_painter.h"
#include "device/qt/window_class.h"
#include "device/session/key_strokes.h"
#include "device/session/program_requests.h"
#include "platform/controls/edit.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTime>

PhoneScreenView::PhoneScreenView(WindowThreadQueue& queue, QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent() covers the whole widget, margins included, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(DEFAULT_SCREEN_WIDTH / 2, DEFAULT_SCREEN_WIDTH / 2);
  // Told on the program's thread; the snapshot is taken and drawn on this one.
  listener_ = addSnapshotListener([this, &queue, alive = alive_] {
    // A posted task can outlast the view, so it carries its own copy of alive_ and asks it before
    // touching anything through `this`.
    queue.post([this, alive] {
      if (*alive) takeSnapshot();
    });
  });
  clock_.setSingleShot(true);
  clock_.setTimerType(Qt::CoarseTimer);
  connect(&clock_, &QTimer::timeout, this, [this] { tickClock(); });
  tickClock();
  takeSnapshot();
}

PhoneScreenView::~PhoneScreenView() {
  // This ends the announcements; the flag below is for tasks already waiting in the queue.
  removeSnapshotListener(listener_);
  *alive_ = false;
}

void PhoneScreenView::setProgramIcon(const QImage& icon) {
  icon_ = icon;
  update();
}

void PhoneScreenView::takeSnapshot() {
  // A task posted before the program's end may run after it, and must not bring the old screen
  // back.
  if (status_ == ProgramStatus::Ended) return;
  if (auto latest = currentSnapshot()) {
    shown_ = std::move(latest);
    // Set before followEditFocus(), because focusedEdit() finds no edit unless the program counts
    // as running.
    status_ = ProgramStatus::Running;
    update();
    followScreenAccessibility(*this);
    followEditFocus();
    if (snapshotTaken_) snapshotTaken_(*shown_);
  }
}

void PhoneScreenView::showProgramEnded() {
  status_ = ProgramStatus::Ended;
  shown_.reset();
  update();
  followScreenAccessibility(*this);
  followEditFocus();
}

// Once a minute, a moment after the minute turns.
void PhoneScreenView::tickClock() {
  update();
  constexpr int minuteMs = 60000;
  // At 14:05:20.000 this waits 60000 - 20000 + 50 = 40050 ms, until 14:06:00.050. Each wait is
  // worked out from the clock again, so a coarse timer's error does not add up.
  clock_.start(minuteMs - QTime::currentTime().msecsSinceStartOfDay() % minuteMs + 50);
}

QSize PhoneScreenView::phoneSize() const {
  if (shown_) return QSize(shown_->width, shown_->height);
  return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

QSize PhoneScreenView::sizeHint() const { return phoneSize(); }

ScreenFit PhoneScreenView::fit() const { return fitScreen(size(), phoneSize()); }

void PhoneScreenView::sizeWindowToScreen() {
  QWidget& outer = *window();
  // What the window needs besides the phone: a hint of 820x700 around a 480x640 phone leaves
  // 340x60. At scale 1.5 the window becomes 340 + 720 by 60 + 960, or 1060x1020. The layout must
  // be filled by then, or the hint is too small.
  QSize around = outer.sizeHint() - sizeHint();
  double scale = startingScale(outer.screen()->availableGeometry().size(), around, phoneSize());
  outer.resize(around + phoneSize() * scale);
}

void PhoneScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ScreenFit placed = fit();
  QSize phone = phoneSize();
  // Only around the phone, which paints the whole of its own area.
  for (const QRect& margin : QRegion(rect()).subtracted(placed.toWidget(QRect(QPoint(0, 0), phone))))
    painter.fillRect(margin, palette().color(QPalette::Dark));
  // From here on the painter works in phone pixels, so the clip is given in them too.
  painter.translate(placed.origin);
  painter.scale(placed.scale, placed.scale);
  painter.setClipRect(QRect(QPoint(0, 0), phone));
  HomeScreen home{homeScreenTime(), status_, icon_, launcherHeld_};
  paintScreen(painter, shown_ ? *shown_ : emptyScreen(phone.width(), phone.height()), &home);
}

bool PhoneScreenView::onLauncher(QPoint onPhone) const {
  if (!launcherPlace(phoneSize()).contains(onPhone)) return false;
  if (status_ == ProgramStatus::Ended) return true;
  // A starting program has no launcher to tap, so it cannot be started twice. A running one has it
  // only while the desktop shows and no menu is open, as the tap is otherwise the program's.
  return status_ == ProgramStatus::Running && shown_ && homeScreenShows(*shown_) && shown_->openMenus.empty();
}

// As on a phone: the icon of a running program brings it forward; of one that has ended, starts it.
void PhoneScreenView::launch() {
  if (status_ == ProgramStatus::Running) {
    requestShow();
    return;
  }
  if (status_ != ProgramStatus::Ended || !startProgram_) return;
  // Must precede the callback: takeSnapshot() turns snapshots away for as long as the status is
  // Ended.
  status_ = ProgramStatus::Starting;
  update();
  startProgram_();
}

void PhoneScreenView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint at = fit().toPhone(event->position().toPoint());
  if (onLauncher(at)) {
    launcherHeld_ = true;
    update();
  } else if (status_ == ProgramStatus::Running) {
    queuePointerDown(at.x(), at.y());
  }
}

void PhoneScreenView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QPoint at = fit().toPhone(event->position().toPoint());
  // The press on the launcher was not sent to the program, so its release is not either. Letting
  // go elsewhere cancels the tap.
  if (launcherHeld_) {
    launcherHeld_ = false;
    update();
    if (onLauncher(at)) launch();
  } else if (status_ == ProgramStatus::Running) {
    queuePointerUp(at.x(), at.y());
  }
}

void PhoneScreenView::keyPressEvent(QKeyEvent* event) {
  auto strokes = status_ == ProgramStatus::Running ? keyStrokesFor(*event) : std::nullopt;
  if (!strokes) {
    QWidget::keyPressEvent(event);
    return;
  }
  queueKeyStrokes(*strokes);
}

// Refusing to move the focus lets Tab and Backtab reach keyPressEvent() like other keys.
bool PhoneScreenView::focusNextPrevChild(bool) { return false; }

namespace {

// Searches depth first and skips a hidden window with all its children. The result points into the
// given list and is valid only as long as that lives.
const WindowSnapshot* focusedAmong(const std::vector<WindowSnapshot>& windows) {
  for (const WindowSnapshot& window : windows) {
    if (!window.visible) continue;
    if (window.focused) return &window;
    if (const WindowSnapshot* inside = focusedAmong(window.children)) return inside;
  }
  return nullptr;
}

}  // namespace

const WindowSnapshot* PhoneScreenView::focusedEdit() const {
  if (status_ != ProgramStatus::Running || !shown_) return nullptr;
  const WindowSnapshot* focused = focusedAmong(shown_->windows);
  // An edit that is disabled or read-only takes no typing, so it counts as none and brings up no
  // on-screen keyboard.
  if (!focused || !isClass(*focused, u"EDIT") || !focused->enabled || (focused->style & ES_READONLY)) return nullptr;
  return focused;
}

void PhoneScreenView::followEditFocus() {
  const WindowSnapshot* edit = focusedEdit();
  // The handle is what is remembered between calls, since a pointer into the snapshot would dangle
  // once shown_ is replaced.
  HWND now = edit ? edit->handle : nullptr;
  QInputMethod* method = QGuiApplication::inputMethod();
  if (now == editFocused_) {
    // Still the same edit: only its text, caret or place can have changed, so the keyboard is
    // neither shown nor hidden again.
    if (now && hasFocus()) method->update(Qt::ImCursorRectangle | Qt::ImSurroundingText | Qt::ImCursorPosition);
    return;
  }
  editFocused_ = now;
  setAttribute(Qt::WA_InputMethodEnabled, now != nullptr);
  // Another widget, such as the panel's number field, may have the keyboard, and its input method
  // is left alone.
  if (!hasFocus()) return;
  method->update(Qt::ImQueryAll);
  if (now)
    method->show();
  else
    method->hide();
}

QVariant PhoneScreenView::inputMethodQuery(Qt::InputMethodQuery query) const {
  const WindowSnapshot* edit = focusedEdit();
  if (!edit) return query == Qt::ImEnabled ? QVariant(false) : QWidget::inputMethodQuery(query);
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints:
      return static_cast<int>(edit->style & ES_NUMBER ? Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText : Qt::ImhNone);
    // The whole edit stands in for the caret's rectangle, mapped to the widget's pixels.
    case Qt::ImCursorRectangle: return fit().toWidget(rectOf(edit->rect));
    case Qt::ImSurroundingText: return QString::fromStdU16String(edit->text);
    case Qt::ImCursorPosition: return std::max(edit->caret, 0);
    // The anchor is the end of the selection away from the caret: for a selection from 2 to 5 it
    // is 5 with the caret at 2, and 2 with the caret at 5.
    case Qt::ImAnchorPosition: return edit->selectionStart == edit->caret ? edit->selectionEnd : edit->selectionStart;
    case Qt::ImCurrentSelection:
      return QString::fromStdU16String(
          edit->text.substr(static_cast<std::size_t>(edit->selectionStart),
                            static_cast<std::size_t>(edit->selectionEnd - edit->selectionStart)));
    case Qt::ImEnterKeyType: return Qt::EnterKeyDone;
    default: return QWidget::inputMethodQuery(query);
  }
}

// What the input method commits is typed, character by character; the text it
// replaces before the caret (a correction) is erased first. A preedit is not
// shown: the phone's edits show typed text only.
void PhoneScreenView::inputMethodEvent(QInputMethodEvent* event) {
  if (!focusedEdit()) {
    event->ignore();
    return;
  }
  std::vector<KeyStroke> strokes;
  // Only a replacement that ends right at the caret can be done with the back key: start -3 and
  // length 3 give three presses. For another range nothing is erased, and the committed text is
  // still typed.
  if (event->replacementLength() > 0 && event->replacementStart() == -event->replacementLength()) {
    const auto back = *keyStrokesNamed("back");
    for (int erased = 0; erased < event->replacementLength(); ++erased)
      strokes.insert(strokes.end(), back.begin(), back.end());
  }
  std::vector<KeyStroke> typed = keyStrokesTyping(event->commitString().toStdU16String());
  strokes.insert(strokes.end(), typed.begin(), typed.end());
  // An event that carries only a preedit leaves no strokes, yet is accepted below as handled.
  if (!strokes.empty()) queueKeyStrokes(strokes);
  event->accept();
}

void PhoneScreenView::closeWithProgram(QCloseEvent& event) const {
  // After the program's end there is no one left to answer a close request, so the window may go
  // at once.
  if (programEnded()) {
    event.accept();
    return;
  }
  // The window goes when the program has ended.
  requestClose();
  event.ignore();
}
