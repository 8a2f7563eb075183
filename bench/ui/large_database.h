#pragma once
// What the view benchmarks share: a large database (5,000 services on 200
// TPs of 30 satellites, every fifth a radio service) and timing of a step
// with the layout and paint it causes.
#include <functional>
#include <random>
#include <string>
#include <vector>

struct DbState;

namespace viewbench {

constexpr int kSatellites = 30;
constexpr int kTps = 200;
constexpr int kServices = 5000;

// A name from a few words and a number, in no order and with repeats, so
// that sorts and filters have work to do.
std::string shuffledName(std::mt19937& random);
// Fills the database; `nameOf(i)` names service i.
void fillLargeDatabase(DbState& db, const std::function<std::string(int)>& nameOf);
// Milliseconds of `work` with the events (layout, paint) it causes.
double timedMs(const std::function<void()>& work);
// Prints median and maximum; returns the maximum.
double report(const char* what, std::vector<double> times);

} // namespace viewbench
