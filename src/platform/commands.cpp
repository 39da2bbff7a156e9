/*
 * Takes a command line apart and carries it out as a program of the suite or as one of a few file
 * commands. RunCommand handles a single line, and an empty one opens the prompt, which loops until
 * EXIT. Both go through SplitWords and Execute, and differ in what they do with a command that
 * Execute does not know: the prompt passes it to the shell, RunCommand shows an alert.
 */
#include "platform/commands.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/printer.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

using Words = std::vector<std::string>;

struct SuiteProgram {
  std::string_view Name;
  std::string_view Purpose;
};

// Names must be in small letters, because the typed command is lowered and then compared exactly.
// The greeting lists the programs in this order, with names fitted to 10 characters.
constexpr auto kSuitePrograms = std::to_array<SuiteProgram>({
    {"varn_l1", "Layout sizing: bench sizes and greenhouse layouts"},
    {"varn_l2", "Layout parameter study: tables and charts of the layout model"},
    {"varn_d2", "Device comparison: labour saving and payoff of a transport device"},
    {"varn_s2", "Transport simulation: benches, workers and their queue"},
    {"varn_o", "Production scheduling: the most profitable mix of crops"},
    {"palix", "Cost data: capital and operating costs of the first year"},
    {"thermvex", "Heating and ventilation: boiler, fans, pads and their cost"},
    {"lumagrow", "Lighting and yield: lamps, harvests and revenue"},
    {"odre", "Economic evaluation: cash flows and rate of return"},
    {"spl_d1", "Title screen of the device module"},
    {"spl_c1", "Title screen of the crop module"},
    {"odrecpy", "Credits screen of the economic evaluation"},
});

// "list" and "ilp" run as programs too, though the greeting's table does not hold them.
bool IsProgram(std::string_view name) {
  return name == "list" || name == "ilp" ||
         std::ranges::find(kSuitePrograms, name, &SuiteProgram::Name) != kSuitePrograms.end();
}

/// The first word, the command, comes in small letters.
Words SplitWords(std::string_view line) {
  Words words = Split(line, ' ');
  // Several blanks in a row split into empty words, which would upset the argument count. The
  // other words keep their case, as they may be file names.
  std::erase(words, "");
  if (!words.empty()) words.front() = ToLower(words.front());
  return words;
}

void RequireArguments(const Words& words, std::size_t count, std::string_view usage) {
  // The count leaves out the command itself: COPY with a file and a target is three words for a
  // count of 2.
  if (words.size() != count + 1) throw Error("Usage: " + std::string(usage));
}

// Works on its own copy of the words, because it removes the switch and may add a pattern.
void ListDirectory(Pc& pc, Words words) {
  constexpr int kPageLength = 20;
  const auto is_page_switch = [](const std::string& word) { return ToLower(word) == "/p"; };
  // The erasing stands first so that it runs in any case; after "dir/p" it would be skipped, and a
  // further "/p" would be taken for the pattern. "DIR *.DAT /P" leaves two words and pauses.
  const bool pauses = std::erase_if(words, is_page_switch) > 0 || words.front() == "dir/p";
  if (words.size() == 1) words.emplace_back("*");
  RequireArguments(words, 1, "DIR [pattern] [/P]");

  const std::vector<Folder::Entry> entries = pc.Folder.List(words[1]);
  if (entries.empty()) throw FileError("File not found", words[1]);
  int count = 0;
  for (const Folder::Entry& entry : entries) {
    // The pause comes before entry 21, 41 and so on, so a list of exactly 20 files ends without
    // one.
    if (pauses && count > 0 && count % kPageLength == 0) {
      pc.Console.Print("Press any key to continue . . .");
      pc.Console.ReadKey();
      pc.Console.Clear();
    }
    // Name and size together fill 32 columns: a name of 10 leaves 22 for the size. The blank
    // before the size is part of its text and keeps it off a long name.
    pc.Console.PrintLine(entry.Name +
                         AlignRight(' ' + std::to_string(entry.Size), 32 - Width(entry.Name)));
    ++count;
  }
  pc.Console.PrintLine(AlignRight(std::to_string(count), 9) + " File(s)");
}

void CopyFile(Pc& pc, const Words& words) {
  RequireArguments(words, 2, "COPY file target");
  // A target that names a port is printed, with the source read as text. Any other target is a
  // file and gets the bytes unchanged.
  if (const std::optional<std::string> port = PortNamed(words[2])) {
    SendToPrinter(pc.Folder, pc.Folder.ReadText(words[1]), *port);
  } else {
    pc.Folder.WriteBytes(words[2], pc.Folder.ReadBytes(words[1]));
  }
  pc.Console.PrintLine("        1 File(s) copied");
}

// kUnknown is kept apart from kFailed so that the caller can still try the line elsewhere.
enum class Outcome { kDone, kFailed, kUnknown };

// Expects at least one word. Programs are looked up before the file commands. An Error thrown on
// the way is shown as an alert and becomes kFailed, so the prompt carries on after a mistake.
Outcome Execute(Pc& pc, const Words& words) {
  const std::string& command = words.front();
  try {
    if (IsProgram(command))
      return pc.Launcher.RunProgram(words) ? Outcome::kDone : Outcome::kFailed;
    if (command == "dir" || command == "dir/p") {
      ListDirectory(pc, words);
    } else if (command == "copy") {
      CopyFile(pc, words);
    } else if (command == "del") {
      RequireArguments(words, 1, "DEL file");
      pc.Folder.Remove(words[1]);
    } else {
      return Outcome::kUnknown;
    }
    return Outcome::kDone;
  } catch (const Error& error) {
    pc.Console.Alert(error.what());
    return Outcome::kFailed;
  }
}

void PrintGreeting(Console& console) {
  console.PrintLine("The greenhouse suite. Type the name of a program:");
  console.PrintLine();
  for (const SuiteProgram& program : kSuitePrograms) {
    console.PrintLine("  " + Fit(program.Name, 10).append(program.Purpose));
  }
  console.PrintLine();
  console.PrintLine("LIST shows a file; DIR, COPY and DEL work on the files of this folder.");
  console.PrintLine("Any other line goes to your shell. EXIT leaves this prompt.");
}

void TakeCommands(Pc& pc) {
  while (true) {
    pc.Console.PrintLine();
    const std::string line = pc.Console.ReadLine({.Prompt = "greenhouse> "});
    const Words words = SplitWords(line);
    if (words.empty()) continue;
    if (words.front() == "exit") return;
    // The shell gets the line as typed, since the words have lost their spacing and the case of
    // the first one.
    if (Execute(pc, words) == Outcome::kUnknown) pc.Launcher.RunInShell(line);
  }
}

}  // namespace

bool RunCommand(Pc& pc, std::string_view line) {
  const Words words = SplitWords(line);
  if (words.empty()) {
    RunCommandPrompt(pc);
    return true;
  }
  const Outcome outcome = Execute(pc, words);
  if (outcome == Outcome::kUnknown) pc.Console.Alert("Bad command or file name: " + words.front());
  // A failed command and an unknown one both give false.
  return outcome == Outcome::kDone;
}

void RunCommandPrompt(Pc& pc) {
  Screen& screen = pc.Console;
  // A copy of the whole screen, taken before it is replaced by a fresh one, so that the caller
  // finds its own picture again after EXIT.
  const Screen callers_screen = screen;
  screen = Screen();
  PrintGreeting(pc.Console);
  TakeCommands(pc);
  screen = callers_screen;
}

}  // namespace greenhouse
