#include "ModelFixture.h"
#include "model/SettingKeys.h"
#include "model/WrappingCount.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <limits>

namespace korvanta {

namespace {

const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
const QLocale germany(QLocale::German, QLocale::Germany);

SettingValue texts(QStringList values) {
    return SettingValue::fromTexts(std::move(values));
}

class KorvantaModelSettingsTest : public ModelTest {};

} // namespace

TEST_F(KorvantaModelSettingsTest, UseMetricIsTheStoredFlagElseTheLocalesMeasurementSystem) {
    struct Case {
        SettingValue stored;
        QLocale locale;
        bool useMetric;
    };
    const Case cases[] = {
        {SettingValue(), us, false},
        {SettingValue(), uk, false}, // the UK system is not metric
        {SettingValue(), germany, true},
        {SettingValue::fromBool(true), us, true},
        {SettingValue::fromBool(false), germany, false},
        {texts({"yes"}), germany, false}, // a value of another kind reads as false
    };
    for (const Case &c : cases) {
        settings.setValue(settingKeys::useMetric, c.stored);
        const int writesBefore = settings.writes().size();
        EXPECT_EQ(start(c.locale).useMetric(), c.useMetric) << c.locale.name().toStdString();
        // Reading never creates or rewrites the key.
        EXPECT_EQ(settings.value(settingKeys::useMetric), c.stored);
        EXPECT_FALSE(settings.writes().mid(writesBefore).contains(settingKeys::useMetric));
    }
}

TEST_F(KorvantaModelSettingsTest, AStoredUseAGLIsAssignedAndWrittenBackAnAbsentOneStaysAbsent) {
    EXPECT_TRUE(start().useAGL());
    EXPECT_TRUE(settings.value(settingKeys::useAGL).isAbsent());

    settings.setValue(settingKeys::useAGL, SettingValue::fromBool(false));
    const int writesBefore = settings.writes().size();
    EXPECT_FALSE(start().useAGL());
    EXPECT_EQ(settings.writes().mid(writesBefore), QStringList{settingKeys::useAGL});
}

TEST_F(KorvantaModelSettingsTest, EnabledSeriesKeepsTheDefaultUnlessAStoredTextNamesASeries) {
    const DataSeriesSet defaults{DataSeries::elevation, DataSeries::verticalSpeed};
    struct Case {
        const char *name;
        SettingValue stored;
        DataSeriesSet series;
        SettingValue storedAfter;
        bool isWritten; // at start-up, also when the value written equals the stored one
    };
    const Case cases[] = {
        {"absent", SettingValue(), defaults, SettingValue(), false},
        {"one known, one unknown",
         texts({"Elevation", "Altitude"}),
         {DataSeries::elevation},
         texts({"Elevation"}),
         true},
        {"empty list", texts({}), defaults, texts({}), false},
        {"unknown texts only", texts({"elevation", " Elevation"}), defaults,
         texts({"elevation", " Elevation"}), false},
        {"bytes", SettingValue::fromBytes("Elevation"), defaults, SettingValue::fromBytes("Elevation"),
         false},
        {"other kind", SettingValue::other(), defaults, SettingValue::other(), false},
        {"normalised order",
         texts({"Dive Angle", "Elevation", "Dive Angle"}),
         {DataSeries::elevation, DataSeries::diveAngle},
         texts({"Elevation", "Dive Angle"}),
         true},
    };
    for (const Case &c : cases) {
        settings.setValue(settingKeys::enabledSeries, c.stored);
        const int writesBefore = settings.writes().size();
        EXPECT_EQ(start().enabledSeries(), c.series) << c.name;
        EXPECT_EQ(settings.value(settingKeys::enabledSeries), c.storedAfter) << c.name;
        EXPECT_EQ(settings.writes().mid(writesBefore).contains(settingKeys::enabledSeries), c.isWritten)
            << c.name;
    }
}

TEST_F(KorvantaModelSettingsTest, EnabledDistanceSeriesTakesAnyStoredListEvenAnEmptyOne) {
    struct Case {
        const char *name;
        SettingValue stored;
        DistanceSeriesSet series;
        SettingValue storedAfter;
        bool isWritten; // at start-up, also when the value written equals the stored one
    };
    const Case cases[] = {
        {"absent", SettingValue(), {}, SettingValue(), false},
        {"empty list", texts({}), {}, texts({}), true},
        {"unknown texts only", texts({"Horizontal Speed"}), {}, texts({}), true},
        {"known and unknown",
         texts({"Total Distance", "x", "Horizontal Distance"}),
         {DistanceSeries::horizontalDistance, DistanceSeries::totalDistance},
         texts({"Horizontal Distance", "Total Distance"}),
         true},
        {"other kind", SettingValue::fromBool(true), {}, SettingValue::fromBool(true), false},
    };
    for (const Case &c : cases) {
        settings.setValue(settingKeys::enabledDistanceSeries, c.stored);
        const int writesBefore = settings.writes().size();
        EXPECT_EQ(start().enabledDistanceSeries(), c.series) << c.name;
        EXPECT_EQ(settings.value(settingKeys::enabledDistanceSeries), c.storedAfter) << c.name;
        EXPECT_EQ(settings.writes().mid(writesBefore).contains(settingKeys::enabledDistanceSeries),
                  c.isWritten)
            << c.name;
    }
}

// The observer runs queued, after the write that caused it, and takes over only a changed "useMetric".
TEST_F(KorvantaModelSettingsTest, TheObserverTakesOverAUseMetricWrittenFromOutside) {
    KorvantaModel &model = start(uk);
    EXPECT_TRUE(model.hasDefaultsObserver());
    QSignalSpy useMetricChanged(&model, &KorvantaModel::useMetricChanged);
    QSignalSpy visibleChanged(&model, &KorvantaModel::visibleChartTracksChanged);

    settings.setValue(settingKeys::useAGL, SettingValue::fromBool(true));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.useMetric());
    EXPECT_EQ(visibleChanged.count(), 0) << "an unchanged unit recomputes nothing";
    EXPECT_TRUE(settings.value(settingKeys::useMetric).isAbsent());

