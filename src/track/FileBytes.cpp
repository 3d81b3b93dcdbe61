#include "track/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace korvanta {

namespace {

// strerror_r (GNU form): the system's text for an error number without a shared buffer.
FileReadError unreadable(int error) {
    char buffer[256];
    return {FileReadError::unreadable, strerror_r(error, buffer, sizeof buffer)};
}

FileReadError notRegularFile() {
    return {FileReadError::notRegularFile, "Not a regular file"};
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileBytes::FileBytes(FileBytes &&other) noexcept
    : data_(std::move(other.data_))
    , size_(std::exchange(other.size_, 0)) {}

FileBytes &FileBytes::operator=(FileBytes &&other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

FileReadResult readRegularFile(const std::string &path) {
    // A FIFO or device is never opened: opening some devices acts on them.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {unreadable(errno)};
    if (!S_ISREG(status.st_mode)) return {notRegularFile()};

    // Non-blocking in case the path was replaced by a FIFO since.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return {unreadable(errno)};
    if (fstat(file.get(), &status) != 0) return {unreadable(errno)};
    if (!S_ISREG(status.st_mode)) return {notRegularFile()};

    FileBytes contents;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) return {std::move(contents)};

    // Left uninitialised: every byte kept is read over. A file too large for memory is an error, not a throw.
    contents.data_.reset(new (std::nothrow) char[size]);
    if (!contents.data_) return {unreadable(ENOMEM)};
    while (contents.size_ < size) {
        const ssize_t count = read(file.get(), contents.data_.get() + contents.size_, size - contents.size_);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {unreadable(errno)};
        // The file shrank while it was read, or claims more than it holds (sysfs): keep what it has.
        if (count == 0) break;
        contents.size_ += static_cast<std::size_t>(count);
    }
    return {std::move(contents)};
}

} // namespace korvanta
