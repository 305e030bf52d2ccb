/*
 * Shows the request's chosen tests and lets the user change count and priority or remove a line.
 * The widget keeps no copy of the lines: each build reads them from the controller's state, and
 * each press or choice goes back through the controller's update. Handlers address a line by its
 * position at build time, so render must run again after lines are added, removed or reordered.
 * Width decides between the table and the boxes, and both share the title, count and remove
 * helpers.
 */
#include "modules/laboratory/presentation/request_form/lab_request_selected_items_table.h"

#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"
#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_priority_choice.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"
#include "platform/design_system/components/tables/nuvra_table.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

namespace actions = LabRequestCreateActions;

// Scale multiplies the label's own point size, so a 10 point font at 0.85 becomes 8.5. An invalid
// colour, the default, sets no style sheet and leaves the label with its inherited colour.
QLabel* plain(const QString& text, bool bold = false, double scale = 1.0, const QColor& color = {}) {
    auto* label = design::plainText(new QLabel(text), design::TextWrap::words);
    QFont font = label->font();
    font.setBold(bold);
    if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    if (color.isValid()) label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    return label;
}

QToolButton* glyph(const QString& text, const QString& name, std::function<void()> onPressed, const QColor& color = {}) {
    auto* button = new QToolButton;
    button->setText(text);
    button->setObjectName(name);
    button->setAutoRaise(true);
    if (color.isValid()) button->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(color.name()));
    // The button is also the connection's context object, so the callback is dropped together with
    // the button when the content is rebuilt.
    QObject::connect(button, &QToolButton::clicked, button, std::move(onPressed));
    return button;
}

}  // namespace

// Renders at once, so the controller's state must be readable here, and the controller must
// outlive this widget.
LabRequestSelectedItemsTable::LabRequestSelectedItemsTable(LabRequestFormController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("labSelectedItemsTable"));
    layout_->setContentsMargins(0, 0, 0, 0);
    render();
}

// The index must be a valid line position, as it is not checked. A version absent from the loaded
// catalogue shows its test code instead of a localized name.
QString LabRequestSelectedItemsTable::titleOf(int index) const {
    const LabRequestCreateScreenState& state = controller_.state();
    const LabRequestDraftItem& line = state.items[size_t(index)];
    const auto found = state.catalogByUuid.find(line.testVersionUuid);
    if (found == state.catalogByUuid.end()) return line.testCode;
    return resolveLocalizedName(found->second.nameAr, found->second.nameEn, PlatformLocalizationEngine::currentLanguage());
}

QWidget* LabRequestSelectedItemsTable::countControls(int index, qint64 count) {
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    // Makes one handler per button. Index and delta are copied into the handler because it runs
    // long after this method has returned; only the short-lived edit passed to update borrows them
    // by reference. No lower or upper limit is applied here: the handler just passes -1 or +1 on.
    const auto change = [this, index](qint64 delta) {
        return [this, index, delta] {
            controller_.update([&](LabRequestCreateScreenState& state) { actions::updateItemCount(state, index, delta); });
        };
    };
    row->addWidget(glyph(QStringLiteral("−"), QStringLiteral("labLineMinus%1").arg(index), change(-1)));
    auto* shown = plain(QString::number(count), true);
    shown->setObjectName(QStringLiteral("labLineCount%1").arg(index));
    row->addWidget(shown);
    row->addWidget(glyph(QStringLiteral("+"), QStringLiteral("labLinePlus%1").arg(index), change(1)));
    return box;
}

QWidget* LabRequestSelectedItemsTable::removeButton(int index) {
    return glyph(
        QStringLiteral("✕"), QStringLiteral("labLineRemove%1").arg(index),
        [this, index] { controller_.update([index](LabRequestCreateScreenState& state) { actions::removeItem(state, index); }); },
        design::controlThemeFor(this).error);
}

