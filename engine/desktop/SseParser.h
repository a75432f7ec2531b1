#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Reads a Server-Sent Events stream as it comes, in chunks of any size: fields by line, an event at each
// blank line. What a server may send is bounded: a line longer than kMostLine or an event whose data
// passes kMostEvent breaks the stream (the connection is then dropped), so that neither a line without
// an end nor data never closed by a blank line can grow without bound. Each byte is scanned once.
class SseParser {
 public:
  static constexpr std::size_t kMostLine = 64 * 1024;
  static constexpr std::size_t kMostEvent = 256 * 1024;

  struct Event {
    std::string name;  // "message" when the stream named none
    std::string data;
  };
  using OnEvent = std::function<void(const Event&)>;
  using OnId = std::function<void(const std::string&)>;

  SseParser(OnEvent onEvent, OnId onId) : onEvent_(std::move(onEvent)), onId_(std::move(onId)) {}

  // False once the stream broke a bound; everything after is ignored until Reset.
  bool Feed(std::string_view chunk);
  bool Broken() const { return broken_; }
  // What broke it, for the log.
  const std::string& Why() const { return why_; }
  // A new connection: nothing of the last one is kept.
  void Reset();

 private:
  void Line(std::string_view line);
  void Dispatch();

  OnEvent onEvent_;
  OnId onId_;
  std::string line_, event_, data_;
  bool broken_ = false;
  std::string why_;
};

}  // namespace engine
