#pragma once

#include <filesystem>

#include "platform/disk_folder.h"

namespace greenhouse {

/// An empty folder on disk for the length of a test.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path_; }
  DiskFolder Files() const { return DiskFolder(path_); }

 private:
  std::filesystem::path path_;
};

}  // namespace greenhouse
