// Measures the program beside a bare Qt floor, and beside itself on a small table. All times are processor
// times, and each figure is the least of several tries.
#include <malloc.h>

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <ctime>

#include "kit/Suite.h"
#include "kit/Ui.h"
#include "platform/core/Scope.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/Files.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Pages.h"

namespace tessor::kit {
namespace {

// The smallest table and the base for ratios to larger ones. Company subtracts it and Move keeps
// its steps below it, so a change here touches both.
constexpr int kSample = 50;
constexpr int kMany = 50'000;
constexpr int kHuge = 100'000;
// Least measures once before its loop and four times in it.
constexpr int kTries = 5;

// The sample company with that many settings in all.
struct Company : Suite {
    // The starting data is taken to hold kSample settings, so only the difference is added: 0 for
    // kSample, 99,950 for kHuge.
    explicit Company(int records) { AddSettings(records - kSample); }

    // Focuses the grid because the measures work by key presses to the returned form. Methods that
    // repeat this call Stop after each try.
    TForm& Browse() {
        TForm& form = Start();
        ClickTab(Find<TTabSheet>("tbsBrowse"));
        Find<TWinControl>("gdHead").SetFocus();
        return form;
    }

    // Asks for packets until one brings no records. The key goes out last, and Move takes its
    // steps from where it leaves the grid.
    void FetchAll(int records) {
        TClientDataSet& dataSet = Find<TClientDataSet>("cdsMain");
        while (dataSet.GetNextPacket() > 0) {
        }
        // A short fetch would make the figures that are divided by the record count look too
        // small.
        if (dataSet.RecordCount() != records)
            throw Exception("Not all records were fetched");
        Press(Form(), Qt::Key_E, Qt::ControlModifier);
    }
};

// std::clock counts the processor time of this whole process, other threads included, but not the
// time spent waiting or in child processes. With a million ticks a second, 250,000 ticks give 250
// ms.
double Milliseconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Other load on the machine adds to a time far more than it takes away, so the least try is
// nearest to the real cost. Whatever the measure does happens five times, so it must leave things
// ready for the next try.
double Least(const std::function<double()>& measure) {
    double least = measure();
    for (int i = 1; i < kTries; ++i)
        least = std::min(least, measure());
    return least;
}

void Report(const char* work, double measured, double base, const char* unit, double limit) {
    // 300 ms against 200 ms gives 1.50, which is within a limit of 2. A ratio equal to the limit
    // is still within, and one above it changes the printed word but not the exit status.
    const double ratio = measured / base;
    std::printf("%-58s %8.1f / %7.1f %-2s = %5.2f   %s %g\n", work, measured, base, unit, ratio,
                ratio <= limit ? "within" : "ABOVE ", limit);
    // Shows each line at once when the output goes to a pipe, as the next measure may take long.
    std::fflush(stdout);
}

// Launching

struct LaunchCost {
    double Milliseconds;
    double PeakMegabytes;
};

// Reads the processor clock of another process and its peak resident memory from /proc. A process
// that has exited has no VmHWM line, which is how its end is noticed.
LaunchCost CostSoFar(const QProcess& process) {
    clockid_t clock;
    timespec used;
    const auto id = static_cast<pid_t>(process.processId());
    const QByteArray status = ReadFile(QString("/proc/%1/status").arg(id));
    const qsizetype peak = status.indexOf("VmHWM:");
    if (peak < 0 || clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw Exception(process.program() + " has ended");
    // 1 s and 250,000,000 ns make 1,250 ms. The text starts at the label, so the number is the
    // second word: "VmHWM: 204800 kB" gives 200 MB.
    return {1e3 * static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e6,
            status.mid(peak).simplified().split(' ')[1].toDouble() / 1024};
}

// Until the process has had next to nothing to do for a while.
LaunchCost UntilIdle(const QProcess& process) {
    // Compares readings 300 ms apart and stops when less than 1 ms of processor time lies between
    // them. Readings of 180, 410 and 410.4 ms return the last. If the process ends meanwhile,
    // CostSoFar throws.
    for (LaunchCost before = CostSoFar(process);;) {
        QThread::msleep(300);
        const LaunchCost now = CostSoFar(process);
        if (now.Milliseconds - before.Milliseconds < 1)
            return now;
        before = now;
    }
}

LaunchCost LaunchOnce(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(ProgramPath(program), arguments);
    process.waitForStarted();
    // Runs before the QProcess is destroyed, also when UntilIdle throws, so no program is left
    // running beside the next try.
    const ScopeExit end([&] {
        process.kill();
        process.waitForFinished();
    });
    return UntilIdle(process);
}

// Least passes on a single number, so the peak leaves the lambda through a captured variable. The
// time is the least of the tries, but the peak is the greatest.
LaunchCost Launch(const QString& program, const QStringList& arguments) {
    double peak = 0;
    const double time = Least([&] {
        const LaunchCost cost = LaunchOnce(program, arguments);
        peak = std::max(peak, cost.PeakMegabytes);
        return cost.Milliseconds;
    });
    return {time, peak};
}

// Both companies are built before the first launch. The result for the small one is first measured
// against the floor and then serves as the base for the large one.
void MeasureLaunch() {
    const Company small(kSample), huge(kHuge);
    const LaunchCost floor = Launch("tessor-bench-floor", {small.DatabasePath()});
    const LaunchCost ours = Launch("tessor-shell", {"--home", small.Path()});
    const LaunchCost large = Launch("tessor-shell", {"--home", huge.Path()});
    Report("launch to an idle window / floor", ours.Milliseconds, floor.Milliseconds, "ms", 2);
    Report("peak memory then / floor", ours.PeakMegabytes, floor.PeakMegabytes, "MB", 1.5);
    Report("launch with 100,000 records / with 50", large.Milliseconds, ours.Milliseconds, "ms", 1.3);
}

// Instructions: valgrind counts the same number at every run, where times vary from one to the next.

constexpr char kCounter[] = "valgrind";

// Millions of instructions until an idle window, in all threads. Ended by a signal, the counter still writes
// its totals.
double LaunchInstructions(const QString& program, const QStringList& arguments) {
    // Holds the counter's output, so it has to outlive both the process and the reading of the
    // file. Its destructor removes it.
    const QTemporaryDir folder;
    const QString counts = folder.filePath("counts");
    QProcess process;
    process.start(
        kCounter,
        QStringList{"--tool=callgrind", "--callgrind-out-file=" + counts, ProgramPath(program)} + arguments);
    if (!process.waitForStarted())
        throw Exception(QString("%1 cannot be started: %2").arg(kCounter, process.errorString()));
    UntilIdle(process);
    // The counter needs a signal it can handle, so this is not the kill of LaunchOnce. The wait
    // that follows lets it finish the file before it is read.
    process.terminate();
    process.waitForFinished();
    // A line "totals: 2500000000" gives 2500 million.
    for (const QByteArray& line : ReadFile(counts).split('\n')) {
        if (line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble() / 1e6;
    }
    throw Exception(program + " was not counted");
}

void MeasureInstructions() {
    // Leaves out this measure alone; an exception would end the whole run in main.
    if (QStandardPaths::findExecutable(kCounter).isEmpty()) {
        std::printf("instructions of a launch: not counted, for want of %s (apt-get install %s)\n", kCounter,
                    kCounter);
        return;
    }
    const Company small(kSample);
    Report("instructions of a launch to an idle window / floor",
           LaunchInstructions("tessor-shell", {"--home", small.Path()}),
           LaunchInstructions("tessor-bench-floor", {small.DatabasePath()}), "M", 1.15);
}

// Fetching and exporting

double ReadWithQt(const Company& company) {
    // Without a name this becomes the default connection, which the QSqlQuery below uses without
    // being told. Opening it lies outside the timed part.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(company.DatabasePath());
    database.open();
    return Least([] {
        return Milliseconds([] {
            QSqlQuery query;
            // Lets the query drop each row once it is passed, so the floor does not include
            // keeping the rows.
            query.setForwardOnly(true);
            if (!query.exec("SELECT * FROM PKVMB ORDER BY MB001, MB002"))
                throw Exception("The table cannot be read");
            // Each value is fetched and dropped, so the floor covers reading every column. The
            // column count is the same for all rows and is asked for once.
            for (const int columns = query.record().count(); query.next();) {
                for (int column = 0; column < columns; ++column)
                    query.value(column);
            }
        });
    });
}

// Each try starts the program afresh, so records fetched by one are not there for the next. Only
// the key press is timed, not the start or the browsing.
double Export(Company& company, Qt::Key key) {
    return Least([&] {
        // Declared first and so run last, after the dialog script is gone, and also when the check
        // below throws.
        const ScopeExit stop([&] { company.Stop(); });
        TForm& form = company.Browse();
        DialogScript dialogs;
        // Set before the key press, since the dialog comes up while the key is handled.
        dialogs.Answer(mrNo);
        const double time = Milliseconds([&] { Press(form, key, Qt::ControlModifier); });
        if (!dialogs.TakeTexts().value(0).contains(".xls"))
            throw Exception("Nothing was exported");
        return time;
    });
}

// Five times the cost of 10,000 records is what 50,000 would take if the time grew in step with
// the count. If 10,000 take 100 ms, the base is 500 ms and the limit of 1.2 allows 600 ms.
void MeasureExport() {
    Company many(kMany), fifth(kMany / 5);
    const double floor = ReadWithQt(many);
    const double plain = Export(many, Qt::Key_F2);
    const double formatted = Export(many, Qt::Key_F1);
    Report("fetch and export 50,000 / reading them with QSqlQuery", plain, floor, "ms", 2);
    Report("  the same with formats", formatted, floor, "ms", 3);
    Report("fetch and export 50,000 / five times 10,000", plain, 5 * Export(fifth, Qt::Key_F2), "ms", 1.2);
    Report("  the same with formats", formatted, 5 * Export(fifth, Qt::Key_F1), "ms", 1.2);
}

// Exporting in constant memory

double ResidentMegabytes(const QByteArray& key) {
    const QByteArray status = ReadFile("/proc/self/status");
    const qsizetype line = status.indexOf(key);
    if (line < 0)
        throw Exception("The resident memory cannot be read");
    // The label is skipped, so the number is the first word here: "VmRSS: 51200 kB" gives 50 MB.
    return status.mid(line + key.size()).simplified().split(' ')[0].toDouble() / 1024;
}

// What an export takes beyond the records, which are fetched before it: how far it raises the peak of the
// resident memory.
double ExportMemory(Company& company, int records, Qt::Key key) {
    return Least([&] {
        const ScopeExit stop([&] { company.Stop(); });
        TForm& form = company.Browse();
        company.FetchAll(records);
        DialogScript dialogs;
        dialogs.Answer(mrNo);
        // Gives freed heap pages back to the system. The export could otherwise reuse pages that
        // already count as resident, and part of its need would not show.
        malloc_trim(0);
        // Writing 5 here makes Linux set the peak back to the present resident size. Without it
        // VmHWM would still hold a peak from the fetch or an earlier try.
        QFile peak("/proc/self/clear_refs");
        if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
            throw Exception("The peak of the resident memory cannot be reset");
        // QFile buffers the byte, so the reset takes place only here and has to come before the
        // first reading.
        peak.close();
        const double before = ResidentMegabytes("VmRSS:");
        Press(form, key, Qt::ControlModifier);
        if (!dialogs.TakeTexts().value(0).contains(".xls"))
            throw Exception("Nothing was exported");
        // With 180 MB before and a peak of 192 MB, the export took 12 MB.
        return ResidentMegabytes("VmHWM:") - before;
    });
}

// The base is the same export with a fifth of the records, so a ratio near 1 means that the memory
// does not grow with their number.
void MeasureExportMemory() {
    Company many(kMany), fifth(kMany / 5);
    for (const auto& [key, work] : {std::pair(Qt::Key_F2, "memory added by an export of 50,000 / of 10,000"),
                                    std::pair(Qt::Key_F1, "  the same with formats")}) {
        const double most = ExportMemory(many, kMany, key);
        Report(work, most, ExportMemory(fifth, kMany / 5, key), "MB", 1.2);
    }
}

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed.
    // Freed blocks are in neither, unlike in the resident size.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// The server runs in this process, so what it keeps is counted too.
void MeasureRecordSize() {
    Company many(kMany);
    many.Browse();
    const double before = HeapKilobytes();
    many.FetchAll(kMany);
    // The base of 1 makes the ratio the size itself: a growth of 100,000 KB over 50,000 records is
    // 2 KB each.
    Report("memory for each fetched record / 1 KB", (HeapKilobytes() - before) / kMany, 1, "KB", 3);
}

// Opening a dialog from its menu and closing it again, as often as a long day's work may.
void MeasureDialog() {
    constexpr int kOpenings = 300;
    Company company(kSample);
    company.Start();
    TMenuItem& item = company.Find<TMenuItem>("miOptions");
    DialogScript dialogs;
    const auto openAndClose = [&] {
        // The script has to be in place before the menu click, which opens the dialog that it
        // cancels.
        dialogs.Run([](TForm& options) { Click(*options.Find<TControl>("btnCancel")); });
        ClickMenu(item);
    };
    // What the first openings make is kept for the later ones.
    for (int i = 0; i < kOpenings / 10; ++i)
        openAndClose();
    const double before = HeapKilobytes();
    for (int i = 0; i < kOpenings; ++i)
        openAndClose();
    // The limit allows 150 KB over all 300 openings.
    Report("memory kept by each opening of the options dialog / 1 KB", (HeapKilobytes() - before) / kOpenings,
           1, "KB", 0.5);
}

// Moving

// One step among the last records, where nothing is found early by luck.
double Move(int records) {
    // Kept below the 50 records of the small table. From record 50, 45 steps up lead to record 5
    // and 45 down lead back, so no press is lost at an end and each try starts from the same
    // record.
    constexpr int kSteps = 45;
    Company company(records);
    // The data and the setting are written before Browse starts the program, so that it starts
    // with both.
    company.Execute("UPDATE PKVMB SET MB048 = '2'");  // every record meets a rule
    company.SetUserSetting("InputSettings003/IsColorManage", "Y");
    TForm& form = company.Browse();
    company.FetchAll(records);
    // Without active rules the steps would be timed without the colours that the report names.
    if (!company.Find<TDataSet>("cdsMainColor").Active())
        throw Exception("The colour rules are not on");
    // A try makes 90 presses, so 180 ms gives 2 ms for a step.
    return Least([&] {
               return Milliseconds([&] {
                   for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
                       for (int i = 0; i < kSteps; ++i)
                           Press(form, key);
                   }
               });
           }) /
           (2 * kSteps);
}

void MeasureMove() {
    Report("move and repaint in colours, 50,000 fetched / 50", Move(kMany), Move(kSample), "ms", 1.5);
}

}  // namespace
}  // namespace tessor::kit

int main(int argc, char** argv) {
    using namespace tessor::kit;
    // Qt reads the platform when QApplication is built, so these come first. The launched programs
    // inherit them and run without a screen too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "none");
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // what a window without a screen cannot do
    const QApplication application(argc, argv);
    // The first failure ends the run, and the lines reported until then remain.
    try {
        MeasureLaunch();
        MeasureInstructions();
        MeasureExport();
        MeasureExportMemory();
        MeasureRecordSize();
        MeasureDialog();
        MeasureMove();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessor-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
