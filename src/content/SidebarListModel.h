#pragma once

#include "content/SidebarRows.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvanta {

class KorvantaModel;

// The sidebar's rows over the model's jump list, rebuilt whenever the jump list, the jumpers or the day
// filter change; a change of selection only marks the rows it touches. A rebuild changes the rows in
// place, inserting and removing only what came and went, so that the list keeps its place. Dates are
// written in the application's locale and the time zone current at each rebuild; a row's relative time
// is that of the rebuild.
class SidebarListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(korvanta::KorvantaModel *model READ model WRITE setModel NOTIFY modelChanged)
    // No jumps yet while the first list is being built: the sidebar shows "Loading jumps...".
    Q_PROPERTY(
        bool showsLoadingPlaceholder READ showsLoadingPlaceholder NOTIFY showsLoadingPlaceholderChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "overview", "sectionHeader", "filteredDayButton" or "jump"
        TitleRole,
        CaptionNameRole,   // the caption line's name, which alone gives way on a narrow line
        CaptionTailRole,   // the rest of the caption line's texts joined by spaces; empty without a date
        CompanionDotsRole, // colours, "#RRGGBB"
        IsSelectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    KorvantaModel *model() const { return model_; }
    void setModel(KorvantaModel *model);
    bool showsLoadingPlaceholder() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The user chose the row: the overview or a jump becomes the selection, the "Filtered Day" button
    // clears the day filter, a header does nothing.
    Q_INVOKABLE void choose(int row);

signals:
    void modelChanged();
    void showsLoadingPlaceholderChanged();
    // The selection went to another row, which the list brings into view: by a choice, a key or a
    // rebuild. Not when the row only moves up or down with rows that came and went above it.
    void selectionMoved(int row);

private:
    void rebuild();
    void replaceRows(std::vector<SidebarRow> rows);
    void markSelection();
    void followSelection();
    bool isSelected(const SidebarRow &row) const;

    QPointer<KorvantaModel> model_;
    std::vector<SidebarRow> rows_;
    QString selectedKey_; // of the row last reported by selectionMoved; empty while none is listed
};

} // namespace korvanta
