#include "app/UnitsSetting.h"

#include "content/Eventually.h"
#include "fakes/CountingFolderAccess.h"
#include "fakes/InMemorySettingsStore.h"
#include "fakes/ManualExecutor.h"
#include "model/KorvantaModel.h"
#include "model/SettingKeys.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

TEST(UnitsSetting, WithoutAStoredValueTheLocaleDecidesAndNothingIsWritten) {
    const std::pair<const char *, bool> cases[] = {{"en_US", false}, {"en_GB", false}, {"de", true}};
    for (const auto &[locale, isMetric] : cases) {
        InMemorySettingsStore settings;
        EXPECT_EQ(UnitsSetting(settings, QLocale(locale)).useMetric(), isMetric) << locale;
        EXPECT_TRUE(settings.writes().isEmpty()) << locale;
    }
}

TEST(UnitsSetting, AChoiceIsStoredAndReachesTheModelThroughItsWatch) {
    InMemorySettingsStore settings;
    CountingFolderAccess access;
    ManualExecutor executor;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    KorvantaModel model(settings, access, executor, us);
    UnitsSetting units(settings, us);
    ASSERT_FALSE(model.useMetric());

    QSignalSpy changed(&units, &UnitsSetting::useMetricChanged);
    units.setUseMetric(true);
    EXPECT_EQ(settings.value(settingKeys::useMetric).toBool(), true);
    EXPECT_TRUE(units.useMetric());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EVENTUALLY(model.useMetric());

    // The model's own change shows in the window too.
    model.setUseMetric(false);
    EXPECT_FALSE(units.useMetric());
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace korvanta
