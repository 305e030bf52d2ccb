/*
 * Shows the header in a bare host widget at two widths and checks the single line its title label
 * reports as shown: whole in the first case, cut in the second.
 */
#include "platform/reporting/presentation/designer/semantic_query_designer_header.h"

#include "platform/design_system/support/line_limited_label.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// A title longer than its room is cut with an ellipsis; with room it is whole.
TEST(SemanticQueryDesignerHeaderTest, ALongTitleIsElided) {
    struct Row {
        QString title;
        int width;
        bool whole;
    };
    const Row rows[] = {{QStringLiteral("Query builder"), 1400, true},
                        {QStringLiteral("Query builder of the laboratory's monthly requests and samples"), 420, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        QWidget host;
        // The host is the header's parent, so each row's header is deleted with its host when the
        // loop body ends.
        auto* header = new SemanticQueryDesignerHeader(row.title, nullptr, &host);
        host.show();
        header->resize(row.width, header->sizeHint().height());
        // Pending layout work has to run before the label's width is read; the expected line
        // depends on that width.
        QApplication::processEvents();
        auto* label = header->findChild<design::LineLimitedLabel*>(QStringLiteral("query-designer-title"));
        ASSERT_NE(label, nullptr);
        const QStringList lines = label->shownLines(label->width());
        ASSERT_EQ(lines.size(), 1);
        if (row.whole) {
            EXPECT_EQ(lines.first(), row.title);
        } else {
            EXPECT_TRUE(lines.first().endsWith(QChar(0x2026))) << lines.first().toStdString();
        }
    }
}

}  // namespace
}  // namespace nuvra::reporting
