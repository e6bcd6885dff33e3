/*
 * Builds a tree of accessible objects over the elements describeScreen finds in the view's current
 * snapshot. Qt gets a view's object from the factory; that object registers itself in followed(),
 * and followScreenAccessibility refreshes it from then on. Element objects keep a key instead of
 * data and look it up in the screen's shared elements_, so a new snapshot changes their answers by
 * itself. follow() replaces that table, drops the objects whose elements went and announces the
 * differences. Presses and edits go the other way, as queued taps or messages sent on the
 * program's thread.
 */
#include "device/qt/screen_accessible.h"

#include "device/qt/phone_screen_view.h"
#include "device/qt/screen_elements.h"
#include "platform/base/virtual_keys.h"
#include "platform/controls/edit.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"

#include <QAccessibleWidget>
#include <QWindow>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = ElementKey::Kind;

// Needed this early because followed() stores pointers to it and the class's own constructor calls
// followed().
class ScreenAccessible;

// Where `child` stands among `keys`: -1 when it is none of them.
int indexAmong(const std::vector<ElementKey>& keys, const QAccessibleInterface* child);

// The views whose tree someone asked for: only those follow their snapshots.
std::map<const PhoneScreenView*, ScreenAccessible*>& followed() {
  // Owns nothing: the objects enter and remove themselves, and their lifetime is in Qt's hands.
  static std::map<const PhoneScreenView*, ScreenAccessible*> views;
  return views;
}

