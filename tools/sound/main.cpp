/*
 * Reads a score file, renders it and writes the result as a WAV file; any failure on the way
 * becomes one line on stderr and the exit code 1.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "sound/clip.h"

int main(int argc, char** argv) {
  // Declared outside the try block so that the handler can name the score.
  std::string scoreFile;
  try {
    std::string wavFile;
    CLI::App app("Synthesises one of the game's clips from its score.");
    app.add_option("score", scoreFile)->required()->check(CLI::ExistingFile);
    app.add_option("wav", wavFile)->required();
    CLI11_PARSE(app, argc, argv);

    std::ifstream text(scoreFile);
    const std::string bytes = sound::EncodeWav(sound::Render(sound::ParseScore(text)));
    std::ofstream wav(wavFile, std::ios::binary);
    // Flushing here brings a failed write to light while it can still be reported.
    if (!(wav << bytes << std::flush)) throw std::runtime_error("cannot write " + wavFile);
  } catch (const std::exception& error) {
    std::cerr << (scoreFile.empty() ? "quendrix-sound" : scoreFile) << ": " << error.what() << '\n';
    return 1;
  }
}
