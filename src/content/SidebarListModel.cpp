#include "content/SidebarListModel.h"

#include "content/ListEdits.h"
#include "content/SelectSidebarItem.h"
#include "model/KorvantaModel.h"
#include "model/QmlForms.h"

#include <QDateTime>
#include <algorithm>

namespace korvanta {

namespace {

QString kindName(SidebarRow::Kind kind) {
    switch (kind) {
    case SidebarRow::Kind::overview:
        return QStringLiteral("overview");
    case SidebarRow::Kind::sectionHeader:
        return QStringLiteral("sectionHeader");
    case SidebarRow::Kind::filteredDayButton:
        return QStringLiteral("filteredDayButton");
    case SidebarRow::Kind::jump:
        break;
    }
    return QStringLiteral("jump");
}

} // namespace

void SidebarListModel::setModel(KorvantaModel *model) {
    if (model_ == model) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (auto changed : {&KorvantaModel::jumpGroupsChanged, &KorvantaModel::jumpersChanged,
                             &KorvantaModel::overviewSelectedDayChanged})
            connect(model_, changed, this, &SidebarListModel::rebuild);
        connect(model_, &KorvantaModel::sidebarSelectionChanged, this, &SidebarListModel::markSelection);
        connect(model_, &KorvantaModel::jumpGroupsChanged, this,
                &SidebarListModel::showsLoadingPlaceholderChanged);
        connect(model_, &KorvantaModel::isLoadingChanged, this,
                &SidebarListModel::showsLoadingPlaceholderChanged);
    }
    rebuild();
    emit modelChanged();
    emit showsLoadingPlaceholderChanged();
}

bool SidebarListModel::showsLoadingPlaceholder() const {
    return model_ && model_->jumpGroups().empty() && model_->isLoading();
}

void SidebarListModel::rebuild() {
    std::vector<SidebarRow> rows;
    if (model_) {
        const DateTexts texts(QLocale(), QTimeZone::systemTimeZone());
        rows = sidebarRows(model_->jumpGroups(), model_->overviewSelectedDay(), model_->jumpers(),
                           instantOf(QDateTime::currentDateTimeUtc()), texts);
    }
    replaceRows(std::move(rows));
    followSelection();
}

void SidebarListModel::replaceRows(std::vector<SidebarRow> rows) {
    std::vector<QString> oldKeys, newKeys;
    for (const SidebarRow &row : rows_) oldKeys.push_back(sidebarRowKey(row));
    for (const SidebarRow &row : rows) newKeys.push_back(sidebarRowKey(row));
    const auto edits = listEdits(oldKeys, newKeys);
    if (!edits) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (const ListEdit &edit : *edits) {
        const auto first = rows_.begin() + edit.first;
        if (edit.kind == ListEdit::Kind::remove) {
            beginRemoveRows({}, edit.first, edit.first + edit.count - 1);
            rows_.erase(first, first + edit.count);
            endRemoveRows();
        } else {
            beginInsertRows({}, edit.first, edit.first + edit.count - 1);
            rows_.insert(first, rows.begin() + edit.first, rows.begin() + edit.first + edit.count);
            endInsertRows();
        }
    }
    // Every row renewed, kept ones too: their relative times are those of this rebuild.
    rows_ = std::move(rows);
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

void SidebarListModel::markSelection() {
    if (rows_.empty()) return;
    emit dataChanged(index(0), index(rowCount() - 1), {IsSelectedRole});
    followSelection();
}

void SidebarListModel::followSelection() {
    const auto selected =
        std::ranges::find_if(rows_, [this](const SidebarRow &row) { return isSelected(row); });
    const QString key = selected == rows_.end() ? QString() : sidebarRowKey(*selected);
    if (key == selectedKey_) return;
    selectedKey_ = key;
    if (selected != rows_.end()) emit selectionMoved(static_cast<int>(selected - rows_.begin()));
}

bool SidebarListModel::isSelected(const SidebarRow &row) const {
    const auto &selection = model_->sidebarSelection();
    if (!selection) return false;
    switch (row.kind) {
    case SidebarRow::Kind::overview:
        return selection->isOverview();
    case SidebarRow::Kind::jump:
        // By the user's file, as a rebuild finds the selected jump again: the rows are built before the
        // model's selection takes the rebuilt group.
        return !selection->isOverview() && selection->group()->primaryEntry == row.group->primaryEntry;
    case SidebarRow::Kind::sectionHeader:
    case SidebarRow::Kind::filteredDayButton:
        break;
    }
    return false;
}

int SidebarListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SidebarListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const SidebarRow &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KindRole:
        return kindName(row.kind);
    case Qt::DisplayRole:
    case TitleRole:
        return row.kind == SidebarRow::Kind::jump ? row.content.title : row.title;
    case CaptionNameRole:
        return row.content.captionParts.value(0);
    case CaptionTailRole:
        return row.content.captionParts.mid(1).join(u' ');
    case CompanionDotsRole: {
        QStringList colors;
        for (Color color : row.content.companionDots) colors.append(colorText(color));
        return colors;
    }
    case IsSelectedRole:
        return isSelected(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarListModel::roleNames() const {
    return {{KindRole, "kind"},
            {TitleRole, "title"},
            {CaptionNameRole, "captionName"},
            {CaptionTailRole, "captionTail"},
            {CompanionDotsRole, "companionDots"},
            {IsSelectedRole, "isSelected"}};
}

void SidebarListModel::choose(int row) {
    if (!model_ || row < 0 || row >= rowCount()) return;
    const SidebarRow &chosen = rows_[static_cast<std::size_t>(row)];
    if (chosen.kind == SidebarRow::Kind::overview)
        selectSidebarItem(*model_, SidebarSelection::overview());
    else if (chosen.kind == SidebarRow::Kind::jump)
        selectSidebarItem(*model_, SidebarSelection::jumpGroup(*chosen.group));
    else if (chosen.kind == SidebarRow::Kind::filteredDayButton)
        model_->selectDay(std::nullopt);
}

} // namespace korvanta
