#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Little-endian reads and writes of fixed-size values at a byte position. Every binary file
// format of the program (chart record, options, chart index, dBASE tables, analysis index)
// goes through these, never through a copied struct.
namespace velmora {

inline uint16_t GetUint16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t GetInt16(const unsigned char* p) { return static_cast<int16_t>(GetUint16(p)); }
inline uint32_t GetUint32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t GetInt32(const unsigned char* p) { return static_cast<int32_t>(GetUint32(p)); }
inline uint64_t GetUint64(const unsigned char* p) {
    return static_cast<uint64_t>(GetUint32(p)) | (static_cast<uint64_t>(GetUint32(p + 4)) << 32);
}
inline float GetFloat32(const unsigned char* p) { return std::bit_cast<float>(GetUint32(p)); }
inline double GetFloat64(const unsigned char* p) { return std::bit_cast<double>(GetUint64(p)); }

inline void PutUint16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
inline void PutInt16(unsigned char* p, int16_t v) { PutUint16(p, static_cast<uint16_t>(v)); }
inline void PutUint32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void PutInt32(unsigned char* p, int32_t v) { PutUint32(p, static_cast<uint32_t>(v)); }
inline void PutUint64(unsigned char* p, uint64_t v) {
    PutUint32(p, static_cast<uint32_t>(v));
    PutUint32(p + 4, static_cast<uint32_t>(v >> 32));
}
inline void PutFloat32(unsigned char* p, float v) { PutUint32(p, std::bit_cast<uint32_t>(v)); }
inline void PutFloat64(unsigned char* p, double v) { PutUint64(p, std::bit_cast<uint64_t>(v)); }

}  // namespace velmora
