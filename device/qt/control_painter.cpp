/*
 * Paints a snapshot of the program's windows with Qt. paintWindow() picks a painter by window
 * class, then goes on to the children, handing down whether they are enabled. Buttons, combo boxes
 * and scroll bars are drawn by the application's style, while edits and lists are laid out here
 * line by line on the platform's character cells. Painters that change the clip or origin save and
 * restore the QPainter, as it is shared by the whole tree.
 */
#include "device/qt/control_painter.h"

#include "device/qt/screen_fit.h"
#include "device/qt/screen_look.h"
#include "device/qt/shared_images.h"
#include "device/qt/window_class.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/controls/text_lines.h"
#include "platform/window/styles.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The length is passed because a view need not end in a null character.
QString textOf(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Asked for at each use, so a style set on the application later is the one that draws.
QStyle& style() { return *QApplication::style(); }

// The palette a control draws with, greyed when it or its parent is disabled.
QPalette paletteFor(bool enabled) {
  QPalette palette = QApplication::palette();
  palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
  return palette;
}

// Being disabled wins over the window's own colour; an enabled window without one gets black.
QColor textColour(const WindowSnapshot& window, bool enabled) {
  if (!enabled) return paletteFor(false).color(QPalette::Text);
  return window.textColor ? colourOf(*window.textColor) : QColor(Qt::black);
}

QColor backgroundColour(const WindowSnapshot& window, QColor otherwise) {
  return window.backgroundColor ? colourOf(*window.backgroundColor) : otherwise;
}

// Any other alignment falls to the left.
Qt::Alignment horizontalAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter;
    case TextAlignment::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

// The phone's focus frame: a dotted line just inside `area`, black, or white
// on the selection's highlight.
void paintFocusFrame(QPainter& painter, const QRect& area, bool onSelection = false) {
  drawFrame(painter, area, QPen(onSelection ? QColor(Qt::white) : QColor(Qt::black), 1, Qt::DotLine));
}

void paintBorder(QPainter& painter, const QRect& area, bool enabled) {
  drawFrame(painter, area, QPen(paletteFor(enabled).color(QPalette::Mid), 1));
}

// A bar the control draws inside its own area, as the platform lays it out.
void paintScrollBar(QPainter& painter, const QRect& area, const ScrollBarSnapshot& bar, Qt::Orientation orientation,
                    bool enabled) {
  // The style lays a bar's parts out from its own origin.
  QStyleOptionSlider option;
  option.rect = QRect(QPoint(0, 0), area.size());
  option.orientation = orientation;
  option.minimum = 0;
  // The position is that of the first line shown, so it ends one page before the total: 20 lines
  // with 5 to a page give a maximum of 15, and a position of 18 is drawn at 15. If everything
  // fits, the maximum is 0.
  option.maximum = std::max(0, bar.total - bar.page);
  // At least 1, for a bar whose page is empty.
  option.pageStep = std::max(1, bar.page);
  option.singleStep = 1;
  option.sliderPosition = option.sliderValue = std::clamp(bar.position, 0, option.maximum);
  option.palette = paletteFor(enabled);
  option.state = (enabled ? QStyle::State_Enabled : QStyle::State_None) |
                 (orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
  option.subControls = QStyle::SC_All;
  painter.save();
  painter.translate(area.topLeft());
  style().drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, nullptr);
  painter.restore();
}

// The area left for content once the scroll bars are drawn.
QRect paintScrollBars(QPainter& painter, const WindowSnapshot& window, const QRect& area, bool enabled) {
  QRect content = area;
  // Both edges are cut before either bar is drawn, since each bar is as long as the content's
  // remaining side. QRect's right and bottom are the last pixels inside, hence the + 1 where a bar
  // starts. With both bars, the corner between them is painted by neither and keeps the
  // background.
  if (window.verticalBar) content.setRight(content.right() - SCROLL_BAR_SIZE);
  if (window.horizontalBar) content.setBottom(content.bottom() - SCROLL_BAR_SIZE);
  if (window.verticalBar)
    paintScrollBar(painter, QRect(content.right() + 1, area.top(), SCROLL_BAR_SIZE, content.height()),
                   *window.verticalBar, Qt::Vertical, enabled);
  if (window.horizontalBar)
    paintScrollBar(painter, QRect(area.left(), content.bottom() + 1, content.width(), SCROLL_BAR_SIZE),
                   *window.horizontalBar, Qt::Horizontal, enabled);
  return content;
}

void paintStatic(QPainter& painter, const WindowSnapshot& window, bool enabled) {
  QRect area = rectOf(window.rect);
  // Without a colour of its own, a static leaves what was painted beneath it showing.
  if (window.backgroundColor) painter.fillRect(area, colourOf(*window.backgroundColor));
  DWORD type = window.style & SS_TYPEMASK;
  if (type == SS_BITMAP) {
    // A picture control whose image is not set shows its background at most, never its text.
    if (!window.image) return;
    painter.save();
    choosePictureScaling(painter);
    // Placed by its top left corner at its own size; the control's area neither stretches nor cuts
    // it.
    painter.drawImage(area.topLeft(), imageOf(window.image));
    painter.restore();
    return;
  }
  int flags = static_cast<int>(horizontalAlignment(window.alignment)) | Qt::AlignTop;
  // Only SS_LEFTNOWORDWRAP keeps to a single line; the other text types wrap at the area's width.
  flags |= type == SS_LEFTNOWORDWRAP ? Qt::TextSingleLine : Qt::TextWordWrap;
  // Without SS_NOPREFIX an ampersand marks the next letter and "&&" is one ampersand.
  flags |= (window.style & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
  painter.setFont(labelFont(window.font));
  painter.setPen(textColour(window, enabled));
  painter.drawText(area, flags, textOf(window.text));
}

void paintButton(QPainter& painter, const WindowSnapshot& window, bool enabled) {
  QStyleOptionButton option;
  option.rect = rectOf(window.rect);
  option.text = textOf(window.text);
  option.palette = paletteFor(enabled);
  // The style measures with these metrics, so they must be of the same font the painter is given
  // below.
  option.fontMetrics = QFontMetrics(labelFont(window.font));
  option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
  option.state |= window.pressed ? QStyle::State_Sunken : QStyle::State_Raised;
  if (window.isDefault) option.features |= QStyleOptionButton::DefaultButton;
  painter.setFont(labelFont(window.font));
  style().drawControl(QStyle::CE_PushButton, &option, &painter, nullptr);
  // Three pixels in on each side, clear of the button's edge: an 80 by 24 button gets a 74 by 18
  // frame.
  if (window.focused) paintFocusFrame(painter, option.rect.adjusted(3, 3, -3, -3));
}

// One line of an edit with its selected part, at the platform's cells.
void paintEditLine(QPainter& painter, const WindowSnapshot& window, int line, int y, int originX, bool enabled) {
  std::u16string_view text = window.text;
  auto start = static_cast<int>(lineStart(text, line));
  int length = lineLength(text, line);
  int width = cellWidth(window.font);
  int height = cellHeight(window.font);
  // The selection is in offsets of the whole text and is cut to this line. For a line of 5
  // starting at 10, a selection from 12 to 20 becomes 2 to 5; one from 0 to 4 becomes 0 to 0, and
  // nothing is highlighted.
  int selectedFrom = std::clamp(window.selectionStart - start, 0, length);
  int selectedTo = std::clamp(window.selectionEnd - start, 0, length);
  // The highlight goes under the text, and like the caret it shows only while the edit has the
  // focus.
  if (window.focused && selectedTo > selectedFrom)
    painter.fillRect(QRect(originX + selectedFrom * width, y, (selectedTo - selectedFrom) * width, height),
                     paletteFor(true).color(QPalette::Highlight));
  QString shown = textOf(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
  painter.setPen(textColour(window, enabled));
  painter.drawText(QRect(originX, y, length * width + width, height), Qt::AlignLeft | Qt::AlignVCenter, shown);
  // The selected part is drawn a second time over the first, in the highlight's text colour. The
  // two coincide only if each character advances by one cell, which is why paintEdit() sets the
  // cell font first.
  if (window.focused && selectedTo > selectedFrom) {
    painter.setPen(paletteFor(true).color(QPalette::HighlightedText));
    QRect selected(originX + selectedFrom * width, y, (selectedTo - selectedFrom) * width, height);
    painter.drawText(selected, Qt::AlignLeft | Qt::AlignVCenter, shown.mid(selectedFrom, selectedTo - selectedFrom));
  }
}

// Steady, as nothing here blinks: two pixels wide, kept off the border at either end of the field.
void paintCaret(QPainter& painter, const QRect& content, int x, int y, int height) {
  // For content from 0 to 99 the caret's left edge stays within 1 to 97, so its two pixels never
  // touch column 0 or 99. The inner max keeps the upper bound from falling below the lower in a
  // very narrow field, which std::clamp does not allow.
  int left = std::clamp(x, content.left() + 1, std::max(content.left() + 1, content.right() - 2));
  painter.fillRect(QRect(left, y + 1, 2, height - 2), QColor(Qt::black));
}

void paintEdit(QPainter& painter, const WindowSnapshot& window, bool enabled) {
  QRect area = rectOf(window.rect);
  // A read-only edit gets the greyed background of a disabled one, but keeps its text colour while
  // enabled.
  bool editable = enabled && !(window.style & ES_READONLY);
  QColor defaultBackground = editable ? QColor(Qt::white) : paletteFor(false).color(QPalette::Window);
  painter.fillRect(area, backgroundColour(window, defaultBackground));
  QRect content = paintScrollBars(painter, window, area, enabled);
  painter.save();
  // Keeps partly visible lines and columns scrolled off to the left out of the scroll bars and the
  // surroundings.
  painter.setClipRect(content);
  painter.setFont(cellFont(window.font));
  std::u16string_view text = window.text;
  int width = cellWidth(window.font);
  int height = cellHeight(window.font);
  int lines = lineCount(text);
  // Starts at the first line scrolled into view and stops below the content. With 50 pixels and
  // cells of 16, four lines are drawn, the last cut to 2 pixels.
  for (int line = window.topIndex, y = content.top(); line < lines && y <= content.bottom(); ++line, y += height) {
    int length = lineLength(text, line);
    // Scrolling sideways moves the whole line left: 3 columns of 8 pixels start it 24 pixels
    // before the content.
    int originX = content.left() - window.leftColumn * width;
    // Centred only while the line fits and is not scrolled: 5 cells of 8 in 100 pixels start at
    // 30. A longer line starts at the left, so that its beginning can be seen.
    if (window.alignment == TextAlignment::Center && window.leftColumn == 0 && length * width < content.width())
      originX = content.left() + (content.width() - length * width) / 2;
    paintEditLine(painter, window, line, y, originX, enabled);
    // A negative caret means there is none; the max only keeps the conversion to an unsigned
    // offset in range, and the test below leaves the caret out.
    TextPlace caret = placeOf(text, static_cast<std::size_t>(std::max(0, window.caret)));
    // Uses the line's own origin, so the caret follows centring and scrolling.
    if (window.focused && window.caret >= 0 && caret.line == line)
      paintCaret(painter, content, originX + caret.column * width, y, height);
  }
  painter.restore();
  // Drawn after the clip is lifted, since the border runs round the whole area, scroll bars
  // included.
  if (window.style & WS_BORDER) paintBorder(painter, area, enabled);
}

void paintListBox(QPainter& painter, const WindowSnapshot& window, bool enabled) {
  QRect area = rectOf(window.rect);
  painter.fillRect(area, backgroundColour(window, Qt::white));
  QRect content = paintScrollBars(painter, window, area, enabled);
  // A list that gives no item height uses the height of a character cell.
  int height = window.itemHeight > 0 ? window.itemHeight : cellHeight(window.font);
  painter.save();
  painter.setClipRect(content);
  painter.setFont(cellFont(window.font));
  QPalette palette = paletteFor(enabled);
  // Items above topIndex are skipped, and the last may be partly visible, cut by the clip.
  for (int index = std::max(0, window.topIndex), y = content.top();
       index < static_cast<int>(window.items.size()) && y <= content.bottom(); ++index, y += height) {
    QRect line(content.left(), y, content.width(), height);
    bool selected = index == window.selection;
    if (selected) painter.fillRect(line, palette.color(QPalette::Highlight));
    painter.setPen(selected ? palette.color(QPalette::HighlightedText) : textColour(window, enabled));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, textOf(window.items[static_cast<std::size_t>(index)]));
  }
  if (window.focused) {
    // On the selected line, else on the first: an empty list shows its focus too.
    int focusIndex = std::max(0, window.selection) - window.topIndex;
    // Clear of the box's border on the first line.
    QRect line(content.left() + 1, content.top() + focusIndex * height + 1, content.width() - 1, height - 1);
    // With topIndex 5 and item 7 selected, the frame goes on the third visible line, in white.
    // With nothing selected and no scrolling it goes on the first line, in black. A selection
    // scrolled off above gives a negative index and no frame; one below is clipped away.
    if (focusIndex >= 0) paintFocusFrame(painter, line, focusIndex + window.topIndex == window.selection);
  }
  painter.restore();
  paintBorder(painter, area, enabled);
}

// The face: the selected line and the arrow; an open list is a window of its own.
void paintComboBox(QPainter& painter, const WindowSnapshot& window, bool enabled) {
  QStyleOptionComboBox option;
  option.rect = rectOf(window.rect);
  option.palette = paletteFor(enabled);
  option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
  if (window.dropped) option.state |= QStyle::State_On;
  option.editable = false;
  option.subControls = QStyle::SC_All;
  // A selection of -1, or one past the items, leaves the face empty.
  bool chosen = window.selection >= 0 && window.selection < static_cast<int>(window.items.size());
  option.currentText = chosen ? textOf(window.items[static_cast<std::size_t>(window.selection)]) : QString();
  painter.setFont(cellFont(window.font));
  // The style draws the box and its arrow here; the chosen text is a separate element, drawn by
  // the next call.
  style().drawComplexControl(QStyle::CC_ComboBox, &option, &painter, nullptr);
  style().drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, nullptr);
  if (!window.focused) return;
  // The style is asked where the text field lies, so the frame keeps off the arrow in whatever
  // style is in use.
  paintFocusFrame(painter, style().subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr));
}

