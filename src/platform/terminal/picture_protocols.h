// The two ways in which terminals take a true picture. Both draw it from the cursor.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture.h"

namespace greenhouse {

std::string EncodeSixel(const Image& image);

/// Takes the place of the picture before it, and does not move the cursor.
std::string EncodeKitty(const Image& image);

inline constexpr std::string_view kDeleteKittyPicture = "\x1b_Ga=d,d=I,i=1,q=2\x1b\\";

}  // namespace greenhouse
