#pragma once
#include <cstdint>
#include <string_view>

// The CRC-32 of zip and PNG files (reflected polynomial 0xEDB88320). Ours rather than zlib's: the
// browser build has no zlib without a download.
class Crc32 {
public:
    static uint32_t of(std::string_view bytes);
};
