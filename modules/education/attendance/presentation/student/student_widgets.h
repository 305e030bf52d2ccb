#pragma once

#include "platform/design_system/components/buttons/button_style.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QDialog;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace nuvra::attendance {

// The building blocks the student pages share.
// The separator between the parts of one line of text.
inline QString dot() { return QStringLiteral(" · "); }

QLabel* plainLabel(const QString& text, const QColor& colour = {}, bool bold = false);
QLabel* sectionHeading(const QString& key, bool bold);
design::NuvraCard* raisedCard(QWidget* body, std::function<void()> onTap = {});
// A plain card around `body`, named `name`.
design::NuvraCard* namedCard(QWidget* body, const QString& name);
QWidget* centredBox(QWidget* child);
// The column of a page's content, 16 pixels in from its edges, with
// `spacing` between its rows (none: the style's).
QVBoxLayout* paddedColumn(QWidget* content, std::optional<int> spacing = std::nullopt);
// A card's body: a column without margins whose first row, `heading`,
// starts with an icon.
struct IconHeadedColumn {
    QWidget* body;
    QVBoxLayout* column;
    QHBoxLayout* heading;
};
IconHeadedColumn iconHeadedColumn(const QString& icon, int size, const QColor& colour, Qt::Alignment iconAlignment = {});
void addStatusBadge(design::FlowLayout* row, const QString& status, const QString& text);
// The failure's text with the retry action "edu_retry".
QWidget* errorPanel(std::exception_ptr error, std::function<void()> retry);
// The actions row of an education dialog: a stretch, then its cancel
// button (named `cancelName` when given), which rejects the dialog; the
// confirm button goes after it.
QHBoxLayout* dialogActionsRow(QDialog* dialog, design::NuvraButtonVariant cancelVariant, const QString& cancelName = {});

}  // namespace nuvra::attendance
