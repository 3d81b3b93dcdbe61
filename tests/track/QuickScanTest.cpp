#include "track/QuickScan.h"

#include "TemporaryFolder.h"
#include "track/TextLines.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace korvanta {

namespace {

using namespace std::chrono;

Instant at(seconds sinceMidnight, milliseconds fraction = {}) {
    const sys_days day{2018y / 2 / 24};
    return {duration_cast<microseconds>(day.time_since_epoch() + sinceMidnight + fraction).count()};
}
const Instant t0 = at(15h + 23min + 44s, 200ms);
const Instant t1 = at(15h + 23min + 44s, 400ms);
const Instant t2 = at(15h + 23min + 44s, 600ms);
constexpr const char *time0 = "2018-02-24T15:23:44.200Z";
constexpr const char *time1 = "2018-02-24T15:23:44.400Z";
constexpr const char *time2 = "2018-02-24T15:23:44.600Z";

const std::string plainHeader = "time,lat,lon,hMSL,velN,velE,velD,hAcc\n"
                                ",(deg),(deg),(m),(m/s),(m/s),(m/s),(m)\n";

std::string row(std::string_view time, std::string_view velocityDown) {
    return std::string(time) + ",52.1,-4.3,3800,-10,-1," + std::string(velocityDown) + ",2\n";
}

const std::string taggedHeader = "$FLYS,1\n"
                                 "$VAR,FIRMWARE_VER,v2023.07.01\n"
                                 "$COL,IMU,time,wx,wy,wz\n"
                                 "$COL,GNSS,time,lat,lon,hMSL,velN,velE,velD,hAcc\n"
                                 "$UNIT,GNSS,,deg,deg,m,m/s,m/s,m/s,m\n"
                                 "$DATA\n";

std::string gnss(std::string_view time, std::string_view velocityDown) {
    return "$GNSS," + row(time, velocityDown);
}

struct ScanCase {
    const char *what;
    std::string text;
    JumpDates dates;
};

void expectDates(const ScanCase &scan, JumpDates (*layoutScan)(const std::vector<std::string_view> &)) {
    EXPECT_EQ(scanJumpDates(scan.text), scan.dates) << scan.what;
    EXPECT_EQ(layoutScan(splitLines(scan.text)), scan.dates) << scan.what << " (from the line list)";
}

} // namespace

TEST(QuickScan, PlainLayout) {
    const ScanCase cases[] = {
        {"the first row faster than 20 m/s",
         plainHeader + row(time0, "5") + row(time1, "20") + row(time2, "20.5"),
         {t0, t2}},
        {"no fast row", plainHeader + row(time0, "5") + row(time1, "19.9"), {t0, {}}},
        {"names trimmed and in any case, anywhere",
         "velD\t, \u2003TIME \n\n5,x\n5," + std::string(time0) + "\n25," + time1 + "\n",
         {t0, t1}},
        {"without \"veld\" the seventh field", "Time,a,b,c,d,e,f\nu\n" + row(time0, "25"), {t0, t0}},
        {"without \"time\" the first field",
         "utc,lat,lon,hMSL,velN,velE,velD\nu\n" + row(time0, "25"),
         {t0, t0}},
        {"the last of duplicate names",
         "time,velD,time,velD\nu\nx,99," + std::string(time0) + ",5\nx,99," + time1 + ",25\n",
         {t0, t1}},
        {"columns far out among short fields",
         "a,b,c,d,e,f,g,h,i,j,k,time,velD\nu\n" + std::string("1,2,3,4,5,6,7,8,9,10,,") + time0 +
             ",5\n,,,,,,,,,,,," + time1 + ",-25\n1,2,3,4,5,6,7,8,9,10,-," + time2 + ",25\n",
         {t0, t2}},
        {"an empty first time leaves no jump date", plainHeader + row("", "5") + row(time1, "25"), {{}, t1}},
        {"an unreadable freefall time, later rows untried",
         plainHeader + row(time0, "5") + row("noon", "25") + row(time2, "30"),
         {t0, {}}},
        {"a fraction neither parser takes, read at whole seconds",
         plainHeader + row("2018-02-24T15:23:44.1234567891Z", "25"),
         {at(15h + 23min + 44s), at(15h + 23min + 44s)}},
        {"vertical speeds that are not numbers",
         plainHeader + row(time0, " 25") + row(time0, "25 ") + row(time0, "") + row(time1, "0x1.8p4"),
         {t0, t1}},
        {"rows too short for a column are skipped",
         "velD,x,time\nu\n" + std::string("25,x\n") + "25,x," + time1 + "\n",
         {{}, t1}},
    };
    for (const ScanCase &scan : cases) expectDates(scan, scanPlainLayoutDates);
}

