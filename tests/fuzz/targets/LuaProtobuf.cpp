#include <google/protobuf/descriptor.pb.h>

#include "fuzz/FuzzTarget.h"

namespace helvon {
namespace {

// The input is decoded as a descriptor set, whose own descriptors are registered at the start, and what comes out must
// encode, and encode again the same after a second decoding. Then it is registered as a descriptor set itself.
constexpr std::string_view kCheck = R"lua(
    local protobuf = require "protobuf.c"
    local name = "google.protobuf.FileDescriptorSet"
    local registered = false
    return function(input, descriptors)
        if not registered then
            protobuf.register(descriptors)
            registered = true
        end
        local decoded, message = pcall(protobuf.decode, name, input)
        if decoded then
            local bytes = protobuf.encode(name, message)
            assert(protobuf.encode(name, protobuf.decode(name, bytes)) == bytes, "a message came back changed")
        end
        pcall(protobuf.register, input)
    end
)lua";

std::string DescriptorOfDescriptors() {
    google::protobuf::FileDescriptorSet set;
    google::protobuf::FileDescriptorProto::descriptor()->file()->CopyTo(set.add_file());
    return set.SerializeAsString();
}

}  // namespace

HELVON_FUZZ_TARGET(LuaProtobuf) {
    static const std::string descriptors = DescriptorOfDescriptors();
    RunFuzzedLua(kCheck, input, descriptors);
}

}  // namespace helvon
