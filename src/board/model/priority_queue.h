#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace board {

/// For a few items at a time. Of equal priorities, the one that came first leaves first.
template <class T>
class PriorityQueue {
 public:
  void Enqueue(T item, int priority) { entries_.emplace_back(std::move(item), priority); }

  /// The item of the smallest priority. The queue must not be empty.
  T Dequeue() {
    const auto best = std::ranges::min_element(entries_, {}, &Entry::second);
    T item = std::move(best->first);
    entries_.erase(best);
    return item;
  }

  bool Contains(const T& item) const {
    return std::ranges::find(entries_, item, &Entry::first) != entries_.end();
  }
  std::size_t Count() const { return entries_.size(); }

 private:
  using Entry = std::pair<T, int>;

  std::vector<Entry> entries_;
};

}  // namespace board
