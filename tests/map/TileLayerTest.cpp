#include "LoopbackHttpServer.h"
#include "QtPrinters.h"
#include "detail/map/TileCacheTrim.h"
#include "detail/map/TileLoader.h"
#include "detail/map/TileSource.h"
#include "fakes/InMemorySettingsStore.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <gtest/gtest.h>

namespace korvanta {

void PrintTo(TileKey key, std::ostream *os) {
    *os << key.z << '/' << key.x << '/' << key.y;
}

namespace {

TEST(TileSource, OnlyTemplatesThatNameTheTileAndStayOnSafeSchemes) {
    const std::pair<const char *, bool> cases[] = {
        {"https://tiles.example.org/{z}/{x}/{y}.png", true},
        {"https://tiles.example.org/{z}/{x}.png", false}, // every row would be the same tile
        {"http://127.0.0.1:8080/{z}/{x}/{y}.png", true},
        {"http://[::1]/{z}/{x}/{y}.png", true},
        {"http://localhost/{z}/{x}/{y}.png", false},
        {"http://tiles.example.org/{z}/{x}/{y}.png", false},
        {"file:///srv/tiles/{z}/{x}/{y}.png", true},
        {"file:tiles/{z}/{x}/{y}.png", false},
        {"file://server/tiles/{z}/{x}/{y}.png", false},
        {"ftp://tiles.example.org/{z}/{x}/{y}.png", false},
        {"https:///{z}/{x}/{y}", false},
        {"{z}/{x}/{y}", false},
        {"", false},
    };
    for (const auto &[urlTemplate, want] : cases)
        EXPECT_EQ(isAllowedTileTemplate(QString::fromUtf8(urlTemplate)), want) << urlTemplate;
}

TEST(TileSource, TheEnvironmentWinsOverTheSettings) {
    InMemorySettingsStore settings;
    QProcessEnvironment environment;
    EXPECT_EQ(configuredTileSource(settings, environment), std::nullopt); // nothing by default

    settings.setValue("tileURLTemplate", SettingValue::fromText("https://a.example/{z}/{x}/{y}.png"));
    EXPECT_EQ(configuredTileSource(settings, environment),
              (TileSource{"https://a.example/{z}/{x}/{y}.png", ""}));
    settings.setValue("tileAttribution", SettingValue::fromText("© A"));
    EXPECT_EQ(configuredTileSource(settings, environment),
              (TileSource{"https://a.example/{z}/{x}/{y}.png", "© A"}));

    environment.insert("KORVANTA_TILE_URL", "file:///srv/{z}/{x}/{y}.png");
    EXPECT_EQ(configuredTileSource(settings, environment), (TileSource{"file:///srv/{z}/{x}/{y}.png", ""}));
    environment.insert("KORVANTA_TILE_URL", "http://tiles.example.org/{z}/{x}/{y}.png");
    EXPECT_EQ(configuredTileSource(settings, environment), std::nullopt);

    settings.setValue("tileURLTemplate", SettingValue::fromTexts({"https://a.example/{z}/{x}/{y}.png"}));
    EXPECT_EQ(configuredTileSource(settings, QProcessEnvironment()), std::nullopt) << "not a text";
}

TEST(TileSource, AddressesAndCacheNamesComeFromTheNumbers) {
    const QString urlTemplate = QStringLiteral("https://t.example/{z}/{x}/{y}.png?key=../../x");
    EXPECT_EQ(tileAddress(urlTemplate, {12, 2130, 1440}).toString(),
              QStringLiteral("https://t.example/12/2130/1440.png?key=../../x"));
    const QString name = tileCacheFileName(urlTemplate, {12, 2130, 1440});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}-12-2130-1440$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_NE(name, tileCacheFileName(QStringLiteral("https://u.example/{z}/{x}/{y}.png"), {12, 2130, 1440}));
}

// Tiles of one colour each, written as PNG files under z/x/y.png.
QColor colourOf(TileKey key) {
    return QColor(40 * key.x + 20, 40 * key.y + 20, 200);
}

void writeTiles(const QString &folder, int z) {
    for (int x = 0; x < (1 << z); ++x)
        for (int y = 0; y < (1 << z); ++y) {
            QImage image(256, 256, QImage::Format_RGB32);
            image.fill(colourOf({z, x, y}));
            const QString path = QStringLiteral("%1/%2/%3/%4.png").arg(folder).arg(z).arg(x).arg(y);
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(image.save(path));
        }
}

TEST(TileLoader, LoadsTilesFromAFileTemplate) {
    QTemporaryDir tiles, cache;
    writeTiles(tiles.path(), 1);
    TileLoader loader(TileSource{QUrl::fromLocalFile(tiles.path()).toString() + "/{z}/{x}/{y}.png", ""},
                      cache.path());
    QSignalSpy loaded(&loader, &TileLoader::tileLoaded);
    QSignalSpy failed(&loader, &TileLoader::tileFailed);

    const std::vector<TileKey> keys{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 5, 5}};
    EXPECT_TRUE(loader.tile(keys[0]).isNull());
    loader.setWantedTiles(keys);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() + failed.size() == 5; }, 5000));
    EXPECT_EQ(loaded.size(), 4);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front(), (QVariantList{1, 5, 5}));
    for (int i = 0; i < 4; ++i) {
        const QImage image = loader.tile(keys[i]);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(128, 128), colourOf(keys[i])) << i;
    }
    // Local tiles are not copied into the cache, and a missing tile is not asked for again.
    EXPECT_TRUE(QDir(cache.path()).isEmpty());
    loader.setWantedTiles(keys);
    QTest::qWait(50);
    EXPECT_EQ(loaded.size() + failed.size(), 5);
}

