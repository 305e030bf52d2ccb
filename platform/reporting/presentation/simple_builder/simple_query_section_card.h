#pragma once

#include "platform/design_system/design_forward.h"

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace nuvra::reporting {

// One framed section of the simple builder: an icon, a bold title, an
// optional action at the row's end, and the content below.
class SimpleQuerySectionCard : public QFrame {
    Q_OBJECT
public:
    SimpleQuerySectionCard(const QString& title, const QString& icon, QWidget* content, QWidget* action = nullptr,
                           QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    QLabel* titleLabel() const { return title_; }

private:
    void restyle();

    QString icon_;
    design::IconView* iconView_;
    QLabel* title_;
    QWidget* content_;
};

}  // namespace nuvra::reporting
