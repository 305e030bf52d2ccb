/*
 * Checks both outcomes of buildScreenWidget: the message page for an unknown code and the
 * builder's own widget for a registered one. Each test clears the static registry first, so that
 * earlier registrations cannot decide the result.
 */
#include "core/workspace/widgets/screen_not_registered_view.h"

#include "core/workspace/screen_runtime_registry.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

TEST(BuildScreenWidgetTest, AnUnknownCodeShowsTheNotRegisteredPage) {
    ScreenRuntimeRegistry::resetForTesting();
    // Nothing parents this page, so the unique_ptr is its owner and deletes it along with its
    // label.
    std::unique_ptr<QWidget> page(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QStringLiteral("lab.unknown")));
    ASSERT_NE(page, nullptr);
    // The label is found by its object name, which therefore has to match the one set in the
    // view's constructor.
    auto* label = page->findChild<QLabel*>(QStringLiteral("screen_not_registered_message"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Screen not registered in runtime: lab.unknown"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // AlignCenter combines the horizontal and vertical flags; this tests the horizontal bit alone.
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
}

TEST(BuildScreenWidgetTest, ARegisteredCodeIsBuiltByItsBuilderWithTheContext) {
    ScreenRuntimeRegistry::resetForTesting();
    QWidget context;
    QWidget* seenContext = nullptr;
    // The builder holds a reference to a local variable while the registry is static, which is why
    // the test resets the registry again before it ends.
    ScreenRuntimeRegistry::registerScreen(ScreenContract{QStringLiteral("platform.my_work"),
                                                         QStringLiteral("platform"),
                                                         QStringLiteral("myWorkTitle"),
                                                         {},
                                                         {},
                                                         QStringLiteral("/my-work"),
                                                         [&seenContext](QWidget* ctx) -> QWidget* {
                                                             seenContext = ctx;
                                                             auto* view = new QWidget();
                                                             view->setObjectName(QStringLiteral("my_work"));
                                                             return view;
                                                         }});
    std::unique_ptr<QWidget> page(ScreenRuntimeRegistry::buildScreenWidget(&context, QStringLiteral("platform.my_work")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("my_work"));
    // Comparing addresses proves that the parent argument reaches the builder unchanged.
    EXPECT_EQ(seenContext, &context);
    ScreenRuntimeRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra
