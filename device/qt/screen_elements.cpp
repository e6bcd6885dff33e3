/*
 * Flattens a screen snapshot into a table of elements linked by keys, for the accessible tree to
 * read. describeScreen runs a Describer, which walks tray icons, the OK button, windows with their
 * children, the menu bar and the open menus, and enters each through add(). A parent is entered
 * before its children, and its name and disabled state are handed down to them. The order of entry
 * is kept in the lists of keys, and find() and focused() then answer from the finished table.
 */
#include "device/qt/screen_elements.h"

#include "device/qt/window_class.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_control.h"
#include "platform/controls/text_lines.h"

#include <algorithm>

namespace {

using Kind = ElementKey::Kind;

// A control's text as read aloud: without the "&" that marks a mnemonic, and a
// menu item's without the shortcut after its tab.
std::u16string spokenText(std::u16string_view text) {
  // Without a tab find gives npos, and substr keeps the whole text. "&Open\tCtrl+O" becomes
  // "Open".
  text = text.substr(0, text.find(u'\t'));
  std::u16string spoken;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Skips the mark and takes the next character as it is, so "&&" gives one "&": "Save && E&xit"
    // is read as "Save & Exit". An "&" at the very end has nothing to mark and stays.
    if (text[at] == u'&' && at + 1 < text.size()) ++at;
    spoken += text[at];
  }
  return spoken;
}

bool isPicture(const WindowSnapshot& window) {
  // The type is a value within the masked bits and not a flag of its own, so it is compared whole.
  return isClass(window, u"STATIC") && (window.style & SS_TYPEMASK) == SS_BITMAP;
}

QAccessible::Role roleOf(const WindowSnapshot& window, bool topLevel) {
  // A dialog inside another window is only a part of it, hence a pane.
  if (isClass(window, u"#32770")) return topLevel ? QAccessible::Dialog : QAccessible::Pane;
  if (isClass(window, u"BUTTON")) return QAccessible::Button;
  if (isClass(window, u"EDIT")) return QAccessible::EditableText;
  if (isClass(window, u"STATIC")) return QAccessible::StaticText;
  if (isClass(window, u"LISTBOX")) return QAccessible::List;
  if (isClass(window, u"COMBOBOX")) return QAccessible::ComboBox;
  if (isClass(window, u"SCROLLBAR")) return QAccessible::ScrollBar;
  return topLevel ? QAccessible::Window : QAccessible::Pane;
}

// An edit or a combo box is named by the label before it, or else by its dialog.
std::u16string labelFor(const std::vector<WindowSnapshot>& siblings, std::size_t at, const std::u16string& dialog) {
  // Walks back from the nearest sibling: for position 3 it tries 2, 1 and 0. The test comes before
  // the decrement, so the unsigned index does not wrap, and position 0 goes straight to the
  // dialog's name.
  for (std::size_t before = at; before-- > 0;)
    if (isClass(siblings[before], u"STATIC") && !isPicture(siblings[before]) && !siblings[before].text.empty())
      return spokenText(siblings[before].text);
  return dialog;
}

// Fills the table it is given by reference and lives only for one describeScreen call.
class Describer {
public:
  explicit Describer(ScreenElements& elements) : elements_(elements) {}

  void screen(const ScreenSnapshot& screen) {
    for (const TrayIconSnapshot& icon : screen.tray) {
      ScreenElement& button = add({Kind::TrayIcon, nullptr, static_cast<int>(icon.id)}, std::nullopt,
                                  QAccessible::Button, u"Tervalo", icon.rect);
      button.pressable = true;
    }
    if (screen.okButton) {
      ScreenElement& ok = add({Kind::OkButton}, std::nullopt, QAccessible::Button, u"OK", screen.okButton->rect);
      ok.pressable = true;
    }
    for (const WindowSnapshot& window : screen.windows)
      if (window.visible && !window.minimized) this->window(window, std::nullopt, screen.windows, 0, false);
    if (screen.menuBar) menu(*screen.menuBar, -1, QAccessible::MenuBar);
    for (std::size_t at = 0; at < screen.openMenus.size(); ++at)
      menu(screen.openMenus[at], static_cast<int>(at), QAccessible::PopupMenu);
  }

private:
  ScreenElement& add(ElementKey key, std::optional<ElementKey> parent, QAccessible::Role role, std::u16string name,
                     RECT rect) {
    (parent ? elements_.all.at(*parent).children : elements_.top).push_back(key);
    // Keys must be unique on a screen: a second element with the same key would overwrite the
    // first here. The parent must be in the table already, as at() throws otherwise.
    ScreenElement& element = elements_.all[key];
    element.key = key;
    element.parent = parent;
    element.role = role;
    element.name = std::move(name);
    element.rect = rect;
    return element;
  }

