// The constants file: every value that the user can set, in fixed columns with four decimals,
// then the two relocation tables.
#pragma once

#include "device_comparison/device_data.h"
#include "platform/folder.h"

namespace greenhouse::device_comparison {

/// A half-read file changes nothing: the values come back whole, or a FileError is thrown.
DeviceData ReadConstantsFile(const Folder& folder, DeviceData data);

/// Clears `ValueChanged` once the file is written.
void WriteConstantsFile(Folder& folder, DeviceData& data);

}  // namespace greenhouse::device_comparison
