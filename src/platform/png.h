#pragma once

#include <string>

#include "platform/picture.h"

namespace greenhouse {

/// The bytes of a PNG file.
std::string EncodePng(const Image& image);

}  // namespace greenhouse
