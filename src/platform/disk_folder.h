#pragma once

#include <filesystem>
#include <utility>

#include "platform/folder.h"

namespace greenhouse {

/// A folder of the file system.
class DiskFolder : public Folder {
 public:
  explicit DiskFolder(std::filesystem::path path) : path_(std::move(path)) {}

 private:
  std::vector<Entry> Entries() const override;
  std::string Load(const std::string& name) const override;
  void Replace(const std::string& name, std::string_view bytes) override;
  void Append(const std::string& name, std::string_view bytes) override;
  void Erase(const std::string& name) override;

  std::filesystem::path path_;
};

}  // namespace greenhouse
