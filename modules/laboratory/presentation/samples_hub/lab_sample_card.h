#pragma once

#include "modules/laboratory/presentation/samples_hub/lab_samples_view_actions.h"
#include "platform/design_system/design_forward.h"

#include <QSet>
#include <QWidget>

class QMenu;

namespace nuvra::lab {

// Room for two lines of chips under the request and project lines.
inline constexpr double kLabSampleCardHeight = 236;

// The overflow entries a sample card offers, by value, in menu order.
QStringList labSampleCardMenuEntries(const LabSampleDTO& sample, const QSet<QString>& capabilities, bool canAssign);

// One sample in the card view: what and whose it is, and the actions its
// status and the user's rights allow. Every action calls back to the host.
class LabSampleCard final : public QWidget {
    Q_OBJECT

public:
    LabSampleCard(LabSampleDTO sample, QSet<QString> capabilities, LabSamplesViewActions actions, QWidget* parent = nullptr);

    const LabSampleDTO& sample() const { return sample_; }
    // None when the sample offers neither accept nor receive.
    design::NuvraButton* actionButton() const { return action_; }
    // None without menu entries.
    design::NuvraIconButton* menuButton() const { return menu_; }
    // The request line; none when the request text is "-".
    QWidget* requestLine() const { return request_; }
    const QStringList& menuEntries() const { return entries_; }
    // Runs a menu entry as choosing it would.
    void choose(const QString& entry);

private:
    QWidget* chip(const QString& icon, const QString& text, bool highlighted);

    LabSampleDTO sample_;
    QSet<QString> capabilities_;
    LabSamplesViewActions actions_;
    QStringList entries_;
    design::NuvraButton* action_ = nullptr;
    design::NuvraIconButton* menu_ = nullptr;
    QWidget* request_ = nullptr;
};

}  // namespace nuvra::lab
