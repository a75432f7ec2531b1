/*
 * Loads libcurl at run time and fills a table of function pointers that callers use instead of
 * linked calls. Get runs Open once and keeps its result, pointer or null, so a failed load is not
 * tried again.
 */
#include "engine/desktop/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/desktop/SharedLibrary.h"

namespace engine {

namespace {

const CurlLibrary* Open() {
  static SharedLibrary lib("libcurl.so.4");
  static CurlLibrary curl;
  CURLcode (*global_init)(long) = nullptr;
  // The chain stops at the first name not found and may leave curl partly filled; Open then
  // returns null, so no caller sees that table.
  bool all = lib.Find(global_init, "curl_global_init") && lib.Find(curl.easy_init, "curl_easy_init") &&
             lib.Find(curl.easy_setopt, "curl_easy_setopt") && lib.Find(curl.easy_perform, "curl_easy_perform") &&
             lib.Find(curl.easy_getinfo, "curl_easy_getinfo") && lib.Find(curl.easy_cleanup, "curl_easy_cleanup") &&
             lib.Find(curl.easy_strerror, "curl_easy_strerror") && lib.Find(curl.easy_escape, "curl_easy_escape") &&
             lib.Find(curl.free, "curl_free") && lib.Find(curl.slist_append, "curl_slist_append") &&
             lib.Find(curl.slist_free_all, "curl_slist_free_all") && lib.Find(curl.version_info, "curl_version_info");
  if (!all || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    if (lib.Open()) Log::Error("libcurl could not start: nothing is sent");
    return nullptr;
  }
  return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static const CurlLibrary* curl = Open();  // once, whichever thread asks first
  return curl;
}

}  // namespace engine
