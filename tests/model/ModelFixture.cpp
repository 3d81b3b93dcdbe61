#include "ModelFixture.h"

#include "datagen/SyntheticJump.h"
#include "model/SettingKeys.h"

#include <QDir>
#include <QFile>

namespace korvanta {

namespace {

const std::vector<FlySightDataPoint> &syntheticSamples() {
    static const std::vector<FlySightDataPoint> samples = datagen::makeSyntheticJump(1700, 0.09).samples;
    return samples;
}

} // namespace

void writeTrackFile(const QString &path, std::int64_t shiftSeconds) {
    std::vector<FlySightDataPoint> samples = syntheticSamples();
    for (FlySightDataPoint &sample : samples) sample.time.microseconds += shiftSeconds * 1'000'000;
    writeTextFile(path, QByteArray::fromStdString(datagen::plainLayoutText(samples)));
}

void writeTextFile(const QString &path, const QByteArray &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

KorvantaModel &ModelTest::start(const QLocale &locale) {
    model_ = std::make_unique<KorvantaModel>(settings, access, executor, locale);
    return *model_;
}

QString ModelTest::makeFolder(const QString &name) const {
    QDir(root_.path()).mkpath(name);
    return root_.filePath(name);
}

void ModelTest::storeBookmarks(const QString &main, const QStringList &companions) {
    settings.setValue(settingKeys::directoryBookmark, SettingValue::fromBytes(bookmarkOf(main)));
    QList<QByteArray> bookmarks;
    for (const QString &companion : companions) bookmarks.append(bookmarkOf(companion));
    settings.setValue(settingKeys::companionBookmarks, SettingValue::fromBytesList(bookmarks));
}

void ModelTest::loadFirstJump() {
    const JumpGroup group = model().jumpGroups().front();
    model().setSelectedGroup(group);
    model().setSidebarSelection(SidebarSelection::jumpGroup(group));
    model().loadGroup(group);
    executor.runAll();
}

} // namespace korvanta
