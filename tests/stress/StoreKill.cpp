// The kill test: a child writes bursts of preference changes, each one acknowledged once the store call
// has returned, and is killed (SIGKILL) at a random moment, over and over. After each kill the store file
// must pass its integrity check and hold every acknowledged write (the one under way at the kill may or
// may not be there). A deliberately naive store, which rewrites its whole file in place at every write,
// runs through the same harness as a control: the harness must catch it losing data.
//
//   brindalia_storekill --store sqlite|naive --kills N [--dir DIR] [--seed S]
//
// Prints one line of figures; exits 0 when the store kept everything (sqlite), or when the harness caught
// the naive store losing data (naive); 1 otherwise.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// The control: the whole map rewritten in place at every write, with no temporary file and no sync.
class NaiveStore : public engine::MemoryPreferenceStore {
 public:
  explicit NaiveStore(std::string path) : path_(std::move(path)) { Load(path_, values_); }
  void SetInt(std::string_view k, std::int32_t v) override {
    MemoryPreferenceStore::SetInt(k, v);
    Save();
  }
  void SetString(std::string_view k, std::string_view v) override {
    MemoryPreferenceStore::SetString(k, v);
    Save();
  }
  void DeleteKey(std::string_view k) override {
    MemoryPreferenceStore::DeleteKey(k);
    Save();
  }

  // One line per key: "i key value" or "s key length" followed by the text; false when the file is
  // not whole (a line or a text cut short).
  static bool Load(const std::string& path, std::map<std::string, Value, std::less<>>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string kind, key;
    while (in >> kind >> key) {
      if (kind == "i") {
        std::int32_t v;
        if (!(in >> v)) return false;
        out[key] = v;
      } else if (kind == "s") {
        std::size_t n;
        if (!(in >> n) || in.get() != ' ') return false;
        std::string text(n, '\0');
        if (!in.read(text.data(), static_cast<std::streamsize>(n))) return false;
        out[key] = text;
      } else {
        return false;
      }
      if (in.get() != '\n') return false;
    }
    return in.eof();
  }

 private:
  void Save() {
    std::string all;
    for (const auto& [k, v] : values_) {
      if (auto* i = std::get_if<std::int32_t>(&v)) all += "i " + k + " " + std::to_string(*i) + "\n";
      else all += "s " + k + " " + std::to_string(std::get<std::string>(v).size()) + " " + std::get<std::string>(v) + "\n";
    }
    int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < all.size();) {
      ssize_t n = ::write(fd, all.data() + done, std::min<std::size_t>(all.size() - done, 4096));
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  std::string path_;
};

// One change, as the writer announces it before making it.
struct Change {
  char op = 0;  // 'i' integer, 's' string, 'd' delete
  std::string key;
  std::string text;  // the integer in decimal for 'i'
};

bool WriteAll(int fd, const void* p, std::size_t n) {
  const char* c = static_cast<const char*>(p);
  while (n > 0) {
    ssize_t w = ::write(fd, c, n);
    if (w <= 0) return false;
    c += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Messages on the pipe: 'I' + op + key length + text length + key + text (an intent), or 'A' (done).
bool Announce(int fd, const Change& c) {
  std::uint32_t sizes[2] = {static_cast<std::uint32_t>(c.key.size()), static_cast<std::uint32_t>(c.text.size())};
  char head[2] = {'I', c.op};
  return WriteAll(fd, head, 2) && WriteAll(fd, sizes, sizeof sizes) && WriteAll(fd, c.key.data(), c.key.size()) &&
         WriteAll(fd, c.text.data(), c.text.size());
}

std::unique_ptr<engine::PreferenceStore> OpenStore(const std::string& kind, const std::string& path) {
  if (kind == "naive") return std::make_unique<NaiveStore>(path);
  return std::make_unique<engine::SqlitePreferenceStore>(path);
}

// Bursts of writes to a pool of keys, of texts from empty to a few kilobytes, with pauses between bursts.
[[noreturn]] void Writer(const std::string& kind, const std::string& path, int fd, std::uint64_t seed) {
  engine::Log::SetConsole(false);
  auto store = OpenStore(kind, path);
  std::mt19937_64 gen(seed);
  auto pick = [&gen](int n) { return static_cast<int>(gen() % static_cast<std::uint64_t>(n)); };
  for (;;) {
    for (int burst = 1 + pick(40); burst > 0; --burst) {
      Change c;
      int k = pick(120), roll = pick(100);
      if (roll < 45) {
        c = {'i', "n" + std::to_string(k), std::to_string(static_cast<std::int32_t>(gen()))};
      } else if (roll < 90) {
        c = {'s', "s" + std::to_string(k), std::string(static_cast<std::size_t>(pick(3000)), static_cast<char>('a' + pick(26)))};
      } else {
        c = {'d', (pick(2) ? "n" : "s") + std::to_string(k), ""};
      }
      if (!Announce(fd, c)) ::_exit(1);
      if (c.op == 'i') store->SetInt(c.key, std::stoi(c.text));
      else if (c.op == 's') store->SetString(c.key, c.text);
      else store->DeleteKey(c.key);
      if (!WriteAll(fd, "A", 1)) ::_exit(1);
    }
    ::usleep(static_cast<useconds_t>(pick(3000)));
  }
}

// Reads the writer's messages until the deadline or the end of the pipe; acknowledged changes go into
// `model`; the last announced one still unacknowledged is left in `pending`.
class Reader {
 public:
  explicit Reader(int fd) : fd_(fd) {}
  void Until(std::chrono::steady_clock::time_point deadline, std::map<std::string, Change>& model,
             std::optional<Change>& pending) {
    for (;;) {
      Parse(model, pending);
      int wait = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now()).count());
      if (deadline != Forever() && wait <= 0) return;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, deadline == Forever() ? -1 : std::max(wait, 0)) <= 0) {
        if (deadline == Forever()) return;
        continue;
      }
      char buf[65536];
      ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) {
        Parse(model, pending);
        return;
      }
      bytes_.append(buf, static_cast<std::size_t>(n));
    }
  }
  static std::chrono::steady_clock::time_point Forever() { return std::chrono::steady_clock::time_point::max(); }
  long acknowledged = 0;

 private:
  void Parse(std::map<std::string, Change>& model, std::optional<Change>& pending) {
    for (;;) {
      if (bytes_.empty()) return;
      if (bytes_[0] == 'A') {
        if (pending) model[pending->key] = *pending;
        pending.reset();
        ++acknowledged;
        bytes_.erase(0, 1);
        continue;
      }
      if (bytes_.size() < 10) return;
      std::uint32_t sizes[2];
      std::memcpy(sizes, bytes_.data() + 2, sizeof sizes);
      std::size_t whole = 10 + sizes[0] + sizes[1];
      if (bytes_.size() < whole) return;
      pending = Change{bytes_[1], bytes_.substr(10, sizes[0]), bytes_.substr(10 + sizes[0], sizes[1])};
      bytes_.erase(0, whole);
    }
  }
  int fd_;
  std::string bytes_;
};

