#pragma once

#include <map>
#include <string>

namespace kavit {

/// What the benchmarks measured, by names such as "crowd/100 draw_calls". Each also has "cpu_ms" and "real_ms".
using Figures = std::map<std::string, double, std::less<>>;

/// Prints every promise about speed and memory whose benchmarks were run, beside its figure.
void PrintTargets(const Figures& figures);

}  // namespace kavit
