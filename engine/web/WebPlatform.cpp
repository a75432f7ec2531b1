/*
 * Creates the browser's services as one block and exposes them to the engine as a Platform of
 * pointers.
 */
#include "engine/web/WebPlatform.h"

#include "engine/platform/DiskFiles.h"
#include "engine/platform/StoreReview.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlImages.h"
#include "engine/web/WebServices.h"

namespace engine {

// Members are constructed in this order: images must stay above gallery, and browser above review,
// because the later ones are built from them.
struct WebPlatform::Services {
  WebDevice device;
  DiskFiles files;
  SdlImages images;
  SdlAudio audio;
  WebVibrator vibrator;
  WebGallery gallery;
  WebNotifications notifications;
  WebPush push;
  WebBrowser browser;
  StoreReview review;
  WebShare share;
  WebNetwork network;
  WebHttpForm http;
  WebSpeech speech;
  WebClipboard clipboard;
  WebFileChooser fileChooser;

  explicit Services(const Options& o)
      : device(o.language), files(o.dataDir), gallery(images), review(browser, o.storePage) {}
};

// The services live on the heap, so the pointers in platform_ stay valid for as long as services_
// holds them.
WebPlatform::WebPlatform(const Options& options) : services_(std::make_unique<Services>(options)) {
  auto& s = *services_;
  // The order here follows Platform's fields, not the order in Services.
  platform_ = Platform{&s.device, &s.files,  &s.images, &s.audio,   &s.vibrator, &s.gallery, &s.notifications,
                       &s.push,   &s.review, &s.share,  &s.browser, &s.network,  &s.http,    &s.speech,
                       &s.clipboard, &s.fileChooser};
}

// Defined here because unique_ptr needs the complete Services type to delete it, and the header
// only declares it.
WebPlatform::~WebPlatform() = default;

SdlImages& WebPlatform::GetImages() { return services_->images; }

}  // namespace engine
