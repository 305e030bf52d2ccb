#pragma once

#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nuvra::ui_access {

// One painted counter: icon and value on the first line, the label below.
class UserUIAccessStatCard : public QWidget {
    Q_OBJECT
public:
    UserUIAccessStatCard(QString icon, QColor color, QString label, QWidget* parent = nullptr);
    void setValue(const QString& value);
    const QString& value() const { return value_; }
    const QString& label() const { return label_; }
    QSize sizeHint() const override { return {160, 72}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
    QColor color_;
    QString label_;
    QString value_;
};

// The four counters of a preview summary in a wrapping row.
class UserUIAccessStatsOverview : public QWidget {
    Q_OBJECT
public:
    explicit UserUIAccessStatsOverview(QWidget* parent = nullptr);
    void setSummary(const Json& summary);
    QList<UserUIAccessStatCard*> cards() const { return cards_; }

private:
    QList<UserUIAccessStatCard*> cards_;
};

// One screen of the preview: decision, reason in words and permissions.
class UserUIAccessScreenCard : public QWidget {
    Q_OBJECT
public:
    explicit UserUIAccessScreenCard(QWidget* parent = nullptr);
    void setScreen(const QString& screenCode, const Json& decision);

    QString titleText() const;
    QString reasonShown() const;
    // Why the shown screen's data stays refused; empty when the strip is hidden.
    QString dataRefusalShown() const;
    bool showsAllowed() const { return allowed_; }
    QStringList missingShown() const { return missing_; }
    QStringList requiredShown() const { return required_; }

private:
    QWidget* chipRow(const QStringList& items, bool danger, QWidget* parent);
    bool allowed_ = false;
    QStringList missing_;
    QStringList required_;
    design::IconView* icon_;
    QLabel* title_;
    QLabel* codeLine_;
    design::NuvraBadge* badge_;
    QLabel* reason_;
    QWidget* dataRefusalBox_;
    QLabel* dataRefusal_;
    QWidget* permissions_;
    QVBoxLayout* permissionsLayout_;
};

}  // namespace nuvra::ui_access
