#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

/// For each name, the position at which it first occurs.
std::vector<std::size_t> FirstPositions(const std::vector<std::string_view>& names);

/// A map from text that keeps its entries in the order in which they were added.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, T>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : OrderedMap(std::vector<Entry>(entries)) {}
  /// A repeated name keeps its first place and its last value.
  explicit OrderedMap(std::vector<Entry> entries) : entries_(std::move(entries)) {
    if (MayRepeatNames()) MergeRepeats();
  }

  const T* Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.first == name) return &entry.second;
    }
    return nullptr;
  }

  void Set(std::string_view name, T value) {
    for (Entry& entry : entries_) {
      if (entry.first != name) continue;
      entry.second = std::move(value);
      return;
    }
    entries_.emplace_back(name, std::move(value));
  }

  template <class Predicate>
  void RemoveIf(Predicate matchesName) {
    std::erase_if(entries_, [&](const Entry& entry) { return matchesName(entry.first); });
  }

  /// Throws `std::out_of_range` past the end.
  const Entry& At(std::size_t index) const { return entries_.at(index); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  // Comparing every pair is quickest for a record, but would let a huge reply hang the game.
  bool MayRepeatNames() const {
    constexpr std::size_t kMostComparedInPairs = 32;
    if (entries_.size() > kMostComparedInPairs) return true;
    return std::any_of(begin(), end(),
                       [this](const Entry& entry) { return Find(entry.first) != &entry.second; });
  }

  void MergeRepeats() {
    std::vector<std::string_view> names;
    for (const Entry& entry : entries_) names.push_back(entry.first);
    const std::vector<std::size_t> first = FirstPositions(names);

    for (std::size_t i = 0; i < first.size(); ++i) {
      if (first[i] != i) entries_[first[i]].second = std::move(entries_[i].second);
    }
    std::vector<Entry> kept;
    for (std::size_t i = 0; i < first.size(); ++i) {
      if (first[i] == i) kept.push_back(std::move(entries_[i]));
    }
    entries_ = std::move(kept);
  }

  std::vector<Entry> entries_;
};

}  // namespace backend
