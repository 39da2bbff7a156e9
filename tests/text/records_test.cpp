/*
 * Checks how text passes to and from the outside: conversion to one-byte codes and back, layout in
 * columns, and reading fields in order, with faults that name their place.
 */
#include <gmock/gmock.h>

#include "text/code_page.h"
#include "text/errors.h"
#include "text/field_reader.h"
#include "text/text_output.h"

namespace greenhouse {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(CodePage, CarriesEveryPrintingCodeThereAndBack) {
  std::string bytes;
  // Code 0 is left out. The others come back unchanged only if no two share a character.
  for (int code = 1; code < 256; ++code) bytes += static_cast<char>(code);
  EXPECT_EQ(ToCodePage(FromCodePage(bytes)), bytes);
  // The euro sign has no code in the page and becomes a question mark.
  EXPECT_EQ(ToCodePage("◄─┘σ█€"), "\x11\xC4\xD9\xE5\xDB?");
}

TEST(TextWriter, MovesToColumnsAndPrintZones) {
  TextWriter writer;
  writer.Print("═a");
  writer.NextZone();
  writer.Print("12345678901234");
  writer.NextZone();
  writer.Print("c");
  writer.Tab(3);
  writer.Print("d");
  // Zones are 14 columns wide and count characters, not bytes. A text that fills its zone skips a
  // whole one, so c lands in column 43; column 3 is then behind, so Tab starts a new line.
  EXPECT_EQ(writer.Text(), "═a            12345678901234              c\n  d");
}

TEST(FieldReader, TakesNumbersTextsAndLinesInTurn) {
  // A % before a number is passed over. Line drops the blanks left after -4 and gives the next
  // line whole.
  FieldReader file("A.DFT", " 1, 2\n\n%123.5%-4  \n gal \n\"a, b\"  \"\",plain text ,7\n");
  EXPECT_EQ(file.Number(), 1);
  EXPECT_EQ(file.Number(), 2);
  EXPECT_EQ(file.Number(), 123.5);
  EXPECT_EQ(file.Number(), -4);
  EXPECT_EQ(file.Line(), " gal ");
  EXPECT_EQ(file.Text(), "a, b");
  EXPECT_EQ(file.Text(), "");
  EXPECT_EQ(file.Text(), "plain text");
  EXPECT_EQ(file.Integer(1, 7), 7);
  EXPECT_TRUE(file.AtEnd());
}

TEST(FieldReader, NamesTheFileAndTheLineOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"1\n", "Input past end of file: A.DFT"},
      {"1\n\n12x\n", "Not a number: A.DFT, line 3"},
      {"1\n-2\n", "Must not be negative: A.DFT, line 2"}};
  for (const auto& [text, message] : cases) {
    FieldReader file("A.DFT", text);
    file.Number();
    EXPECT_THAT([&] { file.Number(kNotNegative); }, ThrowsMessage<FileError>(StrEq(message)));
  }
}

}  // namespace
}  // namespace greenhouse
