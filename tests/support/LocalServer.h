#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A web server of the test's own, on 127.0.0.1 only: it takes at most `connections` connections, one
// after the other, answers each as `answer` says, and stops by itself once it has served them or its
// lifetime is over, whichever comes first. Given a certificate and a key, it speaks TLS.
class LocalServer {
 public:
  struct Request {
    std::string method, path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };
  struct Reply {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    bool stall = false;               // never answer: hold the line until the client gives up
    std::vector<std::string> stream;  // an event stream: these chunks after the headers, then close
    std::string location;             // a redirect's Location header, when set
    // A hostile server's ways. More of the stream (or of a body sent without a length) made by `more`,
    // chunk after chunk, until it gives an empty one, the client goes or the server's lifetime is over;
    // everything sent a byte at a time with this gap between bytes (a slow-loris server); the
    // connection reset at the end instead of closed.
    std::function<std::string(int chunk)> more;
    double dripSeconds = 0;
    bool reset = false;
  };
  struct Options {
    int connections = 1;
    double lifetimeSeconds = 20;
    std::string certFile, keyFile;  // both set: TLS
  };

  LocalServer(Options options, std::function<Reply(const Request&)> answer);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool Ok() const { return port_ > 0; }
  int Port() const { return port_; }
  // "https://127.0.0.1:PORT/path" (http without TLS).
  std::string Url(const std::string& path) const;
  std::vector<Request> Requests();
  // Waits until `n` requests have come, or the server has stopped; true when they came.
  bool WaitForRequests(std::size_t n);
  // Waits until the server has stopped by itself.
  void WaitUntilDone();

 private:
  struct Tls;
  void Serve();
  void Handle(int fd);

  Options options_;
  std::function<Reply(const Request&)> answer_;
  std::unique_ptr<Tls> tls_;
  int listen_ = -1;
  int port_ = 0;
  bool stop_ = false;
  bool done_ = false;
  std::vector<Request> requests_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
};

// The fields of a URL-encoded form, decoded, in order.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body);

// A self-signed certificate for 127.0.0.1 and its key, made by openssl in `dir`; false without openssl.
bool MakeSelfSignedCertificate(const std::string& dir, std::string& certFile, std::string& keyFile);
