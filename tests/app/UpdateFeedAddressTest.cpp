#include "app/UpdateFeedAddress.h"

#include "QtPrinters.h"
#include "model/JsonSettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(ConfiguredFeedAddress, TheSettingsWinOverTheBuiltInAddress) {
    const QUrl builtIn("https://example.org/feed.json");
    const std::pair<const char *, QUrl> cases[] = {
        {R"({"updateFeedAddress": "https://feeds.example.net/korvanta.json", "useMetric": true})",
         QUrl("https://feeds.example.net/korvanta.json")},
        {R"({"useMetric": true})", builtIn},
        {R"({"updateFeedAddress": ["https://x.example"]})", builtIn},
        {"not json", builtIn},
    };
    for (const auto &[content, expected] : cases) {
        const QTemporaryDir folder;
        QFile out(folder.filePath("settings.json"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        EXPECT_EQ(configuredFeedAddress(JsonSettingsStore(folder.path()), builtIn), expected) << content;
    }
    const QTemporaryDir empty;
    EXPECT_EQ(configuredFeedAddress(JsonSettingsStore(empty.path()), builtIn), builtIn) << "no settings file";
}

} // namespace
} // namespace korvanta
