// Each sample dialog as the user sees it, in English and Arabic.

#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "modules/laboratory/presentation/samples/sample_consume_dialog.h"
#include "modules/laboratory/presentation/samples/sample_dispose_dialog.h"
#include "modules/laboratory/presentation/samples/sample_reception_dialog.h"
#include "modules/laboratory/presentation/samples/sample_rejection_dialog.h"
#include "modules/laboratory/presentation/samples/sample_retain_dialog.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/screenshot_look.h"

#include <QComboBox>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace nuvra::lab::test;

// Takes pictures of the dialogs once for each language. SetUp chooses the language before a dialog
// is built, since the dialogs read their texts in their constructors, and shoot() finishes one
// dialog before the next opens on the same host.
class SampleDialogScreenshots : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        language = QString::fromLatin1(GetParam());
        // Starts from a reset engine with preferences held in memory, so a language chosen by an
        // earlier test does not carry over.
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        useLabTestLanguage(language);
    }
    void TearDown() override {
        // The layout direction belongs to the whole application, so a right-to-left run must put
        // it back for the tests that follow.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        PlatformLocalizationEngine::resetForTesting();
    }

    // Saves the open dialog of type D, then closes it with Escape.
    template <typename D, typename Shown>
    void shoot(Shown shown, const char* name, const std::function<void(D*)>& prepare = {}) {
        D* dialog = openDialogOf<D>(host.get());
        // A failed assertion leaves just this function, so the remaining dialogs are still tried.
        ASSERT_NE(dialog, nullptr) << name;
        // Runs before the picture is taken, so an error or a field it brings up is part of the
        // image.
        if (prepare) prepare(dialog);
        EXPECT_EQ(dialog->layoutDirection(), QGuiApplication::layoutDirection());
        // The language ends the name, as in "sample_retain_dialog_ar", so the runs do not
        // overwrite each other's pictures.
        saveDialog(dialog, QString::fromLatin1(name) + QLatin1Char('_') + language);
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Escape must give an empty answer, and running the task also completes it before another
        // dialog opens.
        EXPECT_FALSE(nuvra::testing::runTask(std::move(shown))) << name;
        QCoreApplication::processEvents();
    }

    // Only the status varies between calls, so the two reception pictures start from otherwise
    // equal inputs.
    SampleReceptionDialogInputs reception(const char* status) {
        SampleReceptionDialogInputs inputs;
        inputs.sample = LabSampleDTO::fromJson(
            Json{{"uuid", "s-1"}, {"barcode", "LAB-2026-0100-S01"}, {"sample_type_code", "CONCRETE_CUBE"}, {"status", status}});
        inputs.sampleRepository = std::make_shared<ApiLabSampleRepository>();
        inputs.tenantId = QStringLiteral("ten-1");
        inputs.facilityId = QStringLiteral("fac-1");
        return inputs;
    }

    // Members are built in this order and destroyed in reverse, so the look is in place before the
    // host exists and outlasts it.
    const nuvra::testing::ScreenshotLook look;
    QString language;
    DialogHost host;
};

TEST_P(SampleDialogScreenshots, EveryDialog) {
    shoot<SampleRejectionDialog>(showSampleRejectionDialog(host.get()), "sample_reject_dialog", [](SampleRejectionDialog* d) {
        // Confirming with an empty reason puts the validation error into the picture.
        press(d->confirmButton());
        EXPECT_EQ(errorOf(d->reasonField()), labSampleText("validation_required"));
    });
    shoot<SampleRetainDialog>(showSampleRetainDialog(host.get()), "sample_retain_dialog",
                              [](SampleRetainDialog* d) { typeInto(d->locationField(), QStringLiteral("Shelf A-3")); });
    // Passing true brings the override box into the picture.
    shoot<SampleConsumeDialog>(showSampleConsumeDialog(host.get(), true), "sample_consume_dialog");
    shoot<SampleDisposeDialog>(showSampleDisposeDialog(host.get()), "sample_dispose_dialog", [](SampleDisposeDialog* d) {
        d->reasonList()->comboBox()->setFocus();
        // End selects "OTHER", which reveals the text field; confirming while it is empty then
        // adds its error.
        QTest::keyClick(d->reasonList()->comboBox(), Qt::Key_End);
        press(d->confirmButton());
        EXPECT_TRUE(d->otherReasonField()->isVisible());
    });
    shoot<SampleReceptionDialog>(SampleReceptionDialog::show(host.get(), reception("COLLECTED")),
                                 "sample_reception_dialog_receive");
    shoot<SampleReceptionDialog>(SampleReceptionDialog::show(host.get(), reception("RECEIVED")), "sample_reception_dialog_accept",
                                 [](SampleReceptionDialog* d) { press(d->rejectButton()); });
}

// Each value gives a run of its own, with its own SetUp and TearDown.
INSTANTIATE_TEST_SUITE_P(Languages, SampleDialogScreenshots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra::lab
