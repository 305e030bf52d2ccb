/*
 * Checks that the card grid builds a card for each item, changes its column count with its width
 * and drops old cards when the items are replaced.
 */
#include "modules/laboratory/presentation/hubs/lab_responsive_card_grid.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LabResponsiveCardGridParams<QString> cardsOf(std::vector<QString> names) {
    LabResponsiveCardGridParams<QString> params;
    params.items = std::move(names);
    params.itemBuilder = [](QWidget* parent, const QString& name) -> QWidget* {
        auto* card = new QLabel(name, parent);
        // The name carries the item's text, so the test can look up a single card with findChild.
        card->setObjectName(QStringLiteral("card:") + name);
        return card;
    };
    params.scrollable = false;
    return params;
}

TEST(LabResponsiveCardGrid, BuildsOneCardPerItemAndFollowsTheColumnRule) {
    LabResponsiveCardGrid grid(cardsOf({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    for (const char* name : {"card:a", "card:b", "card:c"}) EXPECT_NE(grid.findChild<QLabel*>(name), nullptr) << name;
    struct Row {
        int width;
        int columns;
    };
    for (const Row& row : {Row{600, 1}, Row{800, 2}, Row{1200, 3}, Row{1700, 4}}) {
        grid.resize(row.width, 400);
        grid.show();
        // Lets pending resize and layout events run before the columns are read.
        QApplication::processEvents();
        EXPECT_EQ(grid.columns(), row.columns) << row.width;
    }
    grid.setItems(cardsOf({QStringLiteral("d")}));
    // Objects released with deleteLater stay findable until their deferred delete is delivered, so
    // it is forced before looking for the old card.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.findChild<QLabel*>(QStringLiteral("card:a")), nullptr);
    EXPECT_NE(grid.findChild<QLabel*>(QStringLiteral("card:d")), nullptr);
}

}  // namespace
}  // namespace nuvra::lab