TEST(QuickScan, TaggedLayout) {
    const ScanCase cases[] = {
        {"the first row faster than 20 m/s",
         taggedHeader + "$IMU,1,2,3,4\n" + gnss(time0, "5") + "$IMU,99,99,99,99\n" + gnss(time1, "25") +
             gnss(time2, "30"),
         {t0, t1}},
        {"no fast row", taggedHeader + gnss(time0, "5") + gnss(time1, "6"), {t0, {}}},
        {"the jump date from the first row that reads",
         taggedHeader + "$GNSS," + time0 + "\n" + gnss("x", "5") + gnss(time1, "5") + gnss(time2, "25"),
         {t1, t2}},
        {"positions kept across column lines",
         "$FLYS,1\n$COL,GNSS,velD,x,time\n$COL,GNSS,lat,lon\n$DATA\n$GNSS,25,0," + std::string(time0) + "\n",
         {t0, t0}},
        {"a later column line overwrites what it names",
         "$FLYS,1\n$COL,GNSS,time,velD\n$COL,GNSS,x,y,VELD\n$DATA\n$GNSS," + std::string(time0) + ",25,5\n",
         {t0, {}}},
        {"rows before $DATA are not samples",
         "$FLYS,1\n$COL,GNSS,time,velD\n$GNSS," + std::string(time0) + ",25\n$DATA\n$GNSS," + time1 + ",25\n",
         {t1, t1}},
        {"without \"time\" the first field",
         "$FLYS,1\n$COL,GNSS,utc,velD\n$DATA\n$GNSS," + std::string(time0) + ",25\n",
         {t0, t0}},
        {"rows too short for the time column are skipped",
         "$FLYS,1\n$COL,GNSS,velD,x,time\n$DATA\n$GNSS,25\n$GNSS,25,0," + std::string(time1) + "\n",
         {t1, t1}},
        {"an unreadable freefall time, later rows untried",
         taggedHeader + gnss(time0, "5") + gnss("noon", "25") + gnss(time2, "30"),
         {t0, {}}},
        {"a line that only begins with $DATA",
         "$FLYS,1\n$COL,GNSS,time,velD\n$DATA,1\n$GNSS," + std::string(time0) + ",25\n",
         {}},
        {"no $DATA", "$FLYS,1\n$COL,GNSS,time,velD\n$GNSS," + std::string(time0) + ",25\n", {}},
        {"no veld column",
         "$FLYS,1\n$COL,GNSS,time,lat,lon,hMSL,velN,velE,velDown\n$DATA\n" + gnss(time0, "25"),
         {}},
        {"a plain header after $FLYS", "$FLYS,1\n" + plainHeader + row(time0, "25"), {}},
    };
    for (const ScanCase &scan : cases) expectDates(scan, scanTaggedLayoutDates);
}

TEST(QuickScan, TextRules) {
    const std::string plain = plainHeader + row(time0, "5") + row(time1, "25");
    auto with = [](std::string text, std::string_view from, std::string_view to) {
        for (std::size_t pos = text.find(from); pos != std::string::npos;
             pos = text.find(from, pos + to.size()))
            text.replace(pos, from.size(), to);
        return text;
    };
    const std::pair<std::string, JumpDates> cases[] = {
        {plain, {t0, t1}},
        {with(plain, "\n", "\r\n"), {t0, t1}},
        {with(plain, "\n", "\r"), {t0, t1}},
        {with(plain, "\n", "\n\n\u2028"), {t0, t1}},
        {"\xEF\xBB\xBF" + plain, {t0, t1}},
        {"\xEF\xBB\xBF$FLYS,1\n$COL,GNSS,time,velD\n$DATA\n$GNSS," + std::string(time0) + ",25\n", {t0, t0}},
        {plainHeader, {}},
        {"time,velD\n\n\n" + row(time0, "25"), {}},
        {plain + "\xFF", {}},                       // invalid UTF-8 after the freefall row
        {with(plain, "lat", "l\xC0\xA1t"), {}},     // overlong form
        {with(plain, "lat", "l\xED\xA0\x80t"), {}}, // surrogate
    };
    for (const auto &[text, dates] : cases) EXPECT_EQ(scanJumpDates(text), dates) << text;
}

TEST(QuickScan, ReadsOnlyRegularFiles) {
    const TemporaryFolder folder;
    const std::string fifo = (folder.path() / "y.csv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path() / "x.csv");

    EXPECT_EQ(readJumpDates(folder.write("a.csv", plainHeader + row(time0, "25"))), (JumpDates{t0, t0}));
    EXPECT_EQ(readJumpDates(fifo), JumpDates{});
    EXPECT_EQ(readJumpDates((folder.path() / "x.csv").string()), JumpDates{});
    EXPECT_EQ(readJumpDates((folder.path() / "missing.csv").string()), JumpDates{});
}

// A folder's files rewritten while the list is built (a copy over them empties each file first, then writes
// it again) must never end the program. Scans of a file that a second thread keeps cutting short and
// writing again, for a tenth of a second in a child process, so that a fault fails the test.
TEST(QuickScan, SurvivesAFileCutShortWhileItIsRead) {
    const TemporaryFolder folder;
    std::string text = plainHeader;
    while (text.size() < (1 << 20)) text += row(time0, "5");
    const std::string path = folder.write("a.csv", text);

    EXPECT_EXIT(
        {
            std::atomic<bool> reading = true;
            std::thread rewriting([&] {
                const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
                while (reading) {
                    if (ftruncate(file, 0) != 0 || pwrite(file, text.data(), text.size(), 0) < 0)
                        std::exit(2);
                }
                close(file);
            });
            for (const auto end = steady_clock::now() + 100ms; steady_clock::now() < end;)
                readJumpDates(path);
            reading = false;
            rewriting.join();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace korvanta
