#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace nuvra::reporting {

// The builder's search fields: a search box whose clear button shows only
// while there is text, and empties the field and the search.
class BuilderSearchField : public QWidget {
    Q_OBJECT
public:
    BuilderSearchField(const QString& hint, const QString& clearName, std::function<void(const QString&)> onChanged,
                       QWidget* parent = nullptr);

    QLineEdit* lineEdit() const;
    QWidget* clearButton() const;

private:
    void showClear(bool shown);

    design::NuvraSearchBox* box_;
    QString hint_;
    QString clearName_;
    std::function<void(const QString&)> onChanged_;
    bool clearShown_ = false;
};

}  // namespace nuvra::reporting
