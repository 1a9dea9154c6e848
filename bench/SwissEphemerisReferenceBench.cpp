// The reference the chart benchmarks are measured against: the Swiss Ephemeris library called
// directly for the same work as one chart (twelve points with their speeds, the cusps and,
// for sidereal charts, the ayanamsa), with nothing of the program around it.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <array>

namespace velmora {
namespace {

void BM_SwissEphemerisReference(benchmark::State& state) {
    char path[] = VELMORA_SWE_EPHE_DIR;
    swe_set_ephe_path(path);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    constexpr std::array<int, 12> kBodies = {SE_SUN,     SE_MOON,    SE_MERCURY,   SE_VENUS,
                                             SE_MARS,    SE_JUPITER, SE_SATURN,    SE_URANUS,
                                             SE_NEPTUNE, SE_PLUTO,   SE_MEAN_APOG, SE_MEAN_NODE};
    constexpr std::array<int, 4> kHouses = {'P', 'C', 'R', 'E'};
    std::array<double, 6> xx{};
    std::array<double, 13> cusps{};
    std::array<double, 10> angles{};
    std::array<char, AS_MAXCH> error{};
    int step = 0;
    for (auto _ : state) {
        // The instants of BM_ComputeChart: 1900..2099, moving on by 37 minutes.
        const double jd = 2415020.5 + (step % 200) * 365.2425 + ((step * 37) % 525600) / 1440.0;
        for (int body : kBodies) {
            swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, xx.data(), error.data());
        }
        swe_houses_ex(jd, 0, 47.6167, -122.3333, kHouses[static_cast<size_t>(step % 4)],
                      cusps.data(), angles.data());
        if (step % 2 == 1) {
            double ayanamsa = 0.0;
            swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &ayanamsa, error.data());
            benchmark::DoNotOptimize(ayanamsa);
        }
        benchmark::DoNotOptimize(xx);
        benchmark::DoNotOptimize(cusps);
        ++step;
    }
}
BENCHMARK(BM_SwissEphemerisReference);

}  // namespace
}  // namespace velmora
