#pragma once

namespace nuvra {

// Columns of the application cards of one facility section: three from
// 960 wide, two from 600, else one.
int homeApplicationColumns(double width);

// The width of one card in `columns` columns with `spacing` between them.
double homeApplicationCardWidth(double width, int columns, double spacing);

}  // namespace nuvra
