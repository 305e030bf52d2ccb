/*
 * Checks that the switch only asks for changes, and that its thumb position follows state and
 * layout direction. The first test drives a real widget with mouse and keyboard, and the second
 * calls the static geometry function without a widget.
 */
#include "platform/design_system/components/toggles/nuvra_switch.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(NuvraSwitch, ClicksAndKeysAskWithoutMoving) {
    struct Row {
        Qt::LayoutDirection direction;
        bool checked;
    };
    for (const Row& row :
         {Row{Qt::LeftToRight, false}, Row{Qt::LeftToRight, true}, Row{Qt::RightToLeft, false}, Row{Qt::RightToLeft, true}}) {
        NuvraSwitch toggle;
        toggle.setLayoutDirection(row.direction);
        toggle.setAccessibleName(QStringLiteral("In-app"));
        toggle.setChecked(row.checked);
        toggle.show();
        QSignalSpy asked(&toggle, &NuvraSwitch::toggleRequested);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        toggle.setFocus();
        QTest::keyClick(&toggle, Qt::Key_Space);
        // One request comes from the click and one from Space; both carry the same value because
        // the first did not change the state.
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked[0][0].toBool(), !row.checked);
        EXPECT_EQ(asked[1][0].toBool(), !row.checked);
        EXPECT_EQ(toggle.isChecked(), row.checked);

        toggle.setEnabled(false);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        // The count stays at 2, as a disabled button ignores the click.
        EXPECT_EQ(asked.size(), 2);
        EXPECT_EQ(toggle.accessibleName(), QStringLiteral("In-app"));
    }
}

TEST(NuvraSwitch, ThumbSitsAtTheEndOfItsStateMirroredRightToLeft) {
    // The track runs from 10 to 50 with an end radius of 10, so the centre can be 20 or 40.
    const QRectF track(10, 0, 40, 20);
    struct Row {
        bool on;
        Qt::LayoutDirection direction;
        double x;
    };
    for (const Row& row : {Row{false, Qt::LeftToRight, 20}, Row{true, Qt::LeftToRight, 40}, Row{false, Qt::RightToLeft, 40},
                           Row{true, Qt::RightToLeft, 20}}) {
        EXPECT_DOUBLE_EQ(NuvraSwitch::thumbCenterX(track, row.on, row.direction), row.x) << row.on << row.direction;
    }
}

}  // namespace
}  // namespace nuvra::design
