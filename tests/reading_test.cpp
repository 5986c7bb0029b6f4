/*
 * Checks how a Reader turns characters into values, in free format and in lines of fixed width.
 * Text supplies the characters through the keyboard of a MemorySystem, whose short reads can split
 * numbers and line ends. The tests call read_record for numbers or line() for text, then compare
 * the values, the place reached in the input or the FileError thrown.
 */
#include <tuple>

#include "support.h"
#include "text/free_format.h"

namespace tivor {
namespace {

class Text {
 public:
  explicit Text(const std::string& text) { system_.keyboard = from_bars(text); }

  Reader& reader() { return reader_; }

  std::string line() {
    // The question marks would show wherever read_text left part of the field unfilled.
    std::string field(4, '?');
    reader_.read_text(field);
    return field;
  }

 private:
  // Declared before reader_, whose stream refers to this object and its keyboard.
  MemorySystem system_;
  Reader reader_{system_.standard(StandardStream::input), "text"};
};

TEST(FreeFormat, ReadsOneRecordAndSkipsTheRestOfItsLine) {
  const struct {
    const char* text;
    std::tuple<int, float, int> expected;  // 9 where the variable keeps its value
  } cases[] = {
      {"1 2.5\t3 and a remark", {1, 2.5, 3}},
      {"|+1 ,\r||2|, -3,", {1, 2, -3}},
      {"5,,7", {5, 9, 7}},
      {",2,|,", {9, 2, 9}},
      {"3*4", {4, 4, 4}},
      {"2*, 3", {9, 9, 3}},
      {"1 5*", {1, 9, 9}},
      {"99999999999999999999999*4", {4, 4, 4}},
      {"4/ 5 6", {4, 9, 9}},
      {"-2147483648 0 2147483647", {-2147483648, 0, 2147483647}},
  };
  for (const auto& c : cases) {
    Text text{c.text + "|NEXT"s};
    std::tuple values{9, 9.0F, 9};
    read_record(text.reader(), get<0>(values), get<1>(values), get<2>(values));
    EXPECT_EQ(values, c.expected) << c.text;
    // The next line is intact, so the record took neither too little nor too much, even after
    // "5*", which offers more null values than there are variables left.
    EXPECT_EQ(text.line(), "NEXT") << c.text;
  }
}

TEST(FreeFormat, RoundsARealOfAnyLengthOnce) {
  // 16777217 lies halfway between two floats and goes to the even one, 16777216. A 1 behind 5000
  // zeros must still tip it to 16777218, which a reader that drops late digits or rounds through
  // double would miss.
  const std::string zeros(5000, '0');
  const std::pair<std::string, float> cases[] = {
      {"-.5", -0.5F},
      {"12.E+2", 1200},
      {"3.4028235E38", 3.4028235E38F},
      {"1E-60", 0},
      {"1E-99999999999999999999999", 0},
      {"0E99999999999999999999999", 0},
      {zeros + "7", 7},
      {"1" + zeros + "E-5000", 1},
      {"." + zeros + "25E5001", 2.5},
      {"16777217." + zeros, 16777216.0F},        // a tie
      {"16777217." + zeros + "1", 16777218.0F},  // just above it
  };
  for (const auto& [numeral, expected] : cases) {
    float value = 9;
    read_record(Text{numeral}.reader(), value);
    EXPECT_EQ(value, expected) << numeral.substr(0, 30);
  }
}

TEST(FreeFormat, NamesTheLineAndTheTextAtFault) {
  const struct {
    std::string text;  // for an integer, then a real
    Fault fault;
    // The text at fault is cut after 40 characters, and \x1A appears in it as a question mark.
    std::string description;
  } cases[] = {
      {"12.0 1", Fault::malformed_integer, "line 1: \"12.0\""},
      {"1E2 1", Fault::malformed_integer, "line 1: \"1E2\""},
      {"*1 1", Fault::malformed_integer, "line 1: \"*1\""},
      {"2*3*4", Fault::malformed_integer, "line 1: \"2*3*4\""},
      {"2147483648 1", Fault::integer_out_of_range, "line 1: \"2147483648\""},
      {repeated(99, "9"), Fault::integer_out_of_range, repeated(40, "9") + "...\""},
      {"1||1.2.3|", Fault::malformed_real, "line 3: \"1.2.3\""},
      {"1 -.", Fault::malformed_real, "\"-.\""},
      {"1 1E", Fault::malformed_real, "\"1E\""},
      {"1 1e3", Fault::malformed_real, "\"1e3\""},
      {"1 2\x1A|", Fault::malformed_real, "\"2?\""},
      {"1 3.5E38", Fault::real_out_of_range, "\"3.5E38\""},
      {"1 1E99999999999999999999999", Fault::real_out_of_range, "\"1E999"},
      {"0*1", Fault::bad_repeat_count, "\"0*1\""},
      {"-2*", Fault::bad_repeat_count, "\"-2*\""},
      {"1,|\x1A\x1A", Fault::end_of_file, "line 2"},
  };
  for (const auto& c : cases) {
    try {
      int whole = 0;
      float real = 0;
      read_record(Text{c.text}.reader(), whole, real);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const FileError& error) {
      EXPECT_EQ(error.fault, c.fault) << c.text;
      EXPECT_THAT(error.description, HasSubstr(c.description));
    }
  }
}

TEST(FixedLayout, CutsOrPadsEachLine) {
  // \x1A ends the input only where nothing else follows it; before x it is text. EFG is dropped,
  // not kept for the next line, and \xFF must not pass for the end of the input.
  Text text{"AB\r||ABCDEFG|\x1A\x1Ax|\xFFy|Z\x1A\x1A"};
  for (const char* expected : {"AB  ", "    ", "ABCD", "\x1A\x1Ax ", "\xFFy  ", "Z   "}) {
    EXPECT_EQ(text.line(), expected);
  }
  EXPECT_THROW(text.line(), FileError);
}

}  // namespace
}  // namespace tivor
