#pragma once

// The bytes of sproto, all little-endian. A struct is a 16-bit count, that many 16-bit words, and then its blocks; a
// block is a 32-bit length and its bytes. The words go through the tags from 0: an odd word skips (word + 1) / 2
// tags, 0 says that the tag's value is the next block, and any other holds the value word / 2 - 1.

#include <functional>

#include "script/modules/Wire.h"

namespace helvon::lua::sproto {

inline constexpr int64_t kLargestSmall = 32766;

// The value of one tag.
struct Slot {
    std::optional<int> small;
    std::string_view block;

    int64_t AsInteger() const;
    std::string_view AsBlock() const;
};

// Gives the number of bytes that the struct takes up.
size_t ReadStruct(std::string_view bytes, const std::function<void(int64_t tag, const Slot&)>& visit);
// Goes through an array of strings or structs.
void ReadBlocks(std::string_view bytes, const std::function<void(std::string_view)>& visit);
// Of four or eight bytes.
int64_t ReadInteger(std::string_view bytes);

void AppendBlock(std::string& bytes, std::string_view block);

// Tags must rise.
class StructWriter {
public:
    void AddSmall(int tag, int64_t value) { AddWord(tag, (value + 1) * 2); }
    void AddBlock(int tag, std::string_view block);
    std::string Bytes() const;

private:
    void AddWord(int tag, uint64_t word);

    int nextTag_ = 0;
    std::string words_;
    std::string blocks_;
};

// Packing pads to groups of eight bytes. A group becomes a mask of its bytes that are not zero, and those bytes. The
// mask FF is followed by a count N and by N + 1 groups as they are.
std::string Pack(std::string_view bytes);
std::string Unpack(std::string_view packed);

}  // namespace helvon::lua::sproto
