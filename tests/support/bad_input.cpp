/*
 * Plays random input at a program until enough keys are typed or a test fails. Each round takes a
 * fresh folder in memory and starts the program on it up to six times, so that a later start reads
 * what an earlier one saved. A start ends when the program returns, when the console runs out of
 * its allotted keys and throws ConsoleClosed, or by an error, which is then judged. One Dice is
 * handed through all of it, so adding, dropping or reordering a draw changes everything that
 * follows for a given seed.
 */
#include "support/bad_input.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>

#include "support/test_pc.h"
#include "text/errors.h"

namespace greenhouse {
namespace {

constexpr int kKeysPerStart = 1500;
constexpr int kStartsPerFolder = 6;
// A garbled file may be refused with an Error only while no more than this many keys have been
// typed.
constexpr int kKeysOfStartUp = 3;

// These serve both as typed answers and as replacements for numbers in garbled files.
constexpr auto kValues = std::to_array<std::string_view>(
    {"0",
     "-1",
     "-250",
     "1e38",
     "-1e38",
     "1e-38",
     "1e99",
     "1e9",
     "999999",
     "32768",
     ".000001",
     ".004",
     ".5",
     "1",
     "2",
     "3",
     "7.5",
     "10",
     "11",
     "53",
     "100",
     "366",
     "ABC",
     "*",
     "**",
     "Q",
     "EXIT",
     "../X",
     "A,\"B",
     "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"});

constexpr auto kOtherKeys = std::to_array<std::string_view>(
    {"A",      "B",      "C",       "D",      "E",      "F",      "G",     "H",    "M",     "N",
     "Q",      "S",      "V",       "Y",      "?",      "*",      " ",     "\b",   "{Esc}", "{Up}",
     "{Down}", "{Left}", "{Right}", "{PgUp}", "{PgDn}", "{Home}", "{End}", "{F1}", "{F10}"});

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // The count must not be 0. The standard fixes the output of mt19937 but not that of its
  // distributions, so the plain remainder keeps a seed repeatable across libraries.
  std::size_t Below(std::size_t count) { return engine_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  std::string Pick(const auto& texts) { return std::string(texts[Below(texts.size())]); }

 private:
  std::mt19937 engine_;
};

// Finds "inf" or "nan" in lower case with no letter on either side: "-inf" and "nan," count,
// "info" and "banana" do not.
bool HoldsUndefinedNumber(const std::string& text) {
  for (const char* word : {"inf", "nan"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const auto is_letter = [&](std::size_t i) {
        // For a match at 0, at - 1 wraps to the largest size_t and fails the bounds test, so the
        // start of the text counts as no letter. The mask keeps the argument of isalpha in range
        // where char is signed.
        return i < text.size() && std::isalpha(text[i] & 0x7F);
      };
      if (!is_letter(at - 1) && !is_letter(at + 3)) return true;
    }
  }
  return false;
}

class RandomConsole : public Console {
 public:
  RandomConsole(Folder& folder, Dice& dice, const BadInputPlan& plan)
      : Console(folder), dice_(dice), plan_(plan) {}

  int KeysTyped() const { return typed_; }

  /// The key script of this start so far.
  const std::string& Script() const { return script_; }

  void Beep() override {}
  void SetMouse(bool /*on*/) override {}
  void Refresh() override {}

 private:
  std::optional<InputEvent> NextEvent(bool wait) override {
    // A poll gets a key about once in 500 times. An unanswered poll does not count towards the
    // limit.
    if (!wait && !dice_.OneIn(500)) return std::nullopt;
    if (typed_ == kKeysPerStart) throw ConsoleClosed();
    if (pending_.empty()) {
      // Looked at only between phrases, so a screen that appears and goes within one phrase is not
      // checked.
      if (HoldsUndefinedNumber(Text())) throw std::logic_error("The screen shows inf or nan");
      const std::string phrase = NextPhrase();
      script_ += phrase;
      // Only the events are kept, so {Early} has no effect here. Each phrase must yield at least
      // one key, because the front of the queue is taken next.
      for (const ScriptedEvent& key : ParseKeyScript(phrase)) pending_.push_back(key.Event);
    }
    ++typed_;
    const InputEvent event = pending_.front();
    pending_.pop_front();
    return event;
  }

  std::string NextPhrase() {
    const std::size_t roll = dice_.Below(100);
    // Without phrases, rolls 0 to 7 fall through to the digits, which then get 40 rolls in 100
    // instead of 32.
    if (roll < 8 && !plan_.Phrases.empty()) return dice_.Pick(plan_.Phrases);
    if (roll < 40) return std::to_string(dice_.Below(10));
    if (roll < 60) return "\n";
    if (roll < 80) return dice_.Pick(kOtherKeys);
    return dice_.Pick(kValues) + '\n';
  }

