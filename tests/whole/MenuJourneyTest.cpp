#include "WholeApp.h"
#include "content/Eventually.h"

#include <gtest/gtest.h>

namespace korvanta {
namespace {

using testing::WholeApp;

// The shown item of that type whose text is `text`: a menu bar's title or an open menu's item.
QQuickItem *shownItem(WholeApp &app, const char *typeName, const QString &text) {
    for (QQuickItem *item : app.shownItems(typeName))
        if (item->property("text").toString() == text) return item;
    return nullptr;
}

struct RemovingMenu {
    const char *name;
    // Opens the menu that holds "Remove buddy".
    void (*open)(WholeApp &app);
};

void PrintTo(const RemovingMenu &menu, std::ostream *out) {
    *out << menu.name;
}

class MenuJourney : public ::testing::TestWithParam<RemovingMenu> {};

// The companion goes, and the menu that named it closes instead of showing the shortened list.
TEST_P(MenuJourney, ARemoveItemRemovesTheCompanionAndClosesItsMenu) {
    WholeApp app;
    app.openJumpFolders();
    app.showNextJump();
    GetParam().open(app);
    EXPECT_EVENTUALLY(shownItem(app, "QQuickMenuItem", "Remove buddy"));
    QQuickItem *remove = shownItem(app, "QQuickMenuItem", "Remove buddy");
    ASSERT_TRUE(remove);
    app.click(*remove);

    EXPECT_EVENTUALLY(app.model().jumpers().size() == 1u && !app.model().isLoading());
    EXPECT_EVENTUALLY(app.shownItems("QQuickMenuItem").empty()) << "the menu stays open";
}

INSTANTIATE_TEST_SUITE_P(WholeApp, MenuJourney,
                         ::testing::Values(RemovingMenu{"CompanionsMenu",
                                                        [](WholeApp &app) {
                                                            QQuickItem *title = shownItem(
                                                                app, "QQuickMenuBarItem", "Companions");
                                                            ASSERT_TRUE(title);
                                                            app.click(*title);
                                                        }},
                                           RemovingMenu{"FoldersMenu",
                                                        [](WholeApp &app) {
                                                            app.click(
                                                                app.item(QStringLiteral("foldersButton")));
                                                        }}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace korvanta
