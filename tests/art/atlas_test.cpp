/*
 * Builds small atlases from SVG sources written to a temporary folder, then reads back the merged
 * index and the pixels of the packed pages. Source has to come before Build, which draws the named
 * groups and replaces the index that Entry and PixelOf read. The drawing cache stays in the folder
 * between two builds of a test, so a rebuild also tests whether the cache notices changes.
 */
#include "art/atlas.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "art/files.h"

namespace art {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class Atlas : public testing::Test {
 protected:
  // Tests in one process share the folder's path, so leftover sources or cached drawings would
  // leak into the next test.
  ~Atlas() override { std::filesystem::remove_all(folder_); }

  void Source(const std::string& name, const std::string& attributes, const std::string& body) {
    WriteFile(folder_ / "sources" / (name + ".svg"), "<svg " + attributes + '>' + body + "</svg>");
  }

  void Build(const std::vector<std::string>& groups) {
    std::vector<std::string> indexes;
    indexes.reserve(groups.size());
    for (const std::string& group : groups) {
      // The library and the rasteriser are made anew for each group, so what carries over from one
      // build to the next is on disk.
      indexes.push_back(WriteAtlas(group, Library(folder_ / "sources").Group(group),
                                   Rasteriser(folder_ / "cache"), folder_));
    }
    // Replaces the whole index: after a build of "b" alone, pictures of "a" can no longer be
    // looked up.
    index_ = json::parse(MergeIndexes(indexes));
  }

  const json& Entry(const std::string& name) const { return index_.at("pictures").at(name); }

  /// Counted from the top left of the picture's rectangle at that level.
  Pixel PixelOf(const std::string& name, int level, int x, int y) const {
    const json& place = Entry(name).at("levels").at(level);
    const json& page = index_.at("pages").at(place.at("page").get<int>());
    return Bitmap::LoadPng(folder_ / page.at("file").get<std::string>())
        .At(place.at("rect")[0].get<int>() + x, place.at("rect")[1].get<int>() + y);
  }

  const std::filesystem::path folder_ = testing::TempDir() + "atlas-" + std::to_string(getpid());
  json index_;
};

TEST_F(Atlas, ListsEveryScaleThatFitsAPage) {
  Source("a/bar", R"(width="21" height="10" data-slice="1 2 3 4")", "");
  Source("a/wide", R"(width="1080" height="8")", "");
  Source("a/_part", R"(width="8" height="8")", "");
  Build({"a"});

  // The part whose name starts with an underscore is not listed, which leaves two pictures of
  // three.
  EXPECT_EQ(index_["pictures"].size(), 2);
  EXPECT_EQ(Entry("a/bar")["size"], json({21, 10}));
  EXPECT_EQ(Entry("a/bar")["slice"], json({1, 2, 3, 4}));
  double scale = 2;
  for (const json& level : Entry("a/bar")["levels"]) {
    EXPECT_EQ(level["scale"], scale);
    // The width keeps its fraction: 21 units at half scale are 10.5.
    EXPECT_EQ(level["rect"][2], 21 * scale);
    scale /= 2;
  }
  // The scale is halved after each level, so ending at 1/16 means five levels, from 2 down to 1/8.
  EXPECT_EQ(scale, 1.0 / 16);
  // At double size it would be 2160 pixels wide and not fit a page, so its levels begin at 1.
  EXPECT_EQ(Entry("a/wide")["levels"][0]["scale"], 1);
}

TEST_F(Atlas, EdgesFilterWithoutADarkFringe) {
  Source("a/half", R"(width="8" height="8")", R"(<rect width="3" height="8" fill="red"/>)");
  Build({"a"});

  // The border repeats the edge's colour, so filtering across the edge does not mix in black.
  EXPECT_EQ(PixelOf("a/half", 1, -1, -1), kRed);
  // Just past the red area the pixel is fully clear but still holds red, for the same reason.
  EXPECT_EQ(PixelOf("a/half", 1, 3, 0), (Pixel{255, 0, 0, 0}));
  // At half size this pixel covers columns 2 and 3, one red and one clear. Its alpha is halved and
  // its colour stays full red.
  EXPECT_EQ(PixelOf("a/half", 2, 1, 0), (Pixel{255, 0, 0, 128}));
}

TEST_F(Atlas, RecoloursAndIncludesWithoutMixingUpIds) {
  // Both pictures define the same id, so an include that did not keep them apart would draw one
  // square in the other's colour.
  const auto square = [](const std::string& color) {
    return R"(<defs><rect id="x" width="4" height="4" fill=")" + color +
           R"("/></defs><use href="#x"/>)";
  };
  Source("a/dot", R"(width="4" height="4" data-variants="fruits")", square("{main}"));
  Source("b/pair", R"(width="8" height="4" data-variants="fruits")",
         square("blue") + R"(<use href="a/dot_{name}" x="4"/>)");
  Build({"a", "b"});

  EXPECT_EQ(PixelOf("b/pair_orange", 1, 3, 1), kBlue);
  // Column 4 is the first of the included dot, drawn in the main colour of the orange variant.
  EXPECT_EQ(PixelOf("b/pair_orange", 1, 4, 1), (Pixel{0xff, 0x8c, 0x14, 255}));

  // The cache must notice a change in what is only included.
  Source("a/dot", R"(width="4" height="4" data-variants="fruits")", square("red"));
  Build({"b"});
  EXPECT_EQ(PixelOf("b/pair_orange", 1, 4, 1), kRed);
}

TEST_F(Atlas, ABadSourceIsReportedByName) {
  const std::string size = R"(width="8" height="8" )";
  // Attributes, body and a part of the expected message. In the slice case the opposite insets add
  // up to 10, more than the picture's 8.
  const std::array<std::string, 3> cases[] = {
      {R"(width="8")", "", "needs a height"},
      {R"(width="8.5" height="8")", "", "width is malformed"},
      {size + R"(data-slice="5 0 5 0")", "", "data-slice"},
      {size + R"(data-max-scale="3")", "", "data-max-scale"},
      {size + R"(data-variants="plaid")", "", "plaid"},
      {size, R"(<rect fill="{main}"/>)", "{main}"},
      {size, "<text>7</text>", "<text>"},
      {size, R"(<use href="a/missing"/>)", "no picture a/missing"},
      {size, R"(<use href="a/bad"/>)", "includes itself"},
      {size, "<g>", "could not draw"},
  };
  for (const auto& [attributes, body, message] : cases) {
    // Each case overwrites the same file, so one bad source exists at a time and the message has
    // to name it.
    Source("a/bad", attributes, body);
    EXPECT_THAT([&] { Build({"a"}); }, ThrowsMessage<std::runtime_error>(
                                           AllOf(HasSubstr("a/bad.svg"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace art
