#pragma once
// The phone's screen in the emulator: draws the latest published snapshot over
// the phone's home screen, scaled to fit (screen_fit.h, the one mapping between
// the phone's pixels and the view's), whenever the program publishes a new one,
// and turns the mouse, the keyboard and an input method's text into the
// device's raw input. While the program is busy the last snapshot stays, as on
// a busy phone. Once the program has ended the phone shows its home screen
// alone, whose launcher can start it again.

#include "device/qt/home_screen.h"
#include "device/qt/screen_fit.h"
#include "device/qt/window_thread_queue.h"
#include "platform/screen/screen_snapshot.h"

#include <QCloseEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class PhoneScreenView : public QWidget {
public:
  // `queue` carries the news of a snapshot over to this widget's thread.
  explicit PhoneScreenView(WindowThreadQueue& queue, QWidget* parent = nullptr);
  ~PhoneScreenView() override;

  // The program's icon, for the home screen's launcher.
  void setProgramIcon(const QImage& icon);
  // What a tap on the launcher does once the program has ended: start it
  // again, the view showing it as starting until its first snapshot. Without
  // one the launcher does nothing then.
  void setStartProgram(std::function<void()> start) { startProgram_ = std::move(start); }
  // On the window's thread: the program has ended; the phone shows its home screen.
  void showProgramEnded();
  ProgramStatus programStatus() const { return status_; }
  bool programEnded() const { return status_ == ProgramStatus::Ended; }
  // For the window around the view: it closes once the program has ended; a
  // close before is refused and asks the program to close.
  void closeWithProgram(QCloseEvent& event) const;
  // What is drawn now; null before the first snapshot and after the program's end.
  std::shared_ptr<const ScreenSnapshot> shown() const { return shown_; }
  // Where the phone stands in the view now.
  ScreenFit fit() const;
  // Sizes the window the view stands in so that the phone starts as large as
  // the screen's free area allows beside what else the window holds.
  void sizeWindowToScreen();
  QSize sizeHint() const override;
  // A phone keyboard (an input method) types into the program's focused edit:
  // what it asks of it, answered from the snapshot.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  // Told, on the window's thread, of each snapshot the view takes to draw.
  void setSnapshotListener(std::function<void(const ScreenSnapshot&)> listener) {
    snapshotTaken_ = std::move(listener);
  }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab are the phone's keys here, not the desktop's focus moves.
  bool focusNextPrevChild(bool next) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

private:
  void takeSnapshot();
  QSize phoneSize() const;
  // A point of the phone where the launcher shows and takes the tap.
  bool onLauncher(QPoint onPhone) const;
  void launch();
  void tickClock();
  // The edit with the program's focus, while the program runs; null for none.
  const WindowSnapshot* focusedEdit() const;
  // Input methods are on exactly while an edit has the focus, and told when it moves.
  void followEditFocus();

  std::shared_ptr<const ScreenSnapshot> shown_;
  std::function<void(const ScreenSnapshot&)> snapshotTaken_;
  std::function<void()> startProgram_;
  ProgramStatus status_ = ProgramStatus::Starting;
  QImage icon_;
  bool launcherHeld_ = false;
  QTimer clock_;  // the home screen's time, turned each minute
  // Work still queued when the view goes finds it gone.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  int listener_ = 0;
  HWND editFocused_ = nullptr;  // as last told to the input method
};
