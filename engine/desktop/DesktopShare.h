#pragma once

#include <string>

#include "engine/platform/Share.h"

namespace engine {

// The share sheet on a desktop, where there is none: a shared picture is kept in the user's pictures
// folder (xdg-user-dir PICTURES, else ~/Pictures) under BRINDALIA/, and the shared text, with its link,
// goes on the clipboard for the player to paste where they like. The receipt says where the picture went,
// so the game can tell the player. The phone's share class is this same layer on a desktop.
class DesktopShare : public Share {
 public:
  ShareReceipt ShareFile(const std::string& path, const std::string& subject, const std::string& text) override;
  bool HasShareClass(const std::string&) override { return true; }
  ShareReceipt ShareText(const std::string& className, const std::string& title, const std::string& subject,
                         const std::string& text) override;

  // The folder shared pictures are kept in; empty when the home folder is not known.
  static std::string Folder();
};

}  // namespace engine
