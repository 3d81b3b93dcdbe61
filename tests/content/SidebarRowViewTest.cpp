#include "QuickView.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QStringList>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

constexpr char rowQml[] = R"(
    import QtQuick
    import Korvanta.Content
    SidebarRowView {
        index: 2
        kind: "jump"
        title: "Jun 1, 2024 at 10:00 AM"
        isSelected: false
    })";

const QString longName = QStringLiteral("2024-06-01 Skydive Dubai Palm Drop Zone formation load 14.csv");

struct Line {
    const char *name;
    QString captionName;
    QString captionTail;
    QStringList companionDots;
};

// The caption line's parts of a jump row `width` wide.
class SidebarRowLine {
public:
    SidebarRowLine(const Line &line, double width)
        : view_(rowQml, {{"captionName", line.captionName},
                         {"captionTail", line.captionTail},
                         {"companionDots", line.companionDots}}) {
        view_.root().setWidth(width);
        view_.root().polish();
        view_.window().resize(int(width), int(view_.root().height()));
        QCoreApplication::processEvents();
        name_ = child("captionName");
        tail_ = child("captionTail");
        dots_ = child("companionDots");
    }

    QQuickItem &name() const { return *name_; }
    QQuickItem &tail() const { return *tail_; }
    QQuickItem &dots() const { return *dots_; }
    // The right edge of `item` in the row, and where the row's content ends.
    double rightOf(const QQuickItem &item) const {
        return item.mapToItem(&view_.root(), QPointF(item.width(), 0)).x();
    }
    double contentRight() const {
        return view_.root().width() - 18;
    } // the highlight's and the line's margins

private:
    QQuickItem *child(const char *objectName) const {
        auto *item = view_.root().findChild<QQuickItem *>(objectName);
        EXPECT_TRUE(item) << objectName;
        return item;
    }

    testing::QuickView view_;
    QQuickItem *name_ = nullptr;
    QQuickItem *tail_ = nullptr;
    QQuickItem *dots_ = nullptr;
};

const Line lines[] = {
    {"with companion dots", longName, "\u00B7 3 days ago \u00B7", {"#ff9500", "#34c759"}},
    {"without dots", longName, "\u00B7 3 days ago", {}},
};

// On the narrowest sidebar the long name is cut, with "…", and the time and the dots stay whole.
TEST(SidebarRowView, OnANarrowLineOnlyTheNameGivesWay) {
    for (const Line &line : lines) {
        SCOPED_TRACE(line.name);
        const SidebarRowLine row(line, 220);
        const QQuickItem &name = row.name();
        EXPECT_TRUE(name.property("truncated").toBool());
        EXPECT_GT(name.width(), 0);
        const QString shown = QFontMetricsF(name.property("font").value<QFont>())
                                  .elidedText(line.captionName, Qt::ElideRight, name.width());
        EXPECT_TRUE(shown.endsWith(u'\u2026')) << shown.toStdString();

        EXPECT_GE(row.tail().width(), row.tail().implicitWidth());
        EXPECT_FALSE(row.tail().property("truncated").toBool());
        const QQuickItem &last = line.companionDots.isEmpty() ? row.tail() : row.dots();
        EXPECT_TRUE(last.isVisible());
        EXPECT_GE(last.width(), last.implicitWidth());
        EXPECT_LE(row.rightOf(last), row.contentRight() + 0.5);
    }
}

// Where the line has room, the name is whole and the time follows it at once.
TEST(SidebarRowView, OnAWideLineTheTimeFollowsTheWholeName) {
    for (const Line &line : lines) {
        SCOPED_TRACE(line.name);
        const SidebarRowLine row({line.name, "exit 12", line.captionTail, line.companionDots}, 420);
        EXPECT_FALSE(row.name().property("truncated").toBool());
        EXPECT_NEAR(row.tail().x(), row.name().x() + row.name().implicitWidth() + 4, 1);
    }
}

} // namespace
} // namespace korvanta
