#include "engine/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <map>

namespace engine {

namespace {

std::map<int, WebPage::Callback>& Pending() {
  static std::map<int, WebPage::Callback> pending;
  return pending;
}
int nextId = 1;
Vec3 motion{0, 0, -1};
bool hasMotion = false;

void PushKey(SDL_Keycode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
}

// SDL's text events hold 31 bytes: a longer text goes in pieces cut between characters.
void PushText(const char* text) {
  std::size_t n = std::strlen(text), at = 0;
  while (at < n) {
    std::size_t end = std::min(n, at + sizeof(SDL_TextInputEvent::text) - 1);
    while (end < n && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text + at, end - at);
    SDL_PushEvent(&e);
    at = end;
  }
}

}  // namespace

extern "C" {
// Called by the page's listeners (pre.js and Install below).
EMSCRIPTEN_KEEPALIVE void brindalia_answer(int id, int status, const char* text) { WebPage::Answer(id, status, text ? text : ""); }
EMSCRIPTEN_KEEPALIVE void brindalia_back() { PushKey(SDLK_AC_BACK); }
EMSCRIPTEN_KEEPALIVE void brindalia_key(int key) { PushKey(key); }
EMSCRIPTEN_KEEPALIVE void brindalia_text(const char* text) { PushText(text); }
// accelerationIncludingGravity in m/s²; the game's axes point the other way (face up reads 0, 0, -1).
EMSCRIPTEN_KEEPALIVE void brindalia_motion(double x, double y, double z) {
  constexpr double g = 9.80665;
  motion = {static_cast<float>(-x / g), static_cast<float>(-y / g), static_cast<float>(-z / g)};
  hasMotion = true;
}
}

// clang-format off
EM_JS(void, brindalia_install, (), {
  // The back key (a phone's, or the browser's button) leaves the entry pushed here: the game hears
  // Escape and the entry is pushed again, so the page itself is never left by it.
  history.pushState({brindalia: 1}, "");
  addEventListener("popstate", function() {
    history.pushState({brindalia: 1}, "");
    Module._brindalia_back();
  });
  addEventListener("devicemotion", function(e) {
    var a = e.accelerationIncludingGravity;
    if (a && a.x !== null) Module._brindalia_motion(a.x, a.y, a.z);
  });
  // iOS asks the player before it reports motion; the first tap is when it may ask.
  if (typeof DeviceMotionEvent !== "undefined" && DeviceMotionEvent.requestPermission) {
    addEventListener("touchend", function ask() {
      removeEventListener("touchend", ask);
      DeviceMotionEvent.requestPermission().catch(function() {});
    });
  }
  // The phone's keyboard types into a hidden field, which hands each piece of text to the game. The field
  // keeps one space so that a backspace on an empty field still reports itself.
  var field = document.createElement("input");
  field.id = "brindalia-keyboard";
  field.type = "text";
  field.autocomplete = "off";
  field.setAttribute("autocapitalize", "sentences");
  field.setAttribute("aria-hidden", "true");
  field.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px";
  field.value = " ";
  document.body.appendChild(field);
  field.addEventListener("input", function(e) {
    if (e.isComposing) return;
    var text = field.value.charAt(0) === " " ? field.value.slice(1) : field.value;
    if (e.inputType === "deleteContentBackward" || field.value === "") Module._brindalia_key(8);
    else if (text) {
      var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
      stringToUTF8(text, p, n);
      Module._brindalia_text(p);
      _free(p);
    }
    field.value = " ";
  });
  // Keys typed into the field reach the game only through it, never twice through SDL's own listener.
  var keys = {Enter: 13, Escape: 27, Tab: 9, ArrowLeft: 1073741904, ArrowRight: 1073741903, ArrowUp: 1073741906,
              ArrowDown: 1073741905, Delete: 127};
  field.addEventListener("keydown", function(e) {
    e.stopPropagation();
    if (keys[e.key]) {
      e.preventDefault();
      Module._brindalia_key(keys[e.key]);
    }
  });
  field.addEventListener("keyup", function(e) { e.stopPropagation(); });
  field.addEventListener("keypress", function(e) { e.stopPropagation(); });
  Module.brindaliaKeyboard = field;
});

EM_JS(void, brindalia_show_keyboard, (int on), {
  var field = Module.brindaliaKeyboard;
  if (!field) return;
  if (on) field.focus({preventScroll: true});
  else field.blur();
});

EM_JS(void, brindalia_sync_data, (), {
  if (Module.brindaliaSync) Module.brindaliaSync();
});
// clang-format on

void WebPage::Install() { brindalia_install(); }

void WebPage::ShowKeyboard(bool on) { brindalia_show_keyboard(on ? 1 : 0); }

bool WebPage::Acceleration(Vec3& g) {
  g = motion;
  return hasMotion;
}

void WebPage::SyncData() { brindalia_sync_data(); }

int WebPage::Expect(Callback callback) {
  int id = nextId++;
  Pending()[id] = std::move(callback);
  return id;
}

void WebPage::Answer(int id, int status, const std::string& text) {
  auto it = Pending().find(id);
  if (it == Pending().end()) return;
  auto callback = std::move(it->second);
  Pending().erase(it);
  if (callback) callback(status, text);
}

}  // namespace engine
