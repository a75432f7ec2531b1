/*
 * Holds a long-lived HTTP event stream open on a worker thread and passes what it brings to the
 * main thread. SetHandlers starts the worker, whose Run connects, reads and reconnects with
 * growing waits; libcurl feeds the bytes to the parser through Write, and Dispatch turns events
 * into tokens and messages. Token requests wait in a list until a token comes or their time runs
 * out. State shared by both threads is guarded by one mutex, and results cross over through Post.
 */
#include "engine/desktop/SsePush.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/desktop/CurlLibrary.h"
#include "engine/desktop/DesktopNetwork.h"
#include "engine/desktop/SseParser.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

// Owned by the SsePush through a shared pointer so that Post can hand out weak ones. The worker
// uses a plain pointer, which holds because the destructor joins it first.
struct SsePush::State : std::enable_shared_from_this<SsePush::State> {
  Options options;
  Poster toMain;
  int status = kAvailable;

  // Main thread only.
  std::function<void(const std::string&)> onToken;
  std::function<void(const PushMessage&)> onMessage;

  // Guards the fields from stopping to waiting. It is not recursive, so Reply, Post and the log
  // are called after releasing it.
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::string token;
  std::string lastError;
  // Kept when the parser is reset, so that the next connection can tell the server where the last
  // one left off.
  std::string lastEventId;
  struct Waiting {
    Answer<PushToken> answer;
    Clock::time_point deadline;
  };
  std::vector<Waiting> waiting;
  std::thread worker;

  // The stream being read (worker thread only).
  SseParser parser{[this](const SseParser::Event& e) { Dispatch(e); },
                   [this](const std::string& id) {
                     std::lock_guard lock(mutex);
                     lastEventId = id;
                   }};
  // Stream answers handed to the main thread and not yet run there: past kMostPending, more are dropped
  // until it catches up, so that a flood cannot pile up memory or keep the frames from coming.
  std::atomic<int> pending{0};
  int dropped = 0;  // worker thread only

  bool Stopping() {
    std::lock_guard lock(mutex);
    return stopping;
  }

  // A stream answer for the main thread, within the bound of those under way.
  void PostFromStream(std::function<void(State&)> task) {
    // Only the worker raises pending and the main thread only lowers it, so the count cannot pass
    // the bound between this check and the increment.
    if (pending.load() >= kMostPending) {
      if (dropped++ == 0) Log::Warn("Push messages come faster than the game takes them: dropped until it catches up");
      return;
    }
    // Setting the count back to 0 lets the next flood warn once again.
    if (dropped > 0) Log::Warn(std::to_string(std::exchange(dropped, 0)) + " push messages were dropped");
    ++pending;
    Post([task = std::move(task)](State& s) {
      // Lowered before the handler runs, so the place is free again whatever the handler does.
      --s.pending;
      task(s);
    });
  }

  // Runs a task on the main thread, if this client still exists by then.
  void Post(std::function<void(State&)> task) {
    std::weak_ptr<State> weak = shared_from_this();
    if (toMain) toMain([weak, task = std::move(task)] {
        if (auto s = weak.lock()) task(*s);
      });
  }

  // Answers are set on the main thread. They go through Post without the bound on stream answers,
  // so a flood of messages cannot cost a caller its reply.
  void Reply(std::vector<Waiting> done, PushToken value) {
    if (done.empty()) return;
    Post([done = std::move(done), value](State&) mutable {
      for (auto& w : done) w.answer.Set(value);
    });
  }

