#include "track/Uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <unordered_set>

namespace korvanta {
namespace {

TEST(Uuid, RandomIdentifiersAreVersion4AndDistinct) {
    std::unordered_set<Uuid> seen;
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (int i = 0; i < 10000; ++i) {
        const Uuid id = Uuid::random();
        ASSERT_TRUE(std::regex_match(id.toString(), form)) << id.toString();
        ASSERT_TRUE(seen.insert(id).second);
    }
}

TEST(Uuid, TextFormPutsTheHighWordFirst) {
    EXPECT_EQ((Uuid{0x0123456789abcdefull, 0xfedcba9876543210ull}).toString(),
              "01234567-89ab-cdef-fedc-ba9876543210");
}

} // namespace
} // namespace korvanta
