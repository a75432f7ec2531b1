/*
 * A small HTTP or HTTPS server on the loopback address that answers test clients from a callback,
 * one connection at a time on its own thread. The constructor binds a port and starts Serve, which
 * accepts connections and passes each to Handle; Handle reads a request, asks answer_ for a Reply
 * and sends it in the way the Reply asks for. The mutex guards stop_, done_ and the recorded
 * requests, and changed_ wakes the waiting callers. Two helpers decode form bodies and make a
 * certificate for HTTPS.
 */
#include "tests/support/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/desktop/Launcher.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest that a wait on a socket lasts before the loops look at over() again, and so roughly
// how late a stop is noticed.
constexpr int kPollMs = 50;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A code not listed still goes out with its number, as in "302 Status"; clients act on the number,
// not on the words.
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 303: return "See Other";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

// Owns the context, so the constructor's early returns free it too. Whether tls_ is set also
// decides between https and http in Url and Handle.
struct LocalServer::Tls {
  SSL_CTX* ctx = nullptr;
  ~Tls() {
    if (ctx) SSL_CTX_free(ctx);
  }
};

// A failed step returns before the thread starts. As done_ is set by that thread alone, callers
// must check that the server started before they wait on it.
LocalServer::LocalServer(Options options, std::function<Reply(const Request&)> answer)
    : options_(std::move(options)), answer_(std::move(answer)) {
  // OpenSSL writes with write(), which raises SIGPIPE once a client has gone in the middle of an
  // answer; a server of the test's own only wants to see the failed write.
  std::signal(SIGPIPE, SIG_IGN);
  if (!options_.certFile.empty()) {
    tls_ = std::make_unique<Tls>();
    tls_->ctx = SSL_CTX_new(TLS_server_method());
    if (!tls_->ctx || SSL_CTX_use_certificate_file(tls_->ctx, options_.certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_->ctx, options_.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
      return;
  }
  listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // this machine only
  addr.sin_port = 0;                               // any free port
  socklen_t len = sizeof addr;
  if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_, 4) != 0 ||
      getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(listen_);
    listen_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
  // Started last, because Serve uses the listening socket and the options from its first line.
  thread_ = std::thread([this] { Serve(); });
}

LocalServer::~LocalServer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // Joined before listen_ is looked at: Serve closes the socket itself and leaves -1, which keeps
  // the next line from closing it twice.
  if (thread_.joinable()) thread_.join();
  if (listen_ >= 0) close(listen_);
}

std::string LocalServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LocalServer::Request> LocalServer::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool LocalServer::WaitForRequests(std::size_t n) {
  std::unique_lock lock(mutex_);
  // Also wakes when the server ends, so a test that expected more requests gets false instead of
  // hanging.
  changed_.wait(lock, [&] { return requests_.size() >= n || done_; });
  return requests_.size() >= n;
}

void LocalServer::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done_; });
}

void LocalServer::Serve() {
  auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.lifetimeSeconds));
  auto over = [&] {
    std::lock_guard lock(mutex_);
    return stop_ || Clock::now() >= end;
  };
  for (int served = 0; served < options_.connections && !over();) {
    pollfd p{listen_, POLLIN, 0};
    if (poll(&p, 1, kPollMs) <= 0) continue;
    int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Counted once accepted, so a connection that fails its handshake or sends no request uses up
    // one of options_.connections too.
    ++served;
    timeval tv{0, kPollMs * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);  // a client that reads nothing cannot hold us
    Handle(fd);
    close(fd);
  }
  // No more connections: a client that tries again is refused.
  close(listen_);
  listen_ = -1;
  // Set after the socket is closed, so whoever wakes from WaitUntilDone finds new connections
  // already refused.
  std::lock_guard lock(mutex_);
  done_ = true;
  changed_.notify_all();
}

