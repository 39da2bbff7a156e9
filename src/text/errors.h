#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace greenhouse {

/// A failure that the user can act on. `what()` is the line to show.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file is missing, short, malformed or cannot be written.
class FileError : public Error {
 public:
  FileError(std::string_view message, std::string_view file_name)
      : Error(std::string(message) + ": " + std::string(file_name)) {}
};

/// A value prevents a computation; the message says which.
class ValueError : public Error {
 public:
  using Error::Error;
};

}  // namespace greenhouse
