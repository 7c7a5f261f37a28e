/*
 * Turns a line of text into one driver operation and a line of JSON. `RunCommand` takes the first
 * word, finds its row in `kCommands` and calls that row's function with the rest of the line. The
 * function reads its arguments, acts on the driver and writes what it has to give into the answer,
 * which starts as `{}`. A step that fails with a runtime error becomes an `error` answer in its
 * place. The help text comes from the same table, so a new command needs a function and a row.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/game_controller.h"
#include "playtest/arguments.h"
#include "playtest/board_player.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kDay = 24 * 60 * 60;
// At 60 frames a second, this is 7 * 86,400 * 60 = 36,288,000 frames.
constexpr double kLongestWait = 7 * kDay;
constexpr double kLongestSkip = 100 * 365 * kDay;

// Text that is not JSON parses to a discarded value, which is neither string nor number, and so
// ends in the first error. `hello` is refused, while `"hello"` with its quotes is stored as a
// string.
engine::Preferences::Value ParseValue(const std::string& text) {
  const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number()) throw Error("VALUE must be a JSON number or string");

  // The range is tested on the double, because `get<int>` would cut a larger integer down without
  // a word. `5` is stored as an int and `5.0` as a float; `3000000000` is an integer above
  // `INT_MAX`, so it reaches the last error instead of turning into a float.
  const auto number = value.get<double>();
  if (value.is_number_integer() && number >= INT_MIN && number <= INT_MAX) return value.get<int>();
  if (value.is_number_float() && std::isfinite(value.get<float>())) return value.get<float>();
  throw Error("VALUE does not fit 32 bits");
}

// `Preferences()` does not start the program, so values set before the first operation that does
// are in place when it starts. A value that cannot be parsed throws before anything is stored.
void Set(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string key = arguments.Word("KEY");
  driver.Preferences().Set(key, ParseValue(arguments.Rest("VALUE")));
  driver.Preferences().Commit();
}

void Get(Driver& driver, Arguments& arguments, Json& answer) {
  const engine::Preferences::Values& values = driver.Preferences().All();
  const auto found = values.find(arguments.Rest("KEY"));
  // Set first, so that an unknown key gives null and not a missing field.
  answer["value"] = nullptr;
  if (found != values.end()) {
    // JSON keeps floats as doubles, so a stored 0.1f is given as 0.10000000149011612.
    std::visit([&answer](const auto& value) { answer["value"] = value; }, found->second);
  }
}

void Wait(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const double seconds = arguments.Number("SECONDS", 0, kLongestWait);
  arguments.End();
  driver.Wait(seconds);
}

// A negative number turns the clock back. No frames run, except the first one when this command is
// what starts the program.
void Skip(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const double seconds = arguments.Number("SECONDS", -kLongestSkip, kLongestSkip);
  arguments.End();
  driver.Skip(seconds);
}

void Ui(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.End();
  answer["texts"] = driver.Texts();
  answer["buttons"] = driver.Buttons();
}

void Press(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  driver.Press(arguments.Rest("NAME"));
}

void Click(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const engine::Vec2 pixel = arguments.Pixel();
  // Whatever follows the pixel must be exactly `right`: `click 10 20` is a primary click, `click
  // 10 20 right` a secondary one, and `click 10 20 left` an error before anything is pressed.
  const bool isRight = !arguments.IsEmpty();
  if (isRight && arguments.Rest("right") != "right") throw Error("only \"right\" may follow X Y");
  driver.Click(pixel, isRight ? engine::PointerButton::Secondary : engine::PointerButton::Primary);
}

void Drag(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const engine::Vec2 from = arguments.Pixel();
  const engine::Vec2 to = arguments.Pixel();
  arguments.End();
  driver.Drag(from, to);
}

void Key(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  driver.Key(arguments.Rest("K"));
}

void Type(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  driver.Type(arguments.Rest("TEXT"));
}

void Shot(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  driver.Shot(arguments.Rest("FILE"));
}

// A game still in play gives null, so a reader can test whether it has ended. Without a default
// case, compilers can warn when an outcome is added and not handled.
Json ToJson(board::Outcome outcome) {
  switch (outcome) {
    case board::Outcome::Won:
      return "won";
    case board::Outcome::NoSpace:
      return "no-space";
    case board::Outcome::Bomb:
      return "bomb";
    case board::Outcome::Playing:
      break;
  }
  return nullptr;
}

// A bare array, in which the place of a value is its only label. Readers depend on this order, so
// a new field belongs at the end.
Json ToJson(const board::Snapshot::Group& group) {
  return {group.x, group.y, group.color, group.ice, group.isHidden};
}

// An absent hole stays in its list as null, so that the holes after it keep their index.
Json ToJson(const std::optional<board::Snapshot::Hole>& hole) {
  if (!hole) return nullptr;
  return {{"closed", hole->closed},
          {"ice", hole->ice},
          {"bomb", hole->bomb},
          {"layer", hole->layer},
          {"locked", hole->isLocked}};
}

Json ToJson(const board::Snapshot::Fill& fill) { return {fill.color, fill.count}; }

// Must stay below the overloads for single items: those items' types live in another namespace, so
// the call in the loop finds only what is declared above it. It also finds this template itself,
// which lets lists nest. An empty list gives `[]`, not null.
template <class Item>
Json ToJson(const std::vector<Item>& items) {
  Json list = Json::array();
  for (const Item& item : items) list.push_back(ToJson(item));
  return list;
}

void Board(Driver& driver, Arguments& arguments, Json& answer) {
  arguments.End();
  answer["board"] = nullptr;
  const board::GameController* board = BoardOf(driver);
  if (!board) return;
  const board::Snapshot state = *board->TakeSnapshot();
  answer["board"] = {{"outcome", ToJson(state.outcome)}, {"groups", ToJson(state.groups)},
                     {"holes", ToJson(state.holes)},     {"tunnels", state.tunnels},
                     {"columns", ToJson(state.columns)}, {"places", ToJson(state.places)}};
}

void SettleBoard(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  arguments.End();
  Settle(driver);
}

void PressHole(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const int index = arguments.Integer("I");
  arguments.End();
  TapHole(driver, index);
}

void PressCell(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const int x = arguments.Integer("X");
  const int y = arguments.Integer("Y");
  const bool isRight = !arguments.IsEmpty();
  if (isRight && arguments.Rest("right") != "right") throw Error("only \"right\" may follow X Y");
  TapCell(driver, x, y,
          isRight ? engine::PointerButton::Secondary : engine::PointerButton::Primary);
}

void PressCup(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const int column = arguments.Integer("C");
  const int depth = arguments.Integer("K");
  arguments.End();
  TapCup(driver, column, depth);
}

// `arguments` and `help` are text for the reader only; what a command accepts is decided in its
// function. Both must be kept in step by hand.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view help;
  void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

// Names are matched whole and the first match wins, so they must differ. The help lists the rows
// in this order.
constexpr Command kCommands[] = {
    {"set", "KEY VALUE", "stores a preference: a JSON number or string", Set},
    {"get", "KEY", "gives a preference, or null", Get},
    {"wait", "SECONDS", "runs frames; the wall clock runs with them", Wait},
    {"skip", "SECONDS", "moves the wall clock alone", Skip},
    {"ui", "", "gives the texts shown and the buttons within reach", Ui},
    {"press", "NAME", "presses a button, scrolling it into view first", Press},
    {"click", "X Y [right]", "clicks a pixel of the window", Click},
    {"drag", "X1 Y1 X2 Y2", "drags from one pixel to another", Drag},
    {"key", "K", "presses a key: A, 1, Space, Return, Escape, Left, ...", Key},
    {"type", "TEXT", "types into the field that has the keyboard", Type},
    {"shot", "FILE.png", "draws the frame", Shot},
    {"board", "", "gives the state of the level, or null", Board},
    {"settle", "", "runs frames until the board has come to rest", SettleBoard},
    {"tap-hole", "I", "presses the I-th hole of the file, from 0", PressHole},
    {"tap-cell", "X Y [right]",
     "presses a cell, also of the level tool's board; (0, 0) is the lower left", PressCell},
    {"tap-cup", "C K", "presses cup K, from the front and 0, of column C of the level tool's board",
     PressCup},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  Json answer = Json::object();
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word("the command");
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
      throw Error(fmt::format("there is no command \"{}\"", name));
    command->run(driver, arguments, answer);
  } catch (const std::runtime_error& error) {
    // Replaces the whole answer, so fields written before the failure are dropped. Exceptions that
    // are not runtime errors pass on to the caller.
    answer = {{"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, as the
  // strict mode would throw here, outside the `try`.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    // The longest entry, `tap-cell X Y [right]`, has 20 characters, so a width of 22 leaves two
    // spaces before its help.
    text += fmt::format("  {:<22}{}\n", fmt::format("{} {}", command.name, command.arguments),
                        command.help);
  }
  return text;
}

}  // namespace playtest
