/*
 * Checks that a text set through the hook follows the language only when its window is told of a
 * change, and that the hook ends with its widget. One hook sits on a child label and one on the
 * window, so passing the event down is covered too.
 */
#include "platform/design_system/support/retranslate_hook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

void tellLanguageChanged(QWidget* window) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
}

TEST(RetranslateHook, TextsSetAtBuildingFollowEveryLanguageChangeOfTheirWindow) {
    QString language = QStringLiteral("ar");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // The language is captured by reference, so a later call of the same lambda reads the new
    // value. The label has no parent until the layout gives it to the window.
    QLabel* title = retranslated(new QLabel, [&language](QLabel* label) { label->setText(QStringLiteral("title-") + language); });
    column->addWidget(title);
    EXPECT_EQ(title->text(), QStringLiteral("title-ar"));
    int pageRedraws = 0;
    watchRetranslate(&window, [&] { ++pageRedraws; });

    language = QStringLiteral("en");
    EXPECT_EQ(title->text(), QStringLiteral("title-ar")) << "nothing changes before the window is told";
    tellLanguageChanged(&window);
    EXPECT_EQ(title->text(), QStringLiteral("title-en"));
    EXPECT_EQ(pageRedraws, 1);

    // Other events change nothing; a widget gone takes its hook with it.
    language = QStringLiteral("tr");
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(title->text(), QStringLiteral("title-en"));
    // The label's hook goes with it, while the window's own hook still counts the next change,
    // from 1 to 2.
    delete title;
    tellLanguageChanged(&window);
    EXPECT_EQ(pageRedraws, 2);
}

}  // namespace
}  // namespace nuvra::design
