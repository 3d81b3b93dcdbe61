#include "content/FoldersMenu.h"

#include "model/QmlForms.h"

namespace korvanta {

std::vector<CompanionRemoveItem> companionRemoveItems(const std::vector<Jumper> &jumpers) {
    std::vector<CompanionRemoveItem> items;
    for (std::size_t i = 1; i < jumpers.size(); ++i)
        items.push_back({QStringLiteral("Remove ") + QString::fromStdString(jumpers[i].name), jumpers[i].id});
    return items;
}

QVariantList removeItemForms(const std::vector<CompanionRemoveItem> &items) {
    QVariantList forms;
    for (const CompanionRemoveItem &item : items)
        forms.append(QVariantMap{{QStringLiteral("text"), item.text},
                                 {QStringLiteral("jumperID"), idText(item.jumperID)}});
    return forms;
}

FoldersMenu foldersMenu(const std::vector<Jumper> &jumpers) {
    return {!jumpers.empty(), companionRemoveItems(jumpers)};
}

} // namespace korvanta
