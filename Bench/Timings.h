#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// How long something took each time, in milliseconds.
class Timings {
public:
    template <class Action>
    void Measure(Action&& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Add(double milliseconds) { _times.push_back(milliseconds); }

    /// The time that this share of the measurements did not exceed.
    double Percentile(double share) const {
        std::vector<double> sorted = _times;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
    }
    double Median() const { return Percentile(0.5); }
    std::size_t Count() const { return _times.size(); }

private:
    std::vector<double> _times;
};