// What the store file holds now, key by key, as changes; nothing when it is not a whole store.
std::optional<std::map<std::string, Change>> Stored(const std::string& kind, const std::string& path) {
  std::map<std::string, engine::MemoryPreferenceStore::Value, std::less<>> values;
  if (kind == "naive") {
    if (!NaiveStore::Load(path, values)) return std::nullopt;
  } else {
    if (fs::exists(path) && !engine::SqlitePreferenceStore::IntegrityCheck(path)) return std::nullopt;
    engine::SqlitePreferenceStore store(path);
    if (!store.Persistent() || !store.MovedAside().empty()) return std::nullopt;
    values = store.Values();
  }
  std::map<std::string, Change> out;
  for (const auto& [k, v] : values) {
    if (auto* i = std::get_if<std::int32_t>(&v)) out[k] = {'i', k, std::to_string(*i)};
    else out[k] = {'s', k, std::get<std::string>(v)};
  }
  return out;
}

bool Same(const std::optional<Change>& want, const Change* have) {
  if (!want || want->op == 'd') return have == nullptr;
  return have && have->op == want->op && have->text == want->text;
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind = "sqlite", dir;
  int kills = 100;
  std::uint64_t seed = 2024;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--store") kind = v;
    else if (a == "--kills") kills = std::stoi(v);
    else if (a == "--dir") dir = v;
    else if (a == "--seed") seed = std::stoull(v);
  }
  if (kind != "sqlite" && kind != "naive") {
    std::fprintf(stderr, "brindalia_storekill: --store takes sqlite or naive\n");
    return 2;
  }
  engine::Log::SetConsole(false);
  bool ownDir = dir.empty();
  if (ownDir) dir = fs::temp_directory_path() / ("brindalia-storekill-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = dir + (kind == "naive" ? "/naive.txt" : "/preferences.sqlite");
  signal(SIGPIPE, SIG_IGN);

  std::mt19937_64 gen(seed);
  std::map<std::string, Change> model;  // every acknowledged change, by key
  int corrupt = 0, lost = 0, inFlightKept = 0;
  long acknowledged = 0;
  auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < kills; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) return 1;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      Writer(kind, path, fds[1], gen());
    }
    ::close(fds[1]);
    Reader reader(fds[0]);
    std::optional<Change> pending;
    // A random moment: often within the first burst, sometimes after many.
    auto after = std::chrono::microseconds(200 + static_cast<long>(gen() % 40000));
    reader.Until(std::chrono::steady_clock::now() + after, model, pending);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    reader.Until(Reader::Forever(), model, pending);
    ::close(fds[0]);
    acknowledged += reader.acknowledged;

    auto stored = Stored(kind, path);
    if (!stored) {
      ++corrupt;
      std::error_code ec;
      fs::remove(path, ec);
      model.clear();
      continue;
    }
    int missing = 0;
    std::map<std::string, bool> keys;
    for (const auto& [k, c] : model) keys[k] = true;
    for (const auto& [k, c] : *stored) keys[k] = true;
    if (pending) keys[pending->key] = true;
    for (const auto& [k, unused] : keys) {
      auto it = stored->find(k);
      const Change* have = it == stored->end() ? nullptr : &it->second;
      auto m = model.find(k);
      std::optional<Change> acked = m == model.end() ? std::nullopt : std::optional<Change>(m->second);
      if (Same(acked, have)) continue;
      if (pending && pending->key == k && Same(pending, have)) {
        ++inFlightKept;
        continue;
      }
      ++missing;
    }
    if (missing > 0) ++lost;
    // The next round starts from what the store really holds.
    model = *stored;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("store=%s kills=%d acknowledged=%ld corrupt=%d lost=%d in-flight-kept=%d seconds=%.1f\n", kind.c_str(),
              kills, acknowledged, corrupt, lost, inFlightKept, seconds);
  if (ownDir) fs::remove_all(dir);
  bool caught = corrupt + lost > 0;
  return kind == "sqlite" ? (caught ? 1 : 0) : (caught ? 0 : 1);
}
