#pragma once

// One message of the game socket, made either for writing or over received bytes for reading. Whole numbers are
// little-endian and floats big-endian. Sent strings carry a 2-byte count and received ones a 4-byte count; the game
// server expects both. Whatever cannot be done throws, and leaves the buffer as it was.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Object.h"

namespace helvon {

class ByteBuffer : public Object {
public:
    static constexpr size_t kLongestBlock = 65535;

    // Without bytes, it is a buffer for writing.
    explicit ByteBuffer(std::string received = "");

    void WriteByte(uint8_t number) { Write(number, sizeof number); }
    void WriteShort(uint16_t number) { Write(number, sizeof number); }
    void WriteInt(int32_t number) { Write(number, sizeof number); }
    void WriteLong(int64_t number) { Write(number, sizeof number); }
    void WriteFloat(float number);
    void WriteDouble(double number);
    void WriteBytes(std::string_view bytes);

    uint8_t ReadByte() { return Read(sizeof(uint8_t)); }
    uint16_t ReadShort() { return Read(sizeof(uint16_t)); }
    int32_t ReadInt() { return static_cast<int32_t>(Read(sizeof(int32_t))); }
    int64_t ReadLong() { return static_cast<int64_t>(Read(sizeof(int64_t))); }
    float ReadFloat();
    double ReadDouble();
    std::string ReadBytes();

    const std::string& ToBytes() const;
    void Flush() const { CheckOpen(); }
    void Close();

private:
    enum class Mode { Writing, Reading, Closed };

    void CheckOpen() const;
    void Write(uint64_t bits, size_t width);
    uint64_t Read(size_t width);
    std::string_view Take(size_t count);

    Mode mode_;
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace helvon
