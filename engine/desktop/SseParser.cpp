/*
 * Turns bytes cut at arbitrary points into events. Feed splits them at newlines and keeps an
 * unfinished line for the next chunk, Line sorts each whole line into name, data or id, and a
 * blank line makes Dispatch hand the event over.
 */
#include "engine/desktop/SseParser.h"

#include <utility>

namespace engine {

void SseParser::Reset() {
  line_.clear();
  event_.clear();
  data_.clear();
  broken_ = false;
  why_.clear();
}

bool SseParser::Feed(std::string_view chunk) {
  while (!broken_ && !chunk.empty()) {
    std::size_t end = chunk.find('\n');
    std::string_view part = chunk.substr(0, end);
    if (line_.size() + part.size() > kMostLine) {
      broken_ = true;
      why_ = "a line longer than " + std::to_string(kMostLine) + " bytes";
      break;
    }
    if (end == std::string_view::npos) {
      line_.append(part);  // the rest of the line comes with the next chunk
      break;
    }
    // A line lying whole in the chunk is parsed in place, without a copy.
    if (line_.empty()) {
      Line(part);
    } else {
      line_.append(part);
      Line(line_);
      line_.clear();
    }
    chunk.remove_prefix(end + 1);
  }
  return !broken_;
}

void SseParser::Line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) {
    // A blank line after nothing but comments or an id makes no event.
    if (!data_.empty() || !event_.empty()) Dispatch();
    return;
  }
  if (line[0] == ':') return;  // a comment: the server keeping the line alive
  std::size_t colon = line.find(':');
  std::string_view field = line.substr(0, colon);
  std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
  if (!value.empty() && value[0] == ' ') value.remove_prefix(1);
  if (field == "event") {
    event_ = value;
  } else if (field == "data") {
    if (data_.size() + value.size() + 1 > kMostEvent) {
      broken_ = true;
      why_ = "an event larger than " + std::to_string(kMostEvent) + " bytes";
      return;
    }
    data_.append(value);
    // Each data line ends in a newline and Dispatch removes the last: lines "a" and "b" give
    // "a\nb".
    data_.push_back('\n');
  } else if (field == "id") {
    if (onId_) onId_(std::string(value));
  }
}

void SseParser::Dispatch() {
  if (!data_.empty() && data_.back() == '\n') data_.pop_back();
  // The fields are emptied before the callback runs, ready for the next event.
  Event e{event_.empty() ? "message" : std::exchange(event_, {}), std::exchange(data_, {})};
  event_.clear();
  if (onEvent_) onEvent_(e);
}

}  // namespace engine
