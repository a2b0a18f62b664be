// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The class results window opened on 10,000 result files with its table
// painted, beside a bare QTableView over the same files: a plain readdir
// walk, one read() per file, the shown fields cut from each report's head,
// a minimal model of strings. Both run in the same iterations; "ratio" is
// the window's time over the floor's (goal: at most 1.5) and "memory_ratio"
// the heap each holds once painted (goal: at most 2).

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <filesystem>
#include <random>

#include "BesideFloor.h"
#include "ResultsWindow.h"
#include "resources/CommandIds.h"
#include "results/ResultsReport.h"
#include "results/RouteSummary.h"
#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kResults = 10000;
// Taken from the window's own column count, so the floor's table stays as wide as the one it is
// compared with.
constexpr int kColumns = quil::kShownColumns;

// The number goes into both debrief texts, so no two items share them, while the long runs of
// letters give each item a realistic bulk.
quil::InfoItem ClueItem(int n)
{
    quil::InfoItem item;
    item.text = std::string(400, 't');
    item.importantClue = 1;
    item.cost = "15";
    item.debriefCarriedOut = "Carried out " + std::to_string(n) + ": " + std::string(200, 'c');
    item.debriefNotCarriedOut = "Not carried out " + std::to_string(n) + ": " + std::string(200, 'n');
    return item;
}

// Owns a temporary folder for as long as it lives: the constructor writes one scenario, its route
// summary and kResults reports, and the destructor deletes the whole tree.
class ClassFolder {
public:
    ClassFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quil-bench-window-XXXXXX").string();
        // mkdtemp overwrites the X's in place and returns a pointer into pattern, so the string
        // must be writable and path_ takes its copy before pattern goes out of scope.
        path_ = mkdtemp(pattern.data());
        auto scenario = quil::CreateScenario();
        scenario->phrase = "Orchard";
        int clue = 0;
        // Four parts with two items each use up the clue numbers 1 to 8.
        for (int part : {0, 1, 3, 5}) {
            quil::FindPart(*scenario, part)->look = ClueItem(++clue);
            quil::FindPart(*scenario, part)->microscope = ClueItem(++clue);
        }
        // Written before the loop below touches the done flags, so the scenario file does not
        // carry one trainee's actions.
        quil::WriteScenario(*scenario, (path_ / "orchard.app").string());
        quil::RouteSummary route;
        route.cost = 30;
        route.expected = {{0, "Leaves: Look"}, {1, "Leaves: Microscope"}, {4, "Fruit: Look"}};
        quil::WriteFileBytes((path_ / "orchard.app.route").string(), quil::FormatRouteSummary(route));
        // A fixed seed gives the same sequence in each run, so results from different runs rest on
        // the same class.
        std::mt19937 random(5);
        const std::tm when{0, 5, 10, 14, 2, 124, 4, 0, 0, 0, nullptr};
        for (int r = 0; r < kResults; ++r) {
            // Sessions share this one scenario, so each pass draws the done flags afresh and must
            // compose its report before the next pass overwrites them. Items that are not set are
            // skipped.
            for (quil::PlantPart& part : scenario->parts)
                for (auto* item : {&part.look, &part.microscope})
                    if (*item)
                        (*item)->done = static_cast<std::int16_t>(random() % 2);
            quil::TraineeSession session;
            session.scenario = scenario.get();
            session.traineeName = "Trainee " + std::to_string(r);
            session.studentNumber = "S" + std::to_string(100000 + r);
            session.scenarioFileName = "orchard.app";
            session.actionCount = static_cast<std::int16_t>(random() % 40);
            session.totalCost = static_cast<std::int16_t>(random() % 400);
            session.finalDiagnosis = "Apple scab " + std::to_string(r % 7) + "\n" + std::string(150, 'd');
            session.finalJustification = std::string(300, 'j');
            // Spreads the reports over week0 to week19, 500 in each, so both sides have to descend
            // into subfolders; report 41, for example, lands in week1.
            const fs::path group = path_ / ("week" + std::to_string(r % 20));
            fs::create_directories(group);
            quil::WriteFileBytes((group / ("r" + std::to_string(r) + ".qlm")).string(),
                                 quil::ComposeResultsReport(session, when));
        }
    }
    ~ClassFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The least a table of these files needs: each row's shown fields.
class BareModel : public QAbstractTableModel {
public:
    // Filled before the view is attached, which is why the model needs no reset or insert signals.
    std::vector<std::array<QString, kColumns>> rows;
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Other roles, such as font or alignment, get an invalid QVariant, which leaves the view
        // to its defaults.
        if (role != Qt::DisplayRole)
            return {};
        return rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }
};

// Finds the first occurrence of the label anywhere in the bytes, not just at a line's start, so a
// label that is also the tail of a longer one depends on the order of the report. A missing label
// yields a null string.
QString LineAfter(const std::string& bytes, const char* label)
{
    const std::size_t at = bytes.find(label);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + std::strlen(label);
    // The value runs up to the next carriage return, which has to be there. In "NUMBER:
    // S100003\r\n" the label is 9 characters long, from is 9, the '\r' is at 16, and the 7
    // characters between are returned.
    return QString::fromUtf8(bytes.data() + from, static_cast<qsizetype>(bytes.find('\r', from) - from));
}

