#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}
class SoundClick;
class Inicount;
class appRewie;

// The like panel, hidden: asks whether the players enjoy the game; its yes asks for the store's review
// (`appRewie.ShowTheReview`, then `onLike`), and it also invites a friend (`Share`). Its root is
// "panelLike"; `appRewie` sits beside it and opens it.
appRewie& BuildLikePanel(engine::Object& parent, SoundClick& click, const std::string& storePage,
                         const std::string& shareClass, std::function<void()> onLike);

// The rating panel, hidden: five stars (`TouchRate`) and a picture that follows them (`DinamiRate`), the
// store link (`Inicount.Calificar`) and not now (`Inicount.AhoraNo`). Its root is "PanelCalifi";
// `Inicount` sits beside it and counts the day when its scene starts.
Inicount& BuildRatingPanel(engine::Object& parent, SoundClick& click, const std::string& storePage);
