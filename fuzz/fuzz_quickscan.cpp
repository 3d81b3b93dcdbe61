#include "track/LineCursor.h"
#include "track/QuickScan.h"
#include "track/TextLines.h"
#include "track/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The scan cuts lines lazily; on any UTF-8 text it must cut them exactly as the reader does.
void checkLinesMatchTheReader(std::string_view text) {
    korvanta::LineCursor cursor(text);
    for (const std::string_view line : korvanta::splitLines(text))
        if (cursor.next() != line) std::abort();
    if (cursor.next()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    korvanta::scanJumpDates(bytes);
    if (korvanta::isValidUtf8(bytes)) checkLinesMatchTheReader(bytes);
    return 0;
}
