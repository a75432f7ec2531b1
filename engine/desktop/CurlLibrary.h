#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl's calls the game makes, opened at the first post or push stream: libcurl brings TLS, Kerberos,
// LDAP, SSH and RTMP along (a third of the start's loading before the first frame), and most evenings
// send nothing. Its global start is done once and never undone: a post or a stream still running on its
// thread when its owner goes must find libcurl as it was.
struct CurlLibrary {
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  char* (*easy_escape)(CURL*, const char*, int) = nullptr;
  void (*free)(void*) = nullptr;
  curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
  void (*slist_free_all)(curl_slist*) = nullptr;
  curl_version_info_data* (*version_info)(CURLversion) = nullptr;

  // The library, opened and started at the first call; null when it is missing or lacks a call (then
  // nothing is sent, and the caller says so).
  static const CurlLibrary* Get();
};

}  // namespace engine
