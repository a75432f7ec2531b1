// The window tests' report endpoint: an HTTPS server on 127.0.0.1 with the test's own certificate, which
// takes a few reports, writes down each field it received and stops by itself.
//   brindalia_report_server CERT KEY PORT_FILE RECORD_FILE [CONNECTIONS] [LIFETIME_SECONDS]
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/LocalServer.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s CERT KEY PORT_FILE RECORD_FILE [CONNECTIONS] [LIFETIME_SECONDS]\n", argv[0]);
    return 2;
  }
  std::string record = argv[4];
  LocalServer::Options options;
  options.certFile = argv[1];
  options.keyFile = argv[2];
  options.connections = argc > 5 ? std::stoi(argv[5]) : 2;
  options.lifetimeSeconds = argc > 6 ? std::stod(argv[6]) : 60;
  LocalServer server(options, [record](const LocalServer::Request& r) {
    std::ofstream out(record, std::ios::app);
    out << r.method << " " << r.path << "\n";
    for (auto& [name, value] : DecodeForm(r.body)) {
      std::string v;
      for (char c : value) v += c == '\n' ? std::string("\\n") : std::string(1, c);
      out << name << "=" << v << "\n";
    }
    return LocalServer::Reply{};
  });
  if (!server.Ok()) return 1;
  {
    std::string temp = std::string(argv[3]) + ".part";
    std::ofstream(temp) << server.Port() << "\n";
    std::rename(temp.c_str(), argv[3]);
  }
  server.WaitUntilDone();
  return 0;
}
