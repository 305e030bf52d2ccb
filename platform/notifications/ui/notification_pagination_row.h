#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

class QLabel;

namespace nuvra {

// "Showing 41-45 of 45", then previous, "Page 3 of 3" and next. The buttons
// follow the server's flags, not the computed page count.
class NotificationPaginationRow : public QWidget {
    Q_OBJECT
public:
    explicit NotificationPaginationRow(QWidget* parent = nullptr);

    void setPage(int page, int total, bool hasPrevious, bool hasNext);

    QLabel* showingLabel() const { return showing_; }
    QLabel* summaryLabel() const { return summary_; }
    design::NuvraIconButton* previousButton() const { return previous_; }
    design::NuvraIconButton* nextButton() const { return next_; }

signals:
    void previousRequested();
    void nextRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    int page_ = 1;
    int total_ = 0;
    bool hasPrevious_ = false;
    bool hasNext_ = false;
    QLabel* showing_;
    QLabel* summary_;
    design::NuvraIconButton* previous_;
    design::NuvraIconButton* next_;
};

}  // namespace nuvra
