#pragma once

// For tests of the UI access matrix: finding a screen's row and clicking a
// part of its rule control as a user would.

#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_delegate.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace nuvra::ui_access::test_support {

inline QModelIndex screenIndex(const QStandardItemModel& model, const QString& code) {
    for (int a = 0; a < model.rowCount(); ++a) {
        const QModelIndex app = model.index(a, 0);
        for (int s = 0; s < model.rowCount(app); ++s) {
            if (model.index(s, 0, app).data(screenCodeRole).toString() == code) return model.index(s, 0, app);
        }
    }
    return {};
}

// False when the screen is not listed.
inline bool clickRule(UIAccessMatrixPage& page, const QString& code, const QString& value) {
    const QModelIndex index = screenIndex(*page.model(), code);
    if (!index.isValid()) return false;
    page.tree()->scrollTo(index);
    QCoreApplication::processEvents();
    const QRect row = page.tree()->visualRect(index);
    for (const RuleSegment& s : UIAccessMatrixDelegate::segmentsFor(row, page.tree()->font(), page.tree()->layoutDirection())) {
        if (s.value != value) continue;
        QTest::mouseClick(page.tree()->viewport(), Qt::LeftButton, {}, s.rect.center());
        return true;
    }
    return false;
}

}  // namespace nuvra::ui_access::test_support
