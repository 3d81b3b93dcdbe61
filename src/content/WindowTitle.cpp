#include "content/WindowTitle.h"

namespace korvanta {

QString pageTitle(DetailPage page, const std::vector<JumpGroup> &groups,
                  const std::vector<JumpTrack> &tracks) {
    switch (page) {
    case DetailPage::Overview:
        return groups.empty() ? QString() : QStringLiteral("Overview");
    case DetailPage::JumpDetail:
        return tracks.empty() ? QString() : QString::fromStdString(tracks.front().file().fileName);
    case DetailPage::LoadingJumps:
    case DetailPage::Welcome:
    case DetailPage::Loading:
        break;
    }
    return {};
}

QString windowTitle(DetailPage page, const std::vector<JumpGroup> &groups,
                    const std::vector<JumpTrack> &tracks) {
    const QString title = pageTitle(page, groups, tracks);
    static const QString appName = QStringLiteral("Korvanta");
    return title.isEmpty() ? appName : title + QStringLiteral(" \u2014 ") + appName;
}

} // namespace korvanta
