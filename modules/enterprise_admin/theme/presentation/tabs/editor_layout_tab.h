#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/design_forward.h"

#include <QStringList>

#include <vector>

class QLabel;

namespace nuvra {

class RadiusBox;

// The spacing and corner-radius scales of the active variant, with boxes
// drawn at the small, medium and large radius.
class EditorLayoutTab : public EditorTab {
    Q_OBJECT
public:
    EditorLayoutTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    void render() override;

    // Shown while the variant has no value of its own.
    static double defaultSpacing(const QString& key);
    static double defaultRadius(const QString& key);

    // "spacing.md", "radius.circular", ...
    design::NuvraTextField* field(const QString& path) const;
    RadiusBox* box(const QString& radiusKey) const;

private:
    struct Field {
        QString path;
        QString key;
        bool radius;
        design::NuvraTextField* edit;
    };
    void addScale(const QString& title, const QStringList& keys, bool radius);
    double stored(const QString& key, bool radius) const;

    std::vector<Field> fields_;
    std::vector<std::pair<QString, RadiusBox*>> boxes_;
};

// An 80 x 80 box in the primary container colour rounded by one radius,
// with its name and radius below.
class RadiusBox : public QWidget {
    Q_OBJECT
public:
    RadiusBox(const QString& name, QWidget* parent = nullptr);
    void setRadius(double radius);
    double radius() const { return radius_; }
    QLabel* caption() const { return caption_; }

private:
    QString name_;
    double radius_ = 0;
    QWidget* box_;
    QLabel* caption_;
};

}  // namespace nuvra
