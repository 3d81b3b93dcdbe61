#include "model/TrackText.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korvanta {

namespace {

std::string errorText(std::variant<FileBytes, std::string> result) {
    if (const auto *text = std::get_if<std::string>(&result)) return *text;
    return "read as text";
}

} // namespace

TEST(TrackText, GivesTheBytesOfAUtf8File) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("a.csv").toStdString();
    std::ofstream(path) << "time,lat\n2024 “ü”\n";

    const auto result = readTrackText(path, "a");
    ASSERT_TRUE(std::holds_alternative<FileBytes>(result)) << errorText(readTrackText(path, "a"));
    EXPECT_EQ(std::get<FileBytes>(result).bytes(), "time,lat\n2024 “ü”\n");
}

TEST(TrackText, NamesTheFileAndTheReasonWhenItCannotBeRead) {
    const QTemporaryDir folder;
    const auto at = [&](const char *name) { return folder.filePath(name).toStdString(); };
    std::ofstream(at("latin1.csv")) << "time\n\xE9t\xE9\n";
    std::filesystem::create_directory(at("x.csv"));
    ASSERT_EQ(mkfifo(at("y.csv").c_str(), 0600), 0);

    const std::pair<std::string, const char *> cases[] = {
        {at("missing.csv"), "The file “Jump 7” couldn’t be read: No such file or directory"},
        {at("latin1.csv"), "The file “Jump 7” isn’t valid UTF-8 text"},
        {at("x.csv"), "The file “Jump 7” isn’t a regular file"},
        {at("y.csv"), "The file “Jump 7” isn’t a regular file"},
        {"/dev/null", "The file “Jump 7” isn’t a regular file"},
    };
    for (const auto &[path, text] : cases) EXPECT_EQ(errorText(readTrackText(path, "Jump 7")), text) << path;
}

} // namespace korvanta
