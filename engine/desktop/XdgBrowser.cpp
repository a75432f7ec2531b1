#include "engine/desktop/XdgBrowser.h"

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"

namespace engine {

bool XdgBrowser::Open(const std::string& url) {
  // Only web addresses: a configured value must not become a file or a program to open.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warn("Not opening \"" + url + "\": only web addresses are opened");
    return false;
  }
  Log::Info("Opening " + url);
  // xdg-open fails at once when the desktop has no browser; a browser it starts keeps it waiting.
  if (LaunchAndCheck({"xdg-open", url}, kPatienceMs)) return true;
  Log::Warn("No browser opened " + url);
  return false;
}

}  // namespace engine
