#include "platform/folder.h"

#include <fnmatch.h>

#include <algorithm>
#include <utility>

#include "text/code_page.h"
#include "text/errors.h"
#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr char kEndOfFileMark = '\x1a';
constexpr std::size_t kLongestName = 128;

void RequirePlainName(std::string_view name, std::string_view forbidden) {
  if (name.empty() || name.size() > kLongestName || name.starts_with('.') ||
      name.find_first_of(forbidden) != std::string_view::npos) {
    throw FileError("Bad file name", name);
  }
}

bool Matches(const std::string& name, std::string_view pattern) {
  return pattern == "*.*" || fnmatch(ToUpper(pattern).c_str(), ToUpper(name).c_str(), 0) == 0;
}

}  // namespace

std::vector<Folder::Entry> Folder::List(std::string_view pattern) const {
  RequirePlainName(pattern, "/\\:");
  std::vector<Entry> entries = Entries();
  std::erase_if(entries, [&](const Entry& entry) {
    return entry.Name.starts_with('.') || !Matches(entry.Name, pattern);
  });
  std::ranges::sort(entries, {},
                    [](const Entry& entry) { return std::pair(ToUpper(entry.Name), entry.Name); });
  return entries;
}

bool Folder::Exists(std::string_view name) const { return FindSpelling(name).has_value(); }

std::string Folder::ReadText(std::string_view name) const {
  std::string bytes = ReadBytes(name);
  bytes.resize(std::min(bytes.find(kEndOfFileMark), bytes.size()));
  std::erase(bytes, '\r');
  return FromCodePage(bytes);
}

FieldReader Folder::Open(std::string_view name) const {
  return {std::string(name), ReadText(name)};
}

void Folder::WriteText(std::string_view name, std::string_view text) {
  std::string bytes;
  for (const char byte : ToCodePage(text)) {
    if (byte == '\n') bytes += '\r';
    bytes += byte;
  }
  WriteBytes(name, bytes);
}

std::string Folder::ReadBytes(std::string_view name) const { return Load(ExistingName(name)); }

void Folder::WriteBytes(std::string_view name, std::string_view bytes) {
  Replace(NameToWrite(name), bytes);
}

void Folder::AppendBytes(std::string_view name, std::string_view bytes) {
  Append(NameToWrite(name), bytes);
}

void Folder::Remove(std::string_view name) { Erase(ExistingName(name)); }

std::optional<std::string> Folder::FindSpelling(std::string_view name) const {
  RequirePlainName(name, "/\\:*?\"<>|");
  // Should someone have left two spellings, readers and writers must still agree on one.
  const std::string upper = ToUpper(name);
  std::optional<std::string> first;
  for (const Entry& entry : Entries()) {
    if (ToUpper(entry.Name) == upper && (!first || entry.Name < *first)) first = entry.Name;
  }
  return first;
}

std::string Folder::ExistingName(std::string_view name) const {
  const std::optional<std::string> spelling = FindSpelling(name);
  if (!spelling) throw FileError("File not found", name);
  return *spelling;
}

std::string Folder::NameToWrite(std::string_view name) const {
  return FindSpelling(name).value_or(std::string(name));
}

}  // namespace greenhouse
