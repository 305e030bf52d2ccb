/*
 * Checks the remembering label against a plain QLabel that goes through the same changes, asking
 * both for the same widths after each one. An answer kept from before a change would show up as a
 * difference.
 */
#include "platform/design_system/support/remembered_height_label.h"

#include <QFont>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::design {
namespace {

const QString kLong = QStringLiteral("A name long enough to wrap over several lines at narrow widths, and then some more");

// After each change the remembered answers are QLabel's own for the new text.
TEST(RememberedHeightLabel, AnswersAsAQLabelDoesAfterEveryChange) {
    RememberedHeightLabel remembered(kLong);
    QLabel plain(kLong);
    for (QLabel* label : {static_cast<QLabel*>(&remembered), &plain}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    const struct {
        const char* change;
        std::function<void(QLabel&)> apply;
    } rows[] = {
        {"nothing", [](QLabel&) {}},
        {"text", [](QLabel& l) { l.setText(kLong + kLong); }},
        {"shorter text", [](QLabel& l) { l.setText(QStringLiteral("Short")); }},
        {"font",
         [](QLabel& l) {
             QFont font = l.font();
             font.setPixelSize(31);
             l.setFont(font);
         }},
        {"margins", [](QLabel& l) { l.setContentsMargins(20, 30, 20, 40); }},
        {"margin", [](QLabel& l) { l.setMargin(9); }},
        {"indent", [](QLabel& l) { l.setIndent(40); }},
        {"no wrap", [](QLabel& l) { l.setWordWrap(false); }},
    };
    // The changes add up: "no wrap" runs on the short text with the large font, margins and indent
    // already set.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        row.apply(remembered);
        row.apply(plain);
        // Four distinct widths fill the four slots exactly. 60, 120 and 400 come back after their
        // first question, so both fresh and remembered answers are compared.
        for (int width : {60, 120, 60, 400, 120, 60, 33, 400}) {
            EXPECT_EQ(remembered.heightForWidth(width), plain.heightForWidth(width)) << width;
        }
    }
}

}  // namespace
}  // namespace nuvra::design
