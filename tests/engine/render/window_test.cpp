#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "support/picture_window.h"

namespace ember {
namespace {

// The game may run a frame ahead of the driver, never more: once the next frame
// is swapped, the work queued before the last swap is drawn. A driver that does
// not wait at the swap would otherwise pile up frames, and closing the window
// would wait for all of them.
TEST(Window, SwapKeepsTheDriverAtMostOneFrameBehind) {
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({320, 180}, why);
  if (!window) GTEST_SKIP() << why;
  glClearColor(0.2f, 0.3f, 0.4f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GLsync firstFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  window->Swap();
  glClear(GL_COLOR_BUFFER_BIT);
  window->Swap();
  GLint status = 0;
  glGetSynciv(firstFrame, GL_SYNC_STATUS, 1, nullptr, &status);  // asks without flushing
  EXPECT_EQ(status, GL_SIGNALED);
  glDeleteSync(firstFrame);
}

}  // namespace
}  // namespace ember