// Appends to files in the order readdir gives, unsorted, going down into subfolders. A folder that
// cannot be opened adds nothing.
void Walk(const fs::path& folder, std::vector<std::string>& files)
{
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr)
        return;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        // Following these two entries would send the recursion back into the same folder or up out
        // of it.
        if (name == "." || name == "..")
            continue;
        if (entry->d_type == DT_DIR)
            Walk(folder / name, files);
        else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".qlm") == 0)
            files.push_back((folder / name).string());
    }
    ::closedir(directory);
}

// glibc's count of bytes handed out and not yet freed, so a difference of two readings shows what
// is still held, not the peak in between.
std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void OpenClassWindow(benchmark::State& state)
{
    // Static, so the files are written once even if the library calls this function several times,
    // and before either side's clock starts.
    static ClassFolder folder;
    const QString path = QString::fromStdString(folder.Path().string());
    const QString marks = QString::fromStdString((folder.Path() / "marks.txt").string());
    double programHeap = 0;
    double floorHeap = 0;
    quil::bench::TimeBesideFloor(
        state,
        [&] {
            const std::size_t before = HeapInUse();
            const auto start = quil::bench::Clock::now();
            quil::ResultsWindowOptions options;
            options.marksFile = marks;
            auto window = std::make_unique<quil::ResultsWindow>(options);
            window->resize(1200, 720);
            window->OpenFolder(path);
            window->show();
            // grab() renders the window at once, which puts the painting inside the timed span
            // without running an event loop.
            benchmark::DoNotOptimize(window->grab());
            const double seconds = quil::bench::SecondsSince(start);
            // Read while the window is still alive, since its destruction on return would give the
            // memory back.
            programHeap += static_cast<double>(HeapInUse() - before);
            // Checked after the time and heap are taken, so the check costs the program nothing.
            if (window->Table()->Rows() != kResults || !window->Table()->At(0).grade.Charted())
                state.SkipWithError("the class was not read and graded whole");
            return seconds;
        },
        [&] {
            const std::size_t before = HeapInUse();
            const auto start = quil::bench::Clock::now();
            std::vector<std::string> files;
            Walk(folder.Path(), files);
            auto model = std::make_unique<BareModel>();
            model->rows.reserve(files.size());
            // One buffer serves all the files, so it is not allocated anew for each.
            std::string bytes;
            for (const std::string& file : files) {
                const int descriptor = ::open(file.c_str(), O_RDONLY);
                struct stat info {};
                ::fstat(descriptor, &info);
                bytes.resize(static_cast<std::size_t>(info.st_size));
                benchmark::DoNotOptimize(::read(descriptor, bytes.data(), bytes.size()));
                ::close(descriptor);
                // The same columns as the window's, each a string; those the
                // floor cannot work out hold a figure of the same width.
                const QString actions = LineAfter(bytes, "NUMBER OF ACTIONS:  ");
                const QString cost = LineAfter(bytes, "ACCUMULATED COSTS:   $ ");
                // These fifteen values must not outnumber kColumns or the line will not compile;
                // columns beyond them would stay empty. Copies of a QString share their
                // characters, so actions and cost take up heap once per row however many columns
                // show them.
                model->rows.push_back({LineAfter(bytes, "NAME:  "), LineAfter(bytes, "NUMBER:  "),
                                       LineAfter(bytes, "SCENARIO FILENAME:  "), QString::fromUtf8(bytes.data(), 24),
                                       QStringLiteral("1"), actions, cost,
                                       LineAfter(bytes, "FINAL DIAGNOSIS: \r\n\r\n"), QString(), actions, actions,
                                       actions, cost, cost, LineAfter(bytes, "SCENARIO FILENAME:  ")});
            }
            auto view = std::make_unique<QTableView>();
            // The view does not own the model. Being declared later, it is destroyed first and
            // never outlives the model it points to.
            view->setModel(model.get());
            view->setSortingEnabled(false);
            view->resize(1200, 720);
            view->show();
            benchmark::DoNotOptimize(view->grab());
            const double seconds = quil::bench::SecondsSince(start);
            floorHeap += static_cast<double>(HeapInUse() - before);
            return seconds;
        });
    // Both sums cover the same iterations, so their ratio needs no averaging, unlike the two
    // figures below: totals of 120 and 60 MiB over 6 iterations give 20, 10 and a ratio of 2.
    state.counters["memory_ratio"] = floorHeap > 0 ? programHeap / floorHeap : 0;
    state.counters["heap_mib"] = programHeap / static_cast<double>(state.iterations()) / (1 << 20);
    state.counters["floor_heap_mib"] = floorHeap / static_cast<double>(state.iterations()) / (1 << 20);
}

// Manual time makes the library report the seconds it is handed instead of its own clock, and the
// fixed count stops it from choosing the number of iterations itself.
BENCHMARK(OpenClassWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, whose constructor picks the platform; a value already set
    // by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the first widget. It also removes Qt's own options from argv before the
    // benchmark library parses what is left.
    QApplication application(argc, argv);
    QApplication::setApplicationName("quil-results-bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
