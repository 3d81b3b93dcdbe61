// libFuzzer target: parseFlySightFile on any bytes. A FlySightParseError is an answer; anything else that
// escapes (another exception, a crash, a sanitizer report) is a fault. A returned file is never empty.
#include "track/FlySightReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    try {
        const korvanta::FlySightFile file = korvanta::parseFlySightFile(text, "fuzz");
        if (file.dataPoints.empty()) std::abort();
    } catch (const korvanta::FlySightParseError &) {
    }
    return 0;
}
