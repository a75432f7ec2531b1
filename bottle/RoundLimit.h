#pragma once

// What the bottle asks of the end of the game on "Control de rondas": the limit it shows, the check after
// each judgement, and hiding the judgement controls. The end of the game sits above the bottle game and
// implements this, so the bottle never includes it.
class RoundLimit {
 public:
  virtual ~RoundLimit() = default;
  virtual int Limit() const = 0;
  virtual void ComprobarFinRondas() = 0;
  virtual void DesactivarIndicadores() = 0;
};
