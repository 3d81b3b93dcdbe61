#include "MapViewFixture.h"

#include "datagen/SyntheticJump.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta::testing {
namespace {

void writeTrack(const QString &path, double eastShift, std::int64_t delayMicroseconds) {
    auto jump = datagen::makeSyntheticJump(3000, 0.3);
    for (FlySightDataPoint &sample : jump.samples) {
        sample.coordinate.longitude += eastShift;
        sample.time.microseconds += delayMicroseconds;
    }
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(datagen::plainLayoutText(jump.samples)));
}

} // namespace

MapViewFixture::MapViewFixture() {
    writeTrack(root_.filePath("me/jump.csv"), 0, 0);
    writeTrack(root_.filePath("buddy/jump.csv"), 0.03, 5'000'000);
    model_ = std::make_unique<KorvantaModel>(settings, access, executor);
    model_->openFolder(root_.filePath("me"));
    model_->addCompanionFolder(root_.filePath("buddy"));
    executor.runAll();
    EXPECT_EQ(model_->jumpGroups().size(), 1u);
    if (!model_->jumpGroups().empty()) model_->loadGroup(model_->jumpGroups().front());
    executor.runAll();
    EXPECT_EQ(model_->tracks().size(), 2u);

    map_ = new FlightPathMapView(window_.contentItem());
    map_->setTileCacheFolder(root_.filePath("cache"));
    map_->setSize({600, 400});
    map_->setModel(model_.get());
    window_.resize(600, 400);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
}

MapViewFixture::~MapViewFixture() {
    delete map_;
}

} // namespace korvanta::testing
