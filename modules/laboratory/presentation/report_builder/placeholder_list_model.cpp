/*
 * Serves each row of the placeholder list to a Qt view as role values and item flags. A row is
 * either a category header or a placeholder, told apart by headerCategory. After the index check
 * both methods branch on that, so a header never reaches the placeholder dereference in data().
 */
#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab::report_builder {

Qt::ItemFlags PlaceholderListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (rowAt(index.row()).headerCategory) return Qt::ItemIsEnabled;
    // "Editable" only opens the token as selectable read-only text.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant PlaceholderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PlaceholderListRow& row = rowAt(index.row());
    if (row.headerCategory) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return nuvra::tr(*row.headerCategory, {}, u"laboratory");
        case IsHeaderRole: return true;
        case HeaderCountRole: return row.headerCount;
        default: return {};
        }
    }
    const LabReportPlaceholderDTO& placeholder = *row.placeholder;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return placeholder.token;
    case IsHeaderRole: return false;
    case LabelRole: return placeholder.label;
    // An absent closing token gives an invalid QVariant, which a view can tell apart from an empty
    // string.
    case ClosingTokenRole: return placeholder.closingToken ? QVariant(*placeholder.closingToken) : QVariant();
    case CopyTextRole: return copyTextFor(placeholder);
    case BadgeRole:
        // The loop test runs first, so a placeholder that also passes showsQrBadge still reads
        // "loop".
        if (isLoopPlaceholder(placeholder)) return QStringLiteral("loop");
        return showsQrBadge(placeholder) ? QStringLiteral("qr") : QStringLiteral("data");
    default: return {};
    }
}

}  // namespace nuvra::lab::report_builder
