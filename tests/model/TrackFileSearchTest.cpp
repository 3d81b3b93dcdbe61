#include "model/TrackFileSearch.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace korvanta {

namespace fs = std::filesystem;

TEST(TrackFileName, IsACsvNameInAnyCaseButTheSensorLog) {
    const std::pair<const char *, bool> cases[] = {
        {"a.csv", true},          {"TRACK.CSV", true},   {"b.Csv", true},       {"x..csv", true},
        {"my sensor.csv", true},  {"sensor.csv", false}, {"SENSOR.CSV", false}, {"Sensor.cSv", false},
        {"csv", false},           {"a.csv.txt", false},  {"a.tsv", false},      {"a_csv", false},
        {"sensor.csv.csv", true},
    };
    for (auto [name, isTrack] : cases) EXPECT_EQ(isTrackFileName(name), isTrack) << name;
}

class TrackFileSearchTest : public testing::Test {
protected:
    fs::path root() const { return fs::path(folder_.path().toStdString()); }

    void file(const fs::path &name) const {
        fs::create_directories((root() / name).parent_path());
        std::ofstream(root() / name) << "time\n";
    }

    std::string at(const fs::path &name) const { return (root() / name).string(); }

private:
    QTemporaryDir folder_;
};

TEST_F(TrackFileSearchTest, ListsEveryVisibleTrackItemDepthFirstInNameOrder) {
    file("a.csv");
    file("notes.txt");
    file("csv");
    file("sensor.csv");
    file(".hidden.csv");
    file(".hidden/track.csv");
    file("Sub/SENSOR.CSV");
    file("Sub/b.CSV");
    file("Sub/Deep/TRACK.CSV");
    file("x.csv/inner.csv"); // a folder named like a track is listed and entered
    ASSERT_EQ(mkfifo(at("y.csv").c_str(), 0600), 0);
    fs::create_directory_symlink(root(), root() / "loop");
    fs::create_directory_symlink(root() / "Sub", root() / "linked.csv"); // listed, never entered

    EXPECT_THAT(findTrackFiles(root().string()),
                testing::ElementsAre(at("Sub/Deep/TRACK.CSV"), at("Sub/b.CSV"), at("a.csv"), at("linked.csv"),
                                     at("x.csv"), at("x.csv/inner.csv"), at("y.csv")));
}

TEST_F(TrackFileSearchTest, GivesAbsolutePathsForAnyFormOfTheFolder) {
    file("Sub/a.csv");
    const std::string relative = fs::relative(root()).string();
    for (const std::string &folder : {root().string() + "/", root().string() + "/Sub/..", relative})
        EXPECT_THAT(findTrackFiles(folder), testing::ElementsAre(at("Sub/a.csv"))) << folder;
}

TEST_F(TrackFileSearchTest, FindsNothingInAFolderThatIsMissingOrNoFolder) {
    file("a.csv");
    EXPECT_THAT(findTrackFiles(at("missing")), testing::IsEmpty());
    EXPECT_THAT(findTrackFiles(at("a.csv")), testing::IsEmpty());
}

} // namespace korvanta
