/*
 * Turns a saved query's rights into an ordered list of card buttons and works out where the title
 * and those buttons sit on the card. It is plain arithmetic on the arguments, with no widget
 * involved and no state kept. Button widths must come in the same order as the actions, because
 * callers read rectangle i back as action i.
 */
#include "platform/reporting/document_studio/query_management/query_card_layout.h"

#include "platform/reporting/document_studio/query_management/query_management_rules.h"

namespace nuvra::reporting {

namespace {
constexpr int kPadding = 12;
constexpr int kGap = 8;
constexpr int kButtonHeight = 32;
}  // namespace

QList<QueryCardAction> queryCardActions(const QueryAllowedActions& allowed) {
    QList<QueryCardAction> actions;
    if (allowed.canPreview) actions << QueryCardAction::preview;
    if (allowed.canEdit) actions << QueryCardAction::edit << QueryCardAction::rename;
    if (allowed.canDuplicate) actions << QueryCardAction::duplicate;
    if (allowed.canDelete) actions << QueryCardAction::remove;
    return actions;
}

QString queryCardActionKey(QueryCardAction action) {
    switch (action) {
    case QueryCardAction::preview: return QStringLiteral("qm_action_preview");
    case QueryCardAction::edit: return QStringLiteral("qm_action_edit");
    case QueryCardAction::rename: return QStringLiteral("qm_action_rename");
    case QueryCardAction::duplicate: return QStringLiteral("qm_action_duplicate");
    case QueryCardAction::remove: return QStringLiteral("qm_action_delete");
    }
    return {};
}

QueryCardGeometry queryCardGeometry(int width, int titleHeight, const QList<int>& buttonWidths) {
    QueryCardGeometry g;
    const int inner = qMax(0, width - 2 * kPadding);
    if (QueryManagementRules::cardIsOneRow(width)) {
        int buttonsWidth = 0;
        for (int w : buttonWidths) buttonsWidth += w + kGap;
        const int rowHeight = qMax(titleHeight, kButtonHeight);
        g.title = QRect(kPadding, kPadding + (rowHeight - titleHeight) / 2, qMax(0, inner - buttonsWidth), titleHeight);
        // Chosen so that the last button ends at the right padding. At width 720 with two buttons
        // of 100, buttonsWidth is 216 and x is 500, so the buttons span 500 to 600 and 608 to 708,
        // and the title ends at 492.
        int x = kPadding + inner - buttonsWidth + kGap;
        for (int w : buttonWidths) {
            g.buttons << QRect(x, kPadding + (rowHeight - kButtonHeight) / 2, w, kButtonHeight);
            x += w + kGap;
        }
        g.height = rowHeight + 2 * kPadding;
        return g;
    }
    g.title = QRect(kPadding, kPadding, inner, titleHeight);
    int x = kPadding;
    int y = kPadding + titleHeight + kGap;
    for (int w : buttonWidths) {
        // A button wider than the card stays where it is when it is first on its row, since
        // wrapping it would only leave an empty row above.
        if (x > kPadding && x + w > kPadding + inner) {
            x = kPadding;
            y += kButtonHeight + kGap;
        }
        g.buttons << QRect(x, y, w, kButtonHeight);
        x += w + kGap;
    }
    // Without buttons, y still holds the gap added below the title, so that gap is taken back.
    g.height = (buttonWidths.isEmpty() ? y - kGap : y + kButtonHeight) + kPadding;
    return g;
}

}  // namespace nuvra::reporting
