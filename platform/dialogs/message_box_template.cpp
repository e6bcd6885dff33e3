/*
 * Measures the text first, then builds the dialog around it. lineLengths yields only the length of
 * each wrapped line; the longest one and their count give the text area, and the wider of text and
 * button row gives the box width. The text itself goes unbroken into one static control. Items are
 * added text first, then buttons left to right, which is also their tab order.
 */
#include "platform/dialogs/message_box_template.h"

#include "platform/controls/button.h"
#include "platform/controls/static_control.h"
#include "platform/dialogs/dialog_base_units.h"
#include "platform/dialogs/dialogs.h"
#include "platform/window/api.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t margin = 7;
constexpr std::size_t characterWidth = 4;
constexpr std::size_t lineHeight = 8;
constexpr std::size_t buttonWidth = 50;
constexpr std::size_t buttonHeight = 14;
constexpr std::size_t buttonGap = 4;
constexpr DWORD staticId = 0xFFFF;

// Lines of at most `width` characters: broken at line feeds, wrapped at the
// last blank that fits (a word longer than a line is cut).
std::vector<std::size_t> lineLengths(std::u16string_view text, std::size_t width) {
  std::vector<std::size_t> lengths;
  std::size_t start = 0;
  // With <=, empty text or a final line feed still yields a line of length 0, so the result is
  // never empty and max_element has something to point at.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    while (line.size() > width) {
      // The search includes index `width`, so a blank just after a full line counts: "hello world"
      // at width 5 gives 5 and 5. That blank is dropped; a cut inside a word drops nothing.
      // `width` must be at least 1 for the loop to advance.
      std::size_t cut = line.rfind(u' ', width);
      std::size_t take = cut == std::u16string_view::npos || cut == 0 ? width : cut;
      lengths.push_back(take);
      line.remove_prefix(std::min(line.size(), take + (take == cut ? 1 : 0)));
    }
    lengths.push_back(line.size());
    start = end + 1;
  }
  return lengths;
}

DialogItem item(const char16_t* className, std::u16string title, DWORD id, DWORD style, DialogPlacement placement) {
  DialogItem control;
  control.className = className;
  control.title.name = std::move(title);
  control.id = id;
  control.style = WS_CHILD | WS_VISIBLE | style;
  control.placement = placement;
  return control;
}

// Placements are 16-bit, so larger sizes stop at 32767 instead of turning negative.
std::int16_t units(std::size_t value) { return static_cast<std::int16_t>(std::min<std::size_t>(value, 0x7FFF)); }

}  // namespace

DialogTemplate messageBoxTemplate(std::u16string_view text, std::u16string_view caption,
                                  std::span<const MessageBoxButton> buttons) {
  DialogBaseUnits standard;
  std::size_t screenUnits = static_cast<std::size_t>(GetSystemMetrics(SM_CXSCREEN)) * 4 / standard.x;
  std::size_t widest = std::max<std::size_t>(1, (screenUnits - 4 * margin) / characterWidth);
  std::vector<std::size_t> lines = lineLengths(text, widest);
  std::size_t textWidth = *std::max_element(lines.begin(), lines.end()) * characterWidth;
  std::size_t textHeight = lines.size() * lineHeight;
  // Needs at least one button, as the unsigned count less one would wrap. Two take 2 * 50 + 4 =
  // 104 units.
  std::size_t buttonsWidth = buttons.size() * buttonWidth + (buttons.size() - 1) * buttonGap;
  std::size_t width = std::max(textWidth, buttonsWidth) + 2 * margin;

  DialogTemplate box;
  box.style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
  box.title = caption;
  box.font = DialogFont{8, 0, false, 0, u"MS Shell Dlg"};
  // Three margins: above the text, between text and buttons, and below. One line gives 8 + 14 + 21
  // = 43.
  box.placement = DialogPlacement{0, 0, units(width), units(textHeight + buttonHeight + 3 * margin)};
  box.items.push_back(item(u"STATIC", std::u16string(text), staticId, SS_LEFT | SS_NOPREFIX,
                           DialogPlacement{margin, margin, units(textWidth), units(textHeight)}));
  std::size_t x = (width - buttonsWidth) / 2;
  for (const MessageBoxButton& button : buttons) {
    // The first button is the default one, so Enter answers OK or Yes.
    DWORD style = WS_TABSTOP | (&button == &buttons.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    box.items.push_back(item(u"BUTTON", button.label, static_cast<DWORD>(button.id), style,
                             DialogPlacement{units(x), units(textHeight + 2 * margin), buttonWidth, buttonHeight}));
    x += buttonWidth + buttonGap;
  }
  return box;
}
