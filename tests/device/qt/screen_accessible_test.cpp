// The phone screen's accessible tree, offscreen: what it holds for the number
// entry over the disabled list dialog, and how it follows the screen. What it
// announces goes to the accessibility bus, which accessibility_test.py checks.

#include "device/qt/screen_accessible.h"
#include "device/qt/phone_screen_view.h"
#include "device/script/screen_targets.h"
#include "device/session/key_strokes.h"
#include "resources/resource_ids.h"
#include "tests/device/qt/emulator_fixture.h"

#include <QAccessible>

namespace {

// Walks the phone view's accessible tree and checks it against the snapshot the view shows,
// through one pass over the real program: the list dialog opens, its Add button brings the number
// entry over it, two digits are typed and Cancel takes the entry away. Every lookup goes through a
// depth-first search that tests the starting node before its children and returns the first match
// by role and exact name, or null. The taps and keys take effect later, so the checks that follow
// them poll.
QAccessibleInterface* find(QAccessibleInterface* under, QAccessible::Role role, const QString& name) {
  if (under->role() == role && under->text(QAccessible::Name) == name) return under;
  for (int index = 0; index < under->childCount(); ++index)
    if (QAccessibleInterface* child = under->child(index))
      if (QAccessibleInterface* found = find(child, role, name)) return found;
  return nullptr;
}

using ScreenAccessibleTest = EmulatorTest;

TEST_F(ScreenAccessibleTest, TheTreeHoldsTheNumberEntryOverTheListDialogAndFollowsTheScreen) {
  installScreenAccessibility();
  startProgram();
  showMainWindow();
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  ASSERT_TRUE(showsTheMenuBar(view, QSize(960, 1280)));  // twice the phone
  QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(screen, nullptr);
  QAccessibleInterface* tray = find(screen, QAccessible::Button, "Tervalo");
  ASSERT_NE(tray, nullptr) << "the tray icon";
  EXPECT_EQ(tray->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

  pickMenuItem(IDM_ACCEPT_LIST);
  tapOn([](const ScreenSnapshot& shown) { return dialogButton(shown, u"Add"); });
  QAccessibleInterface* field = nullptr;
  // Searched afresh on each poll, because the field joins the tree only once the view has taken a
  // snapshot with the new dialog, and the focus may follow later still.
  ASSERT_TRUE(waitFor([&] {
    field = find(screen, QAccessible::EditableText, "Enter mobile number");
    return field && field->state().focused;
  })) << "the number field, named by its dialog, with the focus";
  EXPECT_TRUE(field->state().editable);
  EXPECT_NE(field->editableTextInterface(), nullptr);
  // Snapshot rectangles are in phone pixels and the view is at scale 2, so a field from 10 to 110
  // across is expected 200 desktop pixels wide, 20 right of the view's left edge.
  const RECT& place = findWindowIn(*view.shown(), u"EDIT", IDC_NUMBER_FIELD)->rect;
  EXPECT_EQ(field->rect(), QRect(view.mapToGlobal(QPoint(2 * place.left, 2 * place.top)),
                                 QSize(2 * (place.right - place.left), 2 * (place.bottom - place.top))))
      << "on the desktop, at the view's scale";

  QAccessibleInterface* list = find(screen, QAccessible::Dialog, "Tervalo list");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->state().disabled) << "under the number entry";
  // Searched under the list dialog, not the whole screen, so the match must be that dialog's own
  // button.
  QAccessibleInterface* add = find(list, QAccessible::Button, "Add");
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->state().disabled);
  QAccessibleInterface* line = find(list, QAccessible::ListItem, "501234567");
  ASSERT_NE(line, nullptr) << "the list's line";
  EXPECT_EQ(line->parent()->role(), QAccessible::List);
  EXPECT_EQ(line->parent()->indexOfChild(line), 0);

  queueKeyStrokes(keyStrokesTyping(u"12"));
  ASSERT_TRUE(waitFor([&] { return field->textInterface()->text(0, -1) == "12"; }));

  // Taken while the interface still exists: after Cancel the pointer may no longer be used, but
  // the id can still be looked up.
  QAccessible::Id fieldId = QAccessible::uniqueId(field);
  tapOn([](const ScreenSnapshot& shown) { return dialogButton(shown, u"Cancel"); });
  ASSERT_TRUE(waitFor([&] { return !find(screen, QAccessible::Dialog, "Enter mobile number"); }));
  EXPECT_EQ(QAccessible::accessibleInterface(fieldId), nullptr) << "gone with its dialog";
}

}  // namespace
