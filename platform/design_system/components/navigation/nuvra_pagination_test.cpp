/*
 * Checks the pagination code on two levels: first the free functions for ranges, button states and
 * menu position, then the real widget inside a host window. The widget tests run once
 * left-to-right and once right-to-left, so texts and mirrored icons are compared per direction.
 * Callbacks append to local vectors, and the tests compare those vectors to see what the bar asked
 * its owner for.
 */
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/buttons/glyph_button.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(PaginationRange, StartEndAndText) {
    struct Case {
        int page, size, total;
        int start, end;
        const char* ltr;
        const char* rtl;
    };
    // Page 5 at size 10 starts at (5 - 1) * 10 + 1 = 41, and its end is cut from 50 to the total
    // of 45. An empty list must give 0 to 0, not 1 to 0.
    const Case cases[] = {
        {1, 10, 0, 0, 0, "0\u20130 of 0", "عرض 0 - 0 من 0"},
        {5, 10, 45, 41, 45, "41\u201345 of 45", "عرض 41 - 45 من 45"},
        {1, 25, 100, 1, 25, "1\u201325 of 100", "عرض 1 - 25 من 100"},
    };
    for (const auto& c : cases) {
        const PaginationRange r = paginationRange(c.page, c.size, c.total);
        EXPECT_EQ(r.start, c.start);
        EXPECT_EQ(r.end, c.end);
        NuvraPaginationParams p{.currentPage = c.page, .totalPages = 5, .totalItems = c.total, .pageSize = c.size};
        EXPECT_EQ(paginationRangeText(p, Qt::LeftToRight), QString::fromUtf8(c.ltr));
        EXPECT_EQ(paginationRangeText(p, Qt::RightToLeft), QString::fromUtf8(c.rtl));
    }
    NuvraPaginationParams builder{.currentPage = 2, .totalPages = 3, .totalItems = 30, .pageSize = 10};
    // The builder receives the computed range, not the page: page 2 at size 10 over 30 items
    // arrives as 11, 20, 30.
    builder.rangeLabelBuilder = [](int s, int e, int t) -> std::optional<QString> {
        return QStringLiteral("%1|%2|%3").arg(s).arg(e).arg(t);
    };
    EXPECT_EQ(paginationRangeText(builder, Qt::LeftToRight), QStringLiteral("11|20|30"));
    // A builder may decline by returning nullopt, and the default text must then appear instead of
    // an empty label.
    builder.rangeLabelBuilder = [](int, int, int) -> std::optional<QString> { return std::nullopt; };
    EXPECT_EQ(paginationRangeText(builder, Qt::LeftToRight), QString::fromUtf8("11\u201320 of 30"));
}

TEST(PaginationButtons, EnablingAndRequests) {
    struct Case {
        int page, pages;
        bool first, prev, next, last;
        int prevReq, nextReq, lastReq;
    };
    // The requests are plain page - 1 and page + 1 without clamping, so page 1 of 1 expects 0 and
    // 2. Those pages do not exist, which is why the matching enabled flags must be false.
    const Case cases[] = {
        {1, 1, false, false, false, false, 0, 2, 1},
        {5, 5, true, true, false, false, 4, 6, 5},
        {1, 3, false, false, true, true, 0, 2, 3},
        {2, 3, true, true, true, true, 1, 3, 3},
    };
    for (const auto& c : cases) {
        const PaginationButtons b = paginationButtons(c.page, c.pages);
        EXPECT_EQ(b.first.enabled, c.first);
        EXPECT_EQ(b.previous.enabled, c.prev);
        EXPECT_EQ(b.next.enabled, c.next);
        EXPECT_EQ(b.last.enabled, c.last);
        EXPECT_EQ(b.first.requests, 1);
        EXPECT_EQ(b.previous.requests, c.prevReq);
        EXPECT_EQ(b.next.requests, c.nextReq);
        EXPECT_EQ(b.last.requests, c.lastReq);
    }
}

