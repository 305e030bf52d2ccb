#pragma once

#include <QFrame>
#include <QList>
#include <QString>

namespace nuvra::documents {

// A labelled box holding a row of ribbon controls. Given no children it is
// not shown at all; children that hide themselves leave the box in place.
class RibbonGroup final : public QFrame {
    Q_OBJECT
public:
    RibbonGroup(const QString& label, const QList<QWidget*>& children, QWidget* parent = nullptr);

    QString label() const;
};

// Controls stacked one above the other inside a group (a hidden one takes no room).
QWidget* ribbonColumn(const QList<QWidget*>& controls, QWidget* parent = nullptr);
// Controls side by side inside a group or a column.
QWidget* ribbonRow(const QList<QWidget*>& controls, QWidget* parent = nullptr);

// A thin upright line between clusters of controls.
class RibbonVerticalDivider final : public QFrame {
    Q_OBJECT
public:
    explicit RibbonVerticalDivider(QWidget* parent = nullptr);
};

}  // namespace nuvra::documents
