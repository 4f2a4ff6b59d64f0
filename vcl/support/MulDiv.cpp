// MulDiv, in 64-bit arithmetic so that a scaled coordinate never overflows on the way.
#include "vcl/support/MulDiv.h"

int MulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
