// Reading, classing and grading a class folder of 10,000 result files,
// beside the least that reading them takes: a plain readdir walk and one
// read() per file. Program and floor run alternately in the same
// iterations; the counter "ratio" is program time over floor time of those
// iterations (goal: at most 3). The window's reader, which keeps only each
// report's summary, is measured the same way.
//
// Classing a report whose scenario's clues all share one remark, at 400 and
// at 1,000 clues: "growth" is the time per clue at 1,000 over that at 400,
// 1 when the classing is linear in the clues.

#include <benchmark/benchmark.h>

#include "BesideFloor.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "resources/CommandIds.h"
#include "results/ClassResults.h"
#include "results/ClueClassing.h"
#include "results/ResultsReport.h"
#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

// Measures reading a class from disk and classing clues in memory. ClassFolder writes a temporary
// tree of scenarios and reports, and Folder builds it once for both reading benchmarks.
// ReadBesideFloor hands TimeBesideFloor two callables, one running the given reader and one
// running ReadFloor, and each returns its own seconds. The classing benchmark uses no files:
// MakeSharedRemarks builds a small and a large report, and SecondsPerClue times each so that their
// costs per clue can be compared.
constexpr int kResults = 10000;
constexpr int kCases = 5;
constexpr int kGroups = 50;  // subfolders, as classes and terms are kept apart

// The text is 300 to 599 characters long. The command id stays 0 except for the items that go into
// the scenario's command list.
quil::InfoItem Finding(std::mt19937& random, std::int16_t commandId = 0)
{
    quil::InfoItem item;
    item.text = std::string(300 + random() % 300, 't');
    item.commandId = commandId;
    return item;
}

// The number n opens both remarks, so no two clues of a case share one, unlike the clues of
// MakeSharedRemarks.
quil::InfoItem ClueItem(std::mt19937& random, int n)
{
    quil::InfoItem item = Finding(random);
    item.importantClue = 1;
    item.debriefCarriedOut = "Carried out " + std::to_string(n) + ": " + std::string(150 + random() % 200, 'c');
    item.debriefNotCarriedOut = "Not carried out " + std::to_string(n) + ": " + std::string(150 + random() % 200, 'n');
    return item;
}

// A case like the samples: a dozen important clues over a few parts and the
// soil, with a solution and the three debriefing texts.
std::unique_ptr<quil::Scenario> CaseScenario(std::mt19937& random, int number)
{
    auto s = quil::CreateScenario();
    s->phrase = "Case " + std::to_string(number);
    int clue = 0;
    // Look and microscope give two clues on each of the four parts, part 0's nutrients add one and
    // the soil two: eleven important clues in all.
    for (int part : {0, 1, 3, 5}) {
        quil::PlantPart& p = *quil::FindPart(*s, part);
        p.look = ClueItem(random, ++clue);
        p.cutInto = Finding(random);
        p.microscope = ClueItem(random, ++clue);
        p.nutrients.emplace();
        p.nutrients->entries.Add({0, "Nitrogen", "Low"});
        p.nutrients->costPerTest = "25";
        p.nutrients->importantClue = part == 0 ? 1 : 0;
        p.nutrients->debriefCarriedOut = "Nutrients tested.";
        p.nutrients->debriefNotCarriedOut = "No nutrient analysis.";
    }
    s->soil.emplace();
    s->soil->examineClosely = ClueItem(random, ++clue);
    s->soil->baermannFunnel = ClueItem(random, ++clue);
    for (int id : {quil::cmd::SolutionItem, quil::cmd::GeneralFeedbackItem, quil::cmd::OptimalRouteItem,
                   quil::cmd::RecommendedActionItem})
        s->commandItems.Add(Finding(random, static_cast<std::int16_t>(id)));
    return s;
}

