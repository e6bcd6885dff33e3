#pragma once
// The real program on its host in this process, on a data folder with one
// accepted number (501234567) and a 100 ms delay, and a Qt application that
// draws offscreen. A test drives the program as a user's taps would and looks
// at the snapshots it publishes and at how the emulator draws them.

#include "device/host/program_host.h"
#include "device/qt/screen_fit.h"
#include "platform/screen/screen_snapshot.h"
#include "platform/window/geometry.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>

class PhoneScreenView;

class EmulatorTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;

  // Starts the program and waits until its loop runs (it starts minimised).
  void startProgram();
  // The snapshot once the program has taken everything queued before.
  std::shared_ptr<const ScreenSnapshot> settled();
  // Taps where `find` points on the settled screen; fails the test when it finds nothing.
  void tapOn(const std::function<std::optional<POINT>(const ScreenSnapshot&)>& find);
  // The tray icon, then Options and the item `id` (through its submenu when it has one).
  void showMainWindow();
  void pickMenuItem(UINT id);
  // Waits, pumping Qt's events, until `done` holds or 20 s have passed.
  static bool waitFor(const std::function<bool()>& done);
  // Shows `view` at `size` and waits until it shows the program's menu bar.
  static bool showsTheMenuBar(PhoneScreenView& view, QSize size);

  TemporaryDataFolder data;
  std::unique_ptr<ProgramHost> host;
  static QApplication* application;
};

// The window of `className` and `id` in the snapshot, searched depth first.
const WindowSnapshot* findWindowIn(const ScreenSnapshot& screen, std::u16string_view className, int id);
// Pixels in `area` of `image` whose red, green and blue are all below `level`.
int darkPixels(const QImage& image, const QRect& area, int level = 96);
// The rows of `area` holding a dark pixel: the ink's height.
int inkHeight(const QImage& image, const QRect& area);
