#pragma once

#include <string>

namespace engine {

class Share {
 public:
  virtual ~Share() = default;
  // The system share sheet with one file.
  virtual void ShareFile(const std::string& path, const std::string& subject, const std::string& text) = 0;
  // A plain-text share through the named share class; false when the class cannot be found.
  virtual bool HasShareClass(const std::string& className) = 0;
  virtual void ShareText(const std::string& className, const std::string& title, const std::string& subject,
                         const std::string& text) = 0;
};

}  // namespace engine
