/*
 * Puts the browser's services behind the engine's platform interfaces. The EM_JS functions at the
 * top are the bridge: they take C strings and pointers into the WebAssembly heap, and the class
 * methods below wrap them. Calls that the browser answers at once return a plain value or a
 * receipt. Posting a form and choosing a file answer later: the method registers a callback with
 * WebPage::Expect, hands the id to JavaScript, and returns an Answer that the callback fills.
 * Saving, notifications and push also return an Answer, but one already set.
 */
#include "engine/web/WebServices.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Images.h"
#include "engine/platform/ScaledToFit.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

// A larger photo than this is not read at all; the game keeps it far smaller anyway.
constexpr int kLargestPicture = 8192;
// 40 MiB, 41,943,040 bytes: the cap on the file as read, while kLargestPicture is passed on to the
// decoding.
constexpr std::size_t kLargestPhotoFile = 40u << 20;

// clang-format off
EM_JS(int, web_vibrate, (const int* ms, int n), {
  if (!navigator.vibrate) return 0;
  var pattern = [];
  for (var i = 0; i < n; ++i) pattern.push(HEAP32[(ms >> 2) + i]);
  return navigator.vibrate(pattern) ? 1 : 0;
});
EM_JS(int, web_has_vibrator, (), { return navigator.vibrate ? 1 : 0; });
// Cancelling first makes new speech replace what is still being spoken; speak() alone would queue
// it behind.
EM_JS(void, web_speak, (const char* text, const char* lang), {
  if (!window.speechSynthesis) return;
  speechSynthesis.cancel();
  var u = new SpeechSynthesisUtterance(UTF8ToString(text));
  u.lang = UTF8ToString(lang);
  speechSynthesis.speak(u);
});
EM_JS(void, web_stop_speech, (), { if (window.speechSynthesis) speechSynthesis.cancel(); });
// window.open with "noopener" answers null even when it opened: the opener is cut by hand instead.
EM_JS(int, web_open, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank");
  if (!w) return 0;
  try { w.opener = null; } catch (e) {}
  return 1;
});
EM_JS(int, web_copy, (const char* text), { return Module.brindaliaCopy(UTF8ToString(text)) ? 1 : 0; });
EM_JS(int, web_online, (), { return navigator.onLine ? 1 : 0; });
// 1: the share sheet was asked for; 0: the picture was downloaded (and the text copied).
EM_JS(int, web_share_file, (const char* path, const char* subject, const char* text), {
  var p = UTF8ToString(path), name = p.split("/").pop(), t = UTF8ToString(text);
  var bytes = FS.readFile(p);
  var lower = name.toLowerCase();
  var type = lower.endsWith(".jpg") || lower.endsWith(".jpeg") ? "image/jpeg" : "image/png";
  var file = new File([bytes], name, {type: type});
  var data = {files: [file], title: UTF8ToString(subject), text: t};
  if (navigator.canShare && navigator.canShare(data)) {
    // The promise rejects when the player closes the sheet, for example, and the empty catch keeps
    // that from surfacing as an unhandled rejection. The 1 is returned before the outcome is
    // known, so it only means that the sheet was asked for.
    navigator.share(data).catch(function() {});
    return 1;
  }
  Module.brindaliaDownload(bytes, name, type);
  Module.brindaliaCopy(t);
  return 0;
});
// canShare is newer than share, so a browser that has only share is still used; where canShare
// exists, its refusal leads to the clipboard.
EM_JS(int, web_share_text, (const char* title, const char* text), {
  var data = {title: UTF8ToString(title), text: UTF8ToString(text)};
  if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
    navigator.share(data).catch(function() {});
    return 1;
  }
  Module.brindaliaCopy(data.text);
  return 0;
});
// fetch resolves for any HTTP status, so a 404 or a 500 arrives as that number with an empty
// error. Only a request that got no usable response is answered with -1 and the error's text.
EM_JS(void, web_post, (int id, const char* url, const char* body), {
  fetch(UTF8ToString(url), {method: "POST", body: UTF8ToString(body),
                            headers: {"Content-Type": "application/x-www-form-urlencoded; charset=UTF-8"}})
    .then(function(r) { Module.brindaliaAnswer(id, r.status, ""); })
    .catch(function(e) { Module.brindaliaAnswer(id, -1, String(e)); });
});
EM_JS(void, web_choose_file, (int id, const char* accept), { Module.brindaliaChoose(id, UTF8ToString(accept)); });
// slice copies the bytes out of the heap, so the download does not depend on the C++ buffer once
// this returns.
EM_JS(void, web_download, (const std::uint8_t* bytes, int n, const char* name), {
  Module.brindaliaDownload(HEAPU8.slice(bytes, bytes + n), UTF8ToString(name), "application/octet-stream");
});
// clang-format on

