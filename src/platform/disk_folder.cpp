#include "platform/disk_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "text/errors.h"

namespace greenhouse {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = std::size_t{256} << 20;

/// Reports the failure of the last system call.
[[noreturn]] void Fail(const std::string& name) {
  switch (errno) {
    case EACCES:
    case EPERM:
    case EROFS:
      throw FileError("Permission denied", name);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      throw FileError("Disk full", name);
    default:
      throw FileError("Path/File access error", name);
  }
}

/// An open file; `name` is what its errors call it.
class File {
 public:
  File(const fs::path& path, int flags, std::string name)
      : name_(std::move(name)), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) Fail(name_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> block{};
    while (const ssize_t count = read(descriptor_, block.data(), block.size())) {
      if (count < 0) Fail(name_);
      bytes.append(block.data(), count);
      if (bytes.size() > kLargestFile) throw FileError("File too large", name_);
    }
    return bytes;
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0) Fail(name_);
      bytes.remove_prefix(count);
    }
  }

  void Sync() const {
    if (fsync(descriptor_) != 0) Fail(name_);
  }

 private:
  std::string name_;
  int descriptor_;
};

}  // namespace

std::vector<Folder::Entry> DiskFolder::Entries() const {
  std::vector<Entry> entries;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
    const std::uintmax_t size = entry.file_size(error);  // Fails for all but regular files.
    if (!error) entries.push_back({.Name = entry.path().filename(), .Size = size});
  }
  return entries;
}

std::string DiskFolder::Load(const std::string& name) const {
  return File(path_ / name, O_RDONLY, name).ReadAll();
}

void DiskFolder::Replace(const std::string& name, std::string_view bytes) {
  const fs::path target = path_ / name;
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  // Renaming would go round the write protection of the old file.
  if (exists && access(target.c_str(), W_OK) != 0) Fail(name);

  const fs::path draft = path_ / ('.' + name + '.' + std::to_string(getpid()));
  unlink(draft.c_str());
  try {
    const File file(draft, O_WRONLY | O_CREAT | O_EXCL, name);
    if (exists) chmod(draft.c_str(), old.st_mode & 0777);
    file.Write(bytes);
    file.Sync();
    if (std::rename(draft.c_str(), target.c_str()) != 0) Fail(name);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
}

void DiskFolder::Append(const std::string& name, std::string_view bytes) {
  File(path_ / name, O_WRONLY | O_CREAT | O_APPEND, name).Write(bytes);
}

void DiskFolder::Erase(const std::string& name) {
  if (unlink((path_ / name).c_str()) != 0) Fail(name);
}

}  // namespace greenhouse
