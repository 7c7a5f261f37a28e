#include "platform/services/stand_ins.h"

#include "platform/runtime.h"
#include "platform/storage/storage.h"

namespace platform {
namespace {

engine::Scheduler& SchedulerOf(Runtime& runtime) { return runtime.GetStage().GetScheduler(); }

std::string PathOf(const Runtime& runtime, std::string_view file) {
  return runtime.GetStorage().Folder().PathOf(file);
}

EventFile EventsIn(const Runtime& runtime, std::string_view file) {
  // The event file keeps a reference to this clock, so the clock must outlive it.
  return {PathOf(runtime, file), runtime.GetDevice().clock};
}

}  // namespace

StandIns::StandIns(Runtime& runtime, UrlOpener opener, WebPages pages)
    : layer(runtime.GetStage()),
      store(SchedulerOf(runtime), layer, runtime.GetDevice().clock, PathOf(runtime, "store.json")),
      adNetwork(SchedulerOf(runtime), layer),
      analytics(SchedulerOf(runtime), EventsIn(runtime, "analytics.jsonl")),
      remoteConfig(SchedulerOf(runtime), runtime.GetStorage().Folder(), runtime.GetDevice().assets),
      attribution(EventsIn(runtime, "attribution.jsonl")),
      notifications(layer, PathOf(runtime, "notifications.json")),
      review(SchedulerOf(runtime), layer),
      browser(layer, std::move(opener), std::move(pages)) {}

services::Providers StandIns::Providers() {
  // The braces fill by position, so this order must follow the one that services::Providers
  // expects.
  return {store, adNetwork, analytics, remoteConfig, attribution, notifications, review, browser};
}

}  // namespace platform
