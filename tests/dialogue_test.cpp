/*
 * Runs the whole program in memory and checks the dialogue, the destination of the report and the
 * failure reports. A test fills a MemorySystem with the building as the file "in" and the answers
 * as keyboard input, calls DRIVER, and then compares status, screen, errors and files. The hooks
 * before_reading and closing_fails have to be set before DRIVER starts. Expected failure texts
 * depend on large_program, which changes both their wording and the stream they go to.
 */
#include "buildings.h"

namespace tivor {
namespace {

const std::string building = rooms(1) + "0";

// Names are cut to 12 characters, so "late" behind its 12 blanks counts as a blank name, and the
// question is asked a second time. The empty line before 80 is passed over without a second
// question.
TEST(Dialogue, AsksAgainAfterABlankNameButNotAfterABlankWidth) {
  MemorySystem system = machine_with(building, "|  in  |            late|out||80|");
  EXPECT_EQ(DRIVER(system), 0);
  const std::string frame = repeated(60, "*");
  const std::string banner = frame + (large_program ? "|TIVORL" : "|TIVOR") + " VERSION 1.12|";
  EXPECT_EQ(to_bars(system.screen),
            banner + frame + "||" + repeated(2, "||ENTER INPUT FILE NAME|") +
                repeated(2, "||ENTER OUTPUT FILE NAME OR USE|CON FOR SCREEN  PRN FOR PRINTER|") +
                "||ENTER OUTPUT WIDTH (80 OR 132)|" + stop_line);
  EXPECT_EQ(system.errors, "");
}

TEST(Dialogue, QuestionsAndEchoAreShownBeforeTheNextLineIsAwaited) {
  const std::pair<std::string, std::string> shown_and_typed[] = {
      {"ENTER INPUT FILE NAME|", "CON"},
      {"PRN FOR PRINTER|", "ERR"},
      {"(80 OR 132)|", "80"},
      {"(80 OR 132)|", "T"},
      {" |||", "5 1 0"},
      {"IUNIT =  1, IOUT =  0", "x"},
  };
  MemorySystem system;
  std::size_t step = 0;
  // The hook types one line just as the program starts a read, so what was shown up to then can be
  // checked. A read hands over at most 7 bytes: an answer of more than 6 characters would need two
  // reads and use up two steps.
  system.before_reading = [&] {
    ASSERT_LT(step, std::size(shown_and_typed));
    const auto& [shown, typed] = shown_and_typed[step++];
    EXPECT_THAT(to_bars(system.screen + system.errors), EndsWith(shown));
    system.keyboard += typed + "\n";
  };
  DRIVER(system);
  EXPECT_EQ(step, std::size(shown_and_typed));
}

TEST(Dialogue, WidthAbove100IsWide) {
  for (const int width : {-5, 100, 101}) {
    const bool wide = run_building(building, width).report.find("ADJUSTED") != std::string::npos;
    EXPECT_EQ(wide, width == 101) << width;
  }
}

TEST(Dialogue, ReportGoesWhereItsNameSays) {
  const std::pair<std::string, std::string> cases[] = {
      {"con", "screen"},  {"User.txt", "screen"},  {"err", "errors"},
      {"PRN", "printer"}, {"lpt1.out", "printer"}, {"LINE.", "serial"},
      {"CONX", "CONX"},   {"con.a.b", "con.a.b"},  {"results1.txt.new", "results1.txt"},
  };
  for (const auto& [name, destination] : cases) {
    MemorySystem system = machine_with(building, "in|" + name + "|80");
    // The ports must exist before they can be opened, here as empty files.
    system.files["printer"] = system.files["serial"] = "";
    EXPECT_EQ(DRIVER(system), 0) << name;
    system.files["screen"] = system.screen;
    system.files["errors"] = system.errors;
    // A file on disk keeps the final 1 as a line of its own, while a device gets a form feed
    // instead. The prefix test also holds for results1.txt.new, whose report goes to its first 12
    // characters.
    const std::string last_page = destination == "screen"         ? "|\f\b \r|" + stop_line
                                  : name.starts_with(destination) ? "|1|"
                                                                  : "|\f\b \r";
    EXPECT_THAT(to_bars(system.files[destination]), EndsWith("SQUARED" + last_page)) << name;
  }
}

TEST(Dialogue, BuildingCanBeTyped) {
  MemorySystem system = machine_with("", "CON|out|132|" + building);
  EXPECT_EQ(DRIVER(system), 0);
  EXPECT_EQ(to_bars(system.files["out"]), run_building(building).report);
}

// The beginning of this program's failure report.
std::string failure(const std::string& code, const std::string& operation, const std::string& kind,
                    const std::string& file) {
  if (large_program)
    return "|? Error: " + kind + " error in file " + file + "|  Error Code " + code;
  return "|run-time error F" + code + ": " + operation + "(" + file + ")|- ";
}

void expect_failure(MemorySystem& system, const std::string& report) {
  EXPECT_EQ(DRIVER(system), 1);
  EXPECT_THAT(to_bars(large_program ? system.screen : system.errors), HasSubstr(report));
  EXPECT_THAT(system.screen, Not(HasSubstr("Stop")));
}

TEST(FileErrors, EndTheRunWithAFailureReportAndStatus1) {
  const std::pair<std::string, std::string> cases[] = {
      {"absent|", failure("6416", "OPEN", "File not found", "absent") +
                      (large_program ? ", Status  0002|" : "No such file or directory|")},
      {"in|IN|", failure("6413", "OPEN", "Operation", "IN")},
      {"con|CON.TXT|", failure("6413", "OPEN", "Operation", "CON.TXT")},
      {"ERR|", failure("6601", "OPEN", "Operation", "ERR")},
      {"in|PRN|", failure("6601", "OPEN", "Operation", "PRN")},
      {"in\0x|"s, failure("6602", "OPEN", "Operation", "in\0x"s)},
      {"in|out\0x|"s, failure("6602", "OPEN", "Operation", "out\0x"s)},
      {"in|", failure("6501", "READ", "End of file", "CON")},
      {"in|CON|80.5|", failure("6101", "READ", "Data format", "CON")},
      {"USER|ERR|80.5|", failure("6101", "READ", "Data format", "CON")},  // still the dialogue
      {"USER|ERR|80|T|x|", failure("6103", "READ", "Data format", "USER")},
      {"con.txt|ERR|80|", failure("6501", "READ", "End of file", "con.txt")},
  };
  for (const auto& [answers, report] : cases) {
    SCOPED_TRACE(answers);
    MemorySystem system = machine_with(building, answers);
    expect_failure(system, report);
    // Runs that get past both names report to CON or ERR, so a second entry would mean that a file
    // was created before the failure.
    EXPECT_EQ(system.files.size(), 1U);
  }
}

TEST(FileErrors, KeepWhatWasWrittenBefore) {
  const std::string report = failure("6101", "READ", "Data format", "in") +
                             (large_program ? "|" : "line 3: \"x\" is not a whole number|");
  const std::string echo = "IUNIT =  1, IOUT =  0|";
  MemorySystem on_disk = machine_with("T|20. 1 0|3 x|", "in|out|80");
  expect_failure(on_disk, report);
  EXPECT_THAT(to_bars(on_disk.files["out"]), EndsWith(echo));

  MemorySystem on_screen = machine_with("T|20. 1 0|3 x|", "in|CON|80");
  expect_failure(on_screen, report);
  // The failure report follows the echo in both programs: on the screen itself, or in errors,
  // which is joined on behind it.
  EXPECT_THAT(to_bars(on_screen.screen + on_screen.errors), EndsWith(echo + report));
}

TEST(FileErrors, IncludeAnInputThatCannotBeRead) {
  // With its line ends this is exactly 7 bytes, the most that one read gives. Longer answers would
  // need another read after "o" was opened, and the failure would then name CON instead of "in".
  MemorySystem system = machine_with(building, "in|o|8|");  // the first read takes all answers
  system.before_reading = [&] {
    if (system.files.contains("o")) throw std::system_error{make_error_code(std::errc::io_error)};
  };
  expect_failure(system, failure("6603", "READ", "Operation", "in"));
}

TEST(FileErrors, IncludeAReportThatCannotBeClosed) {
  for (const std::string& text : {building, "T|20. 3 0"s, tight_rooms("10.", ".29", ".0001")}) {
    MemorySystem system = machine_with(text, "in|out|80");
    // All streams now refuse to close, yet the run must end with status 1 and name the report,
    // whether it ends normally, stops at IUNIT = 3 or converges slowly.
    system.closing_fails = true;
    expect_failure(system, failure("6604", "WRITE", "Operation", "out"));
  }
}

}  // namespace
}  // namespace tivor
