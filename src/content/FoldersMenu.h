#pragma once

#include "core/Jumper.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace korvanta {

// "Remove <name>": drops one companion's folder.
struct CompanionRemoveItem {
    QString text;
    Uuid jumperID;

    friend bool operator==(const CompanionRemoveItem &, const CompanionRemoveItem &) = default;
};

// One item per jumper after the first, in their order: the user's own folder is never offered.
std::vector<CompanionRemoveItem> companionRemoveItems(const std::vector<Jumper> &jumpers);

// The items as QML reads them: {text, jumperID} with the id as its text.
QVariantList removeItemForms(const std::vector<CompanionRemoveItem> &items);

// The window's "Folders" menu beyond its two items that are always there ("Open Folder...", "Add
// Companion Folder..."). The divider before the remove items shows only when there are some.
struct FoldersMenu {
    bool isRefreshEnabled = false;
    std::vector<CompanionRemoveItem> removeItems;

    friend bool operator==(const FoldersMenu &, const FoldersMenu &) = default;
};

FoldersMenu foldersMenu(const std::vector<Jumper> &jumpers);

} // namespace korvanta
