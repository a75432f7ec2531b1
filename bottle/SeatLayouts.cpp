/*
 * Creates a hidden ring of seats for each player count in advance and returns pointers to them,
 * while the objects themselves live in the scene tree. Every seat is recorded twice, in the
 * returned struct and in the GetbotteP lists for its count. Those lists are filled in seat order,
 * so index i means the same seat in all of them. A ring and its seats both start inactive, and
 * both have to be turned on before a seat can show.
 */
#include "bottle/SeatLayouts.h"

#include "bottle/DataPlayer.h"
#include "bottle/GetbotteP.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SharedTextSize.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game-ui/MenuWidgets.h"

using namespace engine;

namespace {

std::shared_ptr<Picture> DefaultAvatar(Object& parent) { return LoadArtPicture(parent, "seat/avatar.svg", 256, 256); }

// A chip that shows a label on a rounded background.
Label& Chip(Object& parent, std::string name, const RectLayout& layout, Color background, float textSize, Color text) {
  // The corner radius is the layout's offset height, which is the chip's real height only while
  // both anchors share the same y. Both callers keep to that: the name chip gives 44, the points
  // chip 38 or 34.
  Panel& p = MakePanel(parent, std::move(name), layout, background, layout.offsetMax.y - layout.offsetMin.y);
  p.shadowSize = 6;
  Label& l = MakeLabel(p.GetObject(), "Text", RectLayout::Fill(4), "", textSize, text, true);
  l.style.wrap = false;
  l.style.shadowOffset = {0, -2};
  return l;
}

void BuildSeat(Object& ring, int n, int i, SeatLayouts& out, GetbotteP& seating, const std::shared_ptr<Picture>& avatar) {
  const Theme& t = Theme::Current();
  bool pictures = n <= GetbotteP::kMaxPictureSeats;
  // Seats shrink as the ring fills: 12 players get 124 by 72, 13 get 106 by 68.
  Vec2 size = pictures ? Vec2{140, 160} : n <= 12 ? Vec2{124, 72} : Vec2{106, 68};
  Object& seat = ring.AddChild("Seat " + std::to_string(n) + "." + std::to_string(i), RectLayout::At({0.5f, 0.5f}, size));
  seat.SetActive(false);
  auto& record = seat.Add<DataPlayer>();
  auto& layout = seating.layouts[n];
  layout.strinpla.push_back(&seat);

  RawImage* photo = nullptr;
  if (pictures) {
    Object& frame = seat.AddChild("Frame", {{0.5f, 1}, {0.5f, 1}, {-54, -108}, {54, 0}, {0.5f, 0.5f}});
    Panel& disc = frame.Add<Panel>();
    disc.color = t.surface;
    disc.cornerRadius = 54;
    disc.shadowSize = 10;
    Object& pic = frame.AddChild("Photo", RectLayout::Fill(8));
    photo = &pic.Add<RawImage>();
    photo->circle = true;
    photo->picture = avatar;
    MakeImage(frame, "Ring", RectLayout::Fill(), "seat/frame.svg");
  }
  // Pushed even when null, so that a seat without a photo keeps its index in step with the other
  // lists. Readers must expect null here.
  layout.playerimage.push_back(photo);

  // With a photo the name starts 6 units under the 108-unit frame and ends at 158 of the seat's
  // 160.
  float nameTop = pictures ? -114 : 0;
  Label& name = Chip(seat, "Name", {{0, 1}, {1, 1}, {0, nameTop - 44}, {0, nameTop}, {0.5f, 0.5f}},
                     t.surfaceRaised.WithAlpha(0.92f), 26, t.text);
  name.style.minSize = 14;
  // With a photo the points overlap its lower right edge. Without one they straddle the seat's
  // bottom edge: in a 72-unit seat the name leaves 28 units and the points rise 20 of them.
  RectLayout pointsAt = pictures ? RectLayout{{1, 1}, {1, 1}, {-50, -110}, {0, -72}, {0.5f, 0.5f}}
                                 : RectLayout{{0.5f, 0}, {0.5f, 0}, {-28, -14}, {28, 20}, {0.5f, 0.5f}};
  Label& points = Chip(seat, "Points", pointsAt, t.gold, 24, t.textDark);
  points.style.shadowOffset = {0, 0};
  record.uitext = &name;
  record.uiPuntos = &points;
  layout.nameUiP.push_back(name.GetObject().Parent());  // the chip, not only its text
  layout.uiPunto.push_back(points.GetObject().Parent());

  auto& pulse = seat.Add<Animation>();
  AnimationClip chosen;
  chosen.name = "Chosen";
  chosen.wrap = AnimationClip::Wrap::PingPong;
  chosen.tweens = {Tween::Scale(1.0f, 1.18f, 2.0f, Ease::InOutSine)};
  pulse.AddClip(chosen);
  pulse.steps.rate = 30;
  out.seats[n].push_back(&seat);
  out.nameAnims[n].push_back(&pulse);
}

}  // namespace

SeatLayouts BuildSeatLayouts(Object& parent, Vec2 center) {
  SeatLayouts out;
  Object& holder = parent.AddChild("Obj sprite contenedor", RectLayout::Fill());
  auto& seating = holder.Add<GetbotteP>();
  out.seating = &seating;
  // Loaded once, before the loop, because every photo shares this picture.
  seating.defoulUserImage = DefaultAvatar(parent);
  for (int n = GetbotteP::kMinPlayers; n <= GetbotteP::kMaxPlayers; ++n) {
    Object& ring = holder.AddChild("uitext" + std::to_string(n), RectLayout::At({0, 0}, {10, 10}, center));
    ring.SetActive(false);
    auto& layout = ring.Add<RingLayout>();
    layout.radius = n <= 8 ? Vec2{262, 320} : Vec2{272, 340};
    layout.startAngle = -90;  // the first player sits nearest the phone's bottom edge
    seating.layouts[n].uitext = &ring;
    for (int i = 0; i < n; ++i) BuildSeat(ring, n, i, out, seating, seating.defoulUserImage);
    // One name size for the whole table: a long name shrinks every seat's name alike.
    auto& names = ring.Add<SharedTextSize>();
    // Has to follow the seat loop, which fills this list and gives each seat the DataPlayer read
    // here without a null check.
    for (Object* seat : out.seats[n]) names.labels.push_back(seat->Get<DataPlayer>()->uitext);
  }
  return out;
}
