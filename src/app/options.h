#pragma once
#include <optional>
#include <string>

namespace emberwood {

/// What the command line asked for.
struct Options {
  std::string mode = "forest";  // which scenes the build list holds
  std::string dataDir;          // the user's own data folder when empty
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool verbose = false;
};

/// Parses the command line. On --help prints the usage and returns an exit code
/// of 0; on a bad option prints one clear line and returns 2.
struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;
};
ParseResult ParseOptions(int argc, char** argv);

/// `$XDG_DATA_HOME/emberwood`, or `~/.local/share/emberwood`.
std::string DefaultDataDir();

}  // namespace emberwood
