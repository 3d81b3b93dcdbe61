#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <memory>

namespace korvanta::testing {

// A piece of QML that may import our modules, shown in a window of its own size, for tests that click
// and type. Events go through QTest's C++ functions: in Qt 6.4 the mouse functions of QML's TestCase
// reach no item.
class QuickView {
public:
    // `initialProperties` are set on the root as it is made, as required properties need.
    explicit QuickView(const QByteArray &qml, const QVariantMap &initialProperties = {});
    ~QuickView();

    QQuickItem &root() const { return *root_; }
    QQuickWindow &window() { return window_; }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

} // namespace korvanta::testing
