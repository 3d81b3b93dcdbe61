#pragma once

#include <QLatin1StringView>

namespace korvanta::settingKeys {

inline constexpr QLatin1StringView directoryBookmark("directoryBookmark");
inline constexpr QLatin1StringView companionBookmarks("companionBookmarks");
inline constexpr QLatin1StringView useMetric("useMetric");
inline constexpr QLatin1StringView useAGL("useAGL");
inline constexpr QLatin1StringView enabledSeries("enabledSeries");
inline constexpr QLatin1StringView enabledDistanceSeries("enabledDistanceSeries");

} // namespace korvanta::settingKeys
