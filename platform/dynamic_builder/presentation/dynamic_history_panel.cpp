/*
 * Renders a definition's change log as a scrolling list of cards. setDefinition() compares the log
 * with the one last shown and, on a difference, throws the old widgets away and lets cardFor()
 * build new ones. An empty log gives a single placeholder card.
 */
#include "platform/dynamic_builder/presentation/dynamic_history_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

// The fallback works one way: with "ar" and no Arabic summary the English one is used, but with
// "en" and just an Arabic summary the result is "Version updated".
QString historySummary(const ChangeLogEntryDTO& entry, const QString& languageCode) {
    const QString summary = languageCode == QLatin1String("ar") && !entry.summaryAr.isEmpty() ? entry.summaryAr : entry.summaryEn;
    return summary.isEmpty() ? QStringLiteral("Version updated") : summary;
}

DynamicHistoryPanel::DynamicHistoryPanel(QWidget* parent) : QWidget(parent) {
    QVBoxLayout* column = views::scrollingColumn(this);
    views::addTitleAndDescription(column, views::text("tabChangeHistory"), views::text("historyPanelDescription"));
    list_ = views::listBelow(column);
}

void DynamicHistoryPanel::setDefinition(const DynamicDefinitionDTO& definition) {
    // shownLog_ is unset until the first call, and an unset optional equals no list, so even an
    // empty log gets past this test once and receives its placeholder.
    if (shownLog_ == definition.changeLog) return;
    shownLog_ = definition.changeLog;
    // Deletes the shown cards, so cards_ has to be cleared with them or it would keep dangling
    // pointers.
    design::clearLayout(list_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    cards_.clear();
    if (definition.changeLog.isEmpty()) {
        const auto theme = design::controlThemeFor(this);
        auto* empty = views::emptyCard(QStringLiteral("history"), views::text("noHistoryAvailable"), theme.muted);
        cards_.append(empty);
        list_->addWidget(empty);
        return;
    }
    for (const ChangeLogEntryDTO& entry : definition.changeLog) {
        QWidget* card = cardFor(entry);
        cards_.append(card);
        list_->addWidget(card);
    }
}

QWidget* DynamicHistoryPanel::cardFor(const ChangeLogEntryDTO& entry) {
    const auto theme = design::controlThemeFor(this);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setSpacing(4);
    auto* top = new QHBoxLayout();
    auto* chip =
        views::label(QStringLiteral("Version ") + entry.version, content, true, theme.primary, theme.type.labelMedium.pixelSize);
    chip->setObjectName(QStringLiteral("versionChip"));
    top->addWidget(chip);
    top->addStretch(1);
    // The stamp is converted to the time zone of the machine before it is formatted.
    top->addWidget(views::label(entry.timestamp.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), content, false,
                                theme.muted, theme.type.bodySmall.pixelSize));
    column->addLayout(top);
    auto* summary =
        views::label(historySummary(entry, PlatformLocalizationEngine::currentLanguage()), content, true, theme.onSurface);
    summary->setWordWrap(true);
    column->addWidget(summary);
    column->addWidget(views::label(QStringLiteral("Author: ") + entry.authorName, content, false, theme.muted));
    // Details wrap when long, and the 16 pixel indent sets them off below the author.
    for (const QString& detail : entry.details) {
        auto* line = views::label(QStringLiteral("• ") + detail, content, false, theme.onSurface);
        line->setWordWrap(true);
        line->setIndent(16);
        column->addWidget(line);
    }
    return views::raisedCard(content);
}

}  // namespace nuvra::dynamic_builder
