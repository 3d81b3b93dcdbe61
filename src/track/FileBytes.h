#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace korvanta {

struct FileReadResult;
FileReadResult readRegularFile(const std::string &path);

// A regular file's bytes, read into private memory: a file cut short or gone while it is read gives fewer
// bytes or an error, never a fault on a later access (a memory map of it would). An empty file holds none.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(FileBytes &&other) noexcept;
    FileBytes &operator=(FileBytes &&other) noexcept;

    std::string_view bytes() const { return {data_.get(), size_}; }

private:
    friend FileReadResult readRegularFile(const std::string &path);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// Why a file could not be read: it is not a regular file (a FIFO, a device, a folder), or the system
// refused (`reason` is the system's text, e.g. "No such file or directory").
struct FileReadError {
    enum Kind { notRegularFile, unreadable } kind = unreadable;
    std::string reason;
};

struct FileReadResult {
    std::variant<FileBytes, FileReadError> value;
};

// Opens without blocking (a FIFO named x.csv must never hang a scan) and reads only regular files, up to
// the end they have while they are read.
FileReadResult readRegularFile(const std::string &path);

} // namespace korvanta