TEST(TileLoader, ReadsTheDiskCacheWithoutFetching) {
    QTemporaryDir cache;
    // Nothing listens on port 1: only the cache can give the tile.
    const QString urlTemplate = QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png");
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QDir(cache.path()).filePath(tileCacheFileName(urlTemplate, {3, 4, 2})), "PNG"));

    const QString path = QDir(cache.path()).filePath(tileCacheFileName(urlTemplate, {3, 4, 2}));
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    TileLoader loader(TileSource{urlTemplate, ""}, cache.path());
    EXPECT_EQ(loader.tile({3, 4, 2}).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(loader.tile({3, 4, 3}).isNull());
    // Reading it counts as a use: it is the last tile a trim would delete.
    EXPECT_GT(QFileInfo(path).lastModified(), longAgo.addDays(29));

    // Without a source nothing is fetched or read.
    TileLoader none(std::nullopt, cache.path());
    QSignalSpy failed(&none, &TileLoader::tileFailed);
    none.setWantedTiles({{3, 4, 2}});
    EXPECT_TRUE(none.tile({3, 4, 2}).isNull());
    QTest::qWait(20);
    EXPECT_TRUE(failed.isEmpty());
}

// A PNG of one colour: a few hundred bytes, however large the image it names.
QByteArray pngOfSize(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Tiles of these sizes, by their tile numbers: only the first is small enough to be decoded.
const std::pair<TileKey, QSize> tileSizes[] = {
    {{1, 0, 0}, {1024, 1024}}, {{1, 1, 0}, {5000, 5000}}, {{1, 0, 1}, {1025, 256}}};

// Asks for the tiles of tileSizes and tells which loaded.
std::vector<TileKey> loadedTiles(TileLoader &loader) {
    QSignalSpy loaded(&loader, &TileLoader::tileLoaded);
    QSignalSpy failed(&loader, &TileLoader::tileFailed);
    std::vector<TileKey> keys;
    for (const auto &[key, size] : tileSizes) keys.push_back(key);
    loader.setWantedTiles(keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.size() + failed.size() == 3; }, 5000));
    std::vector<TileKey> result;
    for (const QVariantList &tile : loaded)
        result.push_back({tile[0].toInt(), tile[1].toInt(), tile[2].toInt()});
    return result;
}

