#include "script/modules/sproto/Format.h"

#include <algorithm>

namespace helvon::lua::sproto {
namespace {

constexpr size_t kWord = 2;
constexpr size_t kLength = 4;
constexpr size_t kGroup = 8;
constexpr uint8_t kRunMask = 0xFF;
constexpr size_t kLongestRun = 256;
// Inside a run, a group with this many zeros costs no more than it would on its own.
constexpr int kZerosInRun = 2;

std::string_view ReadBlock(WireReader& reader) {
    return reader.Take(reader.Fixed(kLength));
}

// How many groups from the start of `bytes` go as they are.
size_t RunLength(std::string_view bytes) {
    size_t groups = 0;
    for (; groups < kLongestRun && !bytes.empty(); ++groups, bytes.remove_prefix(kGroup)) {
        if (std::count(bytes.begin(), bytes.begin() + kGroup, '\0') > (groups == 0 ? 0 : kZerosInRun)) break;
    }
    return groups;
}

void AppendMasked(std::string& packed, std::string_view group) {
    const size_t mask = packed.size();
    packed += '\0';
    for (size_t i = 0; i < kGroup; ++i) {
        if (group[i] == '\0') continue;
        packed[mask] = static_cast<char>(packed[mask] | 1 << i);
        packed += group[i];
    }
}

}  // namespace

int64_t Slot::AsInteger() const {
    return small ? *small : ReadInteger(block);
}

std::string_view Slot::AsBlock() const {
    if (small) throw Error("expected a block, found a small number");
    return block;
}

size_t ReadStruct(std::string_view bytes, const std::function<void(int64_t, const Slot&)>& visit) {
    WireReader reader(bytes);
    WireReader words(reader.Take(reader.Fixed(kWord) * kWord));
    for (int64_t tag = 0; words.Left() > 0;) {
        const auto word = static_cast<int>(words.Fixed(kWord));
        if (word % 2 == 1) {
            tag += (word + 1) / 2;
        } else {
            visit(tag++, word == 0 ? Slot{.block = ReadBlock(reader)} : Slot{.small = word / 2 - 1});
        }
    }
    return bytes.size() - reader.Left();
}

void ReadBlocks(std::string_view bytes, const std::function<void(std::string_view)>& visit) {
    for (WireReader reader(bytes); reader.Left() > 0;) visit(ReadBlock(reader));
}

int64_t ReadInteger(std::string_view bytes) {
    if (bytes.size() == sizeof(int32_t)) return static_cast<int32_t>(FromLittleEndian(bytes));
    if (bytes.size() == sizeof(int64_t)) return static_cast<int64_t>(FromLittleEndian(bytes));
    throw Error("an integer cannot have {} bytes", bytes.size());
}

void AppendBlock(std::string& bytes, std::string_view block) {
    AppendLittleEndian(bytes, block.size(), kLength);
    bytes += block;
}

void StructWriter::AddBlock(int tag, std::string_view block) {
    AddWord(tag, 0);
    AppendBlock(blocks_, block);
}

void StructWriter::AddWord(int tag, uint64_t word) {
    if (tag > nextTag_) AppendLittleEndian(words_, (tag - nextTag_) * 2 - 1, kWord);
    AppendLittleEndian(words_, word, kWord);
    nextTag_ = tag + 1;
}

std::string StructWriter::Bytes() const {
    std::string bytes;
    AppendLittleEndian(bytes, words_.size() / kWord, kWord);
    return bytes + words_ + blocks_;
}

std::string Pack(std::string_view bytes) {
    std::string padded(bytes);
    padded.resize((bytes.size() + kGroup - 1) / kGroup * kGroup);
    std::string packed;
    for (std::string_view rest = padded; !rest.empty();) {
        const size_t run = RunLength(rest);
        if (run == 0) {
            AppendMasked(packed, rest);
        } else {
            packed += {static_cast<char>(kRunMask), static_cast<char>(run - 1)};
            packed += rest.substr(0, run * kGroup);
        }
        rest.remove_prefix(std::max<size_t>(run, 1) * kGroup);
    }
    return packed;
}

std::string Unpack(std::string_view packed) {
    std::string bytes;
    for (WireReader reader(packed); reader.Left() > 0;) {
        const uint64_t mask = reader.Fixed(1);
        if (mask == kRunMask) {
            bytes += reader.Take((reader.Fixed(1) + 1) * kGroup);
            continue;
        }
        for (size_t i = 0; i < kGroup; ++i) bytes += (mask >> i & 1) ? reader.Take(1).front() : '\0';
    }
    return bytes;
}

}  // namespace helvon::lua::sproto
