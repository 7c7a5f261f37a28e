/*
 * Turns SVG sources into documents that stand alone. Document resolves a root, and Resolve fills
 * in its placeholders and passes the pictures it uses to Include, which resolves them in the same
 * way and keeps each as a symbol. One Inclusions goes through this whole recursion, so a picture
 * used many times is defined once. The gradients come last, when all the text that may refer to
 * them is known. Sources are read through Read, which also collects the list of files for
 * FilesRead.
 */
#include "art/library.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "art/colors.h"
#include "art/files.h"

namespace art {
namespace {

constexpr int kLargestSide = 4096;
// Doubles hold these values exactly, so Describe may compare them for equality.
constexpr double kMaxScales[] = {0.25, 0.5, 1, 2, 4};

/// Runs `work`, putting the file's name before any error.
template <typename Work>
auto About(const std::filesystem::path& file, Work work) {
  // Calls nest when pictures include others, so a message lists the files from the outermost to
  // the one at fault.
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

/// The blank-separated values of one of the root's attributes; none when it is absent.
template <typename Value>
std::vector<Value> ListOf(const Markup& source, const std::string& name) {
  std::istringstream stream(FindAttribute(source.attributes, name).value_or(""));
  std::vector<Value> values;
  for (Value value; stream >> value;) values.push_back(value);
  // The loop stops at the end or at a value that does not parse, and only the end sets eof. A
  // width of 12px yields 12, then fails at the p and throws.
  if (!stream.eof()) throw std::runtime_error(fmt::format("the root's {} is malformed", name));
  return values;
}

int SideOf(const Markup& source, const std::string& name) {
  const auto side = ListOf<int>(source, name);
  // An absent attribute gives an empty list and fails here too.
  if (side.size() != 1 || side[0] < 1 || side[0] > kLargestSide) {
    throw std::runtime_error(fmt::format("the root needs a {} from 1 to {}", name, kLargestSide));
  }
  return side[0];
}

/// A source without variants has one, which is empty.
std::vector<std::string> VariantsIn(const Markup& source) {
  std::vector<std::string> variants;
  for (const std::string& word : ListOf<std::string>(source, "data-variants")) {
    for (const std::string& variant : VariantsOf(word)) variants.push_back(variant);
  }
  if (variants.empty()) variants.emplace_back();
  return variants;
}

/// Everything of a picture but its SVG.
Picture Describe(const std::string& name, const std::filesystem::path& file, const Markup& source) {
  Picture picture{name, file, SideOf(source, "width"), SideOf(source, "height")};
  if (const auto slice = ListOf<double>(source, "data-slice"); !slice.empty()) {
    // The four are insets from the edges: in a picture 64 wide, a left of 20 and a right of 44
    // just fit. The count is tested first because the other tests need the values.
    if (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > picture.width ||
        slice[1] + slice[3] > picture.height) {
      throw std::runtime_error("data-slice needs a left, top, right and bottom that fit");
    }
    picture.slice = {slice[0], slice[1], slice[2], slice[3]};
  }
  if (const auto scale = ListOf<double>(source, "data-max-scale"); !scale.empty()) {
    if (std::ranges::count(kMaxScales, scale[0]) == 0) {
      throw std::runtime_error("data-max-scale is one of 0.25, 0.5, 1, 2 and 4");
    }
    picture.maxScale = scale[0];
  }
  // Expand checks only the pictures it includes here, not its own text, so a contact sheet can
  // have labels.
  if (source.body.find("<text") != std::string::npos) {
    throw std::runtime_error("a picture has no <text>; the game draws all text");
  }
  return picture;
}

std::string IdOf(std::string pictureName) {
  // Include uses the result as a symbol's id and, with a dot added, as the prefix of the ids
  // inside it: tiles/box becomes tiles.box, and its id glow becomes tiles.box.glow.
  std::ranges::replace(pictureName, '/', '.');
  return pictureName;
}

}  // namespace

std::vector<Picture> Library::Group(const std::string& group) {
  // A directory is listed in no particular order; the set sorts it, so the result is the same on
  // each run.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / group)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".svg" && !file.stem().string().starts_with('_')) files.insert(file);
  }
  std::vector<Picture> pictures;
  for (const auto& file : files) {
    About(file, [&] {
      const Markup source = Read(file);
      for (const std::string& variant : VariantsIn(source)) {
        const std::string name =
            group + '/' + file.stem().string() + (variant.empty() ? "" : '_' + variant);
        // A file box_plum.svg clashes with the variant plum of box.svg.
        if (std::ranges::count(pictures, name, &Picture::name) != 0) {
          throw std::runtime_error("another file makes " + name + " too");
        }
        pictures.push_back(Describe(name, file, source));
        pictures.back().svg = Document(source, variant);
      }
    });
  }
  return pictures;
}

// With no variant, placeholders must name a plain colour or an entry with its field. The text's
// root needs a width and a height, like that of a source.
std::string Library::Expand(const std::string& text) { return Document(Markup::Parse(text), ""); }

Markup Library::Read(const std::filesystem::path& file) {
  filesRead_.insert(file);
  return Markup::Parse(ReadFile(file));
}

std::string Library::Document(const Markup& source, const std::string& variant) {
  Inclusions inclusions;
  const Markup root = Resolve(source, variant, inclusions);
  std::string symbols;
  for (const auto& [name, included] : inclusions.finished) symbols += included.svg;
  // The symbols and gradients follow the body, so that they do not move its lines.
  return fmt::format("{}<svg{}>{}<defs>{}{}</defs></svg>\n", root.prologue,
                     WithDefault(root.attributes, "xmlns", "http://www.w3.org/2000/svg"), root.body,
                     symbols, GradientsFor(root.attributes + root.body + symbols));
}

Markup Library::Resolve(const Markup& source, const std::string& variant, Inclusions& inclusions) {
  const auto fill = [&](const std::string& text) {
    return RewritePlaceholders(text, [&](const std::string& key) { return ValueOf(key, variant); });
  };
  const auto link = [&](std::string attributes) {
    const auto target = FindAttribute(attributes, "href");
    // References to ids within the document need no inclusion.
    if (!target || target->starts_with('#')) return attributes;
    const Picture& included = Include(*target, inclusions);
    attributes.replace(attributes.find(*target), target->size(), '#' + IdOf(*target));
    // A symbol has no size of its own; without these, it would be drawn at 100% of the viewport.
    attributes = WithDefault(attributes, "width", std::to_string(included.width));
    return WithDefault(attributes, "height", std::to_string(included.height));
  };
  const auto box = fmt::format("0 0 {} {}", SideOf(source, "width"), SideOf(source, "height"));
  // Placeholders are filled in before the uses are followed, so an href may contain one: for the
  // variant plum, tiles/box_{name} includes tiles/box_plum.
  return {source.prologue, WithDefault(fill(source.attributes), "viewBox", box),
          RewriteUses(fill(source.body), link)};
}

const Picture& Library::Include(const std::string& name, Inclusions& inclusions) {
  if (inclusions.finished.contains(name)) return inclusions.finished.at(name);
  // A name that is begun but not finished belongs to a call still under way further out, so the
  // pictures form a circle.
  if (!inclusions.begun.insert(name).second) throw std::runtime_error(name + " includes itself");

  std::filesystem::path file = root_ / (name + ".svg");
  std::string variant;
  // A file with the full name goes first. Only when there is no tiles/box_plum.svg does the name
  // mean the variant plum of tiles/box.svg.
  if (const auto split = name.rfind('_'); !exists(file) && split != std::string::npos) {
    file = root_ / (name.substr(0, split) + ".svg");
    variant = name.substr(split + 1);
  }
  if (!exists(file) ||
      std::ranges::count(About(file, [&] { return VariantsIn(Read(file)); }), variant) == 0) {
    throw std::runtime_error("there is no picture " + name);
  }
  return About(file, [&] {
    Markup source = Read(file);
    // Two files may well use the same id.
    source.body = PrefixIds(source.body, IdOf(name) + '.');
    Picture picture = Describe(name, file, source);
    // This must follow the prefixing, or the references to symbols and gradients that it writes
    // would be prefixed too and point nowhere.
    const Markup symbol = Resolve(source, variant, inclusions);
    picture.svg =
        fmt::format(R"(<symbol id="{}"{}>{}</symbol>)", IdOf(name), symbol.attributes, symbol.body);
    // The lambda and About both return by value, so a bare reference would become a copy that dies
    // here. The wrapper keeps it a reference to the map's element, which later insertions leave in
    // place.
    return std::cref(inclusions.finished[name] = std::move(picture));
  });
}

}  // namespace art
