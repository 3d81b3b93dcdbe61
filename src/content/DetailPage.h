#pragma once

#include "core/SidebarSelection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace korvanta {

// What the window's detail column shows.
namespace DetailPageNames {
Q_NAMESPACE
QML_NAMED_ELEMENT(DetailPage)

// Capitalised so that QML can name them.
enum class DetailPage { LoadingJumps, Welcome, Overview, Loading, JumpDetail };
Q_ENUM_NS(DetailPage)
} // namespace DetailPageNames

using DetailPageNames::DetailPage;

// Chosen from the selection and the loading state alone; which jump is selected plays no part. The
// overview stays on screen while a rebuild runs.
DetailPage detailPage(const std::optional<SidebarSelection> &selection, bool isLoading, bool hasTracks);

} // namespace korvanta
