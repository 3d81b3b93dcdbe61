#pragma once

#include <QQuickItem>
#include <QString>
#include <algorithm>
#include <iterator>
#include <vector>

namespace korvanta::testing {

// The items of type T under `item`, itself included, in the order of the item tree; only those named `name`
// when one is given. Items made by repeaters are not QObject children of the item they show in: this walks
// the item tree.
template <typename T>
std::vector<T *> itemsOf(QQuickItem *item, const QString &name = QString()) {
    std::vector<T *> found;
    if (auto *typed = qobject_cast<T *>(item); typed && (name.isEmpty() || item->objectName() == name))
        found.push_back(typed);
    for (QQuickItem *child : item->childItems())
        std::ranges::copy(itemsOf<T>(child, name), std::back_inserter(found));
    return found;
}

} // namespace korvanta::testing
