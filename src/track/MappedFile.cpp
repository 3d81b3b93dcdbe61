#include "track/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

// A mapped file whose pages vanish (a USB logger pulled out, a network share gone) kills the process with
// SIGBUS on the next access. Only file systems of fixed local storage are mapped; the rest are read.
bool mappingIsSafe(int fd) {
    struct statfs info {};
    if (fstatfs(fd, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

MappedFile::MappedFile(MappedFile &&other) noexcept
    : data_(std::exchange(other.data_, nullptr))
    , size_(std::exchange(other.size_, 0)) {}

MappedFile &MappedFile::operator=(MappedFile &&other) noexcept {
    MappedFile released(std::move(*this));
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) munmap(data_, size_);
}

FileReadResult mapRegularFile(const std::string &path) {
    // A FIFO or device is never opened: opening some devices acts on them.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {unreadable(errno)};
    if (!S_ISREG(status.st_mode)) return {notRegularFile()};

    // Non-blocking in case the path was replaced by a FIFO since.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return {unreadable(errno)};
    if (fstat(file.get(), &status) != 0) return {unreadable(errno)};
    if (!S_ISREG(status.st_mode)) return {notRegularFile()};

    MappedFile mapped;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) return {std::move(mapped)};

    if (mappingIsSafe(file.get())) {
        void *data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
        if (data == MAP_FAILED) return {unreadable(errno)};
        madvise(data, size, MADV_SEQUENTIAL);
        mapped.data_ = data;
        mapped.size_ = size;
        return {std::move(mapped)};
    }

    // Read into private memory, so that a failing device gives an error and not a signal.
    void *data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) return {unreadable(errno)};
    mapped.data_ = data;
    mapped.size_ = size;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = read(file.get(), static_cast<char *>(data) + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {unreadable(errno)};
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    // The file shrank while it was read: keep what it holds now.
    if (done == 0) return {MappedFile()};
    if (done < size) {
        void *shrunk = mremap(data, size, done, 0);
        if (shrunk == MAP_FAILED) return {unreadable(errno)};
        mapped.data_ = shrunk;
        mapped.size_ = done;
    }
    return {std::move(mapped)};
}

} // namespace korvanta
