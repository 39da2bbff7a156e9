/*
 * Keeps a folder's files as strings in a map, with writing and appending both going through
 * FileToWrite, the one place where a full disk is imitated.
 */
#include "support/memory_folder.h"

#include "platform/disk_folder.h"
#include "text/errors.h"

namespace greenhouse {

void MemoryFolder::AddStarterFiles() {
  const DiskFolder starters(STARTER_FOLDER);
  for (const Entry& file : starters.List()) WriteBytes(file.Name, starters.ReadBytes(file.Name));
}

std::vector<Folder::Entry> MemoryFolder::Entries() const {
  std::vector<Entry> entries;
  for (const auto& [name, bytes] : files_) entries.push_back({.Name = name, .Size = bytes.size()});
  return entries;
}

void MemoryFolder::Replace(const std::string& name, std::string_view bytes) {
  FileToWrite(name) = bytes;
}

void MemoryFolder::Append(const std::string& name, std::string_view bytes) {
  FileToWrite(name) += bytes;
}

// Throws before the map is touched, so a failed write leaves the old bytes and creates nothing.
// Otherwise a missing file starts out empty.
std::string& MemoryFolder::FileToWrite(const std::string& name) {
  if (writes_fail_) throw FileError("Disk full", name);
  return files_[name];
}

}  // namespace greenhouse
