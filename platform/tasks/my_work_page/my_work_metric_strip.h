#pragma once

#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace nuvra {

// One scope tab: icon, label and a count pill, tinted by its accent while
// selected. Every press reports, also on the selected tab.
class MyWorkMetricTab : public QAbstractButton {
public:
    MyWorkMetricTab(QString key, QString icon, QWidget* parent = nullptr);

    void setState(const QString& label, qint64 count, bool selected, std::optional<QColor> accent);
    bool isSelected() const { return selected_; }
    qint64 count() const { return count_; }
    QColor accent() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    qint64 count_ = 0;
    bool selected_ = false;
    std::optional<QColor> accent_;
};

// The scope tabs with their counts and the overdue toggle, in one row that
// scrolls sideways.
class MyWorkMetricStrip : public QWidget {
public:
    struct Callbacks {
        std::function<void(const QString&)> onScopeChanged;
        std::function<void(bool)> onOverdueOnlyChanged;
    };

    MyWorkMetricStrip(MyWorkTranslate translate, Callbacks callbacks, QWidget* parent = nullptr);

    void setState(const QString& scope, bool overdueOnly, const MyWorkFacetsModel& facets);
    MyWorkMetricTab* tab(const QString& key) const;
    QSize sizeHint() const override;

private:
    QWidget* groupLabel(const QString& key);
    QWidget* divider();

    MyWorkTranslate translate_;
    Callbacks callbacks_;
    QWidget* row_;
    QString scope_;
    bool overdueOnly_ = false;
};

}  // namespace nuvra
