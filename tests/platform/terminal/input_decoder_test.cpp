/*
 * Checks how a terminal's byte stream turns into keys and replies. Bytes go to the decoder one at
 * a time: Feed hands back an input when a byte completes one, and GiveUp settles what is still
 * open when no more bytes come. The first three tests compare the whole list of inputs, so a stray
 * key left by a half-read sequence shows up; the last one feeds random bytes and looks at the next
 * key.
 */
#include "platform/terminal/input_decoder.h"

#include <gmock/gmock.h>

#include <random>

namespace greenhouse {
namespace {

using Inputs = std::vector<TerminalInput>;

Inputs Decode(std::string_view bytes) {
  InputDecoder decoder;
  Inputs inputs;
  for (const char byte : bytes) {
    if (const auto input = decoder.Feed(byte)) inputs.push_back(*input);
  }
  // A lone "\033" may be the start of a longer sequence, so Feed cannot report Escape yet; GiveUp
  // does. The same goes for "\033[" and "\033O", which are Alt with a character when nothing
  // follows.
  if (const auto input = decoder.GiveUp()) inputs.push_back(*input);
  return inputs;
}

TEST(InputDecoder, KnowsTheKeysOfCommonTerminals) {
  const std::pair<std::string_view, Key> cases[] = {
      {"a", {'a', 30}},
      {"Q", {'Q', 16}},
      {" ", {' ', 57}},
      {"\r", {kEnter, 28}},
      {"\n", {kEnter, 28}},
      {"\x7f", {kBackspace, 14}},
      {"\033", {kEscape, 1}},
      {"\033[A", {0, 72}},
      {"\033OB", {0, 80}},
      {"\033[1;5D", {0, 75}},
      {"\033[5~", {0, 73}},
      {"\033[6~", {0, 81}},
      {"\033[H", {0, 71}},
      {"\033[1~", {0, 71}},
      {"\033[7~", {0, 71}},
      {"\033OF", {0, 79}},
      {"\033[4~", {0, 79}},
      {"\033OP", {0, 59}},
      {"\033[[E", {0, 63}},
      {"\033[21~", {0, 68}},
      {"\033[1;2R", {0, 86}},
      {"\033[15;5~", {0, 98}},
      {"\033[21;3~", {0, 113}},
      // Alt with a character: the scan code alone, as a PC keyboard gives it.
      {"\033x", {0, 45}},
      {"\033Q", {0, 16}},
      {"\033P", {0, 25}},
      {"\033O", {0, 24}},
      {"\033[", {0, 26}},
      {"\0331", {0, 120}},
      {"\033=", {0, 131}},
      {"\033\r", {0, 28}},
      {"\033\x7f", {0, 14}}};
  for (const auto& [bytes, key] : cases) {
    EXPECT_EQ(Decode(bytes), Inputs{key}) << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, DropsWhatItDoesNotKnowWhole) {
  for (const std::string noise :
       {"é€", "\033[200~", "\033[24~", "\033[12;40R", "\033\t", "\033\x01", "\033[?1;2$y",
        "\033]11;rgb:0/0/0\a", "\033P1$r0m\033\\", "\033[<0;3;4m"}) {
    // The 7 checks both ends of the noise: a sequence dropped too early would leave its last bytes
    // as extra keys, and one read too far would swallow the 7.
    EXPECT_EQ(Decode(noise + "7"), Inputs{CharacterKey('7')}) << testing::PrintToString(noise);
  }
}

TEST(InputDecoder, KeepsKeysBetweenReplies) {
  EXPECT_EQ(Decode("\033_Gi=31;OK\033\\1\033[6;20;10t\033[<2;1;1M\033[?62;4;6c\033[?4;6c"),
            (Inputs{KittyReply{}, CharacterKey('1'), CellSizeReply{.Width = 10, .Height = 20},
                    MouseButton::kRight, AttributesReply{.HasSixel = true},
                    AttributesReply{.HasSixel = false}}));
}

TEST(InputDecoder, IsReadyForAKeyAfterAnyNoise) {
  // Escape and the bracket stand twice in the alphabet so that more of the random bytes begin
  // sequences. One decoder serves all rounds, so a state that GiveUp failed to clear would spoil
  // the 'x'.
  constexpr std::string_view kAlphabet = "\033\033[[O_M<?;0159~ARct\\\a\xC3";
  std::mt19937 random(1);
  InputDecoder decoder;
  for (int round = 0; round < 5000; ++round) {
    for (int i = 0; i < 12; ++i) decoder.Feed(kAlphabet[random() % kAlphabet.size()]);
    decoder.GiveUp();
    ASSERT_EQ(decoder.Feed('x'), TerminalInput(CharacterKey('x')));
  }
}

}  // namespace
}  // namespace greenhouse
