/*
 * Turns the arguments into Options in one pass, then checks the rules that tie options together,
 * so their order on the command line does not matter. The first problem ends the parsing with a
 * message and no options. Parsing does not look at the file system; script_problem does that for
 * the script, as a separate step.
 */
#include "app/options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace wq::app {

ParsedOptions parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script" || a == "--data-dir" || a == "--seed") {
      if (!has_value) return {std::nullopt, a + " needs a value"};
      // Steps past the value so the loop does not read it as an option. The value is taken
      // whatever it looks like: `--script --headless` names a script "--headless".
      const std::string& v = args[++i];
      if (a == "--script") {
        o.script = v;
      } else if (a == "--data-dir") {
        // An empty one would quietly fall back to the default folder.
        if (v.empty()) return {std::nullopt, "--data-dir needs a folder name"};
        o.data_dir = v;
      } else {
        // "12x", "-1" and an empty value are refused, as is a number too big for 64 bits.
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
        if (ec != std::errc{} || end != v.data() + v.size())
          return {std::nullopt, "--seed takes a whole number"};
      }
    } else {
      return {std::nullopt, "unknown argument '" + a + "'"};
    }
  }
  // With --help no script is needed, so `--headless --help` still gets the usage.
  if (o.headless && o.script.empty() && !o.help)
    return {std::nullopt, "--headless needs --script FILE (or - for stdin)"};
  if (!o.headless && !o.script.empty()) return {std::nullopt, "--script goes with --headless"};
  return {o, {}};
}

std::string usage() {
  return "usage: wq [--data-dir DIR] [--seed N]\n"
         "       wq --headless --script FILE|- [--data-dir DIR] [--seed N]\n"
         "\n"
         "Without --headless the game opens its window. Headless, it plays the\n"
         "script's commands one a line at a fixed 1/60 s frame: press NAME [K],\n"
         "hold NAME [K], tap X Y, frames N, seconds S, rolls STREAM V1 V2 ...,\n"
         "state, screen, network on|off, store ok|cancel,\n"
         "ads fill|empty [UNIT...], ads delay S, ads (the ad network's journal),\n"
         "screenshot FILE.png.\n"
         "\n"
         "The save file lives in DIR, else in $WQ_DATA_DIR, else in\n"
         "$XDG_DATA_HOME/wq (~/.local/share/wq).\n";
}

std::optional<std::string> script_problem(const std::string& script) {
  if (script == "-") return std::nullopt;
  const std::string what = "cannot read the script '" + script + "'";
  struct stat st {};
  // stat follows links, so a link to a regular file passes.
  if (::stat(script.c_str(), &st) != 0) return what + ": " + std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return what + ": not a regular file";
  if (::access(script.c_str(), R_OK) != 0) return what + ": " + std::strerror(errno);
  return std::nullopt;
}

}  // namespace wq::app
