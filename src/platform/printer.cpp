/*
 * Recognises the names of four ports and appends printed text to a port's file.
 */
#include "platform/printer.h"

#include "text/strings.h"

namespace greenhouse {

std::optional<std::string> PortNamed(std::string_view name) {
  if (name.ends_with(':')) name.remove_suffix(1);
  const std::string port = ToUpper(name);
  if (port == "LPT1" || port == "LPT2" || port == "COM1" || port == "COM2") return port;
  return std::nullopt;
}

// The port is not checked here: it becomes the file name as given.
void SendToPrinter(Folder& folder, std::string_view text, std::string_view port) {
  folder.AppendBytes(std::string(port).append(kPrinterFileSuffix), text);
}

}  // namespace greenhouse
