#pragma once

#include "platform/services/file_notifications.h"
#include "platform/services/file_remote_config.h"
#include "platform/services/file_reports.h"
#include "platform/services/system_layer.h"
#include "platform/services/test_ad_network.h"
#include "platform/services/test_review.h"
#include "platform/services/test_store.h"
#include "platform/services/web_browser.h"
#include "services/providers/providers.h"

namespace platform {

class Runtime;

/// What stands in for a phone's services on a desktop. None of them contacts any host. Make them
/// before the game and end them after it.
struct StandIns {
  explicit StandIns(Runtime& runtime, UrlOpener opener = {}, WebPages pages = {});

  services::Providers Providers();

  SystemLayer layer;
  TestStore store;
  TestAdNetwork adNetwork;
  FileAnalytics analytics;
  FileRemoteConfig remoteConfig;
  FileAttribution attribution;
  FileNotifications notifications;
  TestReview review;
  WebBrowser browser;
};

}  // namespace platform
