#include "content/DetailPage.h"

namespace korvanta {

DetailPage detailPage(const std::optional<SidebarSelection> &selection, bool isLoading, bool hasTracks) {
    if (!selection) return isLoading ? DetailPage::LoadingJumps : DetailPage::Welcome;
    if (selection->isOverview()) return DetailPage::Overview;
    if (isLoading) return DetailPage::Loading;
    return hasTracks ? DetailPage::JumpDetail : DetailPage::Welcome;
}

} // namespace korvanta
