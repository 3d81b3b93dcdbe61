#include "ContentFixture.h"

#include "model/SmallTrackFiles.h"

#include <QDateTime>
#include <QTimeZone>

namespace korvanta::testing {

namespace {

QDateTime utc(int day, int hour) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, 0), QTimeZone::utc());
}

} // namespace

ContentFixture::ContentFixture() {
    writeFile(root_.filePath("me/day1-0900.csv"), smallTrackText(utc(1, 9), 40, 10));
    writeFile(root_.filePath("me/day2-1000.csv"), smallTrackText(utc(2, 10), 40, 10));
    writeFile(root_.filePath("me/day2-1400.csv"), smallTrackText(utc(2, 14), 40, 10));
    writeFile(root_.filePath("buddy/jump.csv"), smallTrackText(utc(2, 14).addSecs(5), 40, 10));
    writeFile(root_.filePath("broken/broken.csv"), "not a track\nat all\n1,2\n");
    model_ = std::make_unique<KorvantaModel>(settings, access, executor,
                                             QLocale(QLocale::English, QLocale::UnitedStates));
}

void ContentFixture::openJumps(bool withCompanion) {
    model_->openFolder(folder("me"));
    if (withCompanion) model_->addCompanionFolder(folder("buddy"));
    executor.runAll();
}

QString ContentFixture::brokenFolder() const {
    return folder("broken");
}

} // namespace korvanta::testing
