/*
 * Checks the preference store: typed reads, capped addition and commits that may fail. A commit
 * passes the pending changes to Persist and keeps them pending if that returns false.
 */
#include "engine/device/preferences.h"

#include <climits>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Stands in for storage that can refuse a write; the last set of changes accepted stays in
// persisted.
struct FlakyPreferences : Preferences {
  bool Persist(const Changes& changes) override {
    if (!isDiskFull) persisted = changes;
    return !isDiskFull;
  }

  bool isDiskFull = false;
  Changes persisted;
};

TEST(Preferences, AKeyOfAnotherTypeReadsAsTheFallback) {
  Preferences preferences;
  preferences.SetString("Coin", "plenty");
  EXPECT_EQ(preferences.GetInt("Coin", 7), 7);
  EXPECT_TRUE(preferences.HasKey("Coin"));
}

TEST(Preferences, AddingStopsAtTheEndOfTheRange) {
  Preferences preferences;
  // The last argument is the starting value for a missing key. Adding 5 to it would overflow an
  // int, so the sum stops at INT_MAX.
  EXPECT_EQ(preferences.AddInt("Plays", 5, INT_MAX - 1), INT_MAX);
}

TEST(Preferences, AFailedCommitIsRetriedTogetherWithLaterWrites) {
  FlakyPreferences preferences;
  preferences.isDiskFull = true;
  preferences.SetInt("Coin", 40);
  preferences.SetInt("Gone", 1);
  EXPECT_FALSE(preferences.Commit());

  preferences.isDiskFull = false;
  preferences.DeleteKey("Gone");
  EXPECT_TRUE(preferences.Commit());
  // One entry remains for each key, with the later write winning. The deletion is passed on as
  // nullopt even though "Gone" never reached storage.
  EXPECT_EQ(preferences.persisted, (Preferences::Changes{{"Coin", 40}, {"Gone", std::nullopt}}));
}

}  // namespace
}  // namespace engine
