/*
 * Shows which theme package is being edited and in what state, and reports the user's choice of
 * package or variant by signal. It holds no draft of its own: the owner calls showDraft() after
 * each change, and the header copies from the draft what it displays. The constructor builds the
 * widgets once; arrange() then only moves them between a first row and a sideways scrolling second
 * row. Choices go out as packageChosen and variantChosen, and the owner answers with another
 * showDraft().
 */
#include "modules/enterprise_admin/theme/presentation/theme_editor_header.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_texts.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace nuvra {

namespace {

// These codes are both sent with variantChosen and compared with the draft's active variant code.
const QString kLight = QStringLiteral("light");
const QString kDark = QStringLiteral("dark");

// Uses the English name whatever the interface language: "Ocean" at version 1.2.0 reads "Ocean
// v1.2.0".
QString entryText(const theme::ThemePackage& package) {
    return package.metadata.name.get(QStringLiteral("en")) + QStringLiteral("  v") + package.metadata.version;
}

}  // namespace

ThemeEditorHeader::ThemeEditorHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("theme_editor_header"));
    familyLabel_ = design::makePlainLabel({}, this);
    familyLabel_->setObjectName(QStringLiteral("theme_editor_family_label"));
    design::NuvraDropdown<int>::Params params;
    params.hint = eaTr(QStringLiteral("themeEditorSelectTheme"));
    // Starts without options; the first showDraft() fills it in.
    selector_ = new design::NuvraDropdown<int>(
        params, [](const int&) { return QString(); }, this);
    selector_->setObjectName(QStringLiteral("theme_editor_selector"));

    status_ = new QWidget(this);
    status_->setObjectName(QStringLiteral("theme_editor_status"));
    auto* statusLine = design::paddedRow(status_, QMargins(8, 2, 10, 2), 4);
    statusIcon_ = new design::IconView(status_);
    statusLine->addWidget(statusIcon_);
    statusText_ = design::makePlainLabel({}, status_);
    statusText_->setObjectName(QStringLiteral("theme_editor_status_text"));
    statusLine->addWidget(statusText_);

    dirty_ = design::makePlainLabel(eaTr(QStringLiteral("themeEditorUnsaved")), this);
    dirty_->setObjectName(QStringLiteral("theme_editor_dirty"));
    dirty_->setContentsMargins(8, 2, 8, 2);
    QFont small = dirty_->font();
    small.setBold(true);
    design::setLogicalPixelSize(small, 11);
    dirty_->setFont(small);
    // The rule selects by object name, so it stops applying if the name set above changes.
    dirty_->setStyleSheet(
        QStringLiteral("#theme_editor_dirty { color: #795548; background: #FFECB3; border: 1px solid "
                       "#FFC107; border-radius: 4px; }"));

    design::NuvraSegmentedControlParams segments;
    segments.segments = {{QStringLiteral("light"), QStringLiteral("light_mode"), eaTr(QStringLiteral("themeVariantLight")), {}},
                         {QStringLiteral("dark"), QStringLiteral("dark_mode"), eaTr(QStringLiteral("themeVariantDark")), {}}};
    // Relies on the order of the segments above: index 1 is dark, and any other index is reported
    // as light.
    segments.onTapped = [this](int index) { emit variantChosen(index == 1 ? kDark : kLight); };
    variants_ = new design::NuvraSegmentedControl(segments, this);
    variants_->setObjectName(QStringLiteral("theme_editor_variant_switch"));

    firstRow_ = new QWidget(this);
    secondRow_ = design::makeFlatScrollArea(this);
    secondRow_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs no parent here, since the scroll area takes ownership in setWidget().
    secondRowContent_ = new QWidget;
    secondRow_->setWidget(secondRowContent_);
    new QHBoxLayout(firstRow_);
    new QHBoxLayout(secondRowContent_);
    for (QWidget* row : {firstRow_, secondRowContent_}) {
        row->layout()->setContentsMargins(0, 0, 0, 0);
        row->layout()->setSpacing(12);
    }
    auto* frame = design::paddedColumn(this, QMargins(16, 12, 16, 12), 8);
    frame->addWidget(firstRow_);
    frame->addWidget(secondRow_);
    // The hook covers later style changes; the direct call below it sets the first look.
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
    arrange();
}

