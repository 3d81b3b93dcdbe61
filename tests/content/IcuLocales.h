#pragma once

#include <cstring>
#include <unicode/uloc.h>

namespace korvanta::testing {

// Whether ICU's data hold the language, asked of ICU itself so that a test skipped for want of it
// cannot hide a text that came out in the wrong language.
inline bool icuHasLanguage(const char *language) {
    for (int32_t i = 0; i < uloc_countAvailable(); ++i)
        if (std::strcmp(uloc_getAvailable(i), language) == 0) return true;
    return false;
}

} // namespace korvanta::testing