class ClassFolder {
public:
    ClassFolder()
    {
        // mkdtemp overwrites the six X's in place, so it needs a writable string rather than a
        // temporary path.
        std::string pattern = (fs::temp_directory_path() / "quil-bench-class-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        // The fixed seed draws the same texts and flags in each run, so that runs read like data.
        std::mt19937 random(11);
        std::vector<std::unique_ptr<quil::Scenario>> cases;
        for (int c = 0; c < kCases; ++c)
            cases.push_back(CaseScenario(random, c));
        for (int g = 0; g < kGroups; ++g) {
            const fs::path group = path_ / ("group" + std::to_string(g));
            fs::create_directories(group);
            // Each group gets its own copy of the five cases, because a report names its scenario
            // by bare file name, with no folder.
            for (int c = 0; c < kCases; ++c)
                quil::WriteScenario(*cases[c], (group / ("case" + std::to_string(c) + ".app")).string());
        }
        // One fixed time for the whole class. tm counts months from 0 and years from 1900; the
        // last two fields are glibc's offset and zone name.
        const std::tm when{0, 5, 10, 14, 2, 124, 4, 0, 0, 0, nullptr};
        for (int r = 0; r < kResults; ++r) {
            quil::Scenario& scenario = *cases[r % kCases];
            // The five scenarios are shared by the reports, so the done flags are drawn afresh
            // here and the report must be composed before the next round changes them. Parts
            // without a look or microscope item are passed over.
            for (quil::PlantPart& part : scenario.parts)
                for (auto* item : {&part.look, &part.microscope})
                    if (*item)
                        (*item)->done = static_cast<std::int16_t>(random() % 2);
            quil::TraineeSession session;
            session.scenario = &scenario;
            session.traineeName = "Trainee" + std::to_string(r);
            session.studentNumber = "S" + std::to_string(r);
            session.scenarioFileName = "case" + std::to_string(r % kCases) + ".app";
            session.actionCount = static_cast<std::int16_t>(random() % 40);
            session.totalCost = static_cast<std::int16_t>(random() % 400);
            session.finalDiagnosis = std::string(200, 'd');
            session.finalJustification = std::string(400, 'j');
            // Each group receives 200 reports. As 50 is a multiple of 5, a group's reports are all
            // on one case: reports 7 and 57 both go to group7 and name case2.app.
            const fs::path file = path_ / ("group" + std::to_string(r % kGroups)) / ("r" + std::to_string(r) + ".qlm");
            quil::WriteFileBytes(file.string(), quil::ComposeResultsReport(session, when));
        }
    }
    ~ClassFolder() { fs::remove_all(path_); }

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The folder is built on the first call, so callers fetch it before starting a clock. Being
// static, it is removed from the disk when the program ends normally.
const ClassFolder& Folder()
{
    static ClassFolder folder;
    return folder;
}

// The plainest read there is: a readdir walk, then open, size, one read,
// close.
void Walk(const std::string& folder, std::vector<std::string>& files)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        // Following these two entries would walk the same folders again without end.
        if (name == "." || name == "..")
            continue;
        // The entry's type comes with readdir, which spares the floor a stat for each name.
        if (entry->d_type == DT_DIR)
            Walk(folder + "/" + name, files);
        else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".qlm") == 0)
            files.push_back(folder + "/" + name);
    }
    ::closedir(directory);
}

std::size_t ReadFloor(const fs::path& folder)
{
    std::vector<std::string> files;
    Walk(folder.string(), files);
    std::size_t total = 0;
    for (const std::string& file : files) {
        const int descriptor = ::open(file.c_str(), O_RDONLY);
        struct stat info {};
        ::fstat(descriptor, &info);
        // The buffer is sized from fstat so that a single read can take the whole file; filling it
        // with zeros counts as part of the floor's time.
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        total += static_cast<std::size_t>(::read(descriptor, bytes.data(), bytes.size()));
        ::close(descriptor);
    }
    return total;
}

// read reads the class and says whether it came whole; the floor reads the
// same files in the same iterations.
template <class Read>
void ReadBesideFloor(benchmark::State& state, Read read)
{
    // Fetched before timing starts, so that writing the 10,000 files falls in neither side's time.
    const fs::path& folder = Folder().Path();
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            const auto start = quil::bench::Clock::now();
            const bool whole = read(folder);
            // The clock stops after read has returned, so freeing what the reader built is
            // counted, just as ReadFloor frees its names and buffers within its own time.
            const double seconds = quil::bench::SecondsSince(start);
            if (!whole)
                state.SkipWithError("the class was not read and classed whole");
            return seconds;
        },
        [&] {
            const auto start = quil::bench::Clock::now();
            benchmark::DoNotOptimize(ReadFloor(folder));
            return quil::bench::SecondsSince(start);
        });
}

void ReadAndClassClassFolder(benchmark::State& state)
{
    ReadBesideFloor(state, [](const fs::path& folder) {
        // Made anew in each iteration, so that none starts with a library that an earlier one
        // filled.
        quil::ScenarioLibrary scenarios;
        quil::ClassReading reading = quil::ReadClassFolder(folder, scenarios);
        benchmark::DoNotOptimize(reading);
        // The counts cover the whole class, while the clues are looked at in one result only,
        // which keeps the check cheap inside the timed call.
        return reading.results.size() == kResults && reading.unread.empty() && reading.results[7].HasClues() &&
               reading.results[7].clues.problem.empty();
    });
}

