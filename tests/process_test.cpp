// The program as a process, among real files.
#include <sys/wait.h>

#include <cstdlib>

#include "buildings.h"

namespace tivor {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, where the program runs under a shell with its answers,
// screen and errors as files. SetUp leaves the building there as "in".
class Process : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = fs::temp_directory_path() / "tivor-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer. folder_
    // must be set before write is called, which puts its files there.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
    write("in", building);
  }

  void TearDown() override { fs::remove_all(folder_); }

  void write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a command runs.
    std::ofstream{folder_ / name, std::ios::binary} << bytes;
  }

  std::string read(const std::string& name) { return contents_of(folder_ / name); }

  int shell(const std::string& command) {
    const int result = std::system(("cd '" + folder_.string() + "' && " + command).c_str());
    // A shell ended by a signal gives -1, which matches no expected status.
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }

  // `before` and `after` are pieces of shell around the program's command.
  int run(const std::string& answers, const std::string& before = "", const std::string& after = "",
          const std::string& program = PROGRAM_WITH_STAND_INS) {
    write("answers", from_bars(answers));
    // Redirections take effect from left to right, so a 2> in `after` overrides the one to errors.
    // A command in `before` brings its own semicolon.
    return shell(before + " '" + program + "' <answers >screen 2>errors " + after);
  }

  std::string failure_report() { return read(large_program ? "screen" : "errors"); }

  void expect_approved_report(const fs::path& stem, const std::string& width, int status) {
    const std::string path = SOURCE_FOLDER / stem;
    // The name must fit in 12 characters, as exhaust.rpt does with 11, or the report would land
    // under a shortened name.
    const std::string report = stem.filename().string() + ".rpt";
    write("in", contents_of(path + ".dat"));
    EXPECT_EQ(run("in|" + report + "|" + width, "", "", PROGRAM), status) << stem;
    EXPECT_EQ(shell("cmp " + report + " '" + path + ".rpt'"), 0);
    EXPECT_THAT(to_bars(read("screen")), EndsWith(stop_line));
  }

  const std::string building = from_bars(rooms(1) + "0|");

 private:
  fs::path folder_;
};

TEST_F(Process, ReproducesTheApprovedReports) {
  expect_approved_report("examples/annex", "80", 0);
  expect_approved_report("examples/office", "132", 0);
  expect_approved_report("examples/fire", "132", 0);
  expect_approved_report("tests/fixtures/hotel", "80", 0);
  expect_approved_report("tests/fixtures/exhaust", "132", 0);
  expect_approved_report("tests/fixtures/badkind", "132", 2);
  if (large_program) expect_approved_report("examples/tower", "80", 0);
}

TEST_F(Process, NeverWritesOverItsInput) {
  // Comparing names would not reveal that these lead to "in". PRN gets there through the link that
  // takes the place of the port.
  ASSERT_EQ(shell("ln in hard && ln -s in soft && ln -s in printer"), 0);
  for (const std::string name : {"./in", "hard", "soft", "PRN"}) {
    EXPECT_EQ(run("in|" + name + "|80"), 1) << name;
    EXPECT_THAT(failure_report(), HasSubstr("6413")) << name;
    EXPECT_EQ(read("in"), building) << name;
  }
}

TEST_F(Process, OnlyTheLargeProgramReplacesAReportAndOnlyByItsFullName) {
  // These 10,000 bytes would show in the comparison as a tail if a shorter new report were written
  // over them without emptying the file.
  const std::string old_report = repeated(2000, "old\r\n");
  const std::pair<std::string, bool> cases[] = {
      {"results1.txt", large_program},
      {"results1.txt and a remark", large_program},
      {"results1.txt.new", false},
  };
  for (const auto& [answer, replaces] : cases) {
    write("results1.txt", old_report);
    EXPECT_EQ(run("in|" + answer + "|132"), replaces ? 0 : 1) << answer;
    EXPECT_EQ(to_bars(read("results1.txt")),
              replaces ? run_building(building).report : to_bars(old_report));
    EXPECT_EQ(failure_report().find("6415") == std::string::npos, replaces) << answer;
  }
}

TEST_F(Process, FailsOnWhatItCannotOpenAndCreatesNothing) {
  ASSERT_EQ(shell("mkdir folder"), 0);
  // A folder as output tells the two programs apart: the large one tries to replace it, the other
  // finds the name already taken.
  const std::pair<std::string, std::string> cases[] = {
      {"folder|out", "6601"},    {"in|folder", large_program ? "6601" : "6415"},
      {"in|absent/out", "6601"}, {"in|in/x", "6601"},
      {"in|PRN", "6601"},        {"in/x|out", "6416"},
      {"LINE|out", "6416"},
  };
  for (const auto& [answers, code] : cases) {
    EXPECT_EQ(run(answers + "|80"), 1) << answers;
    EXPECT_THAT(failure_report(),
                HasSubstr(large_program ? "Error Code " + code : code + ": OPEN("))
        << answers;
  }
  EXPECT_EQ(shell("test -e out || test -e printer || test -e serial"), 1);
}

TEST_F(Process, ReachesItsPorts) {
  write("serial", building);
  write("printer", "");
  EXPECT_EQ(run("LINE|PRN|80"), 0);
  // A port takes the first character of a line as carriage control, so PRESSURE loses its P.
  EXPECT_THAT(to_bars(read("printer")), HasSubstr("|RESSURE PROFILE |"));
  EXPECT_THAT(to_bars(read("printer")), EndsWith("METERS SQUARED|\f\b \r"));
}

// Writing past the file limit or into a pipe without a reader raises a signal that ends a process
// by default. Status 1 shows that the program reached its own failure exit instead.
TEST_F(Process, FailsWhenTheReportCannotBeWritten) {
  EXPECT_EQ(run("in|PRN|80", "ln -s /dev/full printer;"), 1);
  EXPECT_THAT(failure_report(), HasSubstr("6604"));
  EXPECT_EQ(run("in|out|80", "ulimit -f 1;"), 1);
  EXPECT_THAT(failure_report(), HasSubstr("6604"));
  EXPECT_EQ(run("in|ERR|80", "", "2>/dev/full"), 1);
  EXPECT_EQ(run("in|CON|80", "", ">/dev/full"), 1);
  // A pipe that nobody reads any more.
  EXPECT_EQ(run("in|ERR|80", "mkfifo pipe; exec 3<>pipe 4>pipe 3<&-;", "2>&4"), 1);
  // A screen with room for the dialogue, but not for the large program's failure report.
  EXPECT_EQ(run("in|con.txt|80", "ulimit -f 1;"), 1);
  // The limit holds for each file separately, so errors still has room when the screen is full.
  if (!large_program) {
    EXPECT_THAT(failure_report(), HasSubstr("F6604: WRITE(con.txt)"));
  }
}

}  // namespace
}  // namespace tivor
