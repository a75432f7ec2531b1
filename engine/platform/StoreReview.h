#pragma once

#include <string>

#include "engine/platform/Browser.h"
#include "engine/platform/Notifications.h"

namespace engine {

// The review flow where there is no in-app review (a desktop, a browser): the request always succeeds,
// and the launch opens the game's store page in the browser, where the player can rate it; it answers
// whether a browser took the page.
class StoreReview : public Review {
 public:
  StoreReview(Browser& browser, std::string storePage) : browser_(browser), storePage_(std::move(storePage)) {}
  void SetStorePage(std::string storePage) { storePage_ = std::move(storePage); }

  bool Available() override { return !storePage_.empty(); }
  Answer<ReviewRequest> RequestReviewFlow() override {
    Answer<ReviewRequest> a;
    a.Set(Available() ? ReviewRequest{0, 1} : ReviewRequest{1, 0});
    return a;
  }
  Answer<bool> LaunchReviewFlow(int) override {
    Answer<bool> a;
    a.Set(Available() && browser_.Open(storePage_));
    return a;
  }

 private:
  Browser& browser_;
  std::string storePage_;
};

}  // namespace engine