  // Token requests that waited too long fail; returns the nearest deadline still ahead.
  Clock::time_point ExpireWaiting() {
    // Expired requests are moved out under the lock and answered after it; being out of the list,
    // they cannot be answered a second time by an arriving token.
    std::vector<Waiting> expired;
    Clock::time_point nearest = Clock::time_point::max();
    std::string why;
    {
      std::lock_guard lock(mutex);
      auto now = Clock::now();
      for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->deadline <= now) {
          expired.push_back(std::move(*it));
          it = waiting.erase(it);
        } else {
          nearest = std::min(nearest, it->deadline);
          ++it;
        }
      }
      why = lastError.empty() ? "no token arrived in time" : "no token arrived in time: " + lastError;
    }
    Reply(std::move(expired), {TaskOutcome::Failed, "", why});
    return nearest;
  }

  void Dispatch(const SseParser::Event& e) {
    const std::string& payload = e.data;
    if (e.name == "token") {
      // An empty token is no answer: the requests go on waiting until a real one or their
      // deadline.
      if (payload.empty()) return;
      std::vector<Waiting> done;
      {
        std::lock_guard lock(mutex);
        // Storing the token and emptying the list under one lock leaves no gap: a GetToken call
        // either finds the token or is in the list taken here.
        token = payload;
        done.swap(waiting);
      }
      Reply(std::move(done), {TaskOutcome::Completed, payload, ""});
      PostFromStream([payload](State& s) {
        if (s.onToken) s.onToken(payload);
      });
    } else if (e.name == "message") {
      auto message = ParseMessage(payload);
      if (!message) {
        Log::Warn("A push message that is not one was ignored");
        return;
      }
      PostFromStream([m = *message](State& s) {
        if (s.onMessage) s.onMessage(m);
      });
    }
  }

  static size_t Write(char* bytes, size_t size, size_t n, void* self) {
    auto& s = *static_cast<State*>(self);
    // A stream past its bounds is dropped: libcurl ends the transfer when not all was taken.
    return s.parser.Feed(std::string_view(bytes, size * n)) ? size * n : 0;
  }

  // libcurl calls this regularly even while no data comes, about once a second, so requests expire
  // and a stop is noticed during a quiet stream. A non-zero result ends the transfer.
  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& s = *static_cast<State*>(self);
    s.ExpireWaiting();
    return s.Stopping() ? 1 : 0;
  }

  // One connection, read until it ends. True when the server opened an event stream.
  bool Stream() {
    parser.Reset();
    const CurlLibrary* lib = CurlLibrary::Get();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) return false;
    // libcurl does not copy this list, so it is freed only after the transfer.
    curl_slist* headers = lib->slist_append(nullptr, "Accept: text/event-stream");
    headers = lib->slist_append(headers, "Cache-Control: no-cache");
    {
      std::lock_guard lock(mutex);
      if (!lastEventId.empty()) headers = lib->slist_append(headers, ("Last-Event-ID: " + lastEventId).c_str());
    }
    lib->easy_setopt(curl, CURLOPT_URL, options.endpoint.c_str());
    lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options.allowLoopbackHttp ? "https,http" : "https");
    lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) lib->easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    // Under one byte a second for silenceSeconds counts as a dead connection; the server's
    // keep-alive comments are enough to prevent it. No limit is put on the total time, since a
    // good stream may last for hours.
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.silenceSeconds);
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Statuses of 400 and above fail the transfer, so that an error page is not parsed as events.
    lib->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &State::Write);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Progress is called only when this is switched to 0.
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &State::Progress);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    CURLcode rc = lib->easy_perform(curl);
    long code = 0;
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    // The address belongs to the curl handle, so it must be used before the cleanup below. A
    // redirect that is not followed is no error to libcurl, which is why it is reported
    // separately.
    char* elsewhere = nullptr;
    lib->easy_getinfo(curl, CURLINFO_REDIRECT_URL, &elsewhere);
    if (code >= 300 && code < 400)
      Log::Warn("The push server sent the stream elsewhere (" + std::to_string(code) + (elsewhere ? std::string(" to ") + elsewhere : std::string()) +
                "): the game does not follow it");
    lib->slist_free_all(headers);
    lib->easy_cleanup(curl);
    // Stays true for a stream that opened and dropped later; NextRetry weighs how long it lasted.
    bool opened = code == 200;
    // A transfer ended by Progress on stopping also returns an error, but is not worth a warning.
    if (rc != CURLE_OK && !Stopping()) {
      std::string why = parser.Broken() ? "it sent " + parser.Why() : lib->easy_strerror(rc);
      {
        std::lock_guard lock(mutex);
        lastError = why;
      }
      Log::Warn("The push stream " + std::string(opened ? "dropped" : "could not be opened") + ": " + why);
    }
    return opened;
  }

  void Run() {
    double retry = options.firstRetrySeconds;
    while (!Stopping()) {
      auto started = Clock::now();
      bool opened = Stream();
      double lasted = std::chrono::duration<double>(Clock::now() - started).count();
      // The wait is taken before it is doubled. With a first wait of 1 second and a high enough
      // limit, failures wait 1, 2, 4 and so on; if a steady stream then drops when 8 is due,
      // NextRetry returns 1 and the line after it makes this wait 1 too.
      double wait = retry;
      retry = NextRetry(retry, opened, lasted, options);
      if (retry == options.firstRetrySeconds) wait = retry;
      auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait));
      for (;;) {
        // The pause is slept in stages, because token requests must also expire between
        // connections: at a request's deadline the loop comes round, fails it and sleeps on until
        // the retry is due.
        auto nearest = std::min(until, ExpireWaiting());
        std::unique_lock lock(mutex);
        if (wake.wait_until(lock, nearest, [this] { return stopping; })) return;
        if (Clock::now() >= until) break;
      }
    }
  }
};

