/*
 * Cuts an SVG's text at its root and rewrites pieces of it with regular expressions, without an
 * XML parser. Parse removes the comments first, so searches in its result cannot match inside one.
 * The rewriting functions share ReplaceMatches, which copies the text between matches unchanged.
 */
#include "art/markup.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace art {
namespace {

/// Replaces each match of `pattern` by what `replace` makes of it.
std::string ReplaceMatches(const std::string& text, const std::regex& pattern,
                           const std::function<std::string(const std::smatch&)>& replace) {
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    result.append(rest, (*match)[0].first).append(replace(*match));
    rest = (*match)[0].second;
  }
  // What follows the last match, or the whole text if there was none.
  return result.append(rest, text.end());
}

std::string WithoutComments(const std::string& text) {
  // Unlike a dot, [^] also matches line breaks; the lazy repeat stops at the first end of a
  // comment.
  static const std::regex kComment(R"(<!--[^]*?-->)");
  return ReplaceMatches(text, kComment, [](const std::smatch& match) {
    // The comment's line breaks stay: one that spans three lines leaves two.
    return std::string(std::count(match[0].first, match[0].second, '\n'), '\n');
  });
}

}  // namespace

Markup Markup::Parse(const std::string& text) {
  constexpr std::string_view kOpen = "<svg";
  const std::string svg = WithoutComments(text);
  const auto open = svg.find(kOpen);
  const auto openEnd = svg.find('>', open);
  // The last closing tag is taken, so svg elements nested in the root stay in the body.
  const auto close = svg.rfind("</svg>");
  // A missing opening tag makes both open and openEnd npos, which is greater than any position, so
  // the second test catches that as well as an unclosed tag.
  if (close == std::string::npos || openEnd > close) {
    throw std::runtime_error("there is no <svg> ... </svg>");
  }
  const auto attributes = open + kOpen.size();
  return {svg.substr(0, open), svg.substr(attributes, openEnd - attributes),
          svg.substr(openEnd + 1, close - openEnd - 1)};
}

std::optional<std::string> FindAttribute(const std::string& attributes, const std::string& name) {
  // The back reference asks for the quote that opened the value, so the value may contain the
  // other kind.
  static const std::regex kAttribute(R"(([\w:-]+)\s*=\s*(["'])([^]*?)\2)");
  for (std::sregex_iterator match(attributes.begin(), attributes.end(), kAttribute), end;
       match != end; ++match) {
    // Names are compared whole, so a search for width passes over stroke-width.
    if ((*match)[1] == name) return (*match)[3];
  }
  return std::nullopt;
}

std::string WithDefault(const std::string& attributes, const std::string& name,
                        std::string_view value) {
  if (FindAttribute(attributes, name)) return attributes;
  return attributes + ' ' + name + "=\"" + std::string(value) + '"';
}

std::string RewritePlaceholders(const std::string& text, const Rewrite& rewrite) {
  // A style rule such as {fill:red} stays as it is, because a colon cannot be part of a
  // placeholder.
  static const std::regex kPlaceholder(R"(\{([\w.]+)\})");
  return ReplaceMatches(text, kPlaceholder,
                        [&](const std::smatch& match) { return rewrite(match[1]); });
}

std::string RewriteUses(const std::string& text, const Rewrite& rewrite) {
  // The slash of a self-closing tag falls to the second group, so attributes that the rewrite
  // appends land before it.
  static const std::regex kUse(R"(<use(\s[^>]*?)(/?>))");
  return ReplaceMatches(text, kUse, [&](const std::smatch& match) {
    return "<use" + rewrite(match[1]) + match.str(2);
  });
}

std::string PrefixIds(const std::string& text, const std::string& prefix) {
  // An href counts only with a hash, so one that names another picture is left for the inclusion.
  // The blank before id keeps out attributes such as data-id.
  static const std::regex kIdOrReference(R"((\sid=["']|href=["']#|url\(#)([\w.-]+))");
  return ReplaceMatches(text, kIdOrReference, [&](const std::smatch& match) {
    return match.str(1) + prefix + match.str(2);
  });
}

}  // namespace art
