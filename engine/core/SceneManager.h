#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class Engine;
class Scene;

// Scenes by build index: each is a function that fills a new scene with its content. A load asked for
// during a frame happens at the end of that frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(int buildIndex, Builder builder) { builders_[buildIndex] = std::move(builder); }
  bool Has(int buildIndex) const { return builders_.count(buildIndex) != 0; }

  void Load(int buildIndex);            // at the end of the current frame
  bool LoadNow(int buildIndex);         // at once; for start-up and tests
  void ApplyPending();
  bool LoadPending() const { return pending_.has_value(); }

  Scene* Active() const { return active_.get(); }
  void Unload();

  // Run round every scene's builder: settings that hold for a whole scene are taken before it is built,
  // and what every scene gets is added once it is.
  std::function<void(Scene&)> beforeBuild, afterBuild;

 private:
  Engine& engine_;
  std::map<int, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::optional<int> pending_;
};

}  // namespace engine
