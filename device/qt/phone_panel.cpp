/*
 * Builds the controls that act on the simulated phone's calls and shows what the phone reports
 * back. The buttons only pass requests to calls_; the line's words and the log change in
 * addEvent(), when an event comes in, so they follow the phone and not the click.
 * setProgramRunning() switches just the controls for ringing in, which leaves answering, giving up
 * and hanging up available for a call already on the line.
 */
#include "device/qt/phone_panel.h"

#include "device/session/transcript_lines.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// The parent is also the connection's context: once it is destroyed, the action is no longer
// called.
QPushButton* button(const QString& text, const std::function<void()>& action, QWidget* parent) {
  auto* made = new QPushButton(text, parent);
  QObject::connect(made, &QPushButton::clicked, parent, action);
  return made;
}

QString lineText(const LineState& state) { return QStringLiteral("Line: ") + QString::fromStdString(state.words()); }

// A folder in the home folder as "~/...", as a user would write it.
QString folderText(const QString& folder) {
  QString home = QDir::homePath();
  // The added slash keeps siblings out: with the home folder /home/me, /home/me/lists becomes
  // ~/lists, but /home/men stays whole. Nothing is shortened when the home folder is the root.
  if (home != QDir::rootPath() && (folder == home || folder.startsWith(home + QLatin1Char('/'))))
    return QStringLiteral("~") + folder.mid(home.size());
  return folder;
}

}  // namespace

PhonePanel::PhonePanel(CallSimulator& calls, const QString& dataFolder, QWidget* parent)
    : QWidget(parent), calls_(calls) {
  auto* callBox = new QGroupBox(QStringLiteral("Calls"), this);
  number_ = new QLineEdit(callBox);
  number_->setPlaceholderText(QStringLiteral("Number"));
  withheld_ = new QCheckBox(QStringLiteral("Ring withheld"), callBox);
  ring_ = button(
      QStringLiteral("Ring"), [this] { ring(); }, callBox);
  answer_ = button(
      QStringLiteral("Answer"), [this] { calls_.answerByHand(); }, callBox);
  giveUp_ = button(
      QStringLiteral("Caller gives up"), [this] { calls_.giveUp(); }, callBox);
  hangUp_ = button(
      QStringLiteral("Hang up"), [this] { calls_.endCall(); }, callBox);
  connect(number_, &QLineEdit::returnPressed, this, [this] { ring(); });
  // ring() ignores the number while the box is ticked, so the field is disabled to show it.
  connect(withheld_, &QCheckBox::toggled, number_, &QLineEdit::setDisabled);

  auto* grid = new QGridLayout(callBox);
  grid->addWidget(number_, 0, 0);
  grid->addWidget(ring_, 0, 1);
  grid->addWidget(withheld_, 1, 0, 1, 2);
  grid->addWidget(answer_, 2, 0);
  grid->addWidget(giveUp_, 2, 1);
  grid->addWidget(hangUp_, 3, 0);

  line_ = new QLabel(lineText(state_), this);
  line_->setWordWrap(true);
  program_ = new QLabel(QStringLiteral("Tervalo is not running, so no calls ring in. Tap its icon on the phone's "
                                       "home screen to start it again."),
                        this);
  program_->setWordWrap(true);
  program_->hide();
  log_ = new QPlainTextEdit(this);
  log_->setReadOnly(true);
  log_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  log_->setPlaceholderText(QStringLiteral("The phone's events come here."));
  folder_ = new QLabel(QStringLiteral("Data folder: ") + folderText(dataFolder), this);
  folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  folder_->setWordWrap(true);

  auto* column = new QVBoxLayout(this);
  column->addWidget(program_);
  column->addWidget(callBox);
  column->addWidget(line_);
  column->addWidget(new QLabel(QStringLiteral("Events"), this));
  column->addWidget(log_, 1);
  column->addWidget(folder_);
}

void PhonePanel::setProgramRunning(bool running) {
  program_->setVisible(!running);
  ring_->setEnabled(running);
  withheld_->setEnabled(running);
  // The box's signal comes only when it changes, so a box still ticked must be asked here, or a
  // restart would enable the field beside it.
  number_->setEnabled(running && !withheld_->isChecked());
}

void PhonePanel::ring() {
  if (!ring_->isEnabled()) return;  // Enter in the number field, with no one to take the call
  if (withheld_->isChecked()) {
    // An empty number stands for a withheld caller, as it does in LineState.
    calls_.ringIn(u"");
    return;
  }
  QString number = number_->text().trimmed();
  // Without this a blank field would ring in as a withheld caller.
  if (number.isEmpty()) return;
  calls_.ringIn(number.toStdU16String());
}

void PhonePanel::addEvent(unsigned elapsedMs, const PhoneEvent& event) {
  // The state takes the event before the label is written, so the words already include it.
  state_.take(event);
  line_->setText(lineText(state_));
  // Milliseconds are padded to three digits: 61005 gives "61.005 s", where plain numbers would
  // give "61.5 s".
  QString stamp = QStringLiteral("%1.%2 s").arg(elapsedMs / 1000).arg(elapsedMs % 1000, 3, 10, QLatin1Char('0'));
  log_->appendPlainText(stamp + QStringLiteral("  ") + QString::fromStdString(phoneEventLine(event)));
  // Brings the newest event into view, even when the user had scrolled up.
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}
