#pragma once

// A benchmark is a function that reports figures. Each runs in a process of its own.
//
//     BENCH(LuaCalls) {
//         Report("lua_call_ns", MedianSeconds(9, [&] { CallManyTimes(); }) * 1e9 / kCalls, "ns");
//     }

#include <functional>
#include <string_view>
#include <vector>

namespace helvon {

// Prints the line "name value unit".
void Report(std::string_view name, double value, std::string_view unit);

double SecondsOf(const std::function<void()>& work);
double Median(std::vector<double> values);
// Runs the work once to warm up and then that many times.
double MedianSeconds(int runs, const std::function<void()>& work);

struct BenchEntry {
    BenchEntry(const char* name, void (*run)());
};

}  // namespace helvon

#define BENCH(Name)                                                      \
    static void Bench##Name();                                           \
    static const ::helvon::BenchEntry kBench##Name(#Name, &Bench##Name); \
    static void Bench##Name()