void ThemeEditorHeader::showDraft(const std::vector<theme::ThemePackage>& packages, int selected,
                                  const ThemeDraftEditingState& draft) {
    QStringList entries;
    for (const theme::ThemePackage& package : packages) entries << entryText(package);
    // The selector is rebuilt only when what it lists changes.
    if (entries != shownEntries_ || selected != shownSelected_) {
        // shownSelected_ starts at -2, so the first call gets here even with an empty list and a
        // selection of -1.
        shownEntries_ = entries;
        shownSelected_ = selected;
        design::NuvraDropdown<int>::Params params;
        params.hint = eaTr(QStringLiteral("themeEditorSelectTheme"));
        // An option's value is its position in packages, which is what packageChosen later
        // carries.
        for (int i = 0; i < int(entries.size()); ++i) params.options.push_back({i, entries.at(i)});
        // A negative selection leaves the value unset.
        if (selected >= 0) params.value = selected;
        params.onChanged = [this](const int& index) { emit packageChosen(index); };
        selector_->setParams(params);
    }
    const theme::ThemeStatus status = draft.header().status;
    const bool published = status == theme::ThemeStatus::published;
    statusText_->setText(theme_editor_texts::statusName(status));
    // Just two looks: published gets the green check, and every other status gets the orange edit
    // icon.
    statusIcon_->setIcon(published ? QStringLiteral("check_circle") : QStringLiteral("edit_note"), 16,
                         published ? QColor(0x2E, 0x7D, 0x32) : QColor(0xEF, 0x6C, 0x00));
    dirty_->setVisible(draft.isDirty());
    const QString code = draft.activeVariantCode();
    auto segments = variants_->params();
    // A code that is neither "light" nor "dark" gives -1, so neither segment is marked.
    segments.selected = code == kDark ? 1 : code == kLight ? 0 : -1;
    // The switch is given new params only if the marked segment moves, not at each edit.
    if (segments.selected != variants_->params().selected) variants_->setParams(segments);
}

void ThemeEditorHeader::setCompact(bool compact) {
    // The constructor has already laid out the wide form, so a first call with false returns here.
    if (arranged_ && compact == compact_) return;
    compact_ = compact;
    arrange();
}

void ThemeEditorHeader::arrange() {
    arranged_ = true;
    auto* first = static_cast<QHBoxLayout*>(firstRow_->layout());
    auto* second = static_cast<QHBoxLayout*>(secondRowContent_->layout());
    // Empties the rows but keeps the widgets, which are added again below; deleting them would
    // leave the member pointers dangling.
    for (QHBoxLayout* row : {first, second}) design::clearLayout(row, design::TakenWidgets::kept);
    familyLabel_->setText(eaTr(compact_ ? QStringLiteral("themeEditorFamilyShort") : QStringLiteral("themeEditorFamily")));
    first->addWidget(familyLabel_);
    if (compact_) {
        // The stretch factor lets the selector fill the rest of the narrow first row.
        first->addWidget(selector_, 1);
        second->addWidget(status_);
        second->addWidget(dirty_);
        second->addWidget(variants_);
        second->addStretch(1);
    } else {
        first->addWidget(selector_);
        first->addWidget(status_);
        first->addWidget(dirty_);
        // The stretch pushes the variant switch to the right edge.
        first->addStretch(1);
        first->addWidget(variants_);
    }
    secondRow_->setVisible(compact_);
    // Follows the tallest content expected here, the switch, plus 4: a hint of 32 gives a row of
    // 36. The wide form sets the height to 0.
    secondRow_->setFixedHeight(compact_ ? variants_->sizeHint().height() + 4 : 0);
}

void ThemeEditorHeader::restyle() {
    status_->setStyleSheet(QStringLiteral("#theme_editor_status { border: 1px solid palette(mid); border-radius: 10px; }"));
}

}  // namespace nuvra