std::string Encoded(const FormFields& fields) {
  // Percent-encodes byte by byte, so UTF-8 needs no special case: "é" is the bytes C3 A9 and
  // becomes "%C3%A9", while "a b&c" becomes "a+b%26c". The unsigned char matters: a negative value
  // would be invalid for isalnum and would index outside hex.
  auto escape = [](const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') out += static_cast<char>(c);
      else if (c == ' ') out += '+';
      else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
    return out;
  };
  std::string body;
  // A pair adds at least "=", so the body is empty only before the first one and the "&" falls
  // between pairs: a=1 and b="x y" give "a=1&b=x+y".
  for (const auto& [k, v] : fields) body += (body.empty() ? "" : "&") + escape(k) + "=" + escape(v);
  return body;
}

// The file input's accept list from the filter's patterns ("*.json" → ".json").
std::string Accept(const FileFilter& filter) {
  std::string out;
  for (const auto& p : filter.patterns) {
    std::string ext = p.rfind("*", 0) == 0 ? p.substr(1) : p;
    // A bare "*" leaves nothing after the star and is skipped, since it names no extension. If no
    // pattern is left the list is empty, which puts no limit on the file input.
    if (ext.empty() || ext == ".") continue;
    out += (out.empty() ? "" : ",") + ext;
  }
  return out;
}

}  // namespace

std::vector<std::string> WebDevice::PreferredLanguages() {
  // A fixed language is the whole answer; the browser is not asked.
  if (!override_.empty()) return {override_};
  std::vector<std::string> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the array with an entry whose language is null. The country may be null too: the
    // results look like "de_AT" or just "de". The strings are copied, because SDL_free releases
    // the whole array afterwards.
    for (SDL_Locale* l = locales; l->language; ++l) out.push_back(l->country ? std::string(l->language) + "_" + l->country : l->language);
    SDL_free(locales);
  }
  return out;
}

LocalDate WebDevice::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1. The weekday stays
  // as tm has it, with 0 for Sunday.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

void WebVibrator::Vibrate(std::int64_t milliseconds) {
  // Goes through the pattern form with a pause of 0 in front; zero or negative lengths do nothing.
  if (milliseconds > 0) Vibrate(std::vector<std::int64_t>{0, milliseconds}, -1);
}

void WebVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int) {
  // The game's patterns start with a pause, the browser's with a buzz: an empty buzz comes first. The
  // browser repeats nothing, so a repeating pattern plays once.
  if (pattern.empty()) return;
  std::vector<int> web{0};
  // Each entry is held to 0 to 60000 ms, which also makes the narrowing to int lossless. The
  // pattern {0, 200} reaches the browser as {0, 0, 200}: no buzz, no pause, then 200 ms.
  for (std::int64_t ms : pattern) web.push_back(static_cast<int>(std::clamp<std::int64_t>(ms, 0, 60000)));
  web_vibrate(web.data(), static_cast<int>(web.size()));
}

void WebVibrator::Cancel() {
  // A pattern of a single 0 stops a running vibration in the Vibration API.
  int none = 0;
  web_vibrate(&none, 1);
}

bool WebVibrator::HasVibrator() { return web_has_vibrator() != 0; }

void WebSpeech::Speak(const std::string& text, const std::string& voice) {
  // Remembered before the check, so that Replay repeats the latest request even if that one was
  // silent. With no voice or no text the browser is not called, and speech already running goes
  // on.
  text_ = text;
  voice_ = voice;
  if (voice.empty() || text.empty()) return;
  web_speak(text.c_str(), voice.c_str());
}

// Speak receives its own fields by reference here, so its assignments are self-assignments, which
// std::string allows.
void WebSpeech::Replay() { Speak(text_, voice_); }

void WebSpeech::Stop() { web_stop_speech(); }

bool WebBrowser::Open(const std::string& url) { return web_open(url.c_str()) != 0; }

bool WebClipboard::SetText(const std::string& text) { return web_copy(text.c_str()) != 0; }

