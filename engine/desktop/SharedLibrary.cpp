#include "engine/desktop/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) Log::Error(std::string("Could not open ") + soname + ": " + dlerror());
}

// Never closed before the program ends: threads still under way may be inside it.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::Address(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace engine
