#pragma once

#include "fakes/CountingFolderAccess.h"
#include "fakes/InMemorySettingsStore.h"
#include "fakes/ManualExecutor.h"
#include "model/KorvantaModel.h"

#include <QTemporaryDir>
#include <memory>

namespace korvanta::testing {

// A model on in-memory settings and a manual executor, with folders of tiny generated track files: "me"
// holds three jumps, two on 2 June 2026 (10:00 and 14:00 UTC) and one the day before, and "buddy" one
// jump that matches the 14:00 one.
class ContentFixture {
public:
    ContentFixture();

    KorvantaModel &model() { return *model_; }
    QString folder(const QString &name) const { return root_.filePath(name); }
    // Opens "me" (and "buddy" as a companion) and lets the jump list arrive.
    void openJumps(bool withCompanion = false);
    // A folder holding one file that is not a track file.
    QString brokenFolder() const;

    InMemorySettingsStore settings;
    CountingFolderAccess access;
    ManualExecutor executor;

private:
    QTemporaryDir root_;
    std::unique_ptr<KorvantaModel> model_;
};

} // namespace korvanta::testing
