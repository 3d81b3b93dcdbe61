#pragma once

#include "detail/ChartStack.h"
#include "model/KorvantaModel.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace korvanta {

// The chart stack's rows and its two interactions, for the QML stack: hover goes to the model's hovered
// time, and a drag lives here (so its band shows in every row) until its release zooms the page.
class ChartStackController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    // Per row: {kind, series}; see StaticChartItem. Told only when the rows themselves change: the stack
    // makes its rows anew on every change.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY showsPlaceholderChanged)
    Q_PROPERTY(QVariant dragStart READ dragStart NOTIFY dragChanged)
    Q_PROPERTY(QVariant dragEnd READ dragEnd NOTIFY dragChanged)

public:
    explicit ChartStackController(QObject *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    QVariantList rows() const;
    bool showsPlaceholder() const;
    QVariant dragStart() const;
    QVariant dragEnd() const;

    // A row reports the time under the pointer.
    Q_INVOKABLE void hover(double seconds);
    // The pointer entered or left the whole stack; leaving clears the hovered time.
    Q_INVOKABLE void stackHoverChanged(bool isInside);
    Q_INVOKABLE void drag(double startSeconds, double currentSeconds);
    // Zooms to the dragged span when it is longer than half a second; ends the drag in every case.
    Q_INVOKABLE void endDrag();

signals:
    void modelChanged();
    void rowsChanged();
    void showsPlaceholderChanged();
    void dragChanged();

private:
    void updateRows();

    QPointer<KorvantaModel> model_;
    std::vector<ChartRow> rows_;
    bool showsPlaceholder_ = true;
    std::optional<double> dragStart_;
    std::optional<double> dragEnd_;
};

} // namespace korvanta
