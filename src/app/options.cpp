/*
 * Turns the command line into a full set of options, or into a printed message and an exit code
 * with no options. The window size arrives as one string and is split after CLI11 has finished; an
 * empty data folder is filled in last.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace emberwood {

// An empty variable counts as unset. With neither variable the folder is relative to the working
// directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/emberwood";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/emberwood";
  return ".emberwood";
}

ParseResult ParseOptions(int argc, char** argv) {
  Options options;
  std::string size;
  CLI::App app{"Emberwood: survive the night in the forest."};
  app.add_option("--mode", options.mode, "Which game to play")
      ->check(CLI::IsMember({"forest", "checkpoint", "crime-scene", "garage", "ads-panel"}));
  app.add_option("--data-dir", options.dataDir, "Folder for saves and service files");
  app.add_option("--size", size, "Window size, WxH (1280x720 by default)");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--verbose", options.verbose, "Print the debug log");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    std::fputs(app.help().c_str(), stdout);
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& error) {
    std::string what = error.what();
    if (auto newline = what.find('\n'); newline != std::string::npos) what.resize(newline);
    std::fprintf(stderr, "emberwood: %s (see --help)\n", what.c_str());
    return {std::nullopt, 2};
  }
  if (!size.empty()) {
    std::smatch match;
    // The whole string must match: 1920x1080 gives 1920 and 1080, while 9x720 is refused. The
    // five-digit limit also keeps std::stoi within an int.
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    if (!std::regex_match(size, match, pattern)) {
      std::fprintf(stderr, "emberwood: --size takes WIDTHxHEIGHT, such as 1280x720, not '%s'\n", size.c_str());
      return {std::nullopt, 2};
    }
    options.width = std::stoi(match[1]);
    options.height = std::stoi(match[2]);
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  return {options, 0};
}

}  // namespace emberwood
