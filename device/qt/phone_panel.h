#pragma once
// The phone panel beside the screen, as a phone emulator's control panel: a
// number to ring in from (or a withheld one), the caller's and the user's
// actions on the call, the line's state in words, the phone's event log with
// times (newest at the bottom), and the data folder the lists live in (under
// the home folder as "~/..."). While the program is not running it says so,
// and rings nothing in: a call already on the line can still be finished.

#include "device/phone/call_simulator.h"
#include "device/qt/line_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

class PhonePanel : public QWidget {
public:
  // `calls` lives as long as the panel.
  PhonePanel(CallSimulator& calls, const QString& dataFolder, QWidget* parent = nullptr);

  // On the window's thread: an event of the phone, `elapsedMs` after the start.
  void addEvent(unsigned elapsedMs, const PhoneEvent& event);
  void setProgramRunning(bool running);

  QLineEdit& number() { return *number_; }
  QCheckBox& withheld() { return *withheld_; }
  QPushButton& ringButton() { return *ring_; }
  QPushButton& giveUpButton() { return *giveUp_; }
  QPushButton& hangUpButton() { return *hangUp_; }
  QString lineWords() const { return line_->text(); }
  // Empty while the program runs.
  QString programWords() const { return program_->isHidden() ? QString() : program_->text(); }
  QString folderWords() const { return folder_->text(); }
  QString log() const { return log_->toPlainText(); }

private:
  void ring();

  CallSimulator& calls_;
  LineState state_;
  QLineEdit* number_;
  QCheckBox* withheld_;
  QPushButton* ring_;
  QPushButton* answer_;
  QPushButton* giveUp_;
  QPushButton* hangUp_;
  QLabel* line_;
  QLabel* program_;
  QPlainTextEdit* log_;
  QLabel* folder_;
};
