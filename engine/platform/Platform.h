/*
 * Gathers the service interfaces into one struct of pointers, so that a single object gives access
 * to the whole platform. Each pointer starts null until a backend sets it.
 */
#pragma once

#include "engine/platform/Audio.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileChooser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Images.h"
#include "engine/platform/Network.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Share.h"
#include "engine/platform/Speech.h"
#include "engine/platform/Vibrator.h"

namespace engine {

// Every service the game may ask of the platform. A backend (real or headless) fills all of them.
struct Platform {
  // These are plain pointers: copying or destroying a Platform neither copies nor deletes a
  // service, so whoever made the services must keep them alive for as long as it is used.
  Device* device = nullptr;
  Files* files = nullptr;
  Images* images = nullptr;
  Audio* audio = nullptr;
  Vibrator* vibrator = nullptr;
  Gallery* gallery = nullptr;
  Notifications* notifications = nullptr;
  Push* push = nullptr;
  Review* review = nullptr;
  Share* share = nullptr;
  Browser* browser = nullptr;
  Network* network = nullptr;
  HttpForm* http = nullptr;
  Speech* speech = nullptr;
  Clipboard* clipboard = nullptr;
  FileChooser* fileChooser = nullptr;
};

}  // namespace engine
