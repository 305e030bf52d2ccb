#pragma once

#include <QStyledItemDelegate>

#include <array>
#include <functional>

namespace nuvra::ui_access {

// The three parts of the rule control, in the order ALLOW, DENY, INHERIT.
struct RuleSegment {
    QString value;
    QString label;
    QString icon;
    QRect rect;
};
using RuleSegments = std::array<RuleSegment, 3>;

// The visible label of a rule value ("سماح ALLOW", ...).
QString ruleLabel(const QString& value);

// Draws application and screen rows of the matrix and turns a click on a
// part of a screen's rule control into `onRule(screenCode, value)`.
class UIAccessMatrixDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using RuleCallback = std::function<void(const QString& screenCode, const QString& value)>;
    UIAccessMatrixDelegate(RuleCallback onRule, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the parts sit in a screen row drawn in `rowRect`.
    static RuleSegments segmentsFor(const QRect& rowRect, const QFont& font, Qt::LayoutDirection direction);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    RuleCallback onRule_;
};

}  // namespace nuvra::ui_access
