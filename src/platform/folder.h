#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/field_reader.h"

namespace greenhouse {

/// The working folder. Names match without regard to capitals and never hold a path. Every failure
/// is a FileError.
class Folder {
 public:
  struct Entry {
    std::string Name;
    std::uintmax_t Size = 0;
  };

  virtual ~Folder() = default;

  /// The files that match a pattern with "*" and "?", in alphabetical order.
  std::vector<Entry> List(std::string_view pattern = "*") const;
  bool Exists(std::string_view name) const;

  /// In memory a text is UTF-8 with '\n'; in the file it is code page 437 with CR LF.
  std::string ReadText(std::string_view name) const;
  FieldReader Open(std::string_view name) const;

  /// Replaces the file in one step: a failure leaves the old one whole.
  void WriteText(std::string_view name, std::string_view text);

  std::string ReadBytes(std::string_view name) const;
  void WriteBytes(std::string_view name, std::string_view bytes);
  void AppendBytes(std::string_view name, std::string_view bytes);
  void Remove(std::string_view name);

 private:
  std::optional<std::string> FindSpelling(std::string_view name) const;
  std::string ExistingName(std::string_view name) const;
  std::string NameToWrite(std::string_view name) const;

  // The storage. These take a name exactly as it is spelled there.
  virtual std::vector<Entry> Entries() const = 0;
  virtual std::string Load(const std::string& name) const = 0;
  virtual void Replace(const std::string& name, std::string_view bytes) = 0;
  virtual void Append(const std::string& name, std::string_view bytes) = 0;
  virtual void Erase(const std::string& name) = 0;
};

}  // namespace greenhouse
