/*
 * Looks up the platform's share class when the scene starts, then shares the title and content
 * through it and hands the receipt to the toast.
 */
#include "services/Share.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/ShareToast.h"

using engine::Log;

void Share::Start() {
  engine::Share* share = GetPlatform().share;
  // A class the platform does not have is stored as an empty name, which CallShare takes as
  // nothing to share with.
  sharePluginClass = share && share->HasShareClass(className) ? className : "";
  Log::Info(sharePluginClass.empty() ? "sharePluginClass es nula" : "sharePluginClass no es nula");
}

void Share::OnMouseDowd() {
  engine::ShareReceipt receipt = CallShare(GetPlatform(), title, "", content);
  if (ShareToast* toast = ShareToast::Of(*this)) toast->Mostrar(receipt);
}

engine::ShareReceipt Share::CallShare(engine::Platform& platform, const std::string& title, const std::string& subject,
                                      const std::string& text) {
  Log::Info("iniciamos la llamada a compartir");
  // Goes back as constructed when there is no share layer or class name.
  engine::ShareReceipt receipt;
  if (platform.share && !sharePluginClass.empty())
    receipt = platform.share->ShareText(sharePluginClass, title, subject, text);
  Log::Info("terminamos la llamada a compartir");
  return receipt;
}
