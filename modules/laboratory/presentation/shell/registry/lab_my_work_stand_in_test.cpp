// The demo laboratory administrator signs in against the in-process stand-in
// and reaches the My Work inbox from the laboratory navigation: the page sits
// embedded in the shell and shows the administrator's work items.

#include "modules/laboratory/presentation/shell/registry/lab_my_work_shell_test.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"
#include "testing/screenshots.h"

#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using LabMyWorkStandInTest = LabMyWorkShellTest;

TEST_F(LabMyWorkStandInTest, TheNavigationOpensTheEmbeddedInbox) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        LaboratoryShell& frame = openShell(1400, 900);
        MyWorkPage* page = nullptr;
        ASSERT_NO_FATAL_FAILURE(openMyWork(frame, page));
        EXPECT_TRUE(page->isEmbedded());
        EXPECT_EQ(page->config().workspaceKey, QStringLiteral("my_work.laboratory"));
        EXPECT_EQ(page->unreadBadge(), nullptr) << "no app bar of its own inside the shell";
        EXPECT_FALSE(page->controller()->error());
        EXPECT_FALSE(page->controller()->contextRequired());
        EXPECT_FALSE(page->controller()->pageModel().items.empty());
        EXPECT_EQ(page->resultView()->shownKey(), QStringLiteral("my_work_table")) << "automatic at this width";
        QTest::qWait(250);
        EXPECT_FALSE(
            nuvra::testing::saveScreenshot(shell.get(), QStringLiteral("my_work"), QStringLiteral("lab_shell_") + language)
                .isNull());
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
