#include "platform/common/ui/left_to_right_text.h"

#include <QFont>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The logical cursor next to the rightmost glyph of `text` laid out in a
// right-to-left line.
int cursorAtRightEdge(const QString& text) {
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    return line.xToCursor(line.naturalTextRect().right() - 1);
}

TEST(LeftToRightText, PlusSignStaysInFrontOfTheDigitsInARightToLeftLine) {
    const QString phone = QStringLiteral("+9647701000011");
    // Without the embedding the sign is drawn rightmost, after the digits for a right-to-left reader.
    EXPECT_LE(cursorAtRightEdge(phone), 1);

    const QString embedded = leftToRightEmbedded(phone);
    ASSERT_EQ(embedded.size(), phone.size() + 2);
    EXPECT_EQ(embedded.mid(1, phone.size()), phone);
    // With it the last digit is rightmost, as the number is written.
    EXPECT_GE(cursorAtRightEdge(embedded), int(embedded.size()) - 3);
}

TEST(LeftToRightText, EmptyTextStaysEmpty) { EXPECT_TRUE(leftToRightEmbedded(QString()).isEmpty()); }

}  // namespace
}  // namespace nuvra
