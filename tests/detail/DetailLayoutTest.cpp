#include "Eventually.h"
#include "ModelFixture.h"
#include "QuickItemTree.h"
#include "QuickView.h"

#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>

namespace korvanta {
namespace {

using testing::itemsOf;

// A loaded jump of the user and the named companions, whose freefalls start eight seconds apart, shown as its
// statistics bars and its toolbar in an offscreen window of a width the test sets.
class DetailLayoutTest : public ModelTest {
protected:
    void showJump(const QStringList &companions) {
        const QString me = makeFolder("me");
        writeTrackFile(me + "/jump.csv");
        start().openFolder(me);
        for (qsizetype i = 0; i < companions.size(); ++i) {
            const QString folder = makeFolder(companions[i]);
            writeTrackFile(folder + "/track.csv", -8 * (i + 1));
            model().addCompanionFolder(folder);
        }
        executor.runAll();
        loadFirstJump();
        ASSERT_EQ(model().tracks().size(), std::size_t(companions.size() + 1));
        view = std::make_unique<testing::QuickView>(
            R"(
            import QtQuick
            import Korvanta.Content
            import Korvanta.Detail
            Item {
                width: 1200; height: 700
                required property KorvantaModel korvantaModel
                JumpDetailView {
                    id: detail
                    objectName: "detail"
                    width: parent.width
                    height: parent.height
                    model: parent.korvantaModel
                }
                DetailToolbar {
                    objectName: "toolbar"
                    width: parent.width
                    page: detail.page
                }
            })",
            QVariantMap{{"korvantaModel", QVariant::fromValue(&model())}});
    }
    void setWidth(double width) {
        view->root().setWidth(width);
        QTest::qWait(50); // the layouts' polish
    }
    QQuickItem *named(QQuickItem *under, const QString &name) {
        const auto items = itemsOf<QQuickItem>(under, name);
        return items.empty() ? nullptr : items.front();
    }
    std::vector<QQuickItem *> bars() {
        return itemsOf<QQuickItem>(named(&view->root(), "detail"), "statsBar");
    }
    std::vector<QQuickItem *> figuresOf(QQuickItem *bar) { return itemsOf<QQuickItem>(bar, "statItem"); }
    std::vector<QQuickItem *> textsOf(QQuickItem *under) {
        std::vector<QQuickItem *> texts;
        for (QQuickItem *item : itemsOf<QQuickItem>(under))
            if (item->inherits("QQuickText")) texts.push_back(item);
        return texts;
    }
    // The bar's row as one line wants it: 12 of padding at each end, the name button of at least 80 (a dot of
    // 8 and 4 of spacing before the name) and a separator, then the figures (label, 4 of spacing, value) with
    // a separator between each two.
    double oneLineWidth(QQuickItem *bar) {
        const auto widthOf = [](QQuickItem *text) { return text->implicitWidth(); };
        const double separator = widthOf(textsOf(bar).at(1)); // after the name
        const double name = std::max(80.0, 8 + 4 + widthOf(textsOf(named(bar, "nameButton")).at(0)));
        const auto figures = figuresOf(bar);
        double width = 12 + name + separator + separator * double(figures.size() - 1) + 12;
        for (QQuickItem *figure : figures) {
            const auto texts = textsOf(figure); // its separator, label and value
            width += widthOf(texts.at(1)) + 4 + widthOf(texts.at(2));
        }
        return width;
    }
    // A figure's texts: its leading separator, its label and its value.
    QPointF labelStart(QQuickItem *figure) { return textsOf(figure).at(1)->mapToScene({0, 0}); }
    bool showsSeparator(QQuickItem *figure) {
        QQuickItem *separator = textsOf(figure).at(0);
        return separator->isVisible() && separator->opacity() > 0;
    }

    std::unique_ptr<testing::QuickView> view;
};

TEST_F(DetailLayoutTest, ABarHoldsOneLineWhereItFitsAndAWrappedLineStartsFlushWithTheFirst) {
    showJump({"companion", "comp2"});
    ASSERT_EQ(bars().size(), 3u);
    const double fits = std::ceil(
        std::ranges::max(bars() | std::views::transform([&](QQuickItem *bar) { return oneLineWidth(bar); })));

    setWidth(fits);
    for (QQuickItem *bar : bars()) {
        const auto figures = figuresOf(bar);
        ASSERT_EQ(figures.size(), 9u);
        for (QQuickItem *figure : figures)
            EXPECT_EQ(figure->mapToScene({0, 0}).y(), figures.front()->mapToScene({0, 0}).y());
    }

    setWidth(fits - 1);
    for (QQuickItem *bar : bars()) {
        const auto figures = figuresOf(bar);
        const QPointF first = labelStart(figures.front());
        const QPointF wrapped = labelStart(figures.back());
        EXPECT_GT(wrapped.y(), first.y());
        EXPECT_EQ(wrapped.x(), first.x());
        EXPECT_FALSE(showsSeparator(figures.back()));
        EXPECT_TRUE(showsSeparator(figures[figures.size() - 2]));
        EXPECT_GE(bar->height(), 2 * figures.back()->height() + 8);
    }
}

// The width beside a sidebar of 280 and its divider, less the toolbar's margins of 8.
constexpr double toolbarWidthIn(double windowWidth) {
    return windowWidth - 280 - 1 - 2 * 8;
}

TEST_F(DetailLayoutTest, TheToolbarIsCentredAndHoldsSixJumpersAt1024Wide) {
    showJump({"companion", "comp2", "comp3", "comp4", "comp5"});
    QQuickItem *toolbar = named(&view->root(), "toolbar");
    QQuickItem *controls = named(toolbar, "toolbarControls");
    ASSERT_TRUE(controls);
    for (const double windowWidth : {1200.0, 1024.0}) {
        setWidth(toolbarWidthIn(windowWidth));
        const double left = controls->x();
        const double right = toolbar->width() - controls->x() - controls->width();
        EXPECT_GE(left, 0) << windowWidth;
        EXPECT_GE(right, 0) << windowWidth;
        EXPECT_NEAR(left, right, 1) << windowWidth;
    }
    // Narrower than the controls: they start at the leading edge, the menu in reach.
    setWidth(toolbarWidthIn(900));
    EXPECT_EQ(controls->x(), 0);
}

} // namespace
} // namespace korvanta
