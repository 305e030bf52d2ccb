/*
 * Inserts a table for each query that yields columns, through the wizard's own draft and submit
 * steps, and compares two judgements of the stored binding. One is isBindingValid, which the
 * management list shows; the other is the validator, whose exception is turned into a code. The
 * tables pile up in one controller, so each pass looks at the last binding.
 */
#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "platform/reporting/document_studio/binding/authoring/binding_stand_in_test_fixture.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_table_wizard_mutator.h"
#include "platform/reporting/document_studio/binding/management/binding_management_rows.h"
#include "testing/demo_account_ids.h"

namespace nuvra::reporting {
namespace binding_validity_stand_in_test {
namespace {

using nuvra::testing::runTask;

const QString& kRequestCount = nuvra::testing::demo_ids::queries::requestCount;
const QString& kRequestsByStatus = nuvra::testing::demo_ids::queries::requestsByStatus;

// The preview's verdict on a binding: empty when it runs, else the refusal code.
QString previewRefusal(const DocumentStudioReportBinding& binding, const DocumentStudioAuthoringCatalogue& catalogue) {
    const documents::CompiledOutputSchema* schema = catalogue.schemaOf(binding.savedQueryRef());
    // This code is the helper's own word. A query without a schema thus counts as refused, in line
    // with isBindingValid, which returns false for it.
    if (!schema) return QStringLiteral("NO_SCHEMA");
    try {
        // The validator reports a refusal by throwing. Only its own exception type is turned into
        // a code; another one would escape and fail the test.
        documents::DocumentStudioBindingValidator::validateBinding(binding, true, schema);
    } catch (const documents::DocumentStudioValidationException& refusal) {
        return refusal.code();
    }
    return {};
}

// Tables inserted through the wizard from each query of the stand-in's
// catalogue: the management dialog calls a table valid exactly when the
// preview would run it.
class BindingValidityAgainstStandIn : public BindingAgainstStandIn {};

TEST_F(BindingValidityAgainstStandIn, AWizardTableIsValidExactlyWhenItsPreviewRuns) {
    DocumentDataBindingController& controller = rig->controller;
    const DocumentStudioAuthoringCatalogue& catalogue = controller.catalogue();
    // Both queries must be present, because the hash lookup at the end gives an empty text for an
    // unknown key, which would read as "accepted".
    ASSERT_NE(catalogue.getSource(kRequestCount), nullptr);
    ASSERT_NE(catalogue.getSource(kRequestsByStatus), nullptr);

    QHash<QString, QString> refusals;
    for (const StatisticalSavedQuerySource& source : catalogue.sources) {
        const TableWizardDraft draft =
            DocumentStudioTableWizardMutator::startDraft(controller, std::nullopt, source.savedQueryRef, QStringLiteral("en"));
        // A query whose draft has no columns is skipped and leaves no entry in the hash.
        if (draft.columns.isEmpty()) continue;
        const std::optional<QString> banner =
            runTask(DocumentStudioTableWizardMutator::submit(controller, std::nullopt, draft, QStringLiteral("en")));
        // A returned text means the submit failed, and then there is no new table to look at.
        ASSERT_FALSE(banner.has_value()) << source.code.toStdString() << ": " << banner->toStdString();
        const DocumentStudioReportBinding table = controller.canonicalBindings().back();
        // Confirms that the last binding is the one just inserted and not one from an earlier
        // pass.
        ASSERT_EQ(table.savedQueryRef(), source.savedQueryRef);
        // The wizard maps the schema's field codes, so the fields never stand in the way.
        for (const documents::FieldMapping& mapping : table.fieldMappings()) {
            EXPECT_NE(catalogue.schemaOf(source.savedQueryRef)->findField(mapping.sourceField), nullptr)
                << mapping.sourceField.toStdString();
        }
        const QString refusal = previewRefusal(table, catalogue);
        refusals.insert(source.savedQueryRef, refusal);
        EXPECT_EQ(isBindingValid(table, catalogue), refusal.isEmpty())
            << source.code.toStdString() << " refused with " << refusal.toStdString();
    }
    // These two pin one refusal and one acceptance; the loop alone would also pass if both
    // judgements gave the same answer for every query.
    EXPECT_EQ(refusals.value(kRequestCount), QStringLiteral("SHAPE_MISMATCH_TABLE")) << "an aggregate query has no rows";
    EXPECT_EQ(refusals.value(kRequestsByStatus), QString());
}

}  // namespace
}  // namespace binding_validity_stand_in_test
}  // namespace nuvra::reporting
