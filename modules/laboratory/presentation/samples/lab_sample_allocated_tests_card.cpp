/*
 * Builds the card that lists a sample's allocated tests. The constructor stacks a heading, an
 * optional request chip and either a placeholder or one row for each allocation, then wraps the
 * stack in a card. Names go through labAllocationTestName, with the language settled once for all
 * rows. The content is put together only at construction, so a changed sample or language needs a
 * new card.
 */
#include "modules/laboratory/presentation/samples/lab_sample_allocated_tests_card.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_text.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/applier/visual_theme_applier.h"

#include <QBoxLayout>

namespace nuvra::lab {

namespace {

// A lone "-" counts as missing, just like empty text; the comparison is exact, so a name of blanks
// still passes.
bool isName(const QString& name) { return !name.isEmpty() && name != QLatin1String("-"); }

// Text in the laboratory accent on a light tint of it.
QLabel* accentChip(const QString& value, QWidget* parent) {
    return labAccentLabel(value, 0.12f, QStringLiteral("border-radius: 10px; padding: 2px 10px;"), parent);
}

QWidget* allocationRow(const LabSampleAllocationDTO& allocation, bool arabic, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("lab.sample_detail.allocation"));
    QHBoxLayout* line = labDetailEntryLine(row);
    line->addWidget(accentChip(allocation.laboratoryTestCode, row), 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(labDetailLabel(labAllocationTestName(allocation, arabic), LabTextRole::bold, row));
    // The optional must be tested before it is read, so the order of the two conditions matters.
    if (allocation.projectName && isName(*allocation.projectName)) {
        names->addWidget(
            labDetailLabel(text("col_project_name") + QStringLiteral(": ") + *allocation.projectName, LabTextRole::small, row));
    }
    // The names take the spare width, which keeps the status badge at the far end of the row.
    line->addLayout(names, 1);
    line->addWidget(new SampleStatusBadge(allocation.laboratoryTestStatus, row), 0, Qt::AlignVCenter);
    return row;
}

}  // namespace

QString labAllocationTestName(const LabSampleAllocationDTO& allocation, bool arabic) {
    const QString& first = arabic ? allocation.testNameAr : allocation.testNameEn;
    const QString& second = arabic ? allocation.testNameEn : allocation.testNameAr;
    // The fallback is returned unchecked. With English chosen, an English name of "-" and an
    // Arabic name of "CBC" give "CBC"; if both are missing, the result is whatever the second
    // holds, empty or "-".
    return isName(first) ? first : second;
}

bool labIsArabicInterface(const QWidget* widget) {
    if (PlatformLocalizationEngine::currentLanguage() == QLatin1String("ar")) return true;
    // A null widget gives false here, leaving the engine's language as the only way to Arabic.
    return widget && widget->locale().language() == QLocale::Arabic;
}

LabSampleAllocatedTestsCard::LabSampleAllocatedTestsCard(const LabSampleDTO& sample, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.sample_detail.allocated_tests"));
    auto* outer = design::flushColumn(this);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);
    auto* head = new QHBoxLayout;
    auto* icon = new design::IconView(body);
    icon->setIcon(QStringLiteral("science"), 20, laboratoryColour(parent));
    head->addWidget(icon);
    head->addWidget(labDetailLabel(text("lbl_allocated_tests"), LabTextRole::title, body), 1);
    const QString number = sample.displayRequestNumber();
    // A display number of "-" means there is nothing to show, so the chip is left out.
    if (number != QLatin1String("-")) {
        QLabel* chip = accentChip(text("col_related_request") + QStringLiteral(": ") + number, body);
        chip->setObjectName(QStringLiteral("lab.sample_detail.request_chip"));
        head->addWidget(chip);
    }
    column->addLayout(head);
    column->addWidget(labDivider(body));
    // No early return is needed: the loop below runs zero times for an empty list and the card is
    // still added.
    if (sample.allocations.empty()) {
        QLabel* empty = labDetailLabel(text("lbl_no_allocated_tests"), LabTextRole::muted, body);
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    }
    // Asks the parent, which may be null.
    const bool arabic = labIsArabicInterface(parent);
    for (size_t i = 0; i < sample.allocations.size(); ++i) {
        // Dividers go between rows only, so three allocations get two of them besides the one
        // under the heading.
        if (i > 0) column->addWidget(labDivider(body));
        column->addWidget(allocationRow(sample.allocations[i], arabic, body));
    }
    outer->addWidget(new design::NuvraCard(body, {}, this));
}

}  // namespace nuvra::lab