  // `siblings[at]` is `window`; `dialog` the name of the dialog around it.
  void window(const WindowSnapshot& window, std::optional<ElementKey> parent,
              const std::vector<WindowSnapshot>& siblings, std::size_t at, bool disabledAround,
              const std::u16string& dialog = {}) {
    // Nothing to read aloud, so no element is made.
    if (isPicture(window) || (isClass(window, u"STATIC") && window.text.empty())) return;
    QAccessible::Role role = roleOf(window, !parent);
    std::u16string name = spokenText(window.text);
    // What such a control shows is its content, so its name has to come from a label.
    if (role == QAccessible::EditableText || role == QAccessible::ComboBox || role == QAccessible::List)
      name = labelFor(siblings, at, dialog);
    ScreenElement& element = add({Kind::Window, window.handle}, parent, role, std::move(name), window.rect);
    element.focused = window.focused;
    // An enabled control inside a disabled window cannot be used either, so the state is passed
    // down.
    element.disabled = disabledAround || !window.enabled;
    element.focusable = role == QAccessible::Button || role == QAccessible::EditableText ||
                        role == QAccessible::ComboBox || role == QAccessible::List;
    element.pressable = role == QAccessible::Button || role == QAccessible::ComboBox;
    element.isDefault = role == QAccessible::Button && window.isDefault;
    if (role == QAccessible::StaticText) element.text = element.name;
    if (role == QAccessible::EditableText) {
      // Taken as it stands, without spokenText: an "&" in an edit is a character of its content,
      // and caret and selection count in this text.
      element.text = window.text;
      element.readOnly = window.style & ES_READONLY;
      element.caret = std::max(window.caret, 0);
      element.selectionStart = window.selectionStart;
      element.selectionEnd = window.selectionEnd;
    }
    if (role == QAccessible::ComboBox && window.selection >= 0 &&
        static_cast<std::size_t>(window.selection) < window.items.size())
      element.text = window.items[static_cast<std::size_t>(window.selection)];
    // The nearest dialog or pane names the unlabelled controls in it.
    std::u16string inside = role == QAccessible::Dialog || role == QAccessible::Pane ? element.name : dialog;
    // Copied before children are added, so that nothing below relies on the reference into the
    // table.
    ElementKey key = element.key;
    bool disabled = element.disabled;
    if (role == QAccessible::List) items(window, key, disabled);
    if (window.verticalBar) scrollBar(window, key, 0);
    if (window.horizontalBar) scrollBar(window, key, 1);
    // Hidden children are skipped but stay in the vector handed on, so the index still matches for
    // labelFor.
    for (std::size_t child = 0; child < window.children.size(); ++child)
      if (window.children[child].visible)
        this->window(window.children[child], key, window.children, child, disabled, inside);
  }

  // The lines in view, each where it is drawn, and the selected one wherever it is.
  void items(const WindowSnapshot& list, ElementKey key, bool disabled) {
    int height = std::max(list.itemHeight, 1);
    int inView = (list.rect.bottom - list.rect.top) / height;
    for (std::size_t at = 0; at < list.items.size(); ++at) {
      int index = static_cast<int>(at);
      bool shown = index >= list.topIndex && index < list.topIndex + inView;
      // The selected line is kept even out of view, so that focused() can still find it.
      if (!shown && index != list.selection) continue;
      int top = list.rect.top + (index - list.topIndex) * height;
      RECT rect{list.rect.left, top, list.rect.right - (list.verticalBar ? SCROLL_BAR_SIZE : 0), top + height};
      ScreenElement& item = add({Kind::ListItem, list.handle, index}, key, QAccessible::ListItem,
                                spokenText(list.items[at]), shown ? rect : RECT{});
      item.selected = index == list.selection;
      // The list is marked as focused too; focused() prefers the line.
      item.focused = item.selected && list.focused;
      item.disabled = disabled;
      item.offscreen = !shown;
      item.pressable = shown;
    }
  }

  void scrollBar(const WindowSnapshot& control, ElementKey key, int horizontal) {
    RECT area = control.rect;
    RECT rect = horizontal ? RECT{area.left, area.bottom - SCROLL_BAR_SIZE, area.right, area.bottom}
                           : RECT{area.right - SCROLL_BAR_SIZE, area.top, area.right, area.bottom};
    // The direction is part of the key, which keeps a control's two bars apart.
    add({Kind::ScrollBar, control.handle, horizontal}, key, QAccessible::ScrollBar,
        horizontal ? u"Horizontal scroll bar" : u"Vertical scroll bar", rect);
  }

  void menu(const MenuSnapshot& menu, int index, QAccessible::Role role) {
    // The bar has index -1 and open menus count from 0, so their items' keys cannot clash.
    ElementKey key{role == QAccessible::MenuBar ? Kind::MenuBar : Kind::Menu, nullptr, index};
    add(key, std::nullopt, role, {}, menu.rect);
    for (std::size_t at = 0; at < menu.items.size(); ++at) {
      const MenuItemSnapshot& item = menu.items[at];
      // Separators get no element but still count: with Open, a separator and Exit, the keys hold
      // 0 and 2.
      if (item.separator) continue;
      ScreenElement& element = add({Kind::MenuItem, nullptr, index, static_cast<int>(at)}, key, QAccessible::MenuItem,
                                   spokenText(item.text), item.rect);
      element.checked = item.checked;
      element.disabled = item.grayed;
      element.selected = item.highlighted;
      // A highlighted item of the menu bar is selected without taking the focus.
      element.focused = item.highlighted && role == QAccessible::PopupMenu;
      element.pressable = true;
    }
  }

  ScreenElements& elements_;
};

}  // namespace

const ScreenElement* ScreenElements::find(const ElementKey& key) const {
  auto found = all.find(key);
  // Points into the table, so it is good only while the table stays unchanged.
  return found == all.end() ? nullptr : &found->second;
}

// An open menu's highlighted item before a list's selected line, before a control.
const ScreenElement* ScreenElements::focused() const {
  // Several elements can be marked at once, such as a list (1) and its selected line (2); the line
  // wins, and an open menu's item (3) beats both.
  auto rank = [](Kind kind) { return kind == Kind::MenuItem ? 3 : kind == Kind::ListItem ? 2 : 1; };
  const ScreenElement* best = nullptr;
  for (const auto& [key, element] : all)
    if (element.focused && (!best || rank(key.kind) > rank(best->key.kind))) best = &element;
  return best;
}

ScreenElements describeScreen(const ScreenSnapshot& screen) {
  ScreenElements elements;
  Describer(elements).screen(screen);
  return elements;
}
