/*
 * Plays the game automatically for long stretches and under bad conditions, looking for
 * exceptions, dead ends and lost data. One test plays from several saves, one kills the program at
 * arbitrary moments, and the last collects the keys real play has stored, fills them with unusable
 * values and plays on. Problems during play arrive as exceptions or listed faults, which the tests
 * turn into failures.
 */
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "soak/abuser.h"
#include "soak/kill_run.h"
#include "support/temp_folder.h"

namespace {

using Value = engine::Preferences::Value;
using Values = engine::Preferences::Values;

TEST(Soak, RandomPlayFromSeveralSavesNeitherBreaksNorStrandsNorOverspends) {
  constexpr std::int64_t kFrames = 27'000;
  soak::AbuseReport report;
  try {
    report = soak::RunAbuse(kFrames, 1);
  } catch (const std::exception& error) {
    FAIL() << error.what();
  }
  EXPECT_GE(report.frames, kFrames);
  // It went into levels and their popups.
  EXPECT_THAT(report.pressed, testing::IsSupersetOf({"Play", "Settings"}));
}

TEST(Soak, AKillAtAnyMomentLeavesASaveThatOneCommitMadeAndLosesNoPayment) {
  const soak::KillReport report =
      soak::RunKills({.program = SOAK_PROGRAM, .kills = 6, .seed = 2, .killsPerRun = 3});
  EXPECT_THAT(report.faults, testing::IsEmpty());
  // Confirms that the kills took place, since a run without them would have no faults to list
  // either.
  EXPECT_EQ(report.kills, 6);
}

constexpr std::array kFilesBesideTheSave = {"settings.json", "remote-config.json", "store.json",
                                            "notifications.json"};

/// Every key that a while of play has stored: wild from two saves, and spending from a third.
std::set<std::string> StoredKeys() {
  const std::tuple<soak::Save, soak::Temper> plays[] = {
      {soak::Saves()[4], soak::Temper::Wild},
      {soak::Saves().back(), soak::Temper::Wild},
      {{31, {{"Coin", 5000}, {"CurrentStateBlockPass", 12}}}, soak::Temper::Spender}};
  std::set<std::string> keys;
  for (const auto& [save, temper] : plays) {
    // A fresh folder for each play keeps one save from leaking into the next.
    support::TempFolder folder;
    soak::Abuser abuser(folder.Path(), 3, save, temper);
    while (abuser.Frames() < 6'000) abuser.Act();
    // The values are discarded and the keys merged, so the result is the union over the three
    // plays.
    for (const auto& entry : abuser.Driver().Preferences().All()) keys.insert(entry.first);
  }
  return keys;
}

TEST(Soak, EveryStoredKeyAndFileOfAnotherTypeAnExtremeNumberOrGarbageStillStartsAndPlays) {
  // Gathered from actual play and not from a fixed list, so a newly stored key is covered once one
  // of these plays reaches it.
  const std::set<std::string> keys = StoredKeys();
  // Purchases, claims and events among them.
  ASSERT_THAT(keys, testing::IsSupersetOf({"GrantedTransactions", "StringDataClaimItemFree",
                                           "CurrentStepTreasureIsland", "WS_currentPoint"}));
  // Numbers at the edges of their types, then texts: empty, not valid UTF-8, beyond the range of
  // an integer, an impossible date, and very long. A key is therefore also given values of a type
  // it does not normally hold.
  const std::vector<Value> spoilt = {
      std::numeric_limits<int>::min(),
      std::numeric_limits<int>::max(),
      -1,
      std::numeric_limits<float>::quiet_NaN(),
      -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::max(),
      std::string(),
      std::string("\xff\xfe garbage \x01"),
      std::string("-99999999999999999999"),
      std::string("9999-99-99 99:99:99"),
      std::string(4096, '7'),
  };
  // Each spoilt value in every key at once, then a few saves of every kind mixed.
  constexpr int kMixed = 6;
  // A fixed seed outside the loop gives the mixed saves different contents from one another but
  // the same contents each time the test is run.
  std::mt19937 random(1);
  // Eleven values and six mixes make 17 runs. Runs 0 to 10 put one value in all the keys; runs 11
  // to 16 draw a value for each key.
  for (std::size_t run = 0; run < spoilt.size() + kMixed; ++run) {
    SCOPED_TRACE(run);
    soak::Save save{31, {}, false};
    for (const std::string& key : keys) {
      save.stored[key] =
          run < spoilt.size()
              ? spoilt[run]
              : spoilt[std::uniform_int_distribution<std::size_t>(0, spoilt.size() - 1)(random)];
    }
    support::TempFolder folder;
    // The files beside the save, spoilt too where the value is a text.
    if (const auto* text = std::get_if<std::string>(&spoilt[run % spoilt.size()])) {
      for (const char* file : kFilesBesideTheSave)
        ASSERT_TRUE(engine::WriteFile(folder / file, *text));
    }
    try {
      soak::Abuser abuser(folder.Path(), run, save);
      for (int action = 0; action < 60; ++action) abuser.Act();
      abuser.VisitHome();
      abuser.Play();
    } catch (const std::exception& error) {
      // Records the failure and carries on, so that one bad value does not hide the results of the
      // remaining runs.
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
