#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace korvanta {

struct FileReadResult;
FileReadResult mapRegularFile(const std::string &path);

// The bytes of a regular file for as long as the object lives: memory-mapped, or read into private memory
// on file systems whose pages can vanish (removable and network media). An empty file maps nothing.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile &&other) noexcept;
    MappedFile &operator=(MappedFile &&other) noexcept;
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {static_cast<const char *>(data_), size_}; }

private:
    friend FileReadResult mapRegularFile(const std::string &path);
    void *data_ = nullptr;
    std::size_t size_ = 0;
};

// Why a file could not be read: it is not a regular file (a FIFO, a device, a folder), or the system
// refused (`reason` is the system's text, e.g. "No such file or directory").
struct FileReadError {
    enum Kind { notRegularFile, unreadable } kind = unreadable;
    std::string reason;
};

struct FileReadResult {
    std::variant<MappedFile, FileReadError> value;
};

// Opens without blocking (a FIFO named x.csv must never hang a scan) and maps only regular files.
FileReadResult mapRegularFile(const std::string &path);

} // namespace korvanta
