// The middle of a set of timings, which the benchmarks report: one slow run on
// a shared machine moves it less than it moves a mean.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
