#include "MapViewFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::MapViewFixture;

// The texts of the visible Text items under `item`.
QStringList shownTexts(QQuickItem *item) {
    QStringList texts;
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickText")) texts.append(child->property("text").toString());
        texts.append(shownTexts(child));
    }
    return texts;
}

TEST(FlightPathMap, PinsNameTheHoveredJumpersAndTheNorthButtonUndoesATurn) {
    MapViewFixture fixture;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Korvanta.Map\nFlightPathMap { width: 600; height: 400 }",
                      QUrl("qrc:/test/Map.qml"));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"model", QVariant::fromValue(&fixture.model())}})));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    QQuickWindow window;
    root->setParentItem(window.contentItem());
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_FALSE(shownTexts(root.get()).contains("Me"));
    fixture.model().hover(std::optional<double>(fixture.model().fullTimeRange().lo + 100));
    const QStringList hovered = shownTexts(root.get());
    EXPECT_TRUE(hovered.contains("Me"));
    EXPECT_TRUE(hovered.contains(QString::fromStdString(fixture.companion().jumperName())));
    fixture.model().hover(std::optional<double>());
    EXPECT_FALSE(shownTexts(root.get()).contains("Me"));

    auto *north = root->findChild<QQuickItem *>("northUpButton");
    ASSERT_TRUE(north);
    EXPECT_FALSE(north->isVisible());
    QTest::mousePress(&window, Qt::LeftButton, Qt::ControlModifier, {400, 200});
    QTest::mouseMove(&window, {300, 300});
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::ControlModifier, {300, 300});
    EXPECT_TRUE(north->isVisible());
    const QPointF middle = north->mapToScene({north->width() / 2, north->height() / 2});
    QTest::mouseClick(&window, Qt::LeftButton, {}, middle.toPoint());
    auto *map = root->property("map").value<QObject *>();
    EXPECT_EQ(map->property("mapRotation").toDouble(), 0);
    EXPECT_FALSE(north->isVisible());
}

} // namespace
} // namespace korvanta
