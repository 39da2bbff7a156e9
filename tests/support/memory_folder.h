#pragma once

#include <map>
#include <string>

#include "platform/folder.h"

namespace greenhouse {

class MemoryFolder : public Folder {
 public:
  /// Copies the files of data/ into the folder.
  void AddStarterFiles();

  /// From now on every write ends in "Disk full", or works again.
  void FailWrites(bool fail = true) { writes_fail_ = fail; }

 private:
  std::vector<Entry> Entries() const override;
  std::string Load(const std::string& name) const override { return files_.at(name); }
  void Replace(const std::string& name, std::string_view bytes) override;
  void Append(const std::string& name, std::string_view bytes) override;
  void Erase(const std::string& name) override { files_.erase(name); }

  std::string& FileToWrite(const std::string& name);

  std::map<std::string, std::string> files_;
  bool writes_fail_ = false;
};

}  // namespace greenhouse
