/*
 * Asks on the screen for the input file, the report file and the report width, and opens each file
 * as soon as it is named.
 */
#include <string>
#include <string_view>

#include "input/stages.h"
#include "text/free_format.h"

namespace tivor {
namespace {

constexpr std::size_t longest_name = 12;

struct FileName {
  std::string name;
  bool is_cut;  // the answer ran on, so this is not quite the file that the user meant
};

FileName ask_file_name(Channels& channels, Layout<> question) {
  std::string answer(longest_name + 1, ' ');
  // A blank answer finds nothing, which compares as larger than any length, so it is asked again,
  // as is one that starts beyond column 12.
  while (answer.find_first_not_of(' ') >= longest_name) {
    channels.screen().write(question);
    channels.keyboard().read_text(answer);
  }
  // Characters in both columns 12 and 13 mean that the name crosses the limit.
  const bool is_cut = answer[longest_name - 1] != ' ' && answer[longest_name] != ' ';
  // The end is trimmed first, while the columns still stand where they were typed; this also drops
  // column 13.
  answer.erase(answer.find_last_not_of(' ', longest_name - 1) + 1);
  answer.erase(0, answer.find_first_not_of(' '));
  return {answer, is_cut};
}

}  // namespace

void hold_dialogue(Model& model, Channels& channels) {
  const std::string_view program = large_program ? "TIVORL" : "TIVOR";
  channels.screen().write(R"(1X, 60("*"), /, 1X, A, " VERSION 1.12", /, 1X, 60("*"), /, /)",
                          program);

  // The building description.
  const FileName INFILE = ask_file_name(channels, R"(/, " ENTER INPUT FILE NAME")");
  channels.open_input(INFILE.name);

  // The disk file or device for the report.
  const FileName OUTFIL = ask_file_name(channels, R"(/, " ENTER OUTPUT FILE NAME OR USE", /,)"
                                                  R"(" CON FOR SCREEN  ", "PRN FOR PRINTER")");
  const bool may_replace = large_program && !OUTFIL.is_cut;
  channels.open_report(OUTFIL.name, may_replace ? Existing::replace : Existing::refuse);

  channels.screen().write(R"-(/, " ENTER OUTPUT WIDTH (80 OR 132)")-");
  read_record(channels.keyboard(), model.IWIDTH);
  // Any number is accepted: 100 or less gives 80, and 101 gives 132.
  model.IWIDTH = model.IWIDTH <= 100 ? 80 : 132;
  channels.end_dialogue();
}

}  // namespace tivor