  Dice& dice_;
  const BadInputPlan& plan_;
  std::deque<InputEvent> pending_;
  std::string script_;
  int typed_ = 0;
};

void Garble(Folder& folder, const std::string& name, Dice& dice) {
  if (!folder.Exists(name)) return;
  std::string bytes = folder.ReadBytes(name);
  const std::size_t at = dice.Below(bytes.size() + 1);
  // The first digit at or after the chosen place, or the end of the file if none follows. With
  // "12.5 7" and at = 1, start is 1 and length 3, so "2.5" is replaced and the leading "1" stays.
  const std::size_t start = std::min(bytes.find_first_of("0123456789", at), bytes.size());
  // If the number runs to the end, npos makes the length huge, and replace cuts it to what is
  // there.
  const std::size_t length = bytes.find_first_not_of("0123456789.", start) - start;
  switch (dice.Below(5)) {
    case 0:
      bytes.resize(at);
      break;
    case 1:
      bytes.insert(at, 1, static_cast<char>(dice.Below(256)));
      break;
    // Three times in five a number is replaced; without one, the value is appended.
    default:
      bytes.replace(start, length, dice.Pick(kValues));
  }
  folder.WriteBytes(name, bytes);
}

void ExpectOnlyNumbersInFiles(const Folder& folder) {
  for (const Folder::Entry& file : folder.List()) {
    if (ToUpper(file.Name).ends_with(".DOC")) continue;
    EXPECT_FALSE(HoldsUndefinedNumber(folder.ReadBytes(file.Name))) << file.Name;
  }
}

struct Tally {
  // Keys leaves out a start that ended by an error, while Starts counts it.
  long Keys = 0;
  int Starts = 0;
};

/// Starts the program several times on one working folder.
void TryOneFolder(const Program& program, const BadInputPlan& plan, Dice& dice, Tally& tally) {
  MemoryFolder folder;
  folder.AddStarterFiles();
  if (dice.OneIn(3)) folder.WriteText("CRT.DRV", dice.OneIn(2) ? "MONO\n" : "CGA\n");
  FakeLauncher launcher;
  if (plan.OnStart) launcher.OnStart = [&](const std::string& line) { plan.OnStart(folder, line); };

  for (int start = 0; start < kStartsPerFolder; ++start) {
    // Garble writes through the same folder and stands outside the try block, so failing writes
    // must be switched off first.
    folder.FailWrites(false);
    const bool garbled = !plan.Files.empty() && dice.OneIn(4);
    if (garbled) Garble(folder, dice.Pick(plan.Files), dice);
    folder.FailWrites(dice.OneIn(10));

    RandomConsole console(folder, dice, plan);
    Pc pc{.Console = console,
          .Folder = folder,
          .Launcher = launcher,
          .Adapter = dice.OneIn(3) ? DisplayKind::kMonochrome : DisplayKind::kEga};
    ++tally.Starts;
    try {
      RunUntilKeysEnd([&] { program(pc); });
    } catch (const std::exception& error) {
      // An error is accepted only if it is an Error, a file was garbled just before this start,
      // and the program was still starting up. The logic_error for a bad screen never passes.
      const bool refused_file = dynamic_cast<const Error*>(&error) != nullptr && garbled &&
                                console.KeysTyped() <= kKeysOfStartUp;
      EXPECT_TRUE(refused_file) << error.what() << "\nafter the keys "
                                << testing::PrintToString(console.Script()) << '\n'
                                << console.Text();
      // Even an accepted refusal ends this folder, since the garbled file is still in it.
      break;
    }
    tally.Keys += console.KeysTyped();
  }
  ExpectOnlyNumbersInFiles(folder);
}

long Setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stol(value) : fallback;
}

}  // namespace

void ExpectSurvivesBadInput(const Program& program, const BadInputPlan& plan) {
  const long keys = Setting("GREENHOUSE_BAD_INPUT_KEYS", 10'000);
  Dice dice(Setting("GREENHOUSE_BAD_INPUT_SEED", 1));
  Tally tally;
  // The limit is checked between folders only: with 10,000 keys and full starts, one folder gives
  // 6 * 1500 = 9000, so a second one runs to 18,000.
  while (tally.Keys < keys && !testing::Test::HasFailure())
    TryOneFolder(program, plan, dice, tally);
  std::cout << tally.Keys << " keys in " << tally.Starts << " starts\n";
}

}  // namespace greenhouse