// Manual time makes the benchmark report the seconds set by TimeBesideFloor, the program's alone.
// The two seconds are counted in that time too, so the floor's runs come on top.
BENCHMARK(ReadAndClassClassFolder)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same as the window reads it: each report's summary only.
void ReadClassFolderSummaries(benchmark::State& state)
{
    ReadBesideFloor(state, [](const fs::path& folder) {
        // A new reader with an empty library makes this Refresh a first reading, not an update of
        // an earlier one.
        quil::ClassFolderReader reader(folder, quil::ScenarioLibrary{});
        reader.Refresh();
        benchmark::DoNotOptimize(reader.Results());
        if (reader.Results().size() != kResults || !reader.Unread().empty())
            return false;
        // begin() may be dereferenced here because the size was checked just above.
        const quil::ClassResult& first = *reader.Results().begin()->second;
        return first.HasClues() && first.clues.Classed();
    });
}

BENCHMARK(ReadClassFolderSummaries)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// A report on a scenario whose clues all read "Seen." when carried out and
// nothing otherwise, half of them carried out.
struct SharedRemarks {
    std::unique_ptr<quil::Scenario> scenario;
    quil::ResultReport report;
    std::size_t clues = 0;
};

// Fills the parts whose index is below the given number with insects, five clues to each. With a
// capacity of 10, 8 parts would give 8 x 10 x 5 = 400 clues.
SharedRemarks MakeSharedRemarks(int parts)
{
    SharedRemarks made;
    made.scenario = quil::CreateScenario();
    quil::Scenario& s = *made.scenario;
    int n = 0;
    for (quil::PlantPart& part : s.parts) {
        if (part.partIndex >= parts)
            continue;
        part.insects.emplace(quil::kInsectsCapacity);
        for (int i = 0; i < quil::kInsectsCapacity; ++i) {
            quil::InsectRecord insect;
            for (auto* item :
                 {&insect.examine, &insect.sample, &insect.microscope, &insect.rearing, &insect.identification}) {
                quil::InfoItem clue;
                clue.importantClue = 1;
                clue.debriefCarriedOut = "Seen.";
                // n numbers the clues from 1, so odd ones are done: the first insect gets 1, 0, 1,
                // 0, 1 and the second 0, 1, 0, 1, 0. Its last value is the clue count stored
                // below.
                clue.done = static_cast<std::int16_t>(++n % 2);
                *item = clue;
            }
            part.insects->Add(std::move(insect));
        }
    }
    made.clues = static_cast<std::size_t>(n);
    quil::TraineeSession session;
    session.scenario = &s;
    session.scenarioFileName = "x.app";
    const std::tm when{0, 0, 9, 1, 0, 124, 1, 0, 0, 0, nullptr};
    // The report goes through its written form and the parser, so the classing gets what a reader
    // of a file would get. The done flags must be set by now.
    made.report = *quil::ParseResultReport(quil::ComposeResultsReport(session, when)).report;
    return made;
}

double SecondsPerClue(const SharedRemarks& made, int rounds)
{
    // Preparing the clues stays outside the clock; only ClassifyClues is timed. The file name is
    // the one the report was composed with.
    const auto prepared = quil::PrepareClues(*made.scenario, "x.app");
    const auto start = quil::bench::Clock::now();
    for (int i = 0; i < rounds; ++i)
        benchmark::DoNotOptimize(quil::ClassifyClues(made.report, prepared));
    return quil::bench::SecondsSince(start) / rounds / static_cast<double>(made.clues);
}

void ClassCluesThatShareOneRemark(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles on an
    // iteration count.
    static const SharedRemarks small = MakeSharedRemarks(8);
    static const SharedRemarks large = MakeSharedRemarks(quil::kPartSlots);
    double smallTime = 0;
    double largeTime = 0;
    for (auto _ : state) {
        // The smaller report gets more rounds, so that both timings cover a similar amount of
        // work: 20 x 400 clues against 5 x 1,000.
        smallTime += SecondsPerClue(small, 20);
        const double perClue = SecondsPerClue(large, 5);
        largeTime += perClue;
        // Turns the time per clue back into that of one classing of the large report; the small
        // one shows only in the counters.
        state.SetIterationTime(perClue * static_cast<double>(large.clues));
    }
    state.counters["clues"] = static_cast<double>(large.clues);
    state.counters["small_clues"] = static_cast<double>(small.clues);
    // Both sums run over the same iterations, so their number cancels out. A cost that grew with
    // the square of the clues would give about 1,000 / 400 = 2.5.
    state.counters["growth"] = smallTime > 0 ? largeTime / smallTime : 0;
}

BENCHMARK(ClassCluesThatShareOneRemark)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(1.0);

}  // namespace
