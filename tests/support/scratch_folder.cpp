/*
 * Makes a directory with a unique name and removes it with its contents on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace greenhouse {

ScratchFolder::ScratchFolder() {
  std::string path = std::filesystem::temp_directory_path() / "greenhouse-XXXXXX";
  // mkdtemp writes the final name over the X's in place.
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Cannot make " + path);
  path_ = path;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace greenhouse
