#pragma once

#include "platform/design_system/design_forward.h"

#include <QDialog>
#include <QStringList>

class QLabel;

namespace nuvra {

// Lists the rules a package breaks before it may be published.
class ThemePublishBlockedDialog : public QDialog {
    Q_OBJECT
public:
    ThemePublishBlockedDialog(const QStringList& lines, QWidget* parent = nullptr);

    QStringList lines() const;
    design::NuvraButton* okButton() const { return ok_; }

private:
    std::vector<QLabel*> lines_;
    design::NuvraButton* ok_;
};

}  // namespace nuvra