TEST(TileLoader, RefusesImagesLargerThanATileFromEverySource) {
    const std::vector<TileKey> onlyTheSmallOne{tileSizes[0].first};

    QTemporaryDir folder, cache;
    for (const auto &[key, size] : tileSizes) {
        const QString path =
            QStringLiteral("%1/%2/%3/%4.png").arg(folder.path()).arg(key.z).arg(key.x).arg(key.y);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngOfSize(size.width(), size.height()));
    }
    TileLoader fromFiles(TileSource{QUrl::fromLocalFile(folder.path()).toString() + "/{z}/{x}/{y}.png", ""},
                         cache.path());
    EXPECT_EQ(loadedTiles(fromFiles), onlyTheSmallOne);

    testing::LoopbackHttpServer server;
    for (const auto &[key, size] : tileSizes)
        server.respond(QStringLiteral("/%1/%2/%3.png").arg(key.z).arg(key.x).arg(key.y).toUtf8(), 200,
                       pngOfSize(size.width(), size.height()));
    const QString urlTemplate = server.url("/").toString() + "{z}/{x}/{y}.png";
    TileLoader fromNetwork(TileSource{urlTemplate, ""}, cache.path());
    EXPECT_EQ(loadedTiles(fromNetwork), onlyTheSmallOne);
    // Only the tile that was used went into the disk cache.
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::Files),
              QStringList{tileCacheFileName(urlTemplate, tileSizes[0].first)});

    // A disk cache filled by an older version may hold anything.
    for (const auto &[key, size] : tileSizes) {
        QFile file(QDir(cache.path()).filePath(tileCacheFileName(urlTemplate, key)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngOfSize(size.width(), size.height()));
    }
    TileLoader fromCache(TileSource{urlTemplate, ""}, cache.path());
    EXPECT_EQ(fromCache.tile(tileSizes[0].first).size(), QSize(1024, 1024));
    EXPECT_TRUE(fromCache.tile(tileSizes[1].first).isNull());
    EXPECT_TRUE(fromCache.tile(tileSizes[2].first).isNull());
}

TEST(TileLoader, AnEndlessTileIsCutOffBeforeMuchOfItIsRead) {
    testing::LoopbackHttpServer server;
    server.respondWithBytes("/1/0/0.png", 100 * 1024 * 1024);
    QTemporaryDir cache;
    TileLoader loader(TileSource{server.url("/").toString() + "{z}/{x}/{y}.png", ""}, cache.path());
    QSignalSpy failed(&loader, &TileLoader::tileFailed);
    loader.setWantedTiles({{1, 0, 0}});
    EXPECT_TRUE(failed.wait(5000));
    EXPECT_LT(server.bytesSent(), 5 * 1024 * 1024);
}

TEST(TileCacheTrim, DeletesTheLeastRecentlyUsedTilesBeyondTheLimit) {
    QTemporaryDir cache;
    const QDateTime now = QDateTime::currentDateTime();
    // Tiles of 1000 bytes, used 1 to 5 days ago, and a file that is not a tile.
    const auto write = [&](const QString &name, qint64 bytes, int daysAgo) {
        QFile file(cache.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
        file.flush(); // else closing it writes, and dates it now
        ASSERT_TRUE(file.setFileTime(now.addDays(-daysAgo), QFileDevice::FileModificationTime));
    };
    for (int day = 1; day <= 5; ++day)
        write(tileCacheFileName("https://t/{z}/{x}/{y}", {day, 0, 0}), 1000, day);
    write("notes.txt", 10000, 9);

    EXPECT_EQ(trimTileCache(cache.path(), 5000), 0);
    EXPECT_EQ(trimTileCache(cache.path(), 2500), 3);
    QStringList left = QDir(cache.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{tileCacheFileName("https://t/{z}/{x}/{y}", {1, 0, 0}),
                                 tileCacheFileName("https://t/{z}/{x}/{y}", {2, 0, 0}), "notes.txt"}));
    EXPECT_EQ(trimTileCache(cache.path(), 0), 2);
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::Files), QStringList{"notes.txt"});
    EXPECT_EQ(trimTileCache(cache.filePath("missing"), 0), 0);
}

// Qt's raster painter draws on its global pool: walking a large cache there would hold up the window.
TEST(TileCacheTrim, TrimsInTheBackgroundOffTheGlobalPool) {
    QTemporaryDir cache;
    for (int x = 0; x < 300; ++x) {
        QFile file(cache.filePath(tileCacheFileName("https://t/{z}/{x}/{y}", {9, x, 0})));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, 'x'));
    }
    const auto tilesLeft = [&] { return QDir(cache.path()).entryList(QDir::Files).size(); };

    trimTileCacheInBackground(cache.path(), 0);
    int busiest = 0;
    const QDeadlineTimer deadline(10'000);
    while (tilesLeft() > 0 && !deadline.hasExpired())
        busiest = std::max(busiest, QThreadPool::globalInstance()->activeThreadCount());
    EXPECT_EQ(tilesLeft(), 0);
    EXPECT_EQ(busiest, 0);
}

} // namespace
} // namespace korvanta
