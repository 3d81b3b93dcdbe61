#include "content/JumpGroupRowContent.h"

#include "content/RelativeTimeText.h"

#include <algorithm>

namespace korvanta {

JumpGroupRowContent jumpGroupRowContent(const JumpGroup &group, const std::vector<Jumper> &jumpers,
                                        Instant now, const DateTexts &texts) {
    const QString name = QString::fromStdString(group.primaryEntry.name);
    if (!group.jumpDate) return {name, {}, {}};

    static const QString separator = QStringLiteral("\u00B7");
    JumpGroupRowContent content{
        texts.mediumDateTime(*group.jumpDate),
        {name, separator, relativeTimeText(*group.jumpDate, now, texts.timeZone(), texts.locale())},
        {}};
    if (group.companionEntries.empty()) return content;

    content.captionParts.append(separator);
    for (const JumpFileEntry &entry : group.companionEntries) {
        const auto jumper = std::find_if(jumpers.begin(), jumpers.end(),
                                         [&entry](const Jumper &j) { return j.id == entry.jumperID; });
        if (jumper != jumpers.end()) content.companionDots.push_back(jumper->color);
    }
    return content;
}

} // namespace korvanta
