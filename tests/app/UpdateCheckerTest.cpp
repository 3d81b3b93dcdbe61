#include "app/UpdateChecker.h"

#include "LoopbackHttpServer.h"
#include "QtPrinters.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace korvanta {
namespace {

using Outcome = UpdateCheckResult::Outcome;

} // namespace

void PrintTo(Outcome outcome, std::ostream *os) {
    *os << (outcome == Outcome::upToDate          ? "upToDate"
            : outcome == Outcome::updateAvailable ? "updateAvailable"
                                                  : "failed");
}

namespace {

class UpdateCheckerTest : public ::testing::Test {
protected:
    // Runs one check of `address` and waits for its end.
    UpdateCheckResult check(const QUrl &address) {
        checker.setFeedAddress(address);
        EXPECT_TRUE(checker.canCheckForUpdates());
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        QSignalSpy flag(&checker, &UpdateChecker::canCheckForUpdatesChanged);
        checker.checkForUpdates();
        EXPECT_FALSE(checker.canCheckForUpdates()) << "a running check must block a second one";
        EXPECT_TRUE(finished.wait(5000));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_TRUE(checker.canCheckForUpdates());
        EXPECT_EQ(flag.count(), 2);
        return checker.result();
    }

    testing::LoopbackHttpServer server;
    UpdateChecker checker{*DottedVersion::parse("0.1.0"), 500ms};
};

TEST_F(UpdateCheckerTest, NewerVersionComesWithItsPage) {
    server.respond("/feed", 200, R"({"version": "0.2.0", "releaseNotes": "https://example.org/0.2.0"})");
    const UpdateCheckResult result = check(server.url("/feed"));
    EXPECT_EQ(result.outcome, Outcome::updateAvailable);
    EXPECT_EQ(result.releaseNotes, QUrl("https://example.org/0.2.0"));
}

TEST_F(UpdateCheckerTest, SameVersionIsUpToDate) {
    server.respond("/feed", 200, R"({"version": "0.1", "releaseNotes": "https://example.org/0.1"})");
    const UpdateCheckResult result = check(server.url("/feed"));
    EXPECT_EQ(result.outcome, Outcome::upToDate);
    EXPECT_EQ(result.title, "You're up to date");
}

TEST_F(UpdateCheckerTest, FailuresSayWhy) {
    server.respond("/malformed", 200, "<html>not a feed</html>");
    server.respond("/missing", 404, "{}");
    // A valid feed, but far larger than any release feed.
    server.respond("/huge", 200,
                   R"({"version": "0.2.0", "releaseNotes": "https://example.org/", "padding": ")" +
                       QByteArray(200'000, 'x') + R"("})");
    server.respond("/away", 302, "", "Location: http://example.org/feed\r\n");
    // A byte now and then never lets the connection fall silent, but the check still ends in time.
    server.trickle("/trickle", R"({"version": "0.2.0", "releaseNotes": "https://example.org/0.2.0"})", 100ms);
    const struct {
        QUrl address;
        const char *reason;
    } cases[] = {
        {server.url("/malformed"), "could not be read"},   {server.url("/huge"), "could not be read"},
        {server.url("/missing"), "HTTP status 404"},       {server.url("/away"), "not secure"},
        {server.url("/silent"), "did not answer in time"}, {server.url("/trickle"), "did not answer in time"},
    };
    for (const auto &c : cases) {
        const UpdateCheckResult result = check(c.address);
        EXPECT_EQ(result.outcome, Outcome::failed) << c.reason;
        EXPECT_EQ(result.title, "Unable to Check for Updates");
        EXPECT_TRUE(result.message.contains(c.reason)) << result.message.toStdString();
    }
}

TEST_F(UpdateCheckerTest, AnEndlessFeedIsCutOffBeforeMuchOfItIsRead) {
    server.respondWithBytes("/endless", 100 * 1024 * 1024);
    const UpdateCheckResult result = check(server.url("/endless"));
    EXPECT_TRUE(result.message.contains("could not be read")) << result.message.toStdString();
    EXPECT_LT(server.bytesSent(), 5 * 1024 * 1024);
}

TEST_F(UpdateCheckerTest, UnreachableServer) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/feed").arg(closed.serverPort()));
    closed.close();
    const UpdateCheckResult result = check(address);
    EXPECT_EQ(result.outcome, Outcome::failed);
    EXPECT_TRUE(result.message.contains("could not be reached")) << result.message.toStdString();
}

TEST_F(UpdateCheckerTest, WithoutAnAllowedAddressNoCheckStarts) {
    QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    for (const char *address : {"", "http://example.org/feed.json", "file:///tmp/feed.json"}) {
        checker.setFeedAddress(QUrl(address));
        EXPECT_FALSE(checker.canCheckForUpdates()) << address;
        checker.checkForUpdates();
    }
    EXPECT_FALSE(finished.wait(100));
}

} // namespace
} // namespace korvanta
