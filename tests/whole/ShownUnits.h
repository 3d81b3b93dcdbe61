#pragma once

#include "WholeApp.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace korvanta::testing {

// Whether the main window shows its altitudes and speeds (the statistics bars' figures, the chart rows'
// unit texts) in metric or in imperial units only.
inline ::testing::AssertionResult showsUnits(WholeApp &app, bool useMetric) {
    const QStringList metric{"m", "km/h"};
    const QStringList imperial{"ft", "mph"};
    const auto isIn = [](const QString &text, const QString &unit) {
        return text == unit || text.endsWith(u' ' + unit);
    };
    const QStringList texts = app.shownTexts();
    for (const QString &unit : useMetric ? metric : imperial) {
        if (std::none_of(texts.begin(), texts.end(), [&](const QString &text) { return isIn(text, unit); }))
            return ::testing::AssertionFailure() << "nothing shown in " << unit.toStdString();
    }
    for (const QString &unit : useMetric ? imperial : metric) {
        for (const QString &text : texts)
            if (isIn(text, unit)) return ::testing::AssertionFailure() << "shows " << text.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace korvanta::testing
