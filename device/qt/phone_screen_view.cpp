#include "device/qt/phone_screen_view.h"

#include "device/qt/keyboard_keys.h"
#include "device/qt/screen_fit.h"
#include "device/qt/screen_painter.h"
#include "device/session/key_strokes.h"
#include "device/session/program_requests.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/window/input.h"
#include "platform/window/metrics.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PhoneScreenView::PhoneScreenView(WindowThreadQueue& queue, QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(DEFAULT_SCREEN_WIDTH / 2, DEFAULT_SCREEN_WIDTH / 2);
  // Told on the program's thread; the snapshot is taken and drawn on this one.
  listener_ = addSnapshotListener([this, &queue, alive = alive_] {
    queue.post([this, alive] {
      if (*alive) takeSnapshot();
    });
  });
  takeSnapshot();
}

PhoneScreenView::~PhoneScreenView() {
  removeSnapshotListener(listener_);
  *alive_ = false;
}

void PhoneScreenView::takeSnapshot() {
  if (programEnded_) return;
  if (auto latest = currentSnapshot()) {
    shown_ = std::move(latest);
    update();
    if (snapshotTaken_) snapshotTaken_(*shown_);
  }
}

void PhoneScreenView::showProgramEnded() {
  programEnded_ = true;
  QSize size = phoneSize();
  shown_ = std::make_shared<const ScreenSnapshot>(emptyScreen(size.width(), size.height()));
  update();
}

QSize PhoneScreenView::phoneSize() const {
  if (shown_) return QSize(shown_->width, shown_->height);
  return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

QSize PhoneScreenView::sizeHint() const { return phoneSize(); }

void PhoneScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Dark));
  if (!shown_) return;
  ScreenFit fit = fitScreen(size(), phoneSize());
  painter.translate(fit.origin);
  painter.scale(fit.scale, fit.scale);
  painter.setClipRect(QRect(QPoint(0, 0), phoneSize()));
  paintScreen(painter, *shown_);
}

void PhoneScreenView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || programEnded_) return;
  QPoint at = fitScreen(size(), phoneSize()).toPhone(event->position().toPoint());
  queuePointerDown(at.x(), at.y());
}

void PhoneScreenView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || programEnded_) return;
  QPoint at = fitScreen(size(), phoneSize()).toPhone(event->position().toPoint());
  queuePointerUp(at.x(), at.y());
}

void PhoneScreenView::keyPressEvent(QKeyEvent* event) {
  auto strokes = programEnded_ ? std::nullopt : keyStrokesFor(*event);
  if (!strokes) {
    QWidget::keyPressEvent(event);
    return;
  }
  queueKeyStrokes(*strokes);
}

bool PhoneScreenView::focusNextPrevChild(bool) { return false; }

void PhoneScreenView::closeWithProgram(QCloseEvent& event) const {
  if (programEnded_) {
    event.accept();
    return;
  }
  // The window goes when the program has ended.
  requestClose();
  event.ignore();
}
