#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "places/CityTable.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kTowns = 30000;

// Upper-case names of kTowns distinct towns, sorted, each padded to 29 characters.
std::vector<std::string> TownNames() {
    std::vector<std::string> names;
    uint32_t seed = 12345;
    for (int i = 0; i < kTowns; ++i) {
        std::string name;
        const int letters = 4 + static_cast<int>(seed % 9);
        for (int k = 0; k < letters; ++k) {
            seed = seed * 1103515245u + 12345u;
            name += static_cast<char>('A' + (seed >> 16) % 26);
        }
        name += std::to_string(i);  // distinct
        name.resize(29, ' ');
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A city.dbf of kTowns records laid out like the shipped one: name, code, area, latitude,
// longitude, population (61-byte records).
std::string WriteCityTable(const std::vector<std::string>& names) {
    const fs::path dir =
        fs::temp_directory_path() / ("velmora-bench-dbf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const int lengths[] = {29, 4, 3, 7, 8, 9};
    std::string header(32, '\0');
    const int fieldCount = 6;
    const int headerLength = 32 + 32 * fieldCount + 1;
    const int recordLength = 61;
    header[0] = 3;
    for (int i = 0; i < 4; ++i) header[4 + i] = static_cast<char>((kTowns >> (8 * i)) & 0xFF);
    header[8] = static_cast<char>(headerLength & 0xFF);
    header[9] = static_cast<char>(headerLength >> 8);
    header[10] = static_cast<char>(recordLength);
    for (int n = 0; n < fieldCount; ++n) {
        std::string descriptor(32, '\0');
        descriptor[0] = static_cast<char>('A' + n);
        descriptor[11] = n == 0 ? 'C' : 'N';
        descriptor[16] = static_cast<char>(lengths[n]);
        header += descriptor;
    }
    header += '\x0D';
    std::ofstream out(dir / "city.dbf", std::ios::binary | std::ios::trunc);
    out << header;
    for (const std::string& name : names) out << ' ' << name << "  41  0  47.22   -8.32    12345";
    out << '\x1A';
    return dir.string() + "/";
}

struct Fixture {
    std::vector<std::string> names = TownNames();
    std::string dataDir = WriteCityTable(names);
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// One search per iteration, cycling through probes; reports the record reads per search.
void RunSearches(benchmark::State& state, const std::vector<std::string>& probes) {
    CityTable table(Shared().dataDir);
    size_t next = 0;
    const uint64_t readsBefore = table.RecordReads();
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.FindKey(probes[next]));
        next = (next + 1) % probes.size();
    }
    state.counters["reads/search"] = static_cast<double>(table.RecordReads() - readsBefore) /
                                     static_cast<double>(state.iterations());
}

std::vector<std::string> Probes(size_t length, const std::string& suffix) {
    std::vector<std::string> probes;
    const std::vector<std::string>& names = Shared().names;
    for (size_t i = 0; i < names.size(); i += 29)
        probes.push_back(names[i].substr(0, length) + suffix);
    return probes;
}

// A whole record key: found.
void BM_FindKeyWholeName(benchmark::State& state) { RunSearches(state, Probes(29, "")); }
BENCHMARK(BM_FindKeyWholeName);

// Three typed letters, as the locality field searches: found.
void BM_FindKeyThreeLetters(benchmark::State& state) { RunSearches(state, Probes(3, "")); }
BENCHMARK(BM_FindKeyThreeLetters);

// A name no record continues: not found, placed.
void BM_FindKeyMissing(benchmark::State& state) { RunSearches(state, Probes(6, "#")); }
BENCHMARK(BM_FindKeyMissing);

// Adding a town and deleting it again: each rewrites the table through a temporary file.
void BM_AddAndDeleteTown(benchmark::State& state) {
    CityTable table(Shared().dataDir);
    const std::string town = "MMMMNEWTOWN                    41  0  47.22   -8.32    12345";
    for (auto _ : state) {
        table.AddRecord(town);
        table.DeleteRecord(table.FindKey(table.RecordKey(town)).position);
    }
}
BENCHMARK(BM_AddAndDeleteTown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
