/*
 * Checks how values become fields of a fixed width and how a layout joins fields into records. The
 * field functions are called directly, while layouts are written through a Paper, whose text shows
 * line ends as bars. Faulty layouts are tested with static_assert, because they must already fail
 * to compile.
 */
#include <limits>

#include "support.h"
#include "text/fields.h"

namespace tivor {
namespace {

// Rounding starts from the exact stored value and happens once. 2.675F is stored as about
// 2.67499995, so it gives 2.67; rounding to 7 digits first would make it 2.675 and then 2.68. The
// limit of 7 or 16 digits only puts zeros in the places after it.
TEST(Fields, Reals) {
  const struct {
    Real value;
    int width;
    int decimals;
    const char* expected;
  } cases[] = {
      {0.0F, 8, 2, "     .00"},
      {0.3F, 4, 0, "  0."},
      {0.6F, 4, 0, "  1."},
      {-0.25F, 6, 2, "  -.25"},
      {0.125F, 4, 2, " .13"},      // a tie goes up, not to the even digit
      {-2.5F, 4, 0, " -3."},       // and away from zero
      {0.05F, 5, 1, "   .1"},      // stored a little above
      {2.675F, 6, 2, "  2.67"},    // stored a little below
      {0.15, 4, 1, "  .1"},        // below only in the 18th digit
      {0.006F, 5, 2, "  .01"},     // the carry makes the only digit
      {9.996F, 6, 2, " 10.00"},    // the carry makes a new digit
      {99.96F, 4, 1, "****"},      // for which there is no room
      {-0.04F, 8, 1, "      .0"},  // no minus on zero
      {-0.3F, 4, 0, "  0."},
      {-0.06F, 3, 1, "-.1"},
      {123456789.0F, 12, 1, " 123456800.0"},  // 7 significant digits
      {1234.5677F, 10, 4, " 1234.5680"},
      {123456789.0, 12, 1, " 123456789.0"},
      {123456789012345678.0, 20, 1, "123456789012345700.0"},  // 16 in double precision
      {std::numeric_limits<double>::denorm_min(), 5, 1, "   .0"},
      {std::numeric_limits<double>::max(), 5, 1, "*****"},
      {std::numeric_limits<float>::infinity(), 5, 1, "*****"},
      {std::numeric_limits<float>::quiet_NaN(), 5, 1, "*****"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(real_field(c.value, c.width, c.decimals), c.expected) << c.value.value;
  }
}

// A short text is filled up on the left, and a long one loses its end; a number that does not fit
// becomes stars instead.
TEST(Fields, IntegersAndTexts) {
  EXPECT_EQ(integer_field(0, 3), "  0");
  EXPECT_EQ(integer_field(-99, 3), "-99");
  EXPECT_EQ(integer_field(-100, 3), "***");
  EXPECT_EQ(integer_field(std::numeric_limits<int>::min(), 11), "-2147483648");
  EXPECT_EQ(text_field("MM", 3), " MM");
  EXPECT_EQ(text_field("STAIR", 3), "STA");
}

// Values are deduced from the arguments alone, so a plain string literal can be passed as the
// layout and is checked against their types.
template <typename... Values>
std::string written(LayoutFor<Values...> layout, const Values&... values) {
  Paper paper;
  paper.writer().write(layout, values...);
  return paper.text();
}

TEST(Layouts, BuildRecords) {
  EXPECT_EQ(written(R"(5X, "NH =", I3, ", NN =", I3)", 12, 0), "     NH = 12, NN =  0|");
  EXPECT_EQ(written("/"), "||");
  EXPECT_EQ(written(R"(2("a", 2(/)), 3("b"), 1X)"), "a||a||bbb |");
  // A width of 0 prints nothing, yet the field still uses up its value.
  EXPECT_EQ(written("I0, F0.0, A, A3", 1, 2.0F, "whole"s, "cut off"s), "wholecut|");
}

// The group holds two pairs, so the third starts a new record at that group and not at the
// heading. After the last value the semicolon is still printed, and output stops at the next field
// that wants a value.
TEST(Layouts, ListGoesOnFromTheLastGroupAndStopsWithItsValues) {
  const auto pairs = [](int count) {
    return written(R"("H", /, I2, (2(I2, F4.1, ";")))", count,
                   list_of(count, [](int n) { return std::pair(n, 0.5F); }));
  };
  EXPECT_EQ(pairs(0), "H| 0|");
  EXPECT_EQ(pairs(2), "H| 2 1  .5; 2  .5;|");
  EXPECT_EQ(pairs(3), "H| 3 1  .5; 2  .5;| 3  .5;|");
}

// A string literal cannot itself be a template argument, so its characters are copied into an
// object that can. The array must stay public for that.
template <std::size_t Size>
struct Notation {
  consteval Notation(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
  char text[Size]{};
};

// The template argument forces the layout to be checked as a constant expression. A faulty one
// then makes the concept false instead of stopping the compilation.
template <Notation notation, typename... Values>
concept Compiles = requires {
  typename std::bool_constant<(Layout<Values...>{notation.text}, true)>;
};

static_assert(Compiles<"I3, (2F5.1)", int, std::vector<float>>);
static_assert(!Compiles<"I3, 2F5.1", int, std::vector<float>>, "a third value would meet I3");
static_assert(!Compiles<"I3", float>);
static_assert(!Compiles<"2I3", int>);
static_assert(!Compiles<"I3", int, int>);
static_assert(!Compiles<"F5", float>);
static_assert(!Compiles<"2(I3", int>);

// On a device the first character of a record is used up as a control: 1 starts a page, 0 leaves a
// blank line, and + returns to the start of the same line. The line end comes before a record
// there, not after it, so the last record stays open.
TEST(CarriageControl, IsStoredOnDiskAndActedOnByADevice) {
  const struct {
    Medium medium;
    Layout<> layout;
    const char* expected;
  } cases[] = {
      {Medium::disk, R"("1A", /, "0B", /, /, "+C")", "1A|0B||+C|"},
      {Medium::device, R"("1A", /, "0B", /, /, "+C")", "|\f\b \rA||B|\rC"},
      {Medium::device, R"(" A", /, "PB")", "A|B"},
      {Medium::device, R"("0A")", "|A"},
  };
  for (const auto& c : cases) {
    Paper paper{c.medium};
    paper.writer().write(c.layout);
    EXPECT_EQ(paper.text(), c.expected);
  }
}

}  // namespace
}  // namespace tivor
