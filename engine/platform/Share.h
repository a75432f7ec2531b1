#pragma once

#include <string>

namespace engine {

// What a share left behind that the player should hear of. A phone's share sheet shows itself, so it
// leaves nothing to say; a desktop saves the picture and copies the text, and says where.
struct ShareReceipt {
  std::string savedTo;      // the picture's new file, when it was kept somewhere
  bool textCopied = false;  // the text is on the clipboard
  bool failed = false;      // none of it could be done
};

class Share {
 public:
  virtual ~Share() = default;
  // The system share sheet with one file.
  virtual ShareReceipt ShareFile(const std::string& path, const std::string& subject, const std::string& text) = 0;
  // A plain-text share through the named share class; false when the class cannot be found.
  virtual bool HasShareClass(const std::string& className) = 0;
  virtual ShareReceipt ShareText(const std::string& className, const std::string& title, const std::string& subject,
                                 const std::string& text) = 0;
};

}  // namespace engine
