#include "QuickView.h"

#include <QQmlComponent>
#include <QTest>
#include <gtest/gtest.h>

namespace korvanta::testing {

QuickView::QuickView(const QByteArray &qml, const QVariantMap &initialProperties) {
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/View.qml")));
    // Qt 6.4 crashes when a component that did not compile is made with initial properties.
    if (component.isReady())
        root_.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(initialProperties)));
    if (!root_) {
        ADD_FAILURE() << component.errorString().toStdString();
        root_ = std::make_unique<QQuickItem>();
    }
    root_->setParentItem(window_.contentItem());
    window_.resize(qMax(1, qCeil(root_->width())), qMax(1, qCeil(root_->height())));
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
}

QuickView::~QuickView() {
    root_.reset();
}

} // namespace korvanta::testing
