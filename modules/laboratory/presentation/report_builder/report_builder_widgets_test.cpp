/*
 * Drives the template card and the placeholders view through their public inputs and checks the
 * resulting child widgets by object name. Each render may replace children, so pending events and
 * deferred deletes are flushed before a button is looked up. The placeholder test instead reads
 * the list model, whose rows mix category headers with cards when grouping is on.
 */
#include "modules/laboratory/presentation/report_builder/dynamic_report_placeholders_view.h"
#include "modules/laboratory/presentation/report_builder/dynamic_report_template_card.h"
#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/localization/localization_extension.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <gtest/gtest.h>

namespace nuvra::lab::report_builder {
namespace {

// Outside a running event loop, processEvents() does not deliver deferred deletes, so they are
// sent explicitly. Otherwise a widget released with deleteLater() could still be found by name.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settles first, so the result reflects the last render, and returns null when the button is
// absent. Look the button up again after each render instead of keeping the pointer.
design::NuvraButton* button(QWidget& root, const char* name) {
    settle();
    return root.findChild<design::NuvraButton*>(QString::fromLatin1(name));
}

TEST(DynamicReportTemplateCardTest, ButtonsFollowFilesUploadAndReplaceMode) {
    // The counters are captured by reference, so they are declared before the card and outlive it.
    int toggles = 0;
    int cancels = 0;
    DynamicReportTemplateCardActions actions;
    actions.onToggleReplace = [&] { ++toggles; };
    actions.onCancelReplace = [&] { ++cancels; };
    actions.onUpload = [] {};
    actions.onDownload = [] {};
    DynamicReportTemplateCard card(actions);
    DynamicReportTemplateCardInputs inputs;
    card.render(inputs);
    ASSERT_NE(button(card, "reportBuilderUpload"), nullptr);
    EXPECT_FALSE(button(card, "reportBuilderUpload")->isEnabled());
    inputs.files = Json::array({Json{{"name", "a.docx"}}});
    card.render(inputs);
    EXPECT_TRUE(button(card, "reportBuilderUpload")->isEnabled());
    // The picked file is still there, so the upload in progress is what disables the button. The
    // toggle is absent because no existing template has been given yet.
    inputs.isUploading = true;
    card.render(inputs);
    EXPECT_FALSE(button(card, "reportBuilderUpload")->isEnabled());
    EXPECT_EQ(button(card, "reportBuilderToggleReplace"), nullptr);

    LabExistingReportTemplateDTO existing;
    existing.templateName = QStringLiteral("Cube");
    existing.status = QStringLiteral("ARCHIVED");
    existing.fileSize = 0;
    inputs.existingTemplate = existing;
    // isUploading is still true from the step above, so the checks below also show that toggle and
    // cancel stay enabled during an upload.
    inputs.isReplacing = true;
    card.render(inputs);
    ASSERT_NE(button(card, "reportBuilderToggleReplace"), nullptr);
    EXPECT_TRUE(button(card, "reportBuilderToggleReplace")->isEnabled());
    EXPECT_EQ(button(card, "reportBuilderToggleReplace")->params().label, lab("btn_cancel_replace"));
    ASSERT_NE(button(card, "reportBuilderCancelReplace"), nullptr);
    EXPECT_TRUE(button(card, "reportBuilderCancelReplace")->isEnabled());
    button(card, "reportBuilderCancelReplace")->click();
    button(card, "reportBuilderToggleReplace")->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(toggles, 1);
    // A status without a known label is shown as it is. The test sets no file name, so the label
    // falls back to "template.docx", and a size of 0 still prints as "0.0 KB".
    EXPECT_EQ(card.findChild<QLabel*>("reportBuilderTemplateStatus")->text(), "ARCHIVED");
    EXPECT_EQ(card.findChild<QLabel*>("reportBuilderTemplateFile")->text(), "template.docx • 0.0 KB");

    // Leaving replace mode removes the upload section even though a picked file remains in the
    // inputs.
    inputs.isReplacing = false;
    card.render(inputs);
    EXPECT_EQ(button(card, "reportBuilderCancelReplace"), nullptr);
    EXPECT_EQ(card.findChild<QWidget*>("reportBuilderUploadSection"), nullptr);
    EXPECT_EQ(DynamicReportTemplateCard::statusText("PUBLISHED"), lab("lbl_template_status_published"));
}

TEST(DynamicReportTemplateCardTest, APublishableVerdictWithoutListsShowsOnlyItsStatus) {
    DynamicReportTemplateCard card({});
    DynamicReportTemplateCardInputs inputs;
    // Both lists are empty and the verdict is true. The detected and invalid labels must then not
    // exist at all, since findChild would find hidden ones too.
    inputs.validation = LabReportTemplateValidationDTO{{}, {}, true};
    card.render(inputs);
    settle();
    EXPECT_EQ(card.findChild<QLabel*>("reportBuilderValidationStatus")->text(), lab("msg_template_published"));
    EXPECT_EQ(card.findChild<QLabel*>("reportBuilderDetected"), nullptr);
    EXPECT_EQ(card.findChild<QLabel*>("reportBuilderInvalid"), nullptr);
}

// The third token, "{{Sample}}", differs from its path "sample.code", so a sort by token can be
// told apart from one by path, label or insertion order.
LabReportFieldCatalogDTO widgetCatalog() {
    LabReportFieldCatalogDTO c;
    for (const auto& [path, token, label] :
         {std::tuple{"field.strength", "{{field.strength}}", "Strength"}, std::tuple{"report.date", "{{report.date}}", "Date"},
          std::tuple{"sample.code", "{{Sample}}", "Sample code"}}) {
        LabReportPlaceholderDTO p;
        p.path = QString::fromLatin1(path);
        p.token = QString::fromLatin1(token);
        p.label = QString::fromLatin1(label);
        c.placeholders.push_back(p);
    }
    return c;
}

TEST(DynamicReportPlaceholdersViewTest, SearchKeepsCountsAndAnEmptyFilterShowsTheEmptyState) {
    DynamicReportPlaceholdersView view([](const QString&) {});
    view.resize(900, 600);
    // The view has to be shown because isVisible() is false for children of a hidden window.
    view.show();
    view.setCatalog(widgetCatalog());
    EXPECT_EQ(view.chip("ALL")->text(), lab("lbl_all") + " (3)");
    EXPECT_EQ(view.model()->rowCount(), 6);  // three headers, three cards
    // The query is trimmed and compared without case, leaving one card and its header, hence 2
    // rows. The chip counts the whole catalog and stays at 3.
    view.setSearchQuery("  STRENGTH ");
    EXPECT_EQ(view.chip("ALL")->text(), lab("lbl_all") + " (3)");
    EXPECT_EQ(view.model()->rowCount(), 2);
    // The search is still active, so both filters apply together and nothing is left.
    view.selectCategory("cat_request_customer");
    settle();
    EXPECT_FALSE(view.list()->isVisible());
    EXPECT_TRUE(view.findChild<QWidget*>("placeholdersEmpty")->isVisible());
    EXPECT_TRUE(view.chip("cat_request_customer")->isSelected());

    view.setSearchQuery("");
    view.selectCategory("ALL");
    // Without grouping there are no header rows. Tokens sort by code point, which puts the
    // upper-case "S" before "f" and "r".
    view.setGrouped(false);
    QStringList tokens;
    for (int row = 0; row < view.model()->rowCount(); ++row) tokens << view.model()->index(row, 0).data().toString();
    EXPECT_EQ(tokens, QStringList({"{{Sample}}", "{{field.strength}}", "{{report.date}}"}));

    // A double-click opens the token as selectable text that cannot be changed.
    const QModelIndex first = view.model()->index(0, 0);
    view.list()->edit(first);
    auto* token = view.list()->findChild<QLineEdit*>("placeholderTokenText");
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(token->isReadOnly());
    EXPECT_EQ(token->selectedText(), "{{Sample}}");
    EXPECT_EQ(token->layoutDirection(), Qt::LeftToRight);

    // Dropping the catalog resets the counts to zero but keeps the grouping choice.
    view.setCatalog(std::nullopt);
    EXPECT_EQ(view.chip("cat_dynamic_fields")->text(), lab("cat_dynamic_fields") + " (0)");
    EXPECT_FALSE(view.isGrouped());
}

}  // namespace
}  // namespace nuvra::lab::report_builder
