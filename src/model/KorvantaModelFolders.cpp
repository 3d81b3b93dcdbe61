#include "model/FolderAccess.h"
#include "model/FolderPaths.h"
#include "model/JumperColors.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"
#include "model/SettingKeys.h"
#include "model/SettingsStore.h"

#include <algorithm>

namespace korvanta {

namespace {

QString pathOf(const Jumper &jumper) {
    return QString::fromStdString(jumper.directoryURL);
}

} // namespace

void KorvantaModel::restoreSavedFolders() {
    if (!jumpers_.empty()) return;
    const auto bookmark = settings_.value(settingKeys::directoryBookmark).toBytes();
    if (!bookmark) return;
    const auto resolved = folderAccess_.resolveBookmark(*bookmark);
    if (!resolved) return;
    if (resolved->isStale) {
        // When no fresh bookmark can be made the old one stays: it still found the folder this time.
        if (const auto renewed = folderAccess_.makeBookmark(resolved->folder))
            settings_.setValue(settingKeys::directoryBookmark, SettingValue::fromBytes(*renewed));
    }
    if (!folderAccess_.startAccess(resolved->folder)) return;
    appendJumper(resolved->folder);

    // Companions that cannot come back now keep their bookmarks: a folder on an unplugged disk returns later.
    for (const QByteArray &companionBookmark : loadCompanionBookmarks()) {
        const auto companion = folderAccess_.resolveBookmark(companionBookmark);
        if (!companion || isFolderLoaded(companion->folder)) continue;
        if (!folderAccess_.startAccess(companion->folder)) continue;
        appendJumper(companion->folder);
    }
    reloadJumpGroups();
}

void KorvantaModel::openFolder(const QString &folder) {
    // A folder that may not be read replaces nothing: the folders open now stay open and stay stored.
    if (!folderAccess_.startAccess(folder)) return;
    if (const auto bookmark = folderAccess_.makeBookmark(folder))
        settings_.setValue(settingKeys::directoryBookmark, SettingValue::fromBytes(*bookmark));

    for (const Jumper &jumper : jumpers_) {
        if (const auto entry = jumperAccessingURLs_.find(jumper.id); entry != jumperAccessingURLs_.end())
            folderAccess_.stopAccess(QString::fromStdString(entry->second));
    }
    changeInPlace(
        jumpers_, [](auto &jumpers) { jumpers.clear(); }, &KorvantaModel::jumpersChanged);
    changeInPlace(
        jumperAccessingURLs_, [](auto &urls) { urls.clear(); }, &KorvantaModel::jumperAccessingURLsChanged);

    appendJumper(folder);
    reloadJumpGroups();
}

void KorvantaModel::addCompanionFolder(const QString &folder) {
    if (isFolderLoaded(folder)) return;
    if (!folderAccess_.startAccess(folder)) return;
    if (const auto bookmark = folderAccess_.makeBookmark(folder)) {
        QList<QByteArray> bookmarks = loadCompanionBookmarks();
        bookmarks.append(*bookmark);
        writeCompanionBookmarks(bookmarks);
    }
    appendJumper(folder);
    reloadJumpGroups();
}

void KorvantaModel::removeCompanion(const Uuid &jumperID) {
    if (!jumpers_.empty() && jumpers_.front().id == jumperID) return;

    std::optional<QString> removedFolder;
    if (const auto removed = std::ranges::find(jumpers_, jumperID, &Jumper::id); removed != jumpers_.end())
        removedFolder = standardizedPath(pathOf(*removed));
    if (const auto entry = jumperAccessingURLs_.find(jumperID); entry != jumperAccessingURLs_.end())
        folderAccess_.stopAccess(QString::fromStdString(entry->second));
    changeInPlace(
        jumperAccessingURLs_, [&](auto &urls) { urls.erase(jumperID); },
        &KorvantaModel::jumperAccessingURLsChanged);
    changeInPlace(
        jumpers_,
        [&](auto &jumpers) { std::erase_if(jumpers, [&](const Jumper &j) { return j.id == jumperID; }); },
        &KorvantaModel::jumpersChanged);

    // The stored list loses the removed folder only. The loaded companions get fresh bookmarks (one left
    // out when none can be made), and what no loaded jumper stands for this run (a folder that could not
    // be restored) stays as stored.
    const std::vector<Jumper> companions(jumpers_.begin() + (jumpers_.empty() ? 0 : 1), jumpers_.end());
    std::vector<bool> isStored(companions.size(), false);
    const auto storeCompanion = [&](std::size_t index, QList<QByteArray> &bookmarks) {
        isStored[index] = true;
        if (const auto bookmark = folderAccess_.makeBookmark(pathOf(companions[index])))
            bookmarks.append(*bookmark);
    };
    QList<QByteArray> bookmarks;
    for (const QByteArray &stored : loadCompanionBookmarks()) {
        const auto resolved = folderAccess_.resolveBookmark(stored);
        if (!resolved) {
            bookmarks.append(stored);
            continue;
        }
        const QString folder = standardizedPath(resolved->folder);
        if (folder == removedFolder) continue;
        const auto companion = std::ranges::find_if(
            companions, [&](const Jumper &jumper) { return standardizedPath(pathOf(jumper)) == folder; });
        if (companion == companions.end()) {
            bookmarks.append(stored);
            continue;
        }
        const auto index = static_cast<std::size_t>(companion - companions.begin());
        if (!isStored[index]) storeCompanion(index, bookmarks);
    }
    for (std::size_t index = 0; index < companions.size(); ++index) {
        if (!isStored[index]) storeCompanion(index, bookmarks);
    }
    writeCompanionBookmarks(bookmarks);
    reloadJumpGroups();
}

void KorvantaModel::removeCompanion(const QString &jumperID) {
    if (const auto id = uuidFromText(jumperID)) removeCompanion(*id);
}

void KorvantaModel::closeFolder() {
    // Work still running for these folders is dropped when it arrives.
    incrementJumpGroupsRevision();
    incrementLoadRevision();

    for (const auto &[id, folder] : jumperAccessingURLs_)
        folderAccess_.stopAccess(QString::fromStdString(folder));
    changeInPlace(
        jumpers_, [](auto &jumpers) { jumpers.clear(); }, &KorvantaModel::jumpersChanged);
    changeInPlace(
        jumperAccessingURLs_, [](auto &urls) { urls.clear(); }, &KorvantaModel::jumperAccessingURLsChanged);
    changeInPlace(
        jumpGroups_, [](auto &groups) { groups.clear(); }, &KorvantaModel::jumpGroupsChanged);

    setSelectedGroup(std::nullopt);
    setSidebarSelection(std::nullopt);
    clearTrackData();
    setHiddenTrackIDs({});
    setHoveredSeconds(std::nullopt);
    setZoomRange(std::nullopt);
    setActiveZoomMode(ZoomMode::freefallAndCanopy);
    setOverviewSelectedDay(std::nullopt);
    setErrorMessage(std::nullopt);
    setIsLoading(false);

    settings_.remove(settingKeys::directoryBookmark);
    settings_.remove(settingKeys::companionBookmarks);
}

QList<QByteArray> KorvantaModel::loadCompanionBookmarks() const {
    return settings_.value(settingKeys::companionBookmarks).toBytesList().value_or(QList<QByteArray>());
}

bool KorvantaModel::isFolderLoaded(const QString &folder) const {
    const QString path = standardizedPath(folder);
    return std::ranges::any_of(
        jumpers_, [&](const Jumper &jumper) { return standardizedPath(pathOf(jumper)) == path; });
}

// The first jumper is the user, in white; each later one takes the next colour of the palette.
void KorvantaModel::appendJumper(const QString &folder) {
    Jumper jumper{Uuid::random(), lastPathComponent(folder).toStdString(), folder.toStdString(),
                  jumperColor(jumpers_.size())};
    const Uuid id = jumper.id;
    changeInPlace(
        jumpers_, [&](auto &jumpers) { jumpers.push_back(std::move(jumper)); },
        &KorvantaModel::jumpersChanged);
    changeInPlace(
        jumperAccessingURLs_, [&](auto &urls) { urls.insert_or_assign(id, folder.toStdString()); },
        &KorvantaModel::jumperAccessingURLsChanged);
}

void KorvantaModel::writeCompanionBookmarks(const QList<QByteArray> &bookmarks) {
    settings_.setValue(settingKeys::companionBookmarks, SettingValue::fromBytesList(bookmarks));
}

} // namespace korvanta
