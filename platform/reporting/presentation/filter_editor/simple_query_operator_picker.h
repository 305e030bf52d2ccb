#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace nuvra::reporting {

// The dense dropdown of a condition's operators: the member's own list.
class SimpleQueryOperatorPicker : public QWidget {
    Q_OBJECT
public:
    explicit SimpleQueryOperatorPicker(QWidget* parent = nullptr);

    void setInputs(const QString& operatorCode, const QStringList& allowedOperators,
                   std::function<void(const QString&)> onChanged);

    // The translated label of an operator; an unknown code as it is.
    static QString operatorLabel(const QString& operatorCode);

private:
    design::NuvraDropdown<QString>* dropdown_;
    QString stored_;
    std::function<void(const QString&)> onChanged_;
};

}  // namespace nuvra::reporting
