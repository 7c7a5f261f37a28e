#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The device's key-value store, which holds all of the player's state.
///
/// Reads come from memory and see every earlier write. By itself the class keeps nothing beyond its
/// own life, which is what tests want; a platform overrides `Persist`.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// The keys written since the last commit; a deleted key has no value.
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

  Preferences() = default;
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  virtual ~Preferences() = default;

  /// A key that is absent, or holds another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);

  /// Adds to a stored integer, stopping at the ends of its range, and returns the sum.
  int AddInt(std::string_view key, int amount, int fallback = 0);

  /// Makes all writes since the last commit durable, together or not at all. The frame loop calls
  /// it at the end of each frame; call it yourself only where the very next step relies on it.
  /// After a failure the writes stay pending and the next commit tries them again.
  bool Commit();

 protected:
  /// Takes what an earlier run left.
  void Restore(Values values) { values_ = std::move(values); }
  virtual bool Persist(const Changes& /*changes*/) { return true; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;

  Values values_;
  Changes changes_;
};

}  // namespace engine
