#include "content/DateSections.h"

#include <QHash>
#include <algorithm>

namespace korvanta {

namespace {

struct Bucket {
    QDate day; // invalid for "Unknown Date", which sorts before every day
    DateSection section;
};

const QString &unknownDateKey() {
    static const QString key = QStringLiteral("Unknown Date");
    return key;
}

} // namespace

std::vector<DateSection> dateSections(const std::vector<JumpGroup> &groups,
                                      std::optional<Instant> selectedDay, const DateTexts &texts) {
    const std::optional<QDate> filterDay =
        selectedDay ? std::optional(texts.day(*selectedDay)) : std::optional<QDate>();

    std::vector<Bucket> buckets;
    QHash<QString, std::size_t> bucketOfKey;
    for (const JumpGroup &group : groups) {
        const QDate day = group.jumpDate ? texts.day(*group.jumpDate) : QDate();
        if (filterDay && (!group.jumpDate || day != *filterDay)) continue;
        const QString key = group.jumpDate ? texts.mediumDate(day) : unknownDateKey();
        const auto found = bucketOfKey.constFind(key);
        if (found == bucketOfKey.cend()) {
            bucketOfKey.insert(key, buckets.size());
            buckets.push_back({day, {key, key, {group}}});
        } else {
            buckets[*found].section.groups.push_back(group);
        }
    }

    // An invalid QDate compares before every valid one, so "Unknown Date" ends up last.
    std::sort(buckets.begin(), buckets.end(), [](const Bucket &a, const Bucket &b) { return a.day > b.day; });
    std::vector<DateSection> sections;
    sections.reserve(buckets.size());
    for (Bucket &bucket : buckets) sections.push_back(std::move(bucket.section));
    return sections;
}

} // namespace korvanta
