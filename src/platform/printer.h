// A printer or serial port is a file in the working folder that grows, in UTF-8: LPT1.PRN.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder.h"

namespace greenhouse {

inline constexpr std::string_view kPrinterFileSuffix = ".PRN";

/// The port that a name such as "lpt1:" stands for, or nothing for any other name.
std::optional<std::string> PortNamed(std::string_view name);

void SendToPrinter(Folder& folder, std::string_view text, std::string_view port = "LPT1");

}  // namespace greenhouse
