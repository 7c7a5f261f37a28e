/*
 * Keeps typed values in memory and records each real change until it is persisted. Reads go
 * through `Find`, which gives null for an absent key or another type. `Set` and `DeleteKey` update
 * `values_` and `changes_` together, and `Commit` empties `changes_` only after `Persist`
 * succeeds.
 */
#include "engine/device/preferences.h"

#include <cmath>

#include "engine/core/saturate.h"

namespace engine {

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  // An equal value of the same type adds no pending change, so rewriting it each frame costs no
  // write.
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) {
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  changes_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return;
  // The key is copied out of the entry before `erase` destroys it.
  changes_.insert_or_assign(entry->first, std::nullopt);
  values_.erase(entry);
}

int Preferences::AddInt(std::string_view key, int amount, int fallback) {
  // The fallback is the starting point for an absent key: 5 added with fallback 10 stores 15.
  const int sum = SaturatingAdd(GetInt(key, fallback), amount);
  SetInt(key, sum);
  return sum;
}

bool Preferences::Commit() {
  if (changes_.empty()) return true;
  if (!Persist(changes_)) return false;
  changes_.clear();
  return true;
}

}  // namespace engine
