/*
 * Plays a script on a booted game, one line at a time. run_commands reads a line, cuts it into
 * words and hands them to a Driver, whose execute finds the command and returns either nothing or
 * the text of an error; the first error ends the script. The boot frame must have run first, as
 * run_script sees to. After it, frames are run by `frames` and `seconds` alone, so a script that
 * presses a button must ask for the time it wants to pass.
 */
#include "app/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/screen_json.h"
#include "engine/held_look.h"
#include "engine/view.h"
#include "scenes/random_streams.h"
#include "state/state_json.h"

namespace wq::app {
namespace {

using Words = std::vector<std::string>;
using Error = std::optional<std::string>;

// One game day at most a command, so that no line can keep a run going for years.
constexpr double kMaxSeconds = 24 * 60 * 60;
// The same day at 60 frames a second: 24 * 60 * 60 * 60 = 5184000, the bound that the usage text
// of `frames` names.
constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;

// Any run of blanks parts two words and there is no quoting, so a name with a space in it cannot
// be given. A blank line gives no words.
Words split(const std::string& line) {
  Words words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be the number: "12x" stops at the 'x' and is refused, as are an empty word
// and a value that does not fit T. With an unsigned T, "-1" is refused too.
template <class T>
std::optional<T> parse_number(const std::string& word) {
  T value{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  // from_chars reads "nan" and "inf", which are no point and no time.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

enum class LineRead { line, end, too_long };

// One line without its newline, never more than kMaxLineBytes of it held,
// so an endless line cannot grow memory.
LineRead read_line(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return LineRead::end;
  for (;;) {
    // sbumpc gives a byte as 0 to 255, so no byte of the script can be mistaken for the end.
    const int c = buffer->sbumpc();
    // A last line without a newline still counts; the call after it finds the end.
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::end : LineRead::line;
    if (c == '\n') return LineRead::line;
    // Asked after the newline test, so a line of exactly kMaxLineBytes passes and one byte more
    // does not. The rest of a long line stays unread, which is why the caller must stop there.
    if (line.size() == kMaxLineBytes) return LineRead::too_long;
    line.push_back(static_cast<char>(c));
  }
}

// Runs single commands against the game and keeps what must last from one to the next: the held
// button. It has references to the run, the output and the options, which must all outlive it. The
// words given to execute must not be empty.
class Driver {
 public:
  Driver(scenes::GameRun& run, std::ostream& out, const DriverOptions& options)
      : run_(run), out_(out), options_(options) {}

  bool stop_requested() const { return options_.stop_requested && options_.stop_requested(); }

  // A hold lasts through the command after it (a screenshot, mostly).
  Error execute(const Words& w) {
    // For `hold A` and then `screenshot F.png`, the second call finds was_holding true and
    // holding_ false, so A is let go after the picture is taken. For `hold A` and then `hold B`, A
    // is let go before B is held, and B stays held after the call.
    const bool was_holding = holding_;
    holding_ = w[0] == "hold";
    if (holding_) held_look_.release(run_.engine.scene());
    Error error = run(w);
    if (was_holding && !holding_) held_look_.release(run_.engine.scene());
    return error;
  }

 private:
  Error run(const Words& w) {
    const std::string& command = w[0];
    if (command == "press") return press(w);
    if (command == "hold") return hold(w);
    if (command == "tap") return tap(w);
    if (command == "frames") return frames(w);
    if (command == "seconds") return seconds(w);
    if (command == "rolls") return rolls(w);
    if (command == "state") return print_state(w);
    if (command == "screen") return print_screen(w);
    if (command == "network") return network(w);
    if (command == "store") return store(w);
    if (command == "ads") return ads(w);
    if (command == "screenshot") return screenshot(w);
    return "unknown command '" + command + "'";
  }

  // run_commands checks that there is a scene before each command, so the pointer is not tested
  // here.
  engine::Scene& scene() { return *run_.engine.scene(); }

  // Cut short when the game is asked to end.
  void advance(long long count) {
    for (long long i = 0; i < count && !stop_requested(); ++i) run_.frame();
    run_.engine.ensure_started();
  }

  // One line a button, in the order given, so for a list of matches the first line is K 0.
  std::string listing(const std::vector<engine::Node*>& nodes) {
    if (nodes.empty()) return " (none)";
    std::string text;
    for (const engine::Node* n : nodes) {
      text += "\n  " + n->path();
      for (const auto& h : button_handlers(*n)) text += " [" + h + "]";
    }
    return text;
  }

  // A handler matches by its full name or by what follows its last dot: "Shop.Open" answers to
  // "Shop.Open" and "Open", but not to "pen".
  static bool calls(const engine::Node& node, const std::string& handler) {
    for (const auto& h : button_handlers(node)) {
      const auto dot = h.rfind('.');
      if (h == handler || (dot != std::string::npos && h.compare(dot + 1, std::string::npos, handler) == 0)) {
        return true;
      }
    }
    return false;
  }

  // The button `press` and `hold` mean, or why there is none.
  std::variant<engine::Node*, std::string> button_named(const Words& w) {
    if (w.size() != 2 && w.size() != 3) return "usage: " + w[0] + " NAME [K]";
    std::optional<std::size_t> pick;
    if (w.size() == 3) {
      pick = parse_number<std::size_t>(w[2]);
      if (!pick) return "K must be a whole number from 0: '" + w[2] + "'";
    }
    // The search covers reachable buttons alone, so a script cannot press what a finger could not.
    const auto reachable = pressable_buttons(scene());
    std::vector<engine::Node*> matches;
    for (engine::Node* n : reachable) {
      if (n->name() == w[1]) matches.push_back(n);
    }
    // Names come first: handlers are compared only when no reachable button has the name, so a
    // handler of the same name cannot make a button's name ambiguous.
    if (matches.empty()) {
      for (engine::Node* n : reachable) {
        if (calls(*n, w[1])) matches.push_back(n);
      }
    }
    if (matches.empty()) return "no button '" + w[1] + "' can be pressed; on screen:" + listing(reachable);
    // Several matches without a K are an error, so a script does not silently depend on drawing
    // order.
    if (!pick && matches.size() > 1) {
      return std::to_string(matches.size()) + " buttons match '" + w[1] +
             "', pick one with K:" + listing(matches);
    }
    // K counts from 0: with 2 matches, 0 and 1 are good and 2 is past the end. Without a K there
    // is one match here, at 0.
    const std::size_t k = pick.value_or(0);
    if (k >= matches.size()) {
      return "K " + std::to_string(k) + " is past the " + std::to_string(matches.size()) + " matches" +
             listing(matches);
    }
    return matches[k];
  }

  Error press(const Words& w) {
    auto found = button_named(w);
    if (auto* why = std::get_if<std::string>(&found)) return *why;
    // A card's panel may cover the centre of a button it leaves free elsewhere.
    const engine::Node& target = *std::get<engine::Node*>(found);
    // The target serves to find a point; the press then goes in at that point, just as a `tap`
    // does. The centre is used when no free point is found.
    run_.engine.press_at(engine::free_point(scene(), target).value_or(engine::view_centre(scene(), target)));
    run_.engine.ensure_started();
    return std::nullopt;
  }

  // Shows the button held down, for a screenshot, until the next command; it is never pressed.
  Error hold(const Words& w) {
    auto found = button_named(w);
    if (auto* why = std::get_if<std::string>(&found)) return *why;
    held_look_.hold(run_.engine.scene(), std::get<engine::Node*>(found));
    return std::nullopt;
  }

  Error tap(const Words& w) {
    if (w.size() != 3) return "usage: tap X Y";
    const auto x = parse_number<float>(w[1]);
    const auto y = parse_number<float>(w[2]);
    // Points on the edges count, the far ones included.
    if (!x || !y || *x < 0 || *y < 0 || *x > engine::kViewWidth || *y > engine::kViewHeight) {
      return "tap needs a point of the 1280 x 720 view";
    }
    run_.engine.press_at({*x, *y});
    run_.engine.ensure_started();
    return std::nullopt;
  }

  Error frames(const Words& w) {
    // A wrong number of words leaves n empty just as a bad number does, so both end in the usage
    // text.
    const auto n = w.size() == 2 ? parse_number<long long>(w[1]) : std::nullopt;
    if (!n || *n < 0 || *n > kMaxFrames) return "usage: frames N (N a whole number from 0 to 5184000)";
    advance(*n);
    return std::nullopt;
  }

  Error seconds(const Words& w) {
    const auto s = w.size() == 2 ? parse_number<double>(w[1]) : std::nullopt;
    if (!s || *s < 0 || *s > kMaxSeconds) return "usage: seconds S (S a number from 0 to 86400)";
    // Rounded to the nearest frame: at 1/60 s a frame, 0.5 gives 30 frames, 0.01 gives 1 and 0.008
    // none. The min keeps a full day within kMaxFrames however the division rounds.
    advance(std::min(std::llround(*s / scenes::kFixedFrameSeconds), kMaxFrames));
    return std::nullopt;
  }

  Error rolls(const Words& w) {
    if (w.size() < 3) return "usage: rolls STREAM V1 V2 ...";
    const auto known = scenes::random_streams();
    // A misspelt stream stops the script here; otherwise its values would wait for a draw that
    // never comes.
    if (std::find(known.begin(), known.end(), w[1]) == known.end()) {
      std::string names;
      for (const auto name : known) names += (names.empty() ? "" : ", ") + std::string(name);
      return "no routine draws from the stream '" + w[1] + "'; the streams are: " + names;
    }
    // Gathered in full before they are handed on, so a bad value leaves the stream as it was.
    std::vector<int> values;
    for (std::size_t i = 2; i < w.size(); ++i) {
      const auto v = parse_number<int>(w[i]);
      if (!v || *v < 0) return "roll values are whole numbers from 0: '" + w[i] + "'";
      values.push_back(*v);
    }
    run_.random.script(w[1], values);
    return std::nullopt;
  }

  Error print_state(const Words& w) {
    if (w.size() != 1) return "usage: state";
    // dump without an indent writes no line breaks, so each answer is one line of output.
    out_ << state::state_json(run_.load).dump() << '\n';
    return std::nullopt;
  }

  Error print_screen(const Words& w) {
    if (w.size() != 1) return "usage: screen";
    out_ << screen_json(scene()).dump() << '\n';
    return std::nullopt;
  }

  Error network(const Words& w) {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "usage: network on|off";
    run_.network.on = w[1] == "on";
    return std::nullopt;
  }

  // How the next purchases end: completed, or cancelled by the player.
  Error store(const Words& w) {
    if (w.size() != 2 || (w[1] != "ok" && w[1] != "cancel")) return "usage: store ok|cancel";
    run_.store.cancel = w[1] == "cancel";
    return std::nullopt;
  }

  // `ads` prints the journal; `ads fill|empty [UNIT...]` and `ads delay S` steer loads sent from then on.
  Error ads(const Words& w) {
    auto& network = run_.ads;
    if (w.size() == 1) {
      out_ << nlohmann::json{{"ads", network.journal()}}.dump() << '\n';
      return std::nullopt;
    }
    if (w[1] == "delay") {
      const auto s = w.size() == 3 ? parse_number<float>(w[2]) : std::nullopt;
      if (!s || *s < 0 || *s > 3600) return "usage: ads delay S (S seconds from 0 to 3600)";
      network.set_delay(*s);
      return std::nullopt;
    }
    if (w[1] != "fill" && w[1] != "empty") return "usage: ads | ads fill|empty [UNIT...] | ads delay S";
    const bool fill = w[1] == "fill";
    // Every unit is checked before one is set, so a misspelt name changes nothing.
    for (std::size_t i = 2; i < w.size(); ++i) {
      if (!network.knows(w[i])) return "no ad unit '" + w[i] + "' in the settings";
    }
    // Without units the setting goes to the network as a whole, and the loop below has nothing to
    // do.
    if (w.size() == 2) network.set_fill(fill);
    for (std::size_t i = 2; i < w.size(); ++i) network.set_fill(w[i], fill);
    return std::nullopt;
  }

  Error screenshot(const Words& w) {
    if (w.size() != 2) return "usage: screenshot FILE.png";
    if (!options_.screenshot) return "this build cannot take screenshots";
    std::string error;
    if (!options_.screenshot(scene(), w[1], &error)) return "screenshot failed: " + error;
    return std::nullopt;
  }

  scenes::GameRun& run_;
  std::ostream& out_;
  const DriverOptions& options_;
  engine::HeldLook held_look_;
  // True when the last command was `hold`; execute compares it with the new command to know when
  // to let go.
  bool holding_ = false;
};

}  // namespace

std::vector<engine::Node*> pressable_buttons(engine::Scene& scene) {
  return engine::reachable_buttons(scene);
}

bool run_boot_frame(scenes::GameRun& run, std::ostream& err) {
  if (run.engine.scene() == nullptr) {
    err << "the game did not start: " << run.engine.error() << '\n';
    return false;
  }
  // The boot scene's frame opens the scene where the game goes on.
  run.frame();
  run.engine.ensure_started();
  return true;
}

int run_commands(scenes::GameRun& run, std::istream& script, std::ostream& out, std::ostream& err,
                 const DriverOptions& options) {
  Driver driver(run, out, options);
  std::string line;
  // Blank lines and comments are counted too, so the number in a message is the line's place in
  // the script.
  for (int number = 1;; ++number) {
    const LineRead read = read_line(script, line);
    // A line cut short by a failed read, or by the game being asked to end, is not played.
    if (driver.stop_requested()) break;
    // A failed read looks to read_line like the end of the script, so this must be asked before
    // the end is accepted, or a script cut short would end with 0.
    if (options.read_error) {
      if (std::string error = options.read_error(); !error.empty()) {
        err << "line " << number << ": " << error << '\n';
        return 1;
      }
    }
    if (read == LineRead::end) break;
    if (read == LineRead::too_long) {
      err << "line " << number << ": longer than " << kMaxLineBytes / 1024 << " KiB\n";
      return 1;
    }
    const Words words = split(line);
    // split gives no empty words, so front() has a character to read.
    if (words.empty() || words[0].front() == '#') continue;
    // This keeps the commands from using a missing scene. An engine error that a command caused is
    // reported here with the number of the next command.
    if (run.engine.scene() == nullptr || !run.engine.error().empty()) {
      err << "line " << number << ": the game stopped: " << run.engine.error() << '\n';
      return 1;
    }
    if (Error error = driver.execute(words)) {
      err << "line " << number << ": " << *error << '\n';
      return 1;
    }
    // Lets a program that feeds the script through a pipe read each answer before it sends the
    // next command.
    out.flush();
  }
  return 0;
}

int run_script(scenes::GameRun& run, std::istream& script, std::ostream& out, std::ostream& err,
               const DriverOptions& options) {
  if (!run_boot_frame(run, err)) return 1;
  return run_commands(run, script, out, err, options);
}

}  // namespace wq::app
