// The multiply-then-divide that scales positions, sizes and font heights from the
// resolution a form was designed at to the screen's.
#pragma once

// number * numerator / denominator, rounded to the nearest integer, halves away
// from zero, as the Windows system's MulDiv computes it. The product is taken in
// 64 bits, so it may exceed an int as long as the result does not. denominator must
// be positive: every caller's is a resolution in pixels per inch.
int MulDiv(int number, int numerator, int denominator);
