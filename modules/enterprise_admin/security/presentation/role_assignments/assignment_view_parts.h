#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

// Pieces the role page and the role holders dialog draw alike.
namespace nuvra::role_assignments {

QLabel* plainLabel(const QString& shown, QWidget* parent, int pixels = 0, bool bold = false);

// A round avatar holding a letter, or a Material icon when `icon` is set.
QWidget* avatar(const QString& letter, const QString& icon, QWidget* parent, int diameter = 36);

// One assignment row: the avatar, the title, under it the optional code, the
// scope badge and the expiry mark, and a revoke button at the end.
struct AssignmentRowParams {
    QWidget* leading = nullptr;
    QString title;
    std::optional<QString> code;
    QString scopeText;
    bool expired = false;
    QString revokeTooltip;
    std::function<void()> onRevoke;
};
QWidget* assignmentRow(AssignmentRowParams params, QWidget* parent);

// An icon over a centred message, with an optional text button under it.
QWidget* listMessage(const QString& icon, std::optional<QColor> iconColor, const QString& message, QWidget* parent,
                     const QString& actionText = {}, std::function<void()> onAction = {});

// A thin horizontal line between rows.
QWidget* divider(QWidget* parent);

}  // namespace nuvra::role_assignments