double SsePush::NextRetry(double retry, bool opened, double lastedSeconds, const Options& options) {
  // Only a stream that held is a good connection: one that opens and closes at once (a broken or hostile
  // server) backs off like a refused one.
  if (opened && lastedSeconds >= options.steadySeconds) return options.firstRetrySeconds;
  // With a limit of 60 seconds, 16 becomes 32, then 60 rather than 64, and stays there.
  return std::min(retry * 2, options.lastRetrySeconds);
}

// Only settles the status and opens no connection. The first obstacle found decides it: no
// endpoint, then one that is not secure, then a libcurl missing or without TLS.
SsePush::SsePush(Options options, Poster toMainThread) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
  state_->toMain = std::move(toMainThread);
  const std::string& url = state_->options.endpoint;
  // The colon or slash after the address is part of the test, so that a longer host name beginning
  // with the same digits does not match.
  bool loopback = state_->options.allowLoopbackHttp &&
                  (StartsWith(url, "http://127.0.0.1:") || StartsWith(url, "http://127.0.0.1/"));
  if (url.empty()) {
    state_->status = kNoEndpoint;
    return;
  }
  if (!StartsWith(url, "https://") && !loopback) {
    state_->status = kEndpointNotSecure;
    return;
  }
  // libcurl is opened only for an endpoint it will talk to.
  const CurlLibrary* lib = CurlLibrary::Get();
  curl_version_info_data* curl = lib ? lib->version_info(CURLVERSION_NOW) : nullptr;
  if (!curl || !(curl->features & CURL_VERSION_SSL)) state_->status = kNoTls;
}

// The flag is set under the mutex so that the worker cannot miss it between its check and its
// sleep. The join may wait until libcurl next calls Progress.
SsePush::~SsePush() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_all();
  if (state_->worker.joinable()) state_->worker.join();
}

// Answered at once with the status the constructor found; nothing is repaired.
Answer<PushDependencies> SsePush::CheckAndFixDependencies() {
  Answer<PushDependencies> answer;
  answer.Set({TaskOutcome::Completed, state_->status, ""});
  return answer;
}

void SsePush::SetHandlers(std::function<void(const std::string&)> onToken,
                          std::function<void(const PushMessage&)> onMessage) {
  state_->onToken = std::move(onToken);
  state_->onMessage = std::move(onMessage);
  // The handlers are in place before the thread starts. A later call replaces them and keeps the
  // running worker.
  if (state_->status != kAvailable || state_->worker.joinable()) return;
  state_->worker = std::thread([s = state_.get()] { s->Run(); });
}

Answer<PushToken> SsePush::GetToken() {
  Answer<PushToken> answer;
  // Without a usable endpoint no worker will ever run, so the request fails now instead of
  // waiting.
  if (state_->status != kAvailable) {
    answer.Set({TaskOutcome::Failed, "", "no push service is configured"});
    return answer;
  }
  // Held from the check to the push, so that a token arriving in between cannot leave this request
  // unanswered.
  std::lock_guard lock(state_->mutex);
  if (!state_->token.empty()) {
    answer.Set({TaskOutcome::Completed, state_->token, ""});
    return answer;
  }
  auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(state_->options.tokenWaitSeconds));
  state_->waiting.push_back({answer, Clock::now() + wait});
  state_->wake.notify_all();
  return answer;
}

std::optional<PushMessage> SsePush::ParseMessage(const std::string& text) {
  // The last argument turns exceptions off: this runs inside a libcurl callback, and bad JSON must
  // come back as a discarded value rather than throw through C code.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  PushMessage m;
  // A missing key or a value that is not a string reads as empty, so a partly filled message is
  // still delivered.
  auto str = [](const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
  };
  m.from = str(doc, "from");
  if (auto n = doc.find("notification"); n != doc.end() && n->is_object())
    m.notification = PushMessage::Notice{str(*n, "title"), str(*n, "body")};
  // Values that are not strings are kept as their JSON text: 5 becomes "5" and true becomes
  // "true".
  if (auto d = doc.find("data"); d != doc.end() && d->is_object())
    for (auto& [key, value] : d->items()) m.data.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  return m;
}

}  // namespace engine