void LocalServer::Handle(int fd) {
  // Counted from the start of this connection, not of the server: with a lifetime of 10 s, one
  // accepted at 9 s may go on until 19 s.
  auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.lifetimeSeconds));
  auto over = [&] {
    std::lock_guard lock(mutex_);
    return stop_ || Clock::now() >= end;
  };
  SSL* ssl = nullptr;
  if (tls_) {
    ssl = SSL_new(tls_->ctx);
    SSL_set_fd(ssl, fd);
    int rc;
    // A client slow in its handshake makes the call time out, and it is tried again until the time
    // is over. A connection that fails here records no request and never reaches answer_.
    while ((rc = SSL_accept(ssl)) != 1) {
      int e = SSL_get_error(ssl, rc);
      if ((e != SSL_ERROR_WANT_READ && e != SSL_ERROR_SYSCALL) || errno != EAGAIN || over()) {
        SSL_free(ssl);
        return;  // a client that does not trust us, or none at all
      }
    }
  }
  // >0 bytes, 0 closed, -1 nothing yet.
  auto receive = [&](char* buf, int size) -> int {
    if (ssl) {
      int n = SSL_read(ssl, buf, size);
      if (n > 0) return n;
      int e = SSL_get_error(ssl, n);
      return (e == SSL_ERROR_WANT_READ || (e == SSL_ERROR_SYSCALL && errno == EAGAIN)) ? -1 : 0;
    }
    ssize_t n = recv(fd, buf, static_cast<std::size_t>(size), 0);
    if (n > 0) return static_cast<int>(n);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? -1 : 0;
  };
  // Everything or nothing: false once the client is gone or the server's time is over.
  auto sendNow = [&](const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
      if (over()) return false;
      if (ssl) {
        int n = SSL_write(ssl, data + done, static_cast<int>(size - done));
        if (n > 0) {
          done += static_cast<std::size_t>(n);
          continue;
        }
        // OpenSSL wants an unfinished write repeated with the same arguments; done has not moved,
        // so the next pass does just that.
        int e = SSL_get_error(ssl, n);
        if (e == SSL_ERROR_WANT_WRITE || (e == SSL_ERROR_SYSCALL && errno == EAGAIN)) continue;
        return false;
      }
      ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
      if (n > 0) done += static_cast<std::size_t>(n);
      else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      else return false;
    }
    return true;
  };
  // Declared ahead of the lambdas, which hold it by reference and so see the answer once it is
  // assigned below.
  Reply reply;
  auto send = [&](const std::string& data) {
    // The drip covers the header as well as the body: at 0.01 s a byte, 100 bytes take at least a
    // second.
    if (reply.dripSeconds <= 0) return sendNow(data.data(), data.size());
    for (char c : data) {
      if (!sendNow(&c, 1)) return false;
      std::this_thread::sleep_for(std::chrono::duration<double>(reply.dripSeconds));
    }
    return true;
  };
  auto sendMore = [&] {
    if (!reply.more) return;
    // Goes on until the callback returns an empty chunk, the client leaves or the time is over.
    for (int n = 0;; ++n) {
      std::string chunk = reply.more(n);
      if (chunk.empty() || !send(chunk)) return;
    }
  };

  std::string in;
  std::size_t headerEnd = std::string::npos, need = 0;
  char buf[4096];
  while (!over()) {
    // The 4 is the blank line's "\r\n\r\n": a header of 100 bytes with a Content-Length of 20 is
    // whole at 124.
    if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + need) break;
    int n = receive(buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) continue;
    in.append(buf, static_cast<std::size_t>(n));
    // Searches all that has come so far, so an end mark split between two reads is still found.
    // Without a Content-Length, need stays 0 and the body counts as empty.
    if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
      std::string head = Lower(in.substr(0, headerEnd));
      auto at = head.find("content-length:");
      if (at != std::string::npos) need = std::stoul(head.substr(at + 15));
    }
  }
  if (headerEnd != std::string::npos) {
    Request request;
    std::string head = in.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    // The path lies between the first and the last space: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    request.path = first.substr(request.method.size() + 1, first.rfind(' ') - request.method.size() - 1);
    // Here at rests on the line break before a header, hence the + 2. Names are stored in lower
    // case and must be looked up so; of a repeated header the last value stays.
    for (std::size_t at = lineEnd; at != std::string::npos && at < head.size();) {
      std::size_t next = head.find("\r\n", at + 2);
      std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
      if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        request.headers[Lower(line.substr(0, colon))] = value;
      }
      at = next;
    }
    request.body = in.substr(headerEnd + 4, need);
    // Called without the mutex, so the callback may itself call Requests(), which does not yet
    // hold this request.
    reply = answer_ ? answer_(request) : Reply{};
    {
      // Recorded before any of the reply is sent, so a test whose client has its answer will find
      // the request here.
      std::lock_guard lock(mutex_);
      requests_.push_back(std::move(request));
      changed_.notify_all();
    }
  }
  // The first case that fits wins: stall, then stream, then more, then a plain reply. A stalled
  // client gets nothing; its bytes are read and dropped until it closes or the time is over.
  if (reply.stall) {
    while (!over() && receive(buf, sizeof buf) != 0) {
    }
  } else if (!reply.stream.empty()) {
    // The status is fixed at 200 here, whatever the Reply says. With no Content-Length, the end of
    // the connection marks the end of the stream.
    bool on = send("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
    for (const auto& chunk : reply.stream) on = on && send(chunk);
    if (on) sendMore();
  } else if (headerEnd != std::string::npos && reply.more) {
    if (send("HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\nContent-Type: " +
             reply.contentType + "\r\nConnection: close\r\n\r\n" + reply.body))
      sendMore();
  } else if (headerEnd != std::string::npos) {
    std::string location = reply.location.empty() ? "" : "Location: " + reply.location + "\r\n";
    send("HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n" + location + "Content-Type: " +
         reply.contentType + "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
         reply.body);
  }
  if (reply.reset) {
    // Lingering for zero seconds makes the close in Serve send a reset. The TLS goodbye is skipped
    // in this case, as it would announce an orderly end.
    linger now{1, 0};  // closed at once, with a reset
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  } else if (ssl) {
    SSL_shutdown(ssl);
  }
  // Frees the TLS state but not the descriptor, which SSL_set_fd leaves to its owner; Serve closes
  // it.
  if (ssl) SSL_free(ssl);
}

// Splits before it decodes, so an encoded separator stays in its value: "a=1%262&b" gives a with
// "1&2" and b with an empty text.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
  auto decode = [](const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '+') out += ' ';
      else if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else out += s[i];
    }
    return out;
  };
  std::vector<std::pair<std::string, std::string>> fields;
  // The last field sets start to size + 1, which ends the loop. An empty body or a doubled "&"
  // yields an empty pair, which is skipped.
  for (std::size_t start = 0; start <= body.size();) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string pair = body.substr(start, end - start);
    std::size_t eq = pair.find('=');
    if (!pair.empty()) fields.emplace_back(decode(pair.substr(0, eq)), eq == std::string::npos ? "" : decode(pair.substr(eq + 1)));
    start = end + 1;
  }
  return fields;
}

bool MakeSelfSignedCertificate(const std::string& dir, std::string& certFile, std::string& keyFile) {
  certFile = dir + "/cert.pem";
  keyFile = dir + "/key.pem";
  // The key has no passphrase, so the server can load it unattended. The address is also given as
  // a subjectAltName, where clients look for the host they connect to.
  auto r = engine::Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", keyFile, "-out", certFile, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                        "subjectAltName=IP:127.0.0.1"});
  return r.started && r.exitCode == 0;
}
