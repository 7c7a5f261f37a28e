#include "backend/head_recorder.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/text.h"

namespace backend {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr int kPollMilliseconds = 20;

/// Reads until the head and the body that it announces are in, or the peer stops.
std::string ReadRequest(int connection) {
  constexpr timeval kPatience{.tv_sec = 10, .tv_usec = 0};
  setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  std::string request;
  std::size_t wanted = std::string::npos;
  char chunk[4096];
  while (request.size() < wanted) {
    const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
    if (count <= 0) break;
    request.append(chunk, static_cast<std::size_t>(count));
    const std::size_t headEnd = request.find(kEndOfHead);
    if (headEnd == std::string::npos) continue;
    const std::optional<std::string> length =
        HeaderLine(request.substr(0, headEnd), "Content-Length");
    wanted = headEnd + kEndOfHead.size() + (length ? std::stoul(*length) : 0);
  }
  return request;
}

}  // namespace

HeadRecorder::HeadRecorder(std::string reply) : reply_(std::move(reply)) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("No socket to listen on");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

HeadRecorder::~HeadRecorder() {
  thread_.request_stop();
  thread_.join();
  close(listener_);
}

std::string HeadRecorder::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> HeadRecorder::Heads() const {
  const std::scoped_lock lock(mutex_);
  return heads_;
}

void HeadRecorder::Serve(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    const std::string request = ReadRequest(connection);
    {
      const std::scoped_lock lock(mutex_);
      heads_.push_back(request.substr(0, request.find(kEndOfHead)));
    }
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
        std::to_string(reply_.size()) + "\r\nConnection: close\r\n\r\n" + reply_;
    EXPECT_EQ(send(connection, answer.data(), answer.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(answer.size()));
    close(connection);
  }
}

std::optional<std::string> HeaderLine(const std::string& head, const std::string& name) {
  std::optional<std::string> value;
  for (std::size_t start = head.find("\r\n"); start != std::string::npos;) {
    start += 2;
    const std::size_t end = std::min(head.find("\r\n", start), head.size());
    const std::string_view line(head.data() + start, end - start);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && EqualsIgnoringCase(line.substr(0, colon), name)) {
      EXPECT_FALSE(value) << "Two lines for " << name;
      value = std::string(Trim(line.substr(colon + 1)));
    }
    start = end == head.size() ? std::string::npos : end;
  }
  return value;
}

}  // namespace backend
