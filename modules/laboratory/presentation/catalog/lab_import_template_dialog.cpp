/*
 * Asks which of two scopes a test template is copied to and returns that scope as a string. One
 * index, selected_, ties the parts together: it picks the row of kTargets behind the checked
 * segment, the confirm button's label and target(). A tapped segment goes through choose(), which
 * moves the index and relabels the button. Confirming accepts the dialog, and ask() reads target()
 * from it.
 */
#include "modules/laboratory/presentation/catalog/lab_import_template_dialog.h"

#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>

#include <array>

namespace nuvra::lab::catalog {
namespace {

struct Target {
    const char* scope;
    const char* labelKey;
};
// A row's position is its segment index, and row 0 is the starting choice because selected_ begins
// at 0. Reordering the rows therefore changes the default as well as the display.
constexpr std::array<Target, 2> kTargets{
    {{"FACILITY", "btn_import_to_facility"}, {"ORGANIZATION", "btn_import_to_organization"}}};

}  // namespace

LabImportTemplateDialog::LabImportTemplateDialog(const LabTestVersionDTO& version, QWidget* parent)
    : LabSampleDialogFrame(labSampleText("dialog_title_import_template"), QStringLiteral("download"),
                           design::controlThemeFor(parent).primary, parent) {
    setObjectName(QStringLiteral("labImportTemplateDialog"));
    const QString name = version.nameAr.isEmpty() ? version.nameEn : version.nameAr;
    template_ =
        design::plainText(new QLabel(version.testDefinitionId + QStringLiteral(" — ") + name, this), design::TextWrap::words);
    template_->setObjectName(QStringLiteral("labImportTemplateName"));
    QFont bold = template_->font();
    bold.setBold(true);
    template_->setFont(bold);
    content()->addWidget(template_);
    auto* prompt = design::plainText(new QLabel(labSampleText("msg_import_template_prompt"), this), design::TextWrap::words);
    content()->addWidget(prompt);

    design::NuvraSegmentedControlParams segments;
    for (const Target& target : kTargets) {
        segments.segments.push_back(
            {QStringLiteral("labImportTarget:") + QLatin1String(target.scope), {}, labSampleText(target.labelKey), {}});
    }
    // Uses the same index as importParams(), so the checked segment and the button's label agree
    // from the start.
    segments.selected = selected_;
    segments.onTapped = [this](int index) { choose(index); };
    targets_ = new design::NuvraSegmentedControl(segments, this);
    targets_->setObjectName(QStringLiteral("labImportTargets"));
    content()->addWidget(targets_, 0, Qt::AlignLeading);

    import_ = addAction(importParams());
    import_->setObjectName(QStringLiteral("labImportConfirm"));
}

design::NuvraButtonParams LabImportTemplateDialog::importParams() {
    return {labSampleText(kTargets[std::size_t(selected_)].labelKey), [this] { accept(); }};
}

QString LabImportTemplateDialog::target() const { return QString::fromLatin1(kTargets[std::size_t(selected_)].scope); }

void LabImportTemplateDialog::choose(int segment) {
    // Keeps selected_ valid for the unchecked array lookups in importParams() and target(). With
    // two targets, 0 and 1 pass, while -1 and 2 leave the choice as it was.
    if (segment < 0 || segment >= int(kTargets.size())) return;
    selected_ = segment;
    // Checking in place: rebuilding the strip here would delete the tapped segment.
    if (QAbstractButton* button = targets_->segment(segment)) button->setChecked(true);
    import_->setParams(importParams());
}

QCoro::Task<std::optional<QString>> LabImportTemplateDialog::ask(QWidget* context, LabTestVersionDTO version) {
    return labSampleDialogAnswer(new LabImportTemplateDialog(version, context),
                                 [](const LabImportTemplateDialog& dialog) { return std::optional(dialog.target()); });
}

}  // namespace nuvra::lab::catalog
