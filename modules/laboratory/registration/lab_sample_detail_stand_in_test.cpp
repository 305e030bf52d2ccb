// The sample detail as a laboratory user reaches it inside the laboratory
// shell, with a sample read from the in-process stand-in.

#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/samples/lab_label_print_center.h"
#include "modules/laboratory/presentation/samples/lab_sample_custody_section.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_header.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_overview.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/registration/lab_registration_test_support.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using test::kLabAdmin;
// The sample's barcode is its request's number with a suffix: LAB-2026-0004-S01 belongs to request
// LAB-2026-0004, the text expected on the link later.
const QString kBarcode = QStringLiteral("LAB-2026-0004-S01");

class LabSampleDetailStandIn : public test::LabAdminShellStandIn {
protected:
    // The base registers the module first; the recording print center is then made the current
    // one, so a reprint can be checked from its list of openings.
    void SetUp() override {
        LabAdminShellStandIn::SetUp();
        LabLabelPrintCenter::setCurrent(printCenter);
    }
    void TearDown() override {
        // The shell is destroyed before the print center is taken away, so no page is left that
        // could still ask for it. The base resets the shell again, which does nothing on an empty
        // pointer.
        shell.reset();
        LabLabelPrintCenter::setCurrent(nullptr);
        LabAdminShellStandIn::TearDown();
    }

    // Opens the shell, reads the demo sample from the stand-in and opens its detail page.
    LabSampleDetailScreen* openDetail(int width) {
        // The shell has to be open before the samples are read, because the facility and tenant
        // for that call come from its state.
        LabShellState& state = openShell(width, 900).state();
        ApiLabSampleRepository repository;
        const std::vector<LabSampleDTO> samples =
            nuvra::testing::runTask(repository.fetchFacilitySamples(state.facilityId(), QString(), state.tenantId()));
        // The list's order is not relied on; the demo sample is picked by its barcode.
        const auto found =
            std::find_if(samples.begin(), samples.end(), [](const LabSampleDTO& s) { return s.barcode == kBarcode; });
        EXPECT_NE(found, samples.end());
        // The expectation above does not end the function, and dereferencing the end iterator
        // below would be undefined.
        if (found == samples.end()) return nullptr;
        // The page receives the whole sample object as its argument, not an id to look up.
        state.navigateTo(QStringLiteral("lab.samples.detail"),
                         QVariantMap{{QStringLiteral("sample"), QVariant::fromValue(*found)}});
        LabSampleDetailScreen* screen = nullptr;
        // The assignment inside the condition keeps the screen for the return. The shell is new on
        // each call, so a screen found here cannot be left over from an earlier one.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return (screen = shell->findChild<LabSampleDetailScreen*>()) != nullptr; }));
        QTest::qWait(50);
        return screen;
    }
    // GoogleTest builds a new fixture for each test, so the list of recorded openings starts empty
    // every time.
    std::shared_ptr<RecordingLabLabelPrintCenter> printCenter = std::make_shared<RecordingLabLabelPrintCenter>(true);
};

TEST_F(LabSampleDetailStandIn, TheDemoSampleOpensItsRequestAndReprintsItsLabel) {
    LabSampleDetailScreen* screen = openDetail(1700);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shell->state().activePageId(), QStringLiteral("lab.samples.detail"));
    EXPECT_EQ(screen->sample().barcode, kBarcode);
    // Depends on the width: at 1700 the overview's parts stand side by side, at 760 the screenshot
    // test expects them not to.
    EXPECT_TRUE(screen->overview()->isSideBySide());

    // The stand-in's custody chain names the technician who received it.
    QStringList shown;
    // The label texts are gathered first, so a failure can print everything the card showed.
    for (const QLabel* label : screen->overview()->receptionCard()->findChildren<QLabel*>()) shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("Laboratory Technician"))) << shown.join(" | ").toStdString();
    const auto* custody = screen->findChild<LabSampleCustodySection*>();
    ASSERT_NE(custody, nullptr);
    EXPECT_EQ(custody->findChildren<QLabel*>(QStringLiteral("lab.custody.position")).size(), 2);

    screen->header()->reprintButton()->click();
    // The opening may come later than the click. Being fatal, this check also protects the reads
    // of the first entry below.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return printCenter->opened().size() == 1; }));
    EXPECT_EQ(printCenter->opened()[0].tokens, QStringList{kBarcode});
    EXPECT_TRUE(printCenter->opened()[0].isReprint);

    // The administrator may view requests: the number is a link into the shell.
    ASSERT_TRUE(screen->onOpenRequest());
    // The link is looked up once the handler is known to be set, since the click below relies on
    // it.
    auto* link = screen->header()->findChild<QLabel*>(QStringLiteral("lab.sample_detail.link"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("LAB-2026-0004"));
    QTest::mouseClick(link, Qt::LeftButton);
    // Checked without a wait: the click has to change the page before it returns. The screen
    // pointer is not used after this point, as the shell has moved on to another page.
    EXPECT_EQ(shell->state().activePageId(), QStringLiteral("lab.requests.detail"));
    EXPECT_EQ(shell->state().history().current()->args->value(QStringLiteral("requestUuid")).toString(),
              QStringLiteral("6f1c2a10-0000-4000-8000-00000000a004"));
}

// Passes a plain string where the page expects a sample object, so the argument is present but of
// the wrong type. The shell is opened directly because openDetail would insist on a real sample.
TEST_F(LabSampleDetailStandIn, WithoutASampleThePageSaysSo) {
    shell = std::make_unique<LaboratoryShell>();
    shell->resize(1200, 800);
    shell->show();
    shell->state().navigateTo(QStringLiteral("lab.samples.detail"),
                              QVariantMap{{QStringLiteral("sample"), QStringLiteral("s-1")}});
    QCoreApplication::processEvents();
    // No detail screen may be built, not even an empty one; the message is then looked for among
    // the shell's labels.
    EXPECT_EQ(shell->findChild<LabSampleDetailScreen*>(), nullptr);
    bool said = false;
    // Once a label has matched, the flag stays set, whatever labels follow.
    for (const QLabel* label : shell->findChildren<QLabel*>()) said = said || label->text() == QStringLiteral("Sample not found");
    EXPECT_TRUE(said);
}

TEST_F(LabSampleDetailStandIn, ScreenshotsWideAndNarrow) {
    const nuvra::testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        // Set before openDetail, which builds a new shell, so the page is created in this language
        // from the start.
        useLabTestLanguage(lang);
        ASSERT_NE(openDetail(1700), nullptr);
        save(QStringLiteral("sample_detail_wide_") + lang);
        // The second call replaces the wide shell, whose screen pointer was deliberately not kept.
        LabSampleDetailScreen* narrow = openDetail(760);
        ASSERT_NE(narrow, nullptr);
        // Confirms that the narrow layout is really in effect; otherwise the picture saved next
        // would show the wide one under the narrow name.
        EXPECT_FALSE(narrow->overview()->isSideBySide());
        save(QStringLiteral("sample_detail_narrow_") + lang);
    }
}

}  // namespace
}  // namespace nuvra::lab
