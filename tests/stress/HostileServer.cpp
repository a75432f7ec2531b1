// A hostile push server for the stress runs: HTTPS on 127.0.0.1 with the test's own certificate, that
// answers every connection of its lifetime in one hostile way.
//   brindalia_hostile_server MODE CERT KEY PORT_FILE SECONDS
// MODE: endless-line (a line that never ends), unclosed-data (data lines never closed by a blank line),
// flood (events as fast as the client reads them), slow (a byte of a comment every 10 ms, a slow-loris),
// reset (half an event, then a reset), redirect (302 to another address).
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Numbers.h"
#include "tests/support/LocalServer.h"

namespace {

LocalServer::Reply Hostile(const std::string& mode) {
  LocalServer::Reply r;
  if (mode == "redirect") {
    r.status = 302;
    r.location = "https://127.0.0.1:9/elsewhere";
    return r;
  }
  r.stream = {": hostile\n\n"};
  if (mode == "endless-line") r.more = [](int) { return std::string(16384, 'x'); };
  else if (mode == "unclosed-data") r.more = [](int) { return "data: " + std::string(16384, 'd') + "\n"; };
  else if (mode == "flood")
    r.more = [](int n) {
      std::string events;
      for (int i = 0; i < 100; ++i)
        events += "event: message\ndata: {\"from\": \"flood\", \"notification\": {\"title\": \"T" + std::to_string(n) +
                  "\", \"body\": \"B\"}}\n\n";
      return events;
    };
  else if (mode == "slow") {
    r.more = [](int) { return std::string(": "); };
    r.dripSeconds = 0.01;
  } else if (mode == "reset") {
    r.stream.push_back("event: message\ndata: {\"from\"");
    r.reset = true;
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::set<std::string> modes{"endless-line", "unclosed-data", "flood", "slow", "reset", "redirect"};
  int seconds = argc == 6 ? engine::WholeNumber(argv[5]).value_or(0) : 0;
  std::string mode = argc == 6 ? argv[1] : "";
  if (seconds <= 0 || !modes.count(mode)) {
    std::fprintf(stderr, "usage: %s endless-line|unclosed-data|flood|slow|reset|redirect CERT KEY PORT_FILE SECONDS\n", argv[0]);
    return 2;
  }
  LocalServer::Options options;
  options.certFile = argv[2];
  options.keyFile = argv[3];
  options.connections = 1 << 20;
  options.lifetimeSeconds = seconds;
  LocalServer server(options, [mode](const LocalServer::Request&) { return Hostile(mode); });
  if (!server.Ok()) return 1;
  {
    std::string temp = std::string(argv[4]) + ".part";
    std::ofstream(temp) << server.Port() << "\n";
    std::rename(temp.c_str(), argv[4]);
  }
  server.WaitUntilDone();
  std::printf("%zu connections\n", server.Requests().size());
  return 0;
}
