// The library's main, except for the exit status: non-zero when a benchmark
// reported an error (SkipWithError), where the library's own main gives 0.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

namespace {

// The usual console table; counts the runs that ended in an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& Reports) override {
    for (const Run& run : Reports)
      if (run.error_occurred) ++Errors;
    ConsoleReporter::ReportRuns(Reports);
  }

  int Errors = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colours only on a terminal, as the library's own choice would be.
  ErrorCountingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                       : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.Errors == 0 ? 0 : 1;
}
