/*
 * Shows validation findings as a column of tappable tiles, or a single card when there are none.
 * The constructor builds the fixed heading and an empty list, then calls setIssues(), which is
 * also the way in for later updates. Each change clears the list and builds it anew through
 * tileFor(), and a tap hands the finding's tab to the callback given at construction.
 */
#include "platform/dynamic_builder/presentation/dynamic_validation_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/tap_frame.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

// Tab "fields" with path "items.0" gives "Target: fields • Field: items.0". A finding without a
// tab is shown as "general", though its tile has no tap action.
QString issueTargetText(const DefinitionValidationIssue& issue) {
    QString text = QStringLiteral("Target: ") + issue.tab.value_or(QStringLiteral("general")) + QLatin1Char(' ');
    if (issue.fieldPath) text += QStringLiteral("• Field: ") + *issue.fieldPath;
    return text;
}

DynamicValidationPanel::DynamicValidationPanel(std::function<void(const QString&)> onIssueTap, QWidget* parent)
    : QWidget(parent), onIssueTap_(std::move(onIssueTap)) {
    QVBoxLayout* column = views::scrollingColumn(this);
    views::addTitleAndDescription(column, views::text("tabValidationRules"), views::text("validationPanelDescription"));
    list_ = views::listBelow(column);
    setIssues({});
}

void DynamicValidationPanel::setIssues(const QList<DefinitionValidationIssue>& issues) {
    // The stored list starts out empty, so comparing alone would make the constructor's first call
    // with no findings return before the passed card is built. The flag lets that first call
    // through.
    if (shown_ && issues == issues_) return;
    shown_ = true;
    issues_ = issues;
    design::clearLayout(list_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    // The widgets behind these pointers were just taken out for deletion, so both members are
    // reset before anything can read them through the accessors.
    tiles_.clear();
    passed_ = nullptr;
    const auto theme = design::controlThemeFor(this);
    if (issues.isEmpty()) {
        auto* content = new QWidget();
        auto* column = new QVBoxLayout(content);
        column->setAlignment(Qt::AlignHCenter);
        column->addWidget(views::icon(QStringLiteral("check_circle"), 48, theme.success, content), 0, Qt::AlignHCenter);
        column->addWidget(views::label(views::text("allValidationPassedTitle"), content, true, theme.success), 0,
                          Qt::AlignHCenter);
        column->addWidget(views::label(views::text("allValidationPassedSubtitle"), content, false, theme.muted), 0,
                          Qt::AlignHCenter);
        passed_ = views::raisedCard(content);
        list_->addWidget(passed_);
        return;
    }
    for (const DefinitionValidationIssue& issue : issues) {
        TapFrame* tile = tileFor(issue);
        tiles_.append(tile);
        list_->addWidget(tile);
    }
}

TapFrame* DynamicValidationPanel::tileFor(const DefinitionValidationIssue& issue) {
    const auto theme = design::controlThemeFor(this);
    const bool isError = issue.severity == ValidationIssueSeverity::error;
    const QColor color = isError ? theme.danger : theme.warning;
    std::function<void()> tap;
    // The tab is copied into the closure because the tile outlives this call and the issue is only
    // a reference. Without a tab the function stays empty.
    if (issue.tab) tap = [this, tab = *issue.tab] { onIssueTap_(tab); };
    auto* tile = new TapFrame(std::move(tap));
    tile->setObjectName(QStringLiteral("issueTile"));
    // The object name in the selector keeps the border on the tile itself; a bare rule would also
    // reach the labels and icons inside it.
    tile->setStyleSheet(QStringLiteral("#issueTile { border: 1px solid %1; border-radius: 8px; }").arg(color.name()));
    auto* row = design::paddedRow(tile, QMargins(12, 8, 12, 8));
    row->addWidget(views::icon(isError ? QStringLiteral("error") : QStringLiteral("warning"), 22, color, tile));
    auto* texts = new QVBoxLayout();
    // The message serves as a translation key first; one with no translation is shown as it
    // stands.
    const QString translated = PlatformLocalizationEngine::findTranslation(issue.message).value_or(issue.message);
    auto* title = views::label(translated, tile, true, theme.onSurface);
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(views::label(issueTargetText(issue), tile, false, theme.muted, theme.type.bodySmall.pixelSize));
    row->addLayout(texts, 1);
    // The arrow points in the reading direction, so it is chosen from the panel's layout direction
    // when the tile is built.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    row->addWidget(views::icon(rtl ? QStringLiteral("arrow_back") : QStringLiteral("arrow_forward"), 18, theme.muted, tile));
    return tile;
}

}  // namespace nuvra::dynamic_builder
