/*
 * Checks static controls showing text or a bitmap, seen mostly through the snapshot they fill in
 * for WM_DESCRIBE. Their looks come from three sources: the style for alignment, the font and
 * image messages, and the colours the parent or owner sets while the control paints. Painting
 * waits for pump(), so a test that cares about colours sets answerColour first and describes the
 * control afterwards. One test also checks that other control classes keep their font.
 */
#include "control_fixture.h"

#include "platform/gdi/device_contexts.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/dib_decoder.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/describing_classes.h"
#include "platform/screen/window_snapshot.h"
#include "resources/resource_ids.h"

namespace {

using StaticTest = ControlTest;

WindowSnapshot describe(HWND control) {
  WindowSnapshot snapshot;
  // A control that doesn't answer WM_DESCRIBE returns zero and fails here, rather than passing
  // with an untouched snapshot.
  EXPECT_TRUE(SendMessageW(control, WM_DESCRIBE, 0, reinterpret_cast<LPARAM>(&snapshot)));
  return snapshot;
}

TEST_F(StaticTest, TextStaticKeepsItsTextWithOrWithoutChildStyle) {
  HWND child = createControl(u"static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 10, 10, 100, 20, 202, u"Tervalo ");
  // Without WS_CHILD the parent argument makes the fixture's window the owner, not the parent, and
  // the text must work the same way.
  HWND owned = CreateWindowExW(0, u"STATIC", u"", WS_VISIBLE, 145, 20, 250, 20, parent, reinterpret_cast<HMENU>(10200),
                               nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(textOf(child), u"Tervalo ");
  SetWindowTextW(owned, u"+48600100200");
  EXPECT_EQ(textOf(owned), u"+48600100200");
  EXPECT_EQ(SendMessageW(child, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(StaticTest, PictureFromANumberedTitleTakesTheBitmapAndItsSize) {
  HINSTANCE module = loadEmbeddedResources();
  // A title made of the mark, a number and a terminator names a bitmap resource instead of giving
  // text. That is why the control's own text is expected to be empty at the end.
  const WCHAR title[] = {TITLE_ORDINAL_MARK, IDB_SMALL_PICTURE, 0};
  HWND picture = CreateWindowExW(0, u"Static", title, WS_CHILD | WS_VISIBLE | SS_BITMAP, 47, 8, 21, 20, parent, nullptr,
                                 module, nullptr);
  ASSERT_NE(picture, nullptr);
  auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
  // Loading the same resource again gives the same handle, so the control and other users of the
  // bitmap share one object.
  EXPECT_EQ(bitmap, LoadBitmapW(module, MAKEINTRESOURCEW(IDB_SMALL_PICTURE)));
  RECT rect;
  GetClientRect(picture, &rect);
  // The control was made 21 by 20 and has taken on the bitmap's size. A client rectangle starts at
  // 0, 0, so right and bottom are the width and height.
  EXPECT_EQ(rect.right, 32);
  EXPECT_EQ(rect.bottom, 33);
  EXPECT_EQ(describe(picture).bitmapId, IDB_SMALL_PICTURE);
  EXPECT_EQ(describe(picture).image, bitmap->image) << "the bitmap's own pixels, shared";
  EXPECT_EQ(textOf(picture), u"");
}

TEST_F(StaticTest, SetImageReplacesThePictureAndReturnsTheOldOne) {
  HINSTANCE module = loadEmbeddedResources();
  HWND picture = createControl(u"STATIC", SS_BITMAP, 0, 0, 10, 10);
  HBITMAP strip = LoadBitmapW(module, MAKEINTRESOURCEW(IDB_PICTURE_STRIP));
  ASSERT_NE(strip, nullptr);
  // The return value is the picture held before: 0 at first, then the strip when a null image
  // takes it away.
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(strip)), 0);
  RECT rect;
  GetClientRect(picture, &rect);
  EXPECT_EQ(rect.right, 60);
  EXPECT_EQ(rect.bottom, 268);
  EXPECT_EQ(describe(picture).image, strip->image);
  EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(strip));
  EXPECT_EQ(describe(picture).image, nullptr);
}

TEST_F(StaticTest, TheSnapshotCarriesTheAlignmentAndTheFont) {
  struct Case {
    DWORD style;
    TextAlignment alignment;
  } cases[] = {{SS_LEFT, TextAlignment::Left},
               {SS_CENTER, TextAlignment::Center},
               {SS_RIGHT, TextAlignment::Right},
               {SS_LEFTNOWORDWRAP | SS_NOPREFIX, TextAlignment::Left}};
  for (const Case& c : cases)
    EXPECT_EQ(describe(createControl(u"STATIC", c.style, 0, 0, 50, 20)).alignment, c.alignment);

  LOGFONTW description{};
  // A negative lfHeight gives the character height, and the snapshot reports it as a positive 16.
  description.lfHeight = -16;
  description.lfWeight = 700;
  // Seven characters are the six letters of the name and the terminator.
  std::copy_n(u"Tahoma", 7, description.lfFaceName);
  HFONT font = CreateFontIndirectW(&description);
  HWND text = createControl(u"STATIC", SS_CENTER, 0, 0, 50, 20);
  EXPECT_EQ(describe(text).font, std::nullopt);
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(describe(text).font, (FontSnapshot{16, 700, u"Tahoma"}));
  // The control still holds the handle, but the snapshot looks the font up when asked, so it
  // reports no font once the object is gone.
  DeleteObject(font);
  EXPECT_EQ(describe(text).font, std::nullopt) << "a deleted font is not followed";
}

TEST_F(StaticTest, PaintAsksTheParentAndRemembersBrushAndTextColour) {
  HWND text = createControl(u"STATIC", SS_LEFT, 0, 0, 100, 20);
  HBRUSH green = CreateSolidBrush(RGB(160, 250, 160));
  // Installed before pump(), as the control asks while painting. The colours set on the device
  // context here are what the snapshot reports later, outside of any painting.
  answerColour = [&](UINT, HDC dc, HWND) -> std::optional<LRESULT> {
    SetBkColor(dc, RGB(160, 250, 160));
    SetTextColor(dc, RGB(0, 0, 128));
    return reinterpret_cast<LRESULT>(green);
  };
  pump();
  // A single question also shows that one paint asks once.
  ASSERT_EQ(colourQuestions.size(), 1u);
  EXPECT_EQ(colourQuestions[0].message, WM_CTLCOLORSTATIC);
  EXPECT_EQ(colourQuestions[0].control, text);
  EXPECT_NE(colourQuestions[0].dc, nullptr);
  WindowSnapshot snapshot = describe(text);
  EXPECT_EQ(snapshot.backgroundColor, RGB(160, 250, 160));
  EXPECT_EQ(snapshot.textColor, RGB(0, 0, 128));
  DeleteObject(green);
}

TEST_F(StaticTest, OwnedStaticAsksItsOwnerAndDefaultsWithoutABrush) {
  HWND owned = CreateWindowExW(0, u"STATIC", u"x", WS_VISIBLE, 0, 0, 50, 20, parent, nullptr, nullptr, nullptr);
  // Returns 0, so there is an answer but no brush. The background still comes from SetBkColor(),
  // and the text colour, which wasn't set, stays black.
  answerColour = [](UINT, HDC dc, HWND) -> std::optional<LRESULT> {
    SetBkColor(dc, RGB(1, 2, 3));
    return 0;
  };
  pump();
  ASSERT_EQ(colourQuestions.size(), 1u);
  EXPECT_EQ(colourQuestions[0].control, owned);
  EXPECT_EQ(describe(owned).backgroundColor, RGB(1, 2, 3));
  EXPECT_EQ(describe(owned).textColor, RGB(0, 0, 0));
}

TEST_F(StaticTest, FontIsKeptForEveryControlClass) {
  LOGFONTW description{};
  description.lfHeight = 16;
  HFONT font = CreateFontIndirectW(&description);
  for (LPCWSTR className : {u"STATIC", u"BUTTON", u"EDIT", u"LISTBOX", u"COMBOBOX"}) {
    HWND control = createControl(className, 0, 0, 0, 100, 100);
    ASSERT_NE(control, nullptr) << "class " << std::string(className, className + 3);
    // A new control has no font of its own and answers 0 until WM_SETFONT. After that the same
    // handle must come back, whatever the class.
    EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), 0);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
  }
  DeleteObject(font);
}

}  // namespace
