#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The little that is read and rewritten in an SVG's text. Whether it is well formed is for the
// rasteriser to judge. No function here moves a line, so its messages point at the source's lines.
namespace art {

/// An SVG file, cut at its root element.
struct Markup {
  std::string prologue;
  std::string attributes;
  std::string body;

  /// Comments are dropped.
  static Markup Parse(const std::string& text);
};

using Rewrite = std::function<std::string(const std::string&)>;

std::optional<std::string> FindAttribute(const std::string& attributes, const std::string& name);

/// `attributes`, with `name` added if it was missing.
std::string WithDefault(const std::string& attributes, const std::string& name,
                        std::string_view value);

/// Replaces each `{placeholder}`, given without its braces.
std::string RewritePlaceholders(const std::string& text, const Rewrite& rewrite);

/// Replaces the attributes of each `<use>` element.
std::string RewriteUses(const std::string& text, const Rewrite& rewrite);

/// Puts `prefix` before each id that `text` defines, and before each reference to one.
std::string PrefixIds(const std::string& text, const std::string& prefix);

}  // namespace art
