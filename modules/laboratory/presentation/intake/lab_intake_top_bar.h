#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra::lab {

// The bar over an intake: a leading button (back or close), the title on one
// line cut with an ellipsis, and the task number chip in field reception.
class LabIntakeTopBar final : public QWidget {
    Q_OBJECT

public:
    LabIntakeTopBar(const QString& icon, std::optional<QString> tooltip, std::function<void()> onLeading, const QString& titleKey,
                    std::optional<QString> taskNumber, QWidget* parent = nullptr);

    design::NuvraButton* leadingButton() const { return leading_; }
    QLabel* title() const { return title_; }
    QWidget* taskChip() const { return chip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void elide();

    design::NuvraButton* leading_;
    QLabel* title_;
    QString fullTitle_;
    QWidget* chip_ = nullptr;
};

}  // namespace nuvra::lab
