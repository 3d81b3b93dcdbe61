#include "track/FileBytes.h"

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

std::string bytesRead(const FileReadResult &result) {
    const auto *file = std::get_if<FileBytes>(&result.value);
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

TEST(FileBytes, HoldsEveryByteOfARegularFile) {
    const TemporaryFolder folder;
    std::string bytes(5000, 'x');
    bytes[0] = '\0';
    bytes[4999] = '\xFF';
    bytes.replace(100, 3, "\xE2\x82\xAC");

    EXPECT_EQ(bytesRead(readRegularFile(folder.write("a.csv", bytes))), bytes);
    EXPECT_EQ(bytesRead(readRegularFile(folder.write("empty.csv", ""))), "");
}

TEST(FileBytes, KeepsItsBytesWhenMoved) {
    const TemporaryFolder folder;
    FileReadResult result = readRegularFile(folder.write("a.csv", "time,velD\n"));
    FileBytes file = std::move(std::get<FileBytes>(result.value));
    FileBytes other;
    other = std::move(file);

    EXPECT_EQ(other.bytes(), "time,velD\n");
    EXPECT_TRUE(file.bytes().empty());
}

// A file that another program cuts short (a copy over it starts by emptying it) must leave the bytes read
// intact. The check runs in a child process, so that a fault fails the test instead of ending the run.
TEST(FileBytes, KeepsItsBytesWhenTheFileIsCutShortAfterwards) {
    const TemporaryFolder folder;
    const std::string bytes(1 << 20, 'x');
    const std::string path = folder.write("a.csv", bytes);

    EXPECT_EXIT(
        {
            const FileReadResult result = readRegularFile(path);
            std::filesystem::resize_file(path, 0);
            std::exit(bytesRead(result) == bytes ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(FileBytes, RefusesWhatIsNotARegularFile) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "x.csv");

    EXPECT_EQ(readError(readRegularFile((folder.path() / "x.csv").string())).kind,
              FileReadError::notRegularFile);
    EXPECT_EQ(readError(readRegularFile("/dev/null")).kind, FileReadError::notRegularFile);
}

TEST(FileBytes, NeverWaitsForAFifoWriter) {
    const TemporaryFolder folder;
    const std::string fifo = (folder.path() / "y.csv").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    auto result = std::async(std::launch::async, [&] { return readRegularFile(fifo); });
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // Let the blocked open return so the test can end.
        close(open(fifo.c_str(), O_WRONLY));
        FAIL() << "blocked on a FIFO";
    }
    EXPECT_EQ(readError(result.get()).kind, FileReadError::notRegularFile);
}

TEST(FileBytes, GivesTheSystemsTextWhenTheFileCannotBeOpened) {
    const TemporaryFolder folder;
    const FileReadError error = readError(readRegularFile((folder.path() / "missing.csv").string()));

    EXPECT_EQ(error.kind, FileReadError::unreadable);
    EXPECT_EQ(error.reason, "No such file or directory");
}

// The loopback device has no link speed: its sysfs file opens, but reading it fails.
TEST(FileBytes, GivesTheSystemsTextWhenTheReadFails) {
    const std::string path = "/sys/class/net/lo/speed";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not there";
    const FileReadError error = readError(readRegularFile(path));

    EXPECT_EQ(error.kind, FileReadError::unreadable);
    EXPECT_EQ(error.reason, "Invalid argument");
}

// sysfs files claim a size of a whole page: the read must keep only the text.
TEST(FileBytes, ReadsFilesUpToTheirRealEnd) {
    const std::string path = "/sys/devices/system/cpu/online";
    std::ifstream stream(path, std::ios::binary);
    if (!stream) GTEST_SKIP() << path << " is not there";
    const std::string expected{std::istreambuf_iterator<char>(stream), {}};

    EXPECT_EQ(bytesRead(readRegularFile(path)), expected);
}

} // namespace korvanta
