/*
 * The command-line tool that packs a group into atlas pages, merges the groups' indexes or draws a
 * contact sheet. The subcommands share one Options, which CLI11 fills before it runs the chosen
 * callback. The work is thus done during parsing, inside main's try block, and an error from it is
 * printed and gives exit code 1.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "art/atlas.h"
#include "art/contact_sheet.h"
#include "art/files.h"

namespace {

/// The user's cache folder, so that every build folder profits from it.
std::string DefaultCache() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CACHE_HOME counts as unset, and .cache in the home folder takes its place.
  const std::string folder = (cache && *cache ? cache : std::string(home ? home : "") + "/.cache") +
                             std::string("/quendrix-art");
  // The error is not looked at: the access test below also covers a folder that exists but cannot
  // be written. In either case the cache goes to a folder in the working directory.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return access(folder.c_str(), W_OK) == 0 ? folder : "art-cache";
}

struct Options {
  std::string sources = "assets/art";
  std::string cache = DefaultCache();
  std::string group;
  std::string prefix;
  std::string assetFolder;
  std::string output;
  std::vector<std::string> indexes;
};

/// A path as a rule for make or ninja spells it.
std::string Escaped(const std::string& path) {
  std::string escaped;
  for (const char letter : path) {
    // Unescaped, a blank would split the path in two and a hash would start a comment.
    if (letter == ' ' || letter == '#') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

void Pack(const Options& options) {
  art::Library library(options.sources);
  art::WriteFile(options.output,
                 art::WriteAtlas(options.group, library.Group(options.group),
                                 art::Rasteriser(options.cache), options.assetFolder));
  std::string rule = Escaped(options.output) + ':';
  // The list is complete only once Group has run. It also has the files that were merely included,
  // so a change to a shared part rebuilds the index.
  for (const auto& file : library.FilesRead()) rule += ' ' + Escaped(file.string());
  art::WriteFile(options.output + ".d", rule + '\n');
}

void Merge(const Options& options) {
  std::vector<std::string> indexes;
  // All indexes are read before the output is written, so a missing one leaves the old output
  // alone.
  for (const std::string& file : options.indexes) indexes.push_back(art::ReadFile(file));
  art::WriteFile(options.output, art::MergeIndexes(indexes));
}

void Sheet(const Options& options) {
  art::Library library(options.sources);
  auto pictures = library.Group(options.group);
  std::erase_if(pictures, [&](const art::Picture& picture) {
    // Names begin with their group, so the prefix is compared after the slash; an empty one keeps
    // the whole group.
    return !picture.name.starts_with(options.group + '/' + options.prefix);
  });
  // The sheet has only the pictures' names and sizes, so Expand reads their sources again.
  const std::string svg = library.Expand(art::ContactSheet(pictures));
  art::Rasteriser(options.cache).Draw(svg, 1).SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    CLI::App app("Makes the game's atlases from its SVG pictures.");
    // Exactly one subcommand must be given. Falling through lets --sources and --cache stand after
    // it as well; subcommands inherit this when they are added, so it is set before them.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--sources", options.sources, "The folder of groups")->capture_default_str();
    app.add_option("--cache", options.cache, "Where drawn pictures are kept")
        ->capture_default_str();

    CLI::App* pack = app.add_subcommand("pack", "Write the atlas pages of one group");
    pack->add_option("group", options.group)->required();
    pack->add_option("assets", options.assetFolder, "The game's asset folder")->required();
    pack->add_option("index", options.output, "The group's index; INDEX.d lists what was read")
        ->required();
    pack->callback([&] { Pack(options); });

    CLI::App* merge = app.add_subcommand("merge", "Join the groups' indexes");
    merge->add_option("output", options.output)->required();
    // This takes all the remaining arguments, so the output has to come before it.
    merge->add_option("indexes", options.indexes);
    merge->callback([&] { Merge(options); });

    CLI::App* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet of one group");
    sheet->add_option("group", options.group)->required();
    sheet->add_option("png", options.output)->required();
    sheet->add_option("prefix", options.prefix, "Only the pictures whose names begin so");
    sheet->callback([&] { Sheet(options); });

    // On --help or a wrong argument the macro itself returns CLI11's exit code; other exceptions
    // go on to the catch below.
    CLI11_PARSE(app, argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quendrix-art: " << error.what() << '\n';
    return 1;
  }
}
