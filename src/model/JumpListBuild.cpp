#include "model/JumpListBuild.h"

#include "model/TrackFileSearch.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace korvanta {

namespace {

// The track files of every folder, each list in scan order. All files are quick-scanned in one parallel
// pass, so that small folders share the workers too; each task writes only its own entry, which keeps
// the order of a scan one file after the other.
std::vector<std::vector<JumpFileEntry>> scanFolders(std::span<const Jumper> jumpers, Executor &executor) {
    std::vector<JumpFileEntry> entries;
    std::vector<std::size_t> folderEnds;
    for (const Jumper &jumper : jumpers) {
        for (std::string &path : findTrackFiles(jumper.directoryURL)) {
            JumpFileEntry entry;
            entry.url = std::move(path);
            entry.jumperID = jumper.id;
            entries.push_back(std::move(entry));
        }
        folderEnds.push_back(entries.size());
    }
    executor.runInParallel(entries.size(), [&entries](std::size_t index) {
        JumpFileEntry &entry = entries[index];
        entry = JumpFileEntry::make(entry.url, entry.jumperID);
    });

    std::vector<std::vector<JumpFileEntry>> folders;
    auto start = entries.begin();
    for (const std::size_t end : folderEnds) {
        const auto stop = entries.begin() + static_cast<std::ptrdiff_t>(end);
        folders.emplace_back(std::make_move_iterator(start), std::make_move_iterator(stop));
        start = stop;
    }
    return folders;
}

// The order a file browser gives names, in the user's language. The C locale has no collation of its own
// (it would compare code points and "file10" would come before "file9"), so names then sort as in English.
// A collator must not be shared between threads, so each caller makes its own.
QCollator nameCollator() {
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Dated entries come first, newest first; none when both are undated and the names decide.
std::optional<bool> dateOrder(const JumpFileEntry &a, const JumpFileEntry &b) {
    if (a.jumpDate && b.jumpDate) return *a.jumpDate > *b.jumpDate;
    if (a.jumpDate || b.jumpDate) return a.jumpDate.has_value();
    return std::nullopt;
}

bool isNameAfter(const JumpFileEntry &a, const JumpFileEntry &b, const QCollator &collator) {
    return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) > 0;
}

} // namespace

std::vector<JumpFileEntry> scanTrackFiles(const Jumper &jumper, Executor &executor) {
    return std::move(scanFolders({&jumper, 1}, executor).front());
}

bool fileEntryOrder(const JumpFileEntry &a, const JumpFileEntry &b) {
    if (const std::optional<bool> byDate = dateOrder(a, b)) return *byDate;
    return isNameAfter(a, b, nameCollator());
}

void sortFileEntries(std::vector<JumpFileEntry> &entries) {
    const QCollator collator = nameCollator();
    std::ranges::stable_sort(entries, [&collator](const JumpFileEntry &a, const JumpFileEntry &b) {
        if (const std::optional<bool> byDate = dateOrder(a, b)) return *byDate;
        return isNameAfter(a, b, collator);
    });
}

std::optional<JumpFileEntry> nearestCompanionEntry(const JumpFileEntry &primary,
                                                   const std::vector<JumpFileEntry> &companionEntries) {
    if (!primary.freefallDate) return std::nullopt;
    const JumpFileEntry *nearest = nullptr;
    double nearestDifference = 0;
    for (const JumpFileEntry &candidate : companionEntries) {
        if (!candidate.freefallDate) continue;
        const double difference = std::abs(secondsBetween(*primary.freefallDate, *candidate.freefallDate));
        if (!nearest || difference < nearestDifference) {
            nearest = &candidate;
            nearestDifference = difference;
        }
    }
    if (!nearest || nearestDifference >= companionMatchTolerance) return std::nullopt;
    return *nearest;
}

std::vector<JumpGroup> buildJumpGroups(const std::vector<Jumper> &jumpers, Executor &executor) {
    if (jumpers.empty()) return {};
    std::vector<std::vector<JumpFileEntry>> folders = scanFolders(jumpers, executor);
    std::vector<JumpFileEntry> &primaryEntries = folders.front();
    sortFileEntries(primaryEntries);

    std::vector<JumpGroup> groups;
    groups.reserve(primaryEntries.size());
    for (const JumpFileEntry &primary : primaryEntries) {
        JumpGroup group{.id = Uuid::random(),
                        .primaryEntry = primary,
                        .companionEntries = {},
                        .jumpDate = primary.jumpDate};
        for (std::size_t companion = 1; companion < folders.size(); ++companion)
            if (std::optional<JumpFileEntry> match = nearestCompanionEntry(primary, folders[companion]))
                group.companionEntries.push_back(std::move(*match));
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace korvanta