TEST(PageSizeMenu, OpensAboveTheChipAtItsStartEdge) {
    const QRect chip(100, 500, 60, 24);
    // The top is 500 - 4 - 130 = 366, so the menu's lower edge lies at 496. In the right-to-left
    // case below the right edges meet at 100 + 60 = 160, which puts the left edge at 80.
    EXPECT_EQ(pageSizeMenuPosition(chip, QSize(80, 130), Qt::LeftToRight), QPoint(100, 500 - 4 - 130));
    EXPECT_EQ(pageSizeMenuPosition(chip, QSize(80, 130), Qt::RightToLeft), QPoint(160 - 80, 500 - 4 - 130));
}

class PaginationWidgetTest : public ::testing::TestWithParam<Qt::LayoutDirection> {};

TEST_P(PaginationWidgetTest, ButtonsRequestPages) {
    const bool rtl = GetParam() == Qt::RightToLeft;
    // Declared before the host, so it outlives the bar whose callback holds a reference to it.
    std::vector<int> requested;
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* bar = new NuvraPagination({.currentPage = 5,
                                     .totalPages = 5,
                                     .totalItems = 45,
                                     .pageSize = 10,
                                     .pageSizeOptions = {10, 25, 50, 100},
                                     .onPageChanged = [&](int p) { requested.push_back(p); }},
                                    &host);
    host.resize(700, 80);
    host.show();
    EXPECT_EQ(bar->indicator()->text(), QStringLiteral("5 / 5"));
    EXPECT_FALSE(bar->nextButton()->isEnabled());
    EXPECT_FALSE(bar->lastButton()->isEnabled());
    bar->firstButton()->click();
    bar->previousButton()->click();
    // The second click asks for 4 because the bar still shows page 5: the first click only
    // reported page 1, and no new parameters followed.
    EXPECT_EQ(requested, std::vector<int>({1, 4}));
    // Right-to-left the first page lies on the right, so the "first" button must carry the glyph
    // that points there, while its tooltip keeps its meaning.
    EXPECT_EQ(bar->firstButton()->params().icon, rtl ? QStringLiteral("last_page") : QStringLiteral("first_page"));
    EXPECT_EQ(bar->firstButton()->toolTip(), rtl ? QStringLiteral("الصفحة الأولى") : QStringLiteral("First page"));
    EXPECT_EQ(bar->nextButton()->params().icon, rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right"));
    EXPECT_EQ(bar->perPageLabel()->text(), rtl ? QStringLiteral("لكل صفحة:") : QStringLiteral("Per page:"));

    // These parameters carry neither size options nor a size callback, and the label and selector
    // are then expected to disappear. A single page also leaves nowhere to go, so all four buttons
    // are disabled.
    bar->setParams({.currentPage = 1, .totalPages = 1, .totalItems = 0, .pageSize = 10});
    EXPECT_EQ(bar->indicator()->text(), QStringLiteral("1 / 1"));
    for (GlyphButton* b : {bar->firstButton(), bar->previousButton(), bar->nextButton(), bar->lastButton()}) {
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_FALSE(bar->perPageLabel()->isVisible());
    EXPECT_FALSE(bar->sizeSelector()->isVisible());
}

TEST_P(PaginationWidgetTest, SizeMenuReportsOnlyAChange) {
    std::vector<int> sizes;
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* bar = new NuvraPagination({.currentPage = 1,
                                     .totalPages = 3,
                                     .totalItems = 30,
                                     .pageSize = 25,
                                     .pageSizeOptions = {10, 25, 50, 100},
                                     .onPageSizeChanged = [&](int s) { sizes.push_back(s); }},
                                    &host);
    // Before layout the tap is ignored.
    EXPECT_EQ(bar->openSizeMenu(), nullptr);
    host.resize(700, 80);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QMenu* menu = bar->openSizeMenu();
    // An assertion that stops the test, because the following lines dereference the menu and index
    // into its actions.
    ASSERT_NE(menu, nullptr);
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_TRUE(actions[1]->property("current").toBool());
    EXPECT_FALSE(actions[0]->property("current").toBool());
    actions[1]->trigger();  // the current size
    EXPECT_TRUE(sizes.empty());
    // The menu is opened again and its own actions are used instead of the earlier list. Index 2
    // is the size 50.
    bar->openSizeMenu()->actions()[2]->trigger();
    EXPECT_EQ(sizes, std::vector<int>({50}));
    bar->sizeMenu()->close();
}

INSTANTIATE_TEST_SUITE_P(Directions, PaginationWidgetTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra::design
