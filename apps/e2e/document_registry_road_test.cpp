// The numbering registry through the compiled application against the stand-in
// back end: the administrator opens the numbering schemes from the frame's
// sidebar, creates a scheme whose pattern is built from the token chips while
// the live preview follows, finds it in the list again after a reload,
// publishes its draft, and the row then shows v1 with nothing left to publish.
// The scheme counts monthly and the binding numbers at the organization, and
// the lists read both choices back. Then the binding is
// switched off and both states seen after the reloads, and the ledger, filtered
// to voided entries, says whose entries it lists and shows a voided entry's
// reason in its details.

#include "apps/e2e/road_fixture.h"
#include "modules/enterprise_admin/document_registry/infrastructure/api_document_registry_repository.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace nuvra::e2e;

const QString kName = QStringLiteral("Road circulars");

class DocumentRegistryRoad : public RoadFixture {
protected:
    DocumentRegistryRoad() : RoadFixture("document_registry/e2e") {}

    // The shown row of the scheme named `name`, once the list has it.
    QWidget* rowNamed(const QString& name, std::chrono::milliseconds limit = 15s) {
        QLabel* label = shownWithText("scheme_name", name, limit);
        return label ? label->parentWidget() : nullptr;
    }

    // The shown binding row of `type` at `scope`, once the list has it.
    QWidget* bindingRow(const QString& type, const QString& scope, std::chrono::milliseconds limit = 15s) {
        QWidget* found = nullptr;
        waitUntil(
            [&] {
                found = nullptr;
                for (QLabel* chip : root()->findChildren<QLabel*>(QStringLiteral("binding_scope_chip"))) {
                    QWidget* row = chip->parentWidget();
                    auto* shownType = row->findChild<QLabel*>(QStringLiteral("binding_type"));
                    if (chip->isVisible() && chip->text().startsWith(scope) && shownType && shownType->text() == type)
                        found = row;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }
    static QString stateOf(QWidget* row) {
        auto* state = row->findChild<QLabel*>(QStringLiteral("binding_state"));
        return state ? state->text() : QString();
    }

    // What the closed drop-down named `name` draws.
    QString drawnChoice(const char* name) {
        auto* dropdown = waitFor<nuvra::design::DropdownView>(name);
        return dropdown ? dropdown->shownText() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }

    static void pressChip(QWidget* dialog, const char* token) {
        auto* chip = dialog->findChild<QToolButton*>(QStringLiteral("pattern_token_") + QString::fromLatin1(token));
        ASSERT_NE(chip, nullptr) << token;
        QTest::mouseClick(chip, Qt::LeftButton);
    }
};

TEST_F(DocumentRegistryRoad, ASchemeIsBuiltAndPublishedABindingMadeAndSwitchedOffAndAVoidedEntryRead) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.schemes"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("document_numbering_schemes_page"), nullptr);
    ASSERT_NE(rowNamed(QStringLiteral("Outgoing letters")), nullptr);
    screenshot("01_schemes");

    QDialog* dialog = openDialogFrom("btn_create_scheme", "create_scheme_dialog");
    ASSERT_NE(dialog, nullptr);
    QLineEdit* code = editorOf(dialog, "scheme_code");
    QLineEdit* name = editorOf(dialog, "scheme_name");
    QLineEdit* prefix = editorOf(dialog, "scheme_prefix");
    QLineEdit* pattern = editorOf(dialog, "scheme_pattern");
    ASSERT_TRUE(code && name && prefix && pattern);
    type(code, QStringLiteral("SCH-ROAD-CIR"));
    type(name, kName);
    prefix->selectAll();
    QTest::keyClick(prefix, Qt::Key_Delete);
    QTest::keyClicks(prefix, QStringLiteral("CIR"));
    const QString monthly = nuvra::resetPolicyLabel(nuvra::ResetPolicy::monthly);
    chooseInDropdown("scheme_reset_policy", {monthly});
    if (HasFatalFailure()) return;
    EXPECT_EQ(drawnChoice("scheme_reset_policy"), monthly);

    // The pattern from the chips, with separators typed between them.
    QTest::mouseClick(pattern, Qt::LeftButton);
    pattern->selectAll();
    QTest::keyClick(pattern, Qt::Key_Delete);
    ASSERT_TRUE(pattern->text().isEmpty());
    pressChip(dialog, "{PREFIX}");
    QTest::keyClicks(pattern, QStringLiteral("-"));
    pressChip(dialog, "{YEAR}");
    pressChip(dialog, "{MONTH}");
    QTest::keyClicks(pattern, QStringLiteral("-"));
    pressChip(dialog, "{SEQ:5}");
    if (HasFatalFailure()) return;
    EXPECT_EQ(pattern->text(), QStringLiteral("{PREFIX}-{YEAR}{MONTH}-{SEQ:5}"));
    const QDate today = QDate::currentDate();
    const QString expected = QStringLiteral("CIR-%1%2-00001").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    auto* preview = dialog->findChild<QLabel*>(QStringLiteral("pattern_preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->text(), expected);
    screenshotOf(dialog, "02_create_dialog");

    closeThrough(dialog, "create_scheme_save");
    if (HasFatalFailure()) return;

    // The new scheme as the list shows it, and again after a reload.
    ASSERT_NE(rowNamed(kName), nullptr);
    auto* refresh = waitFor<QAbstractButton>("schemes_refresh");
    ASSERT_NE(refresh, nullptr);
    refresh->click();
    QWidget* row = rowNamed(kName);
    ASSERT_NE(row, nullptr);
    auto* shownPattern = row->findChild<QLabel*>(QStringLiteral("scheme_pattern"));
    ASSERT_NE(shownPattern, nullptr);
    EXPECT_EQ(shownPattern->text(), QStringLiteral("{PREFIX}-{YEAR}{MONTH}-{SEQ:5}"));
    QStringList rowTexts;
    for (QLabel* label : row->findChildren<QLabel*>()) rowTexts << label->text();
    EXPECT_TRUE(rowTexts.join(u'|').contains(monthly)) << rowTexts.join(u'|').toStdString();
    auto* publish = row->findChild<QAbstractButton*>(QStringLiteral("scheme_publish"));
    ASSERT_NE(publish, nullptr);
    screenshot("03_created");

    publish->click();
    QWidget* published = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            published = rowNamed(kName, 200ms);
            return published && published->findChild<QAbstractButton*>(QStringLiteral("scheme_publish")) == nullptr;
        },
        15s));
    auto* version = published->findChild<QLabel*>(QStringLiteral("scheme_version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("v1"));
    auto* status = published->findChild<QLabel*>(QStringLiteral("scheme_status"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("ACTIVE"));
    screenshot("04_published");

    // Bindings and the ledger go on in the same session.

    openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.bindings"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("document_numbering_bindings_page"), nullptr);
    screenshot("05_bindings");

    QDialog* bindingDialog = openDialogFrom("btn_create_binding", "create_binding_dialog");
    ASSERT_NE(bindingDialog, nullptr);
    QLineEdit* documentType = editorOf(bindingDialog, "binding_document_type");
    ASSERT_NE(documentType, nullptr);
    EXPECT_EQ(documentType->text(), QStringLiteral("OFFICIAL_LETTER"));
    type(documentType, QStringLiteral("LAB_REPORT"));
    chooseInDropdown("binding_scheme_choice", {QStringLiteral("(SCH-OUT-LTR)")});
    if (HasFatalFailure()) return;
    const QString scheme = drawnChoice("binding_scheme_choice");
    EXPECT_TRUE(scheme.contains(QStringLiteral("(SCH-OUT-LTR)"))) << scheme.toStdString();
    const QString organizationLevel = nuvra::scopeChoiceText(nuvra::ScopeType::organization);
    chooseInDropdown("binding_scope_type", {organizationLevel});
    if (HasFatalFailure()) return;
    EXPECT_EQ(drawnChoice("binding_scope_type"), organizationLevel);
    // Choosing the level leaves the scheme chosen before.
    EXPECT_EQ(drawnChoice("binding_scheme_choice"), scheme);
    screenshotOf(bindingDialog, "06_binding_dialog");
    closeThrough(bindingDialog, "create_binding_save");
    if (HasFatalFailure()) return;

    auto* search = waitFor<QWidget>("bindings_search");
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->findChild<QLineEdit*>(), QStringLiteral("LAB_REPORT"));
    QWidget* bindingShown = bindingRow(QStringLiteral("LAB_REPORT"), QStringLiteral("ORGANIZATION"));
    ASSERT_NE(bindingShown, nullptr);
    EXPECT_EQ(stateOf(bindingShown), QStringLiteral("ACTIVE"));
    EXPECT_EQ(bindingShown->findChild<QLabel*>(QStringLiteral("binding_scheme"))->text(), QStringLiteral("Outgoing letters"));
    // The chip names the organization the binding was made for.
    const QString chip = bindingShown->findChild<QLabel*>(QStringLiteral("binding_scope_chip"))->text();
    EXPECT_TRUE(chip.startsWith(QStringLiteral("ORGANIZATION (Level 3) · "))) << chip.toStdString();
    screenshot("07_binding_active");

    auto* toggle = bindingShown->findChild<QAbstractButton*>(QStringLiteral("binding_switch"));
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] {
            QWidget* shown = bindingRow(QStringLiteral("LAB_REPORT"), QStringLiteral("ORGANIZATION"), 200ms);
            return shown && stateOf(shown) == QLatin1String("INACTIVE");
        },
        15s));
    screenshot("08_binding_inactive");

    openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.ledger"));
    if (HasFatalFailure()) return;
    auto* ledger = waitFor("official_document_ledger_page");
    ASSERT_NE(ledger, nullptr);
    const QString voidedStatus = nuvra::registryText("status_voided");
    chooseInDropdown("ledger_status", {voidedStatus});
    if (HasFatalFailure()) return;
    const QString voided = QStringLiteral("ledger_row_6f1c2a10-0000-4000-8000-00000000f008");
    QWidget* entry = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            entry = root()->findChild<QWidget*>(voided);
            return entry && entry->isVisible();
        },
        15s));
    // The filter still shows what filters the list once the entries came.
    EXPECT_EQ(drawnChoice("ledger_status"), voidedStatus);
    QStringList description;
    for (QLabel* label : ledger->findChildren<QLabel*>(QStringLiteral("registry_list_description"))) description << label->text();
    // Whose entries they are: the current facility's when the context names one, else the organization's.
    const bool facilityOnly = !nuvra::ApiDocumentRegistryRepository::ledgerFacilityId().isEmpty();
    EXPECT_TRUE(description.join(u' ').contains(
        nuvra::registryText(facilityOnly ? "lbl_ledger_scope_facility" : "lbl_ledger_scope_organization")))
        << description.join(u' ').toStdString();
    screenshot("09_ledger_voided");
    auto* details = entry->findChild<QAbstractButton*>(QStringLiteral("ledger_details"));
    ASSERT_NE(details, nullptr);
    details->click();
    auto* detail = waitAnywhere<QDialog>("ledger_entry_detail_dialog");
    ASSERT_NE(detail, nullptr);
    QStringList values;
    for (QLabel* value : detail->findChildren<QLabel*>(QStringLiteral("ledger_info_value"))) values << value->text();
    EXPECT_TRUE(values.contains(QStringLiteral("Issued to the wrong recipient"))) << values.join(u'|').toStdString();
    screenshotOf(detail, "10_ledger_detail");
    detail->close();
}

}  // namespace
