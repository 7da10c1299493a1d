#include "shell/network/ByteBuffer.h"

#include <bit>

#include "engine/core/LittleEndian.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

ByteBuffer::ByteBuffer(std::string received)
    : mode_(received.empty() ? Mode::Writing : Mode::Reading), bytes_(std::move(received)) {}

void ByteBuffer::WriteFloat(float number) {
    Write(__builtin_bswap32(std::bit_cast<uint32_t>(number)), sizeof number);
}

void ByteBuffer::WriteDouble(double number) {
    Write(__builtin_bswap64(std::bit_cast<uint64_t>(number)), sizeof number);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    if (bytes.size() > kLongestBlock)
        throw Error("{} bytes are more than the {} that fit", bytes.size(), kLongestBlock);
    WriteShort(bytes.size());
    bytes_ += bytes;
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(__builtin_bswap32(Read(sizeof(float))));
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(__builtin_bswap64(Read(sizeof(double))));
}

std::string ByteBuffer::ReadBytes() {
    const int32_t count = ReadInt();
    const size_t left = bytes_.size() - position_;
    if (count < 0 || static_cast<size_t>(count) > left) {
        position_ -= sizeof count;
        throw Error("the count is {}, but {} bytes are left", count, left);
    }
    return std::string(Take(count));
}

const std::string& ByteBuffer::ToBytes() const {
    CheckOpen();
    return bytes_;
}

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    std::string().swap(bytes_);
}

void ByteBuffer::CheckOpen() const {
    if (mode_ == Mode::Closed) throw Error("the buffer is closed");
}

void ByteBuffer::Write(uint64_t bits, size_t width) {
    CheckOpen();
    if (mode_ != Mode::Writing) throw Error("the buffer is for reading");
    AppendLittleEndian(bytes_, bits, width);
}

uint64_t ByteBuffer::Read(size_t width) {
    return FromLittleEndian(Take(width));
}

std::string_view ByteBuffer::Take(size_t count) {
    CheckOpen();
    if (mode_ != Mode::Reading) throw Error("the buffer has nothing to read");
    if (count > bytes_.size() - position_) throw Error("the read goes past the end of the buffer");
    return std::string_view(bytes_).substr(std::exchange(position_, position_ + count), count);
}

// To Lua, texts and bytes are both strings.
REFLECT(ByteBuffer, Object) {
    type.exported("Helvon")
        .constructor<>()
        .constructor<std::string>()
        .method("WriteByte", &ByteBuffer::WriteByte, Lua)
        .method("WriteShort", &ByteBuffer::WriteShort, Lua)
        .method("WriteInt", &ByteBuffer::WriteInt, Lua)
        .method("WriteLong", &ByteBuffer::WriteLong, Lua)
        .method("WriteFloat", &ByteBuffer::WriteFloat, Lua)
        .method("WriteDouble", &ByteBuffer::WriteDouble, Lua)
        .method("WriteString", &ByteBuffer::WriteBytes, Lua)
        .method("WriteBytes", &ByteBuffer::WriteBytes, Lua)
        .method("WriteBuffer", &ByteBuffer::WriteBytes, Lua)
        .method("ReadByte", &ByteBuffer::ReadByte, Lua)
        .method("ReadShort", &ByteBuffer::ReadShort, Lua)
        .method("ReadInt", &ByteBuffer::ReadInt, Lua)
        .method("ReadLong", &ByteBuffer::ReadLong, Lua)
        .method("ReadFloat", &ByteBuffer::ReadFloat, Lua)
        .method("ReadDouble", &ByteBuffer::ReadDouble, Lua)
        .method("ReadString", &ByteBuffer::ReadBytes, Lua)
        .method("ReadBytes", &ByteBuffer::ReadBytes, Lua)
        .method("ReadBuffer", &ByteBuffer::ReadBytes, Lua)
        .method("ToBytes", &ByteBuffer::ToBytes, Lua)
        .method("Flush", &ByteBuffer::Flush, Lua)
        .method("Close", &ByteBuffer::Close, Lua);
}

}  // namespace helvon
