/*
 * Finds the pixel rectangle of an object and writes a rectangle of the screen to a PNG file, whose
 * path the share services pass on.
 */
#include "services/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game-state/PlayerPhoto.h"
#include "players/playersBottle.h"

engine::PixelRect ScreenRectOf(const engine::Object& object, const engine::PixelRect& screen) {
  return playersBottle::ScreenArea(object, screen);
}

std::string WriteScreenshot(engine::Platform& platform, const engine::PixelRect& rect) {
  if (!platform.images || !platform.files) return {};
  // Stays empty when the screen read gives nothing, so that failure takes the same exit as a
  // failed write.
  std::optional<engine::Bytes> png;
  {
    // One picture the size of the capture, let go of as soon as it is encoded.
    auto picture = platform.images->ReadScreen(rect);
    if (picture) png = platform.images->EncodePng(*picture);
  }
  std::string path = platform.files->DataDir() + "/" + kScreenshotFile;
  if (!png || !platform.files->WriteAll(path, *png)) {
    engine::Log::Error("No se pudo guardar la captura en " + path);
    return {};
  }
  engine::Log::Info("Captura guardada en " + path);
  return path;
}
