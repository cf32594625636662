#pragma once

// Prints the usual benchmark table, then one line per comparison of our case with its peer:
//   ratio <name>: <ours> / <peer> = <x>
// Both figures are medians over the repetitions of the same run (--benchmark_repetitions),
// optionally divided by a counter of each case (per changed texel, per pixel, ...).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

struct Ratio {
    std::string name;
    std::string ours;  // benchmark name with its arguments, e.g. "BM_Stamp/512/5"
    std::string peer;
    std::string oursPer;  // counter to divide the time by ("" keeps the time)
    std::string peerPer;
};

struct Sample {
    std::vector<double> seconds;
    std::map<std::string, std::vector<double>> counters;
};

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

constexpr const char* kMedianSuffix = " (median)";

class Reporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so logs and pipes get plain text.
    Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            // With --benchmark_report_aggregates_only only the aggregates arrive: take the median.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            std::string key = r.run_name.function_name;
            if (!r.run_name.args.empty()) key += "/" + r.run_name.args;
            if (median) key += kMedianSuffix;
            Sample& s = samples[key];
            s.seconds.push_back(r.GetAdjustedRealTime() /
                                benchmark::GetTimeUnitMultiplier(r.time_unit));
            for (const auto& [name, c] : r.counters) s.counters[name].push_back(c.value);
        }
    }
    std::map<std::string, Sample> samples;
};

inline std::string Format(double seconds, const std::string& per) {
    char buf[64];
    const char* unit = "s";
    double v = seconds;
    if (seconds < 1e-6) {
        v = seconds * 1e9, unit = "ns";
    } else if (seconds < 1e-3) {
        v = seconds * 1e6, unit = "us";
    } else if (seconds < 1) {
        v = seconds * 1e3, unit = "ms";
    }
    // "texels" reads as "/texel".
    std::string each = per;
    if (each.size() > 1 && each.back() == 's') each.pop_back();
    std::snprintf(buf, sizeof buf, "%.4g %s%s%s", v, unit, each.empty() ? "" : "/", each.c_str());
    return buf;
}

// The median time of one case, per counter unit when `per` names a counter; < 0 when missing.
inline double Value(const Reporter& rep, const std::string& key, const std::string& per) {
    auto it = rep.samples.find(key + kMedianSuffix);
    if (it == rep.samples.end()) it = rep.samples.find(key);
    if (it == rep.samples.end()) return -1;
    const double t = Median(it->second.seconds);
    if (per.empty()) return t;
    auto c = it->second.counters.find(per);
    if (c == it->second.counters.end()) return -1;
    const double n = Median(c->second);
    return n > 0 ? t / n : -1;
}

// Runs the benchmarks and prints the ratio lines; cases that did not run are named as missing.
inline int Main(int argc, char** argv, const std::function<std::vector<Ratio>()>& ratios,
                const std::function<void(const Reporter&)>& after = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // The table's last colour reset goes on a line of its own, so each ratio line starts clean.
    std::printf("\n");
    for (const Ratio& r : ratios()) {
        const double a = Value(rep, r.ours, r.oursPer), b = Value(rep, r.peer, r.peerPer);
        if (a < 0 || b <= 0) {
            std::printf("ratio %s: missing (%s%s%s)\n", r.name.c_str(), a < 0 ? r.ours.c_str() : "",
                        a < 0 && b <= 0 ? ", " : "", b <= 0 ? r.peer.c_str() : "");
            continue;
        }
        std::printf("ratio %s: %s / %s = %.3f\n", r.name.c_str(), Format(a, r.oursPer).c_str(),
                    Format(b, r.peerPer).c_str(), a / b);
    }
    if (after) after(rep);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchratio
