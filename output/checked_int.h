// Overflow- and range-checked integer steps of the printout. A failed
// check raises the program's error with the platform's German text.
#pragma once

namespace zensurex {

int CheckedAdd(int a, int b);
int CheckedSub(int a, int b);
int CheckedMul(int a, int b);

// Rounds to the nearest integer, an exact half to the even neighbour;
// a value outside the 32-bit signed range (or not a number) is a range error.
int RoundHalfEven(double value);

// Raises the range error unless low <= value <= high.
int CheckRange(int value, int low, int high);

} // namespace zensurex
