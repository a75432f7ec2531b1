#pragma once

#include <string>

namespace engine {

// A library opened when it is first needed rather than at the program's start: each one the program
// links is loaded, with everything it links, before the first frame can be shown.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Open() const { return handle_ != nullptr; }
  // Sets `fn` to the library's function of that name; false (and null) when it has none.
  template <class F>
  bool Find(F& fn, const char* name) const {
    fn = reinterpret_cast<F>(Address(name));
    return fn != nullptr;
  }

 private:
  void* Address(const char* name) const;
  void* handle_ = nullptr;
};

}  // namespace engine
