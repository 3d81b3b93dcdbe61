#pragma once

#include "fakes/CountingFolderAccess.h"
#include "fakes/InMemorySettingsStore.h"
#include "fakes/ManualExecutor.h"
#include "model/KorvantaModel.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>

namespace korvanta {

// A track file of the same generated jump (about 5.5 minutes at 5 Hz, freefall from about 30 s after the
// start), its clock moved by `shiftSeconds`.
void writeTrackFile(const QString &path, std::int64_t shiftSeconds = 0);
void writeTextFile(const QString &path, const QByteArray &text);

// A model on in-memory settings, counting folder access and a manual executor, with a temporary folder
// for track files.
class ModelTest : public testing::Test {
protected:
    // Builds the model from the settings as they are now.
    KorvantaModel &start(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates));
    KorvantaModel &model() { return *model_; }

    // A new folder under the temporary root.
    QString makeFolder(const QString &name) const;
    QByteArray bookmarkOf(const QString &folder) const { return *access.makeBookmark(folder); }
    void storeBookmarks(const QString &main, const QStringList &companions);
    // The jump list's first jump picked in the sidebar, as a click there does, and loaded.
    void loadFirstJump();

    InMemorySettingsStore settings;
    CountingFolderAccess access;
    ManualExecutor executor;

private:
    QTemporaryDir root_;
    std::unique_ptr<KorvantaModel> model_;
};

} // namespace korvanta
