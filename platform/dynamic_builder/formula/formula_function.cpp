/*
 * Holds the one table of formula functions and finds entries in it by kind or by code. Both
 * lookups go through values() and hand out references or pointers into that table, so callers must
 * not free them.
 */
#include "platform/dynamic_builder/formula/formula_function.h"

namespace nuvra::dynamic_builder {

// The table is built on the first call and lives until the program ends.
const std::vector<FormulaFunction>& FormulaFunction::values() {
    // The rows must stay in the order of Kind, because of() uses the enum value as an index:
    // Kind::pow is 5 and picks the sixth row.
    static const std::vector<FormulaFunction> catalogue = {
        {Kind::round, QStringLiteral("ROUND"), 1, 2, QStringLiteral("تقريب رقم لعدد من الخانات العشرية"),
         QStringLiteral("Round number")},
        {Kind::avg, QStringLiteral("AVG"), 1, 20, QStringLiteral("حساب المتوسط الحسابي"),
         QStringLiteral("Calculate arithmetic mean")},
        {Kind::min, QStringLiteral("MIN"), 1, 20, QStringLiteral("القيمة الصغرى"), QStringLiteral("Minimum value")},
        {Kind::max, QStringLiteral("MAX"), 1, 20, QStringLiteral("القيمة الكبرى"), QStringLiteral("Maximum value")},
        {Kind::sqrt, QStringLiteral("SQRT"), 1, 1, QStringLiteral("الجذر التربيعي"), QStringLiteral("Square root")},
        {Kind::pow, QStringLiteral("POW"), 2, 2, QStringLiteral("الأس / القوة"), QStringLiteral("Exponentiation")},
        {Kind::abs, QStringLiteral("ABS"), 1, 1, QStringLiteral("القيمة المطلقة"), QStringLiteral("Absolute value")},
        {Kind::ceil, QStringLiteral("CEIL"), 1, 1, QStringLiteral("التقريب للأعلى"), QStringLiteral("Ceiling integer")},
        {Kind::floor, QStringLiteral("FLOOR"), 1, 1, QStringLiteral("التقريب للأسفل"), QStringLiteral("Floor integer")},
    };
    return catalogue;
}

const FormulaFunction& FormulaFunction::of(Kind kind) { return values()[static_cast<std::size_t>(kind)]; }

// The whole text must match, so a code with a space around it finds nothing.
const FormulaFunction* FormulaFunction::fromCode(const QString& text) {
    for (const FormulaFunction& function : values()) {
        if (function.code.compare(text, Qt::CaseInsensitive) == 0) return &function;
    }
    return nullptr;
}

}  // namespace nuvra::dynamic_builder
