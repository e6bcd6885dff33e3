#pragma once
// The phone's screen in the emulator: draws the latest published snapshot,
// scaled to fit (screen_fit.h), whenever the program publishes a new one, and
// turns the mouse and the keyboard into the device's raw input. While the
// program is busy the last snapshot stays, as on a busy phone.

#include "device/qt/window_thread_queue.h"
#include "platform/screen/screen_snapshot.h"

#include <QCloseEvent>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class PhoneScreenView : public QWidget {
public:
  // `queue` carries the news of a snapshot over to this widget's thread.
  explicit PhoneScreenView(WindowThreadQueue& queue, QWidget* parent = nullptr);
  ~PhoneScreenView() override;

  // On the window's thread: the program has ended; the phone shows its empty desktop.
  void showProgramEnded();
  bool programEnded() const { return programEnded_; }
  // For the window around the view: it closes once the program has ended; a
  // close before is refused and asks the program to close.
  void closeWithProgram(QCloseEvent& event) const;
  // What is drawn now; null before the first snapshot.
  std::shared_ptr<const ScreenSnapshot> shown() const { return shown_; }
  QSize sizeHint() const override;
  // Told, on the window's thread, of each snapshot the view takes to draw.
  void setSnapshotListener(std::function<void(const ScreenSnapshot&)> listener) { snapshotTaken_ = std::move(listener); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab are the phone's keys here, not the desktop's focus moves.
  bool focusNextPrevChild(bool next) override;

private:
  void takeSnapshot();
  QSize phoneSize() const;

  std::shared_ptr<const ScreenSnapshot> shown_;
  std::function<void(const ScreenSnapshot&)> snapshotTaken_;
  bool programEnded_ = false;
  // Work still queued when the view goes finds it gone.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  int listener_ = 0;
};
