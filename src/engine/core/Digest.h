#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace helvon {

// MD5 as 32 lower-case hexadecimal digits. It tells damaged files from whole ones; it proves nothing else.
class Md5 {
public:
    static std::string Of(std::string_view bytes);
    static std::string OfFile(const std::string& path);

    Md5();
    void Add(std::string_view bytes);
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace helvon
