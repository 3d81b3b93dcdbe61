#include "app/ReleaseFeed.h"

#include "QtPrinters.h"
#include "app/DottedVersion.h"
#include "app/UpdateCheckResult.h"
#include "app/UpdateFeedAddress.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

DottedVersion version(const char *text) {
    return DottedVersion::parse(text).value();
}

TEST(DottedVersion, ComparesNumberByNumber) {
    EXPECT_GT(version("1.10"), version("1.9"));
    EXPECT_GT(version("0.1.1"), version("0.1.0"));
    EXPECT_LT(version("0.9.9"), version("1"));
    EXPECT_EQ(version("1.2"), version("1.2.0"));
    EXPECT_EQ(version("01.2"), version("1.2"));
    EXPECT_EQ(version("4294967295").toString(), "4294967295");
}

TEST(DottedVersion, RefusesAnythingButDigitsAndSingleDots) {
    for (const char *text :
         {"", ".", "1.", ".1", "1..2", "v1.2", "1.2-beta", " 1.2", "1.2 ", "+1", "-1", "1,2", "4294967296"})
        EXPECT_FALSE(DottedVersion::parse(text)) << '"' << text << '"';
}

TEST(ReleaseFeed, ReadsVersionAndHttpsPage) {
    const auto feed = parseReleaseFeed(R"({"version": "0.2.0", "releaseNotes": "https://example.org/0.2.0",
                                           "other": 1})");
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->version, version("0.2"));
    EXPECT_EQ(feed->releaseNotes, QUrl("https://example.org/0.2.0"));
}

TEST(ReleaseFeed, RefusesMalformedFeeds) {
    for (const char *json : {
             "",
             "not json",
             R"(["0.2.0"])",
             R"({"releaseNotes": "https://example.org/"})",
             R"({"version": 2, "releaseNotes": "https://example.org/"})",
             R"({"version": "two", "releaseNotes": "https://example.org/"})",
             R"({"version": "0.2.0"})",
             R"({"version": "0.2.0", "releaseNotes": "http://example.org/"})",
             R"({"version": "0.2.0", "releaseNotes": "file:///etc/passwd"})",
             R"({"version": "0.2.0", "releaseNotes": "javascript:void"})",
             R"({"version": "0.2.0", "releaseNotes": "https://"})",
         })
        EXPECT_FALSE(parseReleaseFeed(json)) << json;
}

TEST(UpdateCheckResult, ComparesTheFeedWithTheRunningVersion) {
    const QByteArray feed = R"({"version": "0.2.0", "releaseNotes": "https://example.org/0.2.0"})";

    const auto newer = updateCheckResult(feed, version("0.1.0"));
    EXPECT_EQ(newer.outcome, UpdateCheckResult::Outcome::updateAvailable);
    EXPECT_TRUE(newer.message.contains("0.2.0")) << newer.message.toStdString();
    EXPECT_EQ(newer.releaseNotes, QUrl("https://example.org/0.2.0"));

    for (const char *running : {"0.2", "0.2.0", "0.3"}) {
        const auto same = updateCheckResult(feed, version(running));
        EXPECT_EQ(same.outcome, UpdateCheckResult::Outcome::upToDate) << running;
        EXPECT_EQ(same.title, "You're up to date");
        EXPECT_TRUE(same.releaseNotes.isEmpty());
    }

    EXPECT_EQ(updateCheckResult("{}", version("0.1")).outcome, UpdateCheckResult::Outcome::failed);
}

TEST(UpdateFeedAddress, HttpsAnywhereHttpOnlyOnLoopback) {
    const std::pair<const char *, bool> cases[] = {
        {"https://example.org/feed.json", true},
        {"http://127.0.0.1:8080/feed", true},
        {"http://[::1]/feed", true},
        {"http://127.1.2.3/feed", true},
        {"http://example.org/feed.json", false},
        {"http://localhost/feed", false},
        {"http://10.0.0.1/feed", false},
        {"ftp://example.org/feed", false},
        {"file:///tmp/feed.json", false},
        {"", false},
        {"https:///feed", false},
    };
    for (auto [address, allowed] : cases) EXPECT_EQ(isAllowedFeedAddress(QUrl(address)), allowed) << address;
}

} // namespace
} // namespace korvanta