// The view's own object: the screen, whose children are the snapshot's elements.
class ScreenAccessible final : public QAccessibleWidget {
public:
  explicit ScreenAccessible(PhoneScreenView& view) : QAccessibleWidget(&view, QAccessible::Client) {
    followed()[&view] = this;
    // Fills elements_ without events, since there is no earlier tree to compare with.
    follow(false);
  }
  ~ScreenAccessible() override {
    // Searched by object and not by view, so an entry that a newer object for the same view has
    // taken over stays.
    std::erase_if(followed(), [this](const auto& entry) { return entry.second == this; });
    // The element objects hold a reference to this one, so they must not outlive it.
    for (const auto& [key, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  PhoneScreenView& view() const { return *static_cast<PhoneScreenView*>(widget()); }
  const ScreenElements& elements() const { return elements_; }
  bool running() const { return view().programStatus() == ProgramStatus::Running; }

  // The object for an element on the screen now, made the first time it is asked for.
  QAccessibleInterface* element(const ElementKey& key);
  // Top-level elements carry no parent key; their parent is the screen itself.
  QAccessibleInterface* elementOrScreen(const std::optional<ElementKey>& key) { return key ? element(*key) : this; }
  // On the desktop, in its pixels.
  QRect onDesktop(const RECT& onPhone) const {
    // The fit turns phone pixels into view pixels. Only the corner then needs moving to the
    // desktop, as the size is already right.
    QRect inView = view().fit().toWidget(rectOf(onPhone));
    return QRect(view().mapToGlobal(inView.topLeft()), inView.size());
  }
  QAccessibleInterface* childAmong(const std::vector<ElementKey>& keys, int x, int y);

  void follow(bool announce);

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? QStringLiteral("Phone screen") : QString();
  }
  int childCount() const override { return static_cast<int>(elements_.top.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // element() may register a new object in ids_, hence the cast in these const overrides.
    return const_cast<ScreenAccessible*>(this)->element(elements_.top[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override {
    return const_cast<ScreenAccessible*>(this)->childAmong(elements_.top, x, y);
  }
  QAccessibleInterface* focusChild() const override {
    const ScreenElement* focused = elements_.focused();
    return focused ? const_cast<ScreenAccessible*>(this)->element(focused->key) : nullptr;
  }

private:
  void announceChanges(const ScreenElements& before);

  ScreenElements elements_;
  std::map<ElementKey, QAccessible::Id> ids_;
};

// One element: it looks itself up in the screen's elements each time it is asked.
class ElementAccessible final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
  ElementAccessible(ScreenAccessible& screen, ElementKey key) : screen_(screen), key_(key) {}

  const ElementKey& key() const { return key_; }
  // Null once the element has left the screen. The pointer lasts only until follow() replaces the
  // table, so every method asks afresh instead of keeping it.
  const ScreenElement* element() const { return screen_.elements().find(key_); }

  bool isValid() const override { return element() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return screen_.window(); }
  QAccessibleInterface* parent() const override {
    const ScreenElement* self = element();
    return self ? screen_.elementOrScreen(self->parent) : nullptr;
  }
  int childCount() const override {
    const ScreenElement* self = element();
    return self ? static_cast<int>(self->children.size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    const ScreenElement* self = element();
    if (!self || index < 0 || index >= static_cast<int>(self->children.size())) return nullptr;
    return screen_.element(self->children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const ScreenElement* self = element();
    return self ? indexAmong(self->children, child) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const ScreenElement* self = element();
    return self ? screen_.childAmong(self->children, x, y) : nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    const ScreenElement* self = element();
    if (!self) return {};
    if (kind == QAccessible::Name) return QString::fromStdU16String(self->name);
    // An edit or combo box has its label as its name, so its content is told apart as the value.
    if (kind == QAccessible::Value && (self->role == QAccessible::EditableText || self->role == QAccessible::ComboBox))
      return QString::fromStdU16String(self->text);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const ScreenElement* self = element();
    // A line scrolled out of its list has no place on the desktop and answers with an empty
    // rectangle.
    return self && !self->offscreen ? screen_.onDesktop(self->rect) : QRect();
  }
  QAccessible::Role role() const override {
    const ScreenElement* self = element();
    return self ? self->role : QAccessible::NoRole;
  }
  QAccessible::State state() const override;

  // Each interface is a separate base at its own address, so the pointer is cast to that base
  // before it becomes a void*; a plain `this` would point Qt to the wrong part of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    const ScreenElement* self = element();
    if (!self) return nullptr;
    bool hasText = self->role == QAccessible::StaticText || self->role == QAccessible::EditableText;
    switch (type) {
      case QAccessible::ActionInterface:
        return self->pressable || editable() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
      case QAccessible::TextInterface: return hasText ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
      case QAccessible::EditableTextInterface:
        return editable() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
      default: return nullptr;
    }
  }

  // Actions: a press where the element is, or for an edit the focus put there.
  QStringList actionNames() const override {
    const ScreenElement* self = element();
    if (!self) return {};
    if (self->pressable) return {pressAction()};
    return editable() ? QStringList{setFocusAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    const ScreenElement* self = element();
    // Checked at the time of the call, as the screen may have changed since the action names were
    // read. A list line out of view offers no action, so its empty rectangle is not tapped.
    if (!self || self->disabled || !screen_.running() || !actionNames().contains(name)) return;
    queueTap(centreOf(self->rect));
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // Text.
  QString text(int start, int end) const override { return allText().mid(start, end < 0 ? -1 : end - start); }
  int characterCount() const override { return static_cast<int>(allText().size()); }
  int cursorPosition() const override {
    const ScreenElement* self = element();
    return self ? self->caret : 0;
  }
  void setCursorPosition(int position) override { select(position, position); }
  int selectionCount() const override {
    const ScreenElement* self = element();
    // A bare caret, with start equal to end, counts as no selection.
    return self && self->selectionStart != self->selectionEnd ? 1 : 0;
  }
  void selection(int index, int* start, int* end) const override {
    const ScreenElement* self = element();
    *start = *end = 0;
    if (index == 0 && self && selectionCount() == 1) *start = self->selectionStart, *end = self->selectionEnd;
  }
  void addSelection(int start, int end) override { select(start, end); }
  // Collapses the selection onto the caret, leaving the text alone.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void setSelection(int, int start, int end) override { select(start, end); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Editing, as typing would: the edit's own ES_NUMBER and limit hold.
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void replaceText(int start, int end, const QString& text) override {
    if (!editable() || !screen_.running()) return;
    // The handle, range and text are copied into the request, which therefore does not refer to
    // this object; a new snapshot may delete it before the request runs.
    HWND edit = key_.window;
    std::u16string typed = text.toStdU16String();
    requestOnProgramThread([edit, start, end, typed] {
      SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
      // The first character typed replaces the selection, so only a pure deletion needs the
      // backspace: replaceText(2, 5, "") selects 2 to 5 and sends one. With an empty range a
      // backspace would take the character before the caret, hence the test of start against end.
      if (typed.empty() && start != end) SendMessageW(edit, WM_CHAR, VK_BACK, 0);
      for (char16_t character : typed) SendMessageW(edit, WM_CHAR, character, 0);
    });
  }

private:
  bool editable() const {
    const ScreenElement* self = element();
    return self && self->role == QAccessible::EditableText && !self->readOnly && !self->disabled;
  }
  QString allText() const {
    const ScreenElement* self = element();
    return self ? QString::fromStdU16String(self->text) : QString();
  }
  void select(int start, int end) {
    // Unlike replaceText, this does not ask editable(): in a read-only edit the caret and
    // selection may still be moved.
    if (key_.kind != Kind::Window || role() != QAccessible::EditableText || !screen_.running()) return;
    HWND edit = key_.window;
    requestOnProgramThread(
        [edit, start, end] { SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end)); });
  }

  ScreenAccessible& screen_;
  ElementKey key_;
};

QAccessible::State ElementAccessible::state() const {
  QAccessible::State state;
  const ScreenElement* self = element();
  if (!self) {
    // A client can still hold an object whose element is gone; it learns so here.
    state.invalid = true;
    return state;
  }
  state.focused = self->focused;
  state.focusable = self->focusable;
  state.disabled = self->disabled;
  state.checked = self->checked;
  state.checkable = self->checked;
  state.selected = self->selected;
  state.selectable = self->role == QAccessible::ListItem;
  state.defaultButton = self->isDefault;
  state.readOnly = self->readOnly;
  state.editable = self->role == QAccessible::EditableText && !self->readOnly;
  state.offscreen = self->offscreen;
  state.invisible = self->offscreen;
  state.hasPopup = self->role == QAccessible::ComboBox;
  return state;
}

QAccessibleInterface* ScreenAccessible::element(const ElementKey& key) {
  // Checked before ids_, so a key that is not in the current table never gets a new object.
  if (!elements_.find(key)) return nullptr;
  auto found = ids_.find(key);
  // The same key gives the same object for as long as its element stays, so what a client holds
  // remains good from one snapshot to the next.
  if (found != ids_.end()) return QAccessible::accessibleInterface(found->second);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): Qt's registry owns it, until deleted by its id
  QAccessible::Id id = QAccessible::registerAccessibleInterface(new ElementAccessible(*this, key));
  ids_.emplace(key, id);
  return QAccessible::accessibleInterface(id);
}

int indexAmong(const std::vector<ElementKey>& keys, const QAccessibleInterface* child) {
  const auto* other = dynamic_cast<const ElementAccessible*>(child);
  // Null and the objects of other classes both fail the cast and are among no keys.
  if (!other) return -1;
  for (std::size_t at = 0; at < keys.size(); ++at)
    if (keys[at] == other->key()) return static_cast<int>(at);
  return -1;
}

int ScreenAccessible::indexOfChild(const QAccessibleInterface* child) const { return indexAmong(elements_.top, child); }

// Open menus stand over everything else; windows come topmost first.
QAccessibleInterface* ScreenAccessible::childAmong(const std::vector<ElementKey>& keys, int x, int y) {
  QPoint at(x, y);
  auto hit = [&](const ElementKey& key) {
    const ScreenElement* candidate = elements_.find(key);
    return candidate && !candidate->offscreen && onDesktop(candidate->rect).contains(at);
  };
  // Backwards, so that where open menus overlap the one listed later wins.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key)
    if (key->kind == Kind::Menu && hit(*key)) return element(*key);
  // The remaining keys go in the order they were added, which puts tray icons and the OK button
  // ahead of the windows.
  for (const ElementKey& key : keys)
    if (hit(key)) return element(key);
  return nullptr;
}

void ScreenAccessible::follow(bool announce) {
  auto shown = view().shown();
  // Without a snapshot the table is empty, so after the program's end every element counts as
  // gone.
  ScreenElements after = shown ? describeScreen(*shown) : ScreenElements{};
  // What went is announced while it can still say where it stood.
  std::vector<QAccessible::Id> gone;
  for (auto id = ids_.begin(); id != ids_.end();) {
    if (after.find(id->first)) {
      ++id;
      continue;
    }
    if (announce) {
      QAccessibleEvent event(QAccessible::accessibleInterface(id->second), QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&event);
    }
    // Only noted here: the object is deleted further down, once neither ids_ nor elements_ knows
    // its key.
    gone.push_back(id->second);
    id = ids_.erase(id);
  }
  // From here on the element objects answer from the new snapshot; the old table is kept just for
  // the comparison.
  ScreenElements before = std::exchange(elements_, std::move(after));
  for (QAccessible::Id id : gone) QAccessible::deleteAccessibleInterface(id);
  if (announce) announceChanges(before);
}

void ScreenAccessible::announceChanges(const ScreenElements& before) {
  for (const auto& [key, now] : elements_.all) {
    const ScreenElement* was = before.find(key);
    if (!was) {
      // Asking for the element makes its object, so its later changes pass the ids_ test below.
      QAccessibleEvent came(element(key), QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&came);
      continue;
    }
    // An element without an object has not been asked for, so nobody needs to hear of its change.
    if (*was == now || !ids_.contains(key)) continue;
    QAccessibleInterface* changed = element(key);
    if (was->name != now.name) {
      QAccessibleEvent named(changed, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&named);
    }
    if (was->text != now.text) {
      // The whole text is reported as replaced from offset 0: going from "12" to "123" tells of
      // "12" removed and "123" put in. A caret that moved along with the text gets no event of its
      // own.
      QAccessibleTextUpdateEvent text(changed, 0, QString::fromStdU16String(was->text),
                                      QString::fromStdU16String(now.text));
      QAccessible::updateAccessibility(&text);
    } else if (was->caret != now.caret && now.role == QAccessible::EditableText) {
      QAccessibleTextCursorEvent caret(changed, now.caret);
      QAccessible::updateAccessibility(&caret);
    }
    // These bits say which states changed, not what they are now; a client reads the present
    // values from state().
    QAccessible::State states;
    states.focused = was->focused != now.focused;
    states.disabled = was->disabled != now.disabled;
    states.checked = was->checked != now.checked;
    states.selected = was->selected != now.selected;
    states.defaultButton = was->isDefault != now.isDefault;
    if (states.focused || states.disabled || states.checked || states.selected || states.defaultButton) {
      QAccessibleStateChangeEvent state(changed, states);
      QAccessible::updateAccessibility(&state);
    }
  }
  const ScreenElement* focused = elements_.focused();
  const ScreenElement* wasFocused = before.focused();
  if (focused && (!wasFocused || wasFocused->key != focused->key)) {
    QAccessibleEvent focus(element(focused->key), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

QAccessibleInterface* screenAccessibleFactory(const QString&, QObject* object) {
  auto* view = dynamic_cast<PhoneScreenView*>(object);
  // Null tells Qt that this factory has nothing for the object, so it goes on looking elsewhere.
  return view ? new ScreenAccessible(*view) : nullptr;
}

}  // namespace

void installScreenAccessibility() { QAccessible::installFactory(screenAccessibleFactory); }

void followScreenAccessibility(PhoneScreenView& view) {
  // A view without an entry costs just this lookup; its snapshot is not described at all.
  auto found = followed().find(&view);
  if (found != followed().end()) found->second->follow(true);
}
