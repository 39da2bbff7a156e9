/*
 * Narrows the starter list to the names absent from the working folder, then asks once and copies
 * just those.
 */
#include "tools/prompt/starter_files.h"

#include <vector>

#include "common/menus.h"

namespace greenhouse::prompt {

void OfferStarterFiles(Pc& pc, const Folder& starters) {
  std::vector<Folder::Entry> missing = starters.List();
  std::erase_if(missing, [&](const Folder::Entry& file) { return pc.Folder.Exists(file.Name); });
  // An empty starter folder ends here too, without a question.
  if (missing.empty()) return;

  pc.Console.PrintAt(1, 1,
                     "The programs keep their data in this folder, which lacks " +
                         std::to_string(missing.size()) + " of their files.");
  // Any key but Y or y declines, and nothing records the refusal, so the next call asks again.
  if (AskKey(pc.Console, 3, 1, "Copy the example files into it? <Y/N> ").Upper() != 'Y') return;
  RunMenuAction(pc.Console, [&] {
    for (const Folder::Entry& file : missing) {
      pc.Folder.WriteBytes(file.Name, starters.ReadBytes(file.Name));
    }
  });
}

}  // namespace greenhouse::prompt
