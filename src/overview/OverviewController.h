#pragma once

#include "model/KorvantaModel.h"
#include "overview/OverviewFigures.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace korvanta {

// The overview page's figures and controls for QML. It computes everything anew from the model whenever
// the jump list, the time range, the mode or the selected day change, and keeps no state of its own but
// the length of the animation that the latest change asks for.
class OverviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool hasJumpGroups READ hasJumpGroups NOTIFY figuresChanged)
    Q_PROPERTY(QStringList timeRanges READ timeRanges CONSTANT)
    Q_PROPERTY(int timeRangeIndex READ timeRangeIndex NOTIFY figuresChanged)
    Q_PROPERTY(QStringList modes READ modes CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY figuresChanged)
    Q_PROPERTY(bool isHeatmapMode READ isHeatmapMode NOTIFY figuresChanged)
    Q_PROPERTY(bool hasSelectedDay READ hasSelectedDay NOTIFY figuresChanged)
    // The selected day as an ISO date for the heatmap, "" for none.
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY figuresChanged)
    Q_PROPERTY(QString selectedDaySubtitle READ selectedDaySubtitle NOTIFY figuresChanged)
    // Per card: {title, value}.
    Q_PROPERTY(QVariantList kpiItems READ kpiItems NOTIFY figuresChanged)
    // Per row: {groupID, title, name}.
    Q_PROPERTY(QVariantList selectedDayRows READ selectedDayRows NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList recentRows READ recentRows NOTIFY figuresChanged)
    // Per month, newest first: {month, jumps, perWeek}.
    Q_PROPERTY(QVariantList monthlyRows READ monthlyRows NOTIFY figuresChanged)
    Q_PROPERTY(korvanta::JumpsPerDay jumpsPerDay READ jumpsPerDay NOTIFY figuresChanged)
    // Milliseconds: 250 after a change of the range, 200 after one of the mode or the day, 0 otherwise.
    Q_PROPERTY(int transitionDuration READ transitionDuration NOTIFY transitionDurationChanged)

public:
    explicit OverviewController(QObject *parent = nullptr);

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    bool hasJumpGroups() const;
    QStringList timeRanges() const;
    int timeRangeIndex() const;
    QStringList modes() const;
    int modeIndex() const;
    bool isHeatmapMode() const;
    bool hasSelectedDay() const;
    QString selectedDay() const;
    QString selectedDaySubtitle() const;
    QVariantList kpiItems() const;
    QVariantList selectedDayRows() const;
    QVariantList recentRows() const;
    QVariantList monthlyRows() const;
    const JumpsPerDay &jumpsPerDay() const { return figures_.jumpsPerDay; }
    int transitionDuration() const { return transitionDuration_; }

    Q_INVOKABLE void chooseTimeRange(int index);
    Q_INVOKABLE void chooseMode(int index);
    // A clicked heatmap day ("2026-12-18"): selects it, or clears the filter when it is the selected day.
    Q_INVOKABLE void toggleSelectedDay(const QString &day);
    Q_INVOKABLE void clearSelectedDay();
    // The same three steps as the sidebar: selected group, sidebar selection, load. The day filter stays.
    Q_INVOKABLE void openGroup(const QString &groupID);
    // The key-figure grid's columns for a width.
    Q_INVOKABLE int kpiColumnCount(double width) const;

    // The current instant; tests fix it.
    void setClock(std::function<Instant()> clock);

signals:
    void modelChanged();
    void figuresChanged();
    // Comes before the figures change, so that their animations already run for the new length.
    void transitionDurationChanged();

private:
    void recompute(int transitionDuration);

    QPointer<KorvantaModel> model_;
    std::function<Instant()> clock_;
    OverviewFigures figures_;
    int transitionDuration_ = 0;
};

} // namespace korvanta