// Stands in for each class without a painter of its own; the window's text is not drawn.
void paintPlainWindow(QPainter& painter, const WindowSnapshot& window) {
  painter.fillRect(rectOf(window.rect), backgroundColour(window, Qt::white));
  if (window.style & WS_BORDER) paintBorder(painter, rectOf(window.rect), true);
}

}  // namespace

// Draws a window and then its children over it. A hidden or minimized window takes its whole
// subtree with it, and a disabled one greys its descendants even if they are enabled themselves.
// The painter is not moved between levels, so a child's rectangle must be in the same coordinates
// as its parent's.
void paintWindow(QPainter& painter, const WindowSnapshot& window, bool parentEnabled) {
  if (!window.visible || window.minimized) return;
  bool enabled = parentEnabled && window.enabled;
  if (isClass(window, u"STATIC"))
    paintStatic(painter, window, enabled);
  else if (isClass(window, u"BUTTON"))
    paintButton(painter, window, enabled);
  else if (isClass(window, u"EDIT"))
    paintEdit(painter, window, enabled);
  else if (isClass(window, u"LISTBOX"))
    paintListBox(painter, window, enabled);
  else if (isClass(window, u"COMBOBOX"))
    paintComboBox(painter, window, enabled);
  else
    paintPlainWindow(painter, window);
  // Children are kept topmost first: the bottom one is drawn first.
  for (auto child = window.children.rbegin(); child != window.children.rend(); ++child)
    paintWindow(painter, *child, enabled);
}
