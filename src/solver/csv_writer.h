#pragma once

#include <string>
#include <string_view>

namespace solver {

/// Looks after the simulation reports in the "Reports" folder of a data folder.
class CSVWriter {
 public:
  explicit CSVWriter(std::string_view dataFolder);

  /// Removes the report `fileName`.csv, if there is one.
  void Delete(std::string_view fileName) const;

  /// A field as it stands in a line of comma-separated values.
  static std::string Escape(std::string_view text);

 private:
  std::string filePath_;
};

}  // namespace solver
