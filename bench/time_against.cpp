// time_against ANSWERS PROGRAM BASELINE
//
// Times whole runs of two programs, turn about so that both meet the same machine, each with the
// file ANSWERS as its standard input. Prints the medians and their ratio.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double milliseconds_of_run(char* program, const posix_spawn_file_actions_t& streams) {
  const std::array<char*, 2> arguments{program, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program, &streams, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    std::fprintf(stderr, "%s failed\n", program);
    std::exit(1);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 1;
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, argv[1], O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<double> program;
  std::vector<double> baseline;
  for (int run = 0; run < 1000; ++run) {
    program.push_back(milliseconds_of_run(argv[2], streams));
    baseline.push_back(milliseconds_of_run(argv[3], streams));
  }
  std::printf("%.2f ms against %.2f ms: %.2f times\n", median(program), median(baseline),
              median(program) / median(baseline));
}
