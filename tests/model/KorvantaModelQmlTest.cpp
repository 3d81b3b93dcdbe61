#include "ModelFixture.h"
#include "model/QmlForms.h"

#include <QDateTime>
#include <QVariantList>

namespace korvanta {

namespace {

class KorvantaModelQmlTest : public ModelTest {};

} // namespace

TEST(QmlForms, IdsRoundTripThroughTheirTextAndOtherTextsAreNoIds) {
    const Uuid id = Uuid::random();
    EXPECT_EQ(uuidFromText(idText(id)), id);
    EXPECT_EQ(uuidFromText(idText(id).toUpper()), id);
    for (const QString &text :
         {QString(), QString("overview"), QString("0000000-00000-0000-0000-000000000000"),
          QString("00000000-0000-0000-0000-00000000000g"), QString("+0000000-0000-0000-0000-000000000000")})
        EXPECT_FALSE(uuidFromText(text)) << text.toStdString();
}

TEST(QmlForms, ColoursAndDatesInTheFormsQmlReads) {
    EXPECT_EQ(colorText(Color{255, 204, 0}), "#FFCC00");
    EXPECT_EQ(colorText(Color{0, 0, 0, 66}), "#42000000");
    // Milliseconds are cut towards the past, also before 1970.
    EXPECT_EQ(dateTimeOf(Instant{1'999}).toMSecsSinceEpoch(), 1);
    EXPECT_EQ(dateTimeOf(Instant{-1}).toMSecsSinceEpoch(), -1);
}

TEST_F(KorvantaModelQmlTest, QmlReadsAndWritesThePropertiesInItsOwnForms) {
    const QString me = makeFolder("me");
    writeTrackFile(me + "/jump.csv");
    KorvantaModel &model = start();
    model.openFolder(me);
    executor.runAll();

    const QVariantList jumpers = model.property("jumpers").toList();
    ASSERT_EQ(jumpers.size(), 1);
    EXPECT_EQ(jumpers[0].toMap().value("name"), "me");
    EXPECT_EQ(jumpers[0].toMap().value("color"), "#FFFFFF");
    EXPECT_EQ(model.property("sidebarSelection"), "overview");
    EXPECT_EQ(model.property("activeZoomMode"), "freefallAndCanopy");
    EXPECT_FALSE(model.property("errorMessage").isValid());

    const QString groupID = model.property("jumpGroups").toList()[0].toMap().value("id").toString();
    ASSERT_TRUE(model.setProperty("selectedGroup", groupID));
    ASSERT_TRUE(model.setProperty("sidebarSelection", groupID));
    model.loadGroup(groupID);
    executor.runAll();
    EXPECT_EQ(model.property("selectedGroup"), groupID);
    EXPECT_EQ(model.property("tracks").toList().size(), 1);
    EXPECT_EQ(model.property("chartData").value<ChartDataList>().size(), 1u) << "handed on as the C++ value";

    model.setProperty("zoomRange", QVariantMap{{"lo", "10"}, {"hi", 20.0}});
    EXPECT_NE(model.zoomRange(), (ClosedRange{10, 20})) << "a text is no number";
    model.setProperty("zoomRange", QVariantMap{{"lo", 10}, {"hi", 20.0}});
    EXPECT_EQ(model.zoomRange(), (ClosedRange{10, 20}));
    model.setProperty("activeZoomMode", QVariant());
    EXPECT_FALSE(model.activeZoomMode());

    model.setProperty("sidebarSelection", "overview");
    model.setProperty("selectedGroup", QVariant());
    EXPECT_EQ(model.sidebarSelection(), SidebarSelection::overview());
    EXPECT_FALSE(model.selectedGroup());
}

} // namespace korvanta
