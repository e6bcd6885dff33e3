#pragma once
// How the phone's screen looks: its colours, and the fonts it draws with. Text that the program lays out by
// fixed character cells (edits, list boxes) is drawn in a monospaced face
// spaced to exactly those cells, so the caret and taps fall where they are
// drawn; labels, buttons and menus in a proportional face of the same height.

#include "platform/screen/window_snapshot.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <optional>

// The top bar's colours.
inline const QColor TOP_BAR_COLOUR{0, 48, 120};
inline const QColor TOP_BAR_TEXT_COLOUR{Qt::white};

// A packed colour value (red in the low byte) as Qt's.
QColor colourOf(COLORREF colour);

// The height of a line (a cell) in pixels for a control's font.
int cellHeight(const std::optional<FontSnapshot>& font);
int cellWidth(const std::optional<FontSnapshot>& font);

QFont labelFont(const std::optional<FontSnapshot>& font);
QFont cellFont(const std::optional<FontSnapshot>& font);

// A frame one phone pixel wide just inside `area`, on the pixels it covers at
// any scale: a pen on whole coordinates would straddle two of them once scaled.
void drawFrame(QPainter& painter, const QRect& area, const QPen& pen);

// Pictures keep their pixels at whole scales and are smoothed between them,
// where some pixels would come out wider than others.
void choosePictureScaling(QPainter& painter);
