#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/markup.h"

namespace art {

/// One picture, ready to be rasterised.
struct Picture {
  /// "<group>/<name>".
  std::string name;
  std::filesystem::path file;
  /// The natural size, in canvas units.
  int width = 0;
  int height = 0;
  /// Left, top, right and bottom.
  std::optional<std::array<double, 4>> slice;
  /// A power of two.
  double maxScale = 2;
  /// Plain SVG that needs no other file.
  std::string svg;
};

/// The folder of SVG sources: turns each into pictures, with its colours and inclusions filled in.
/// An error names the file at fault.
class Library {
 public:
  explicit Library(std::filesystem::path root) : root_(std::move(root)) {}

  /// Every picture of a group, in the order of the files' names. Parts, whose names begin with an
  /// underscore, are left out.
  std::vector<Picture> Group(const std::string& group);

  /// Makes plain SVG of a text that is written like a source.
  std::string Expand(const std::string& text);

  /// The files that the results so far were made from.
  const std::set<std::filesystem::path>& FilesRead() const { return filesRead_; }

 private:
  /// What a document includes, directly or not, by picture name.
  struct Inclusions {
    std::map<std::string, Picture> finished;
    std::set<std::string> begun;
  };

  Markup Read(const std::filesystem::path& file);
  std::string Document(const Markup& source, const std::string& variant);
  Markup Resolve(const Markup& source, const std::string& variant, Inclusions& inclusions);
  const Picture& Include(const std::string& name, Inclusions& inclusions);

  std::filesystem::path root_;
  std::set<std::filesystem::path> filesRead_;
};

}  // namespace art