QWidget* LabRequestSelectedItemsTable::buildTable() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::NuvraTableParams params;
    params.defaultVerticalAlignment = Qt::AlignVCenter;
    params.border = design::NuvraTableBorder{theme.outlineVariant, theme.outlineVariant};
    // Five weights for five columns. The header and every row must supply five cells in this same
    // order.
    const double weights[] = {4, 1.5, 2, 2, 1};
    for (int i = 0; i < 5; ++i) params.columnWidths.insert(i, design::NuvraColumnWidth::flex(weights[i]));
    design::NuvraTableRow header;
    for (const char* key : {"th_test_name", "th_version", "th_priority", "th_samples_count"}) {
        header.cells.push_back(plain(labFormText(QString::fromLatin1(key)), true));
    }
    // An empty cell stands above the remove buttons, which have no heading.
    header.cells.push_back(new QWidget);
    params.rows.push_back(header);
    const auto& items = controller_.state().items;
    for (int i = 0; i < int(items.size()); ++i) {
        const LabRequestDraftItem& line = items[size_t(i)];
        auto* name = new QWidget;
        auto* stack = design::flushColumn(name);
        stack->addWidget(plain(titleOf(i), true));
        stack->addWidget(plain(line.testCode, false, 0.85, theme.textSecondary));
        // Notes may be absent or present but empty; both cases add no note line under the test
        // code.
        if (line.notes && !line.notes->isEmpty()) {
            stack->addWidget(plain(labFormText(QStringLiteral("lbl_note_prefix")) + QStringLiteral(": ") + *line.notes, false,
                                   0.85, theme.primary));
        }
        auto* dropdown = newLabPriorityDropdown(labPriorityChoice(line.priority, [this, i](const LabPriority::Value& value) {
            // The new value is borrowed by reference, so this edit relies on being run before
            // update returns.
            controller_.update([&](LabRequestCreateScreenState& state) { actions::updateItemPriority(state, i, value); });
        }));
        dropdown->setObjectName(QStringLiteral("labLinePriority%1").arg(i));
        design::NuvraTableRow row;
        // The row is keyed by test version, not by position, unlike the object names and handlers,
        // which use the index.
        row.key = line.testVersionUuid;
        row.cells = {name, plain(QStringLiteral("v") + line.versionNumber), dropdown, countControls(i, line.expectedSamplesCount),
                     removeButton(i)};
        params.rows.push_back(row);
    }
    return new design::NuvraTable(params);
}

// Narrow form of the same lines. Priority appears only as text inside the grey detail line, for
// example "ABC • v2 • " and then the priority label, and notes are not shown. Changing a priority
// therefore needs the wide table.
QWidget* LabRequestSelectedItemsTable::buildBoxes() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* list = new QWidget;
    auto* column = design::flushColumn(list);
    const auto& items = controller_.state().items;
    for (int i = 0; i < int(items.size()); ++i) {
        const LabRequestDraftItem& line = items[size_t(i)];
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("labLineBox%1").arg(i));
        box->setFrameShape(QFrame::StyledPanel);
        auto* row = new QHBoxLayout(box);
        auto* text = new QVBoxLayout;
        text->addWidget(plain(titleOf(i), true));
        text->addWidget(plain(line.testCode + QStringLiteral(" • v") + line.versionNumber + QStringLiteral(" • ") +
                                  LabPriority::getLocalizedLabel(line.priority),
                              false, 0.85, theme.textSecondary));
        row->addLayout(text, 1);
        row->addWidget(countControls(i, line.expectedSamplesCount));
        row->addWidget(removeButton(i));
        column->addWidget(box);
    }
    return list;
}

void LabRequestSelectedItemsTable::render() {
    // Deleting the old content also destroys its child widgets and takes it out of the layout. On
    // the first call the pointer is null and the delete does nothing.
    delete content_;
    // Recorded before building so that resizeEvent can compare the next width with the form now on
    // screen.
    wide_ = formFieldsInRow(width());
    content_ = wide_ ? buildTable() : buildBoxes();
    layout_->addWidget(content_);
    // A widget added to the layout of an already visible parent is not visible straight away, so
    // it is shown explicitly.
    content_->show();
}

void LabRequestSelectedItemsTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rebuilds only when the width crosses the limit. With the limit at 600, going from 700 to 650
    // keeps the table, while going from 650 to 550 replaces it with boxes.
    if (formFieldsInRow(event->size().width()) != wide_) render();
}

}  // namespace nuvra::lab
