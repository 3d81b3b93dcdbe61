#include "content/ListEdits.h"

#include <QSet>

namespace korvanta {

namespace {

// Appends a step of one row, merged into the last step where it continues it.
void appendRow(std::vector<ListEdit> &edits, ListEdit::Kind kind, int position) {
    if (!edits.empty()) {
        ListEdit &last = edits.back();
        const int continuing = kind == ListEdit::Kind::remove ? last.first : last.first + last.count;
        if (last.kind == kind && position == continuing) {
            ++last.count;
            return;
        }
    }
    edits.push_back({kind, position, 1});
}

} // namespace

std::optional<std::vector<ListEdit>> listEdits(std::span<const QString> from, std::span<const QString> to) {
    std::vector<ListEdit> edits;
    const QSet<QString> toKeys(to.begin(), to.end());
    std::vector<QString> kept;
    for (const QString &key : from) {
        if (toKeys.contains(key))
            kept.push_back(key);
        else
            appendRow(edits, ListEdit::Kind::remove, static_cast<int>(kept.size()));
    }

    // What is kept now stands in the list in its old order; every key of `to` that is not next in it is new.
    std::size_t next = 0;
    for (std::size_t position = 0; position < to.size(); ++position) {
        if (next < kept.size() && kept[next] == to[position])
            ++next;
        else
            appendRow(edits, ListEdit::Kind::insert, static_cast<int>(position));
    }
    if (next != kept.size()) return std::nullopt;
    return edits;
}

} // namespace korvanta
