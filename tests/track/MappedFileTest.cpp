#include "track/MappedFile.h"

#include "TemporaryFolder.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace korvanta {

namespace {

std::string mappedBytes(const FileReadResult &result) {
    const auto *file = std::get_if<MappedFile>(&result.value);
    if (file == nullptr) {
        ADD_FAILURE() << "not read: " << std::get<FileReadError>(result.value).reason;
        return {};
    }
    return std::string(file->bytes());
}

FileReadError readError(const FileReadResult &result) {
    const auto *error = std::get_if<FileReadError>(&result.value);
    if (error == nullptr) {
        ADD_FAILURE() << "read as a file";
        return {};
    }
    return *error;
}

} // namespace

TEST(MappedFile, HoldsEveryByteOfARegularFile) {
    const TemporaryFolder folder;
    std::string bytes(5000, 'x'); // not a whole number of pages
    bytes[0] = '\0';
    bytes[4999] = '\xFF';
    bytes.replace(100, 3, "\xE2\x82\xAC");

    EXPECT_EQ(mappedBytes(mapRegularFile(folder.write("a.csv", bytes))), bytes);
    EXPECT_EQ(mappedBytes(mapRegularFile(folder.write("empty.csv", ""))), "");
}

TEST(MappedFile, KeepsItsBytesWhenMoved) {
    const TemporaryFolder folder;
    FileReadResult result = mapRegularFile(folder.write("a.csv", "time,velD\n"));
    MappedFile file = std::move(std::get<MappedFile>(result.value));
    MappedFile other;
    other = std::move(file);

    EXPECT_EQ(other.bytes(), "time,velD\n");
    EXPECT_TRUE(file.bytes().empty());
}

TEST(MappedFile, RefusesWhatIsNotARegularFile) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "x.csv");

    EXPECT_EQ(readError(mapRegularFile((folder.path() / "x.csv").string())).kind,
              FileReadError::notRegularFile);
    EXPECT_EQ(readError(mapRegularFile("/dev/null")).kind, FileReadError::notRegularFile);
}

TEST(MappedFile, NeverWaitsForAFifoWriter) {
    const TemporaryFolder folder;
    const std::string fifo = (folder.path() / "y.csv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    auto result = std::async(std::launch::async, [&] { return mapRegularFile(fifo); });
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Let the blocked open return so the test can end.
        close(open(fifo.c_str(), O_WRONLY));
        FAIL() << "blocked on a FIFO";
    }
    EXPECT_EQ(readError(result.get()).kind, FileReadError::notRegularFile);
}

TEST(MappedFile, GivesTheSystemsTextWhenTheFileCannotBeOpened) {
    const TemporaryFolder folder;
    const FileReadError error = readError(mapRegularFile((folder.path() / "missing.csv").string()));

    EXPECT_EQ(error.kind, FileReadError::unreadable);
    EXPECT_EQ(error.reason, "No such file or directory");
}

// sysfs is not mapped, and its files claim a size of a whole page: the read must keep only the text.
TEST(MappedFile, ReadsFilesThatAreNotMappedUpToTheirRealEnd) {
    const std::string path = "/sys/devices/system/cpu/online";
    std::ifstream stream(path, std::ios::binary);
    if (!stream) GTEST_SKIP() << path << " is not there";
    const std::string expected{std::istreambuf_iterator<char>(stream), {}};

    EXPECT_EQ(mappedBytes(mapRegularFile(path)), expected);
}

} // namespace korvanta
