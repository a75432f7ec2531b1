#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>

#include "engine/desktop/DesktopNetwork.h"

// The game quits while a problem report is still being sent to a server that never answers: the post is
// cut short and its worker done before the form poster is gone.
TEST(CurlHttpForm, GoingAwayEndsAPostUnderWay) {
  int server = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(::listen(server, 1), 0);
  ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr*>(&at), &len), 0);

  auto answers = std::make_shared<std::atomic<int>>(0);
  auto form = std::make_unique<engine::CurlHttpForm>([answers](std::function<void()>) { ++*answers; });
  // https only: the post connects and waits in its TLS handshake, which nothing here answers.
  form->Post("https://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/report", {{"entry.1", "hello"}});
  int client = ::accept(server, nullptr, nullptr);
  ASSERT_GE(client, 0);
  form.reset();

  // Whatever the post sent is there to read, and then the end of the connection, not a wait for more.
  char buf[4096];
  ssize_t n;
  while ((n = ::recv(client, buf, sizeof buf, MSG_DONTWAIT)) > 0) {
  }
  EXPECT_EQ(n, 0) << (n < 0 && errno == EAGAIN ? "the connection is still open" : "recv failed");
  EXPECT_EQ(*answers, 1) << "the cut post still answered, once, before the poster went";
  ::close(client);
  ::close(server);
}
