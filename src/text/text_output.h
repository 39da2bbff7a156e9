#pragma once

#include <string>
#include <string_view>

namespace greenhouse {

/// Where lines of text go: the screen, or a TextWriter for a file or the printer.
class TextOutput {
 public:
  virtual ~TextOutput() = default;

  /// A '\n' in the text ends the line.
  virtual void Print(std::string_view text) = 0;

  /// The column, from 1, that the next character goes to.
  virtual int Column() const = 0;

  void PrintLine(std::string_view text = "");

  /// Prints blanks up to a column; on a new line when this one is already past it.
  void Tab(int column);

  /// Prints blanks up to the next print zone: column 15, 29, 43 and so on.
  void NextZone();
};

/// Builds a text in memory.
class TextWriter : public TextOutput {
 public:
  void Print(std::string_view text) override { text_ += text; }
  int Column() const override;

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace greenhouse
