/*
 * Turns a snapshot into text, one line for each element: screen, tray icons, OK button, windows
 * with their children indented beneath them, menu bar, then open menus. Optional fields are
 * appended only when they differ from their resting state, which keeps lines short. Program texts
 * pass through escaped or quoted, so a line feed inside one can't break the line structure. The
 * snapshot's sequence number and icon pixels are not shown.
 */
#include "platform/screen/snapshot_rendering.h"

#include "platform/screen/quoted_text.h"

#include <cstdio>
#include <string_view>

namespace {

// Position, then size: edges 10, 20, 110, 50 give "(10,20 100x30)".
std::string box(const RECT& rect) {
  return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
         std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}

std::string hex(DWORD value) {
  // Ten characters and the terminator.
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
  return text;
}

// COLORREF keeps red in its lowest byte.
std::string colour(COLORREF value) {
  // Seven characters and the terminator; 0x00FF8000 comes out as #0080FF.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(value & 0xFF),
                static_cast<unsigned>((value >> 8) & 0xFF), static_cast<unsigned>((value >> 16) & 0xFF));
  return text;
}

// Puts the space in front, as number does, so fields can be chained in any combination without
// stray separators.
void flag(std::string& line, bool set, std::string_view name) {
  if (!set) return;
  line += ' ';
  line += name;
}

void number(std::string& line, bool shown, std::string_view name, long value) {
  if (shown) line += " " + std::string(name) + " " + std::to_string(value);
}

// The result is empty or starts with a space, so renderWindow can append it straight after the
// quoted text.
std::string controlFields(const WindowSnapshot& window) {
  std::string line;
  if (!window.items.empty()) {
    line += " items";
    for (const std::u16string& item : window.items) line += " " + quoted(item);
  }
  // Index 0 is a real selection and is printed; negative means none. The top index differs: 0 is
  // the unscrolled state and is left out.
  number(line, window.selection >= 0, "selected", window.selection);
  number(line, window.topIndex != 0, "top", window.topIndex);
  number(line, window.caret >= 0, "caret", window.caret);
  // Equal ends mean nothing is selected.
  if (window.selectionStart != window.selectionEnd)
    line += " selection " + std::to_string(window.selectionStart) + "-" + std::to_string(window.selectionEnd);
  flag(line, window.pressed, "pressed");
  flag(line, window.isDefault, "default");
  flag(line, window.dropped, "dropped");
  number(line, window.bitmapId != 0, "bitmap", window.bitmapId);
  if (window.textColor) line += " color " + colour(*window.textColor);
  if (window.backgroundColor) line += " background " + colour(*window.backgroundColor);
  return line;
}

void renderWindow(const WindowSnapshot& window, int depth, std::string& out) {
  // Two spaces for each level; only top-level windows get the word "window".
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += depth == 0 ? "window " : "";
  line += escaped(window.className);
  line += " #" + std::to_string(window.id) + " " + box(window.rect) + " style " + hex(window.style);
  if (window.exStyle) line += " exstyle " + hex(window.exStyle);
  line += window.visible ? " visible" : " hidden";
  flag(line, !window.enabled, "disabled");
  flag(line, window.focused, "focus");
  flag(line, window.minimized, "minimized");
  line += " " + quoted(window.text) + controlFields(window) + "\n";
  // Written before the recursion, so a parent's line precedes its children's.
  out += line;
  for (const WindowSnapshot& child : window.children) renderWindow(child, depth + 1, out);
}

void renderMenu(std::string_view kind, const MenuSnapshot& menu, std::string& out) {
  out += std::string(kind) + " " + box(menu.rect) + "\n";
  for (const MenuItemSnapshot& item : menu.items) {
    // A separator's id, rectangle and flags are dropped.
    if (item.separator) {
      out += "  separator\n";
      continue;
    }
    std::string line = "  item " + std::to_string(item.id) + " " + box(item.rect) + " " + quoted(item.text);
    flag(line, item.popup, "popup");
    flag(line, item.checked, "checked");
    flag(line, item.grayed, "grayed");
    flag(line, item.highlighted, "highlighted");
    out += line + "\n";
  }
}

}  // namespace

std::string renderSnapshot(const ScreenSnapshot& snapshot) {
  std::string out = "screen " + std::to_string(snapshot.width) + "x" + std::to_string(snapshot.height) + " title " +
                    quoted(snapshot.title) + "\n";
  for (const TrayIconSnapshot& icon : snapshot.tray) {
    out += "tray " + std::to_string(icon.id) + " " + box(icon.rect);
    // Tells an icon without pixels from one that has them.
    out += icon.image ? "\n" : " no icon\n";
  }
  if (const auto& ok = snapshot.okButton) out += "ok " + box(ok->rect) + (ok->pressed ? " pressed\n" : "\n");
  for (const WindowSnapshot& window : snapshot.windows) renderWindow(window, 0, out);
  if (snapshot.menuBar) renderMenu("menubar", *snapshot.menuBar, out);
  for (const MenuSnapshot& menu : snapshot.openMenus) renderMenu("menu", menu, out);
  return out;
}