    settings.setValue(settingKeys::useMetric, SettingValue::fromBool(true)); // the settings window
    EXPECT_FALSE(model.useMetric()) << "the observer must not run inside the store's write";
    const int writesBefore = settings.writes().size();
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.useMetric());
    EXPECT_EQ(useMetricChanged.count(), 1);
    EXPECT_EQ(settings.writes().size(), writesBefore) << "taking a change over writes nothing back";

    settings.setValue(settingKeys::useMetric, SettingValue()); // removed: back to the locale's choice
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.useMetric());
    EXPECT_EQ(useMetricChanged.count(), 2);
    EXPECT_TRUE(settings.value(settingKeys::useMetric).isAbsent()) << "the default is not written back";
}

TEST_F(KorvantaModelSettingsTest, EqualAssignmentsStaySilentButStillRunTheirActions) {
    KorvantaModel &model = start();
    QSignalSpy useAGLChanged(&model, &KorvantaModel::useAGLChanged);
    QSignalSpy visibleChanged(&model, &KorvantaModel::visibleChartTracksChanged);
    const int writesBefore = settings.writes().size();

    model.setUseAGL(true);
    EXPECT_EQ(useAGLChanged.count(), 0);
    EXPECT_EQ(settings.writes().mid(writesBefore), QStringList{settingKeys::useAGL});
    EXPECT_EQ(visibleChanged.count(), 1) << "the derived data were recomputed";

    model.setUseAGL(false);
    EXPECT_EQ(useAGLChanged.count(), 1);
    EXPECT_EQ(settings.value(settingKeys::useAGL), SettingValue::fromBool(false));
}

TEST_F(KorvantaModelSettingsTest, InPlaceChangesOfTheSeriesSetsAlwaysNotifyAndWrite) {
    KorvantaModel &model = start();
    QSignalSpy seriesChanged(&model, &KorvantaModel::enabledSeriesChanged);
    QSignalSpy distanceChanged(&model, &KorvantaModel::enabledDistanceSeriesChanged);

    model.insertEnabledSeries(DataSeries::elevation); // already there
    model.setEnabledSeries({DataSeries::elevation, DataSeries::verticalSpeed});
    EXPECT_EQ(seriesChanged.count(), 1);
    EXPECT_EQ(settings.writes().count(settingKeys::enabledSeries), 2);

    model.removeEnabledDistanceSeries(DistanceSeries::totalDistance); // never there
    EXPECT_EQ(distanceChanged.count(), 1);
    EXPECT_EQ(settings.value(settingKeys::enabledDistanceSeries), texts({}));

    model.setSeriesEnabled("Glide Ratio", true);
    model.setSeriesEnabled("glide ratio", true);
    EXPECT_EQ(model.enabledSeries(),
              (DataSeriesSet{DataSeries::elevation, DataSeries::verticalSpeed, DataSeries::glideRatio}));
    EXPECT_EQ(settings.value(settingKeys::enabledSeries),
              texts({"Elevation", "Vertical Speed", "Glide Ratio"}));
}

TEST(WrappingCount, WrapsAtTheLargestValueInsteadOfOverflowing) {
    EXPECT_EQ(nextCount(0), 1);
    EXPECT_EQ(nextCount(-1), 0);
    EXPECT_EQ(nextCount(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<std::int64_t>::min());
}

} // namespace korvanta
