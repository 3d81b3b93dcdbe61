#include "app/UpdateFeedAddress.h"

#include "QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(ConfiguredFeedAddress, TheSettingsFileWinsOverTheBuiltInAddress) {
    QTemporaryDir folder;
    const QString file = folder.filePath("settings.json");
    const QUrl builtIn("https://example.org/feed.json");
    EXPECT_EQ(configuredFeedAddress(file, builtIn), builtIn) << "no settings file";

    const std::pair<const char *, QUrl> cases[] = {
        {R"({"updateFeedAddress": "https://feeds.example.net/korvanta.json", "useMetric": true})",
         QUrl("https://feeds.example.net/korvanta.json")},
        {R"({"useMetric": true})", builtIn},
        {R"({"updateFeedAddress": ["https://x.example"]})", builtIn},
        {"not json", builtIn},
    };
    for (const auto &[content, expected] : cases) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        EXPECT_EQ(configuredFeedAddress(file, builtIn), expected) << content;
    }
}

} // namespace
} // namespace korvanta
