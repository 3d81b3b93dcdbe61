#include "content/ListEdits.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace korvanta {
namespace {

std::vector<QString> keys(const QString &letters) {
    std::vector<QString> all;
    for (QChar letter : letters) all.emplace_back(letter);
    return all;
}

QString applied(const QString &from, const QString &to, const std::vector<ListEdit> &edits) {
    QString list = from;
    for (const ListEdit &edit : edits) {
        if (edit.kind == ListEdit::Kind::remove)
            list.remove(edit.first, edit.count);
        else
            list.insert(edit.first, to.mid(edit.first, edit.count));
    }
    return list;
}

using Kind = ListEdit::Kind;

TEST(ListEdits, RemovalsThenInsertionsInTheFewestRuns) {
    struct Case {
        const char *from, *to;
        std::vector<ListEdit> edits;
    };
    const Case cases[] = {
        {"abc", "abc", {}},
        {"", "ab", {{Kind::insert, 0, 2}}},
        {"ab", "", {{Kind::remove, 0, 2}}},
        {"abc", "xyabc", {{Kind::insert, 0, 2}}},
        {"abcd", "ad", {{Kind::remove, 1, 2}}},
        {"abcde",
         "xacez",
         {{Kind::remove, 1, 1}, {Kind::remove, 2, 1}, {Kind::insert, 0, 1}, {Kind::insert, 4, 1}}},
        {"abc", "axbyc", {{Kind::insert, 1, 1}, {Kind::insert, 3, 1}}},
        {"abc", "xyz", {{Kind::remove, 0, 3}, {Kind::insert, 0, 3}}},
    };
    for (const Case &c : cases) {
        const auto edits = listEdits(keys(c.from), keys(c.to));
        ASSERT_TRUE(edits) << c.from << " to " << c.to;
        EXPECT_EQ(*edits, c.edits) << c.from << " to " << c.to;
        EXPECT_EQ(applied(c.from, c.to, *edits), QString(c.to)) << c.from << " to " << c.to;
    }
}

TEST(ListEdits, AKeptKeyThatMovedPastAnotherNeedsAReset) {
    for (const auto &[from, to] : {std::pair{"ab", "ba"}, {"abc", "cxa"}, {"abcd", "adbc"}})
        EXPECT_FALSE(listEdits(keys(from), keys(to))) << from << " to " << to;
}

} // namespace
} // namespace korvanta
