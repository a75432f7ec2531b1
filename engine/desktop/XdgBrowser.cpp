#include "engine/desktop/XdgBrowser.h"

#include "engine/core/Log.h"
#include "engine/desktop/Launcher.h"

namespace engine {

void XdgBrowser::Open(const std::string& url) {
  // Only web addresses: a configured value must not become a file or a program to open.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warn("Not opening \"" + url + "\": only web addresses are opened");
    return;
  }
  Log::Info("Opening " + url);
  if (!Launch({"xdg-open", url})) Log::Warn("The browser could not be started for " + url);
}

}  // namespace engine