ShareReceipt WebShare::ShareFile(const std::string& path, const std::string& subject, const std::string& text) {
  ShareReceipt r;
  if (web_share_file(path.c_str(), subject.c_str(), text.c_str()) == 0) {
    // Only the file name is reported, as the page does not learn the download folder:
    // "/tmp/card.png" gives "card.png". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    r.savedTo = path.substr(path.find_last_of('/') + 1);
    r.textCopied = !text.empty();
  }
  return r;
}

ShareReceipt WebShare::ShareText(const std::string&, const std::string& title, const std::string&, const std::string& text) {
  ShareReceipt r;
  if (web_share_text(title.c_str(), text.c_str()) == 0) r.textCopied = true;
  return r;
}

// onLine tells only whether there is a connection, not its kind, so any connection counts as the
// local network.
Reachability WebNetwork::Reach() { return web_online() ? Reachability::ViaLocalNetwork : Reachability::NotReachable; }

Answer<HttpResult> WebHttpForm::Post(const std::string& url, const FormFields& fields) {
  Answer<HttpResult> answer;
  // The callback holds its own copy of the answer and sets it after Post has returned, which
  // relies on copies of an Answer sharing one result. Status 404 gives sent = true with 404; -1
  // gives sent = false, status 0 and Unreachable.
  int id = WebPage::Expect([answer](int status, const std::string& error) mutable {
    HttpResult r;
    r.sent = status > 0;
    r.status = status > 0 ? status : 0;
    r.error = error;
    if (!r.sent) r.problem = HttpProblem::Unreachable;
    answer.Set(r);
  });
  // The encoded body is a temporary that lives until this call ends, which is enough because
  // web_post turns it into a JavaScript string before returning.
  web_post(id, url.c_str(), Encoded(fields).c_str());
  return answer;
}

Answer<GalleryPick> WebGallery::PickImage(const std::string& mimeFilter, int maxSide) {
  Answer<GalleryPick> answer;
  // The callback uses images_ through this, so the gallery must outlive a pending pick.
  int id = WebPage::Expect([this, answer, maxSide](int status, const std::string& path) mutable {
    GalleryPick pick;
    pick.picked = status > 0;
    pick.path = path;
    if (pick.picked) {
      OpenedFile file = ReadChosenFile(path, kLargestPhotoFile);
      // The chosen file is a copy in the page's virtual file system; it is removed whether or not
      // the reading worked, or each pick would leave one behind.
      std::remove(path.c_str());
      if (file.read) pick.picture = ScaledToFit(images_.Decode(file.bytes, kLargestPicture), maxSide);
      // An unreadable photo still answers with picked = true, but without a picture, so a caller
      // has to check both.
      if (!pick.picture) Log::Warn("The picked picture cannot be read");
    }
    answer.Set(pick);
  });
  web_choose_file(id, mimeFilter.empty() ? "image/*" : mimeFilter.c_str());
  return answer;
}

Answer<OpenedFile> WebFileChooser::OpenFile(const FileFilter& filter, std::size_t maxBytes) {
  Answer<OpenedFile> answer;
  int id = WebPage::Expect([answer, maxBytes](int status, const std::string& path) mutable {
    OpenedFile file;
    if (status > 0) {
      file = ReadChosenFile(path, maxBytes);
      std::remove(path.c_str());
    }
    // Set after the reading, because assigning ReadChosenFile's result replaces the whole struct.
    // A file that was chosen but could not be read therefore still counts as chosen.
    file.chosen = status > 0;
    answer.Set(std::move(file));
  });
  web_choose_file(id, Accept(filter).c_str());
  return answer;
}

Answer<SavedFile> WebFileChooser::SaveFile(const std::string& suggestedName, const FileFilter&, Bytes content) {
  // The browser saves a download where the player keeps downloads; the page is not told more.
  web_download(content.data(), static_cast<int>(content.size()), suggestedName.c_str());
  Answer<SavedFile> answer;
  // Set before it is returned, so the caller has the answer at once, without a callback.
  answer.Set({true, suggestedName, true});
  return answer;
}

Answer<PermissionStatus> WebNotifications::RequestPermission() {
  Answer<PermissionStatus> a;
  // Answered at once, without showing the browser's own permission prompt.
  a.Set(PermissionStatus::Denied);
  return a;
}

Answer<PushDependencies> WebPush::CheckAndFixDependencies() {
  Answer<PushDependencies> a;
  a.Set({TaskOutcome::Failed, 1, "no push messages in the browser"});
  return a;
}

Answer<PushToken> WebPush::GetToken() {
  Answer<PushToken> a;
  a.Set({TaskOutcome::Failed, "", "no push messages in the browser"});
  return a;
}

}  // namespace engine
