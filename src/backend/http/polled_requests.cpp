#include "backend/http/polled_requests.h"

namespace backend {

void PolledRequests::Start(engine::HttpRequest request, Done done) {
  running_.push_back({http_.Start(std::move(request)), std::move(done)});
}

void PolledRequests::Update() {
  // Requests started meanwhile wait for the next frame, so that a chain of them cannot hold this
  // one.
  for (std::size_t left = running_.size(); left > 0 && !running_.empty(); --left) {
    std::optional<engine::HttpResponse> response = running_.front().transfer->Poll();
    if (!response) {
      running_.splice(running_.end(), running_, running_.begin());
      continue;
    }
    const Done done = std::move(running_.front().done);
    running_.pop_front();
    done(std::move(*response));
  }
}

}  // namespace backend
