// The icon directory rewritten: each 14-byte group entry (ending in a resource
// id) becomes a 16-byte file entry (ending in the image's offset in the file).
#include "vcl/win32/IconGroup.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t HeaderSize = 6;
constexpr std::size_t GroupEntrySize = 14;
constexpr std::size_t FileEntrySize = 16;
constexpr std::size_t SharedEntryBytes = 12;   // size, colours, planes, bits and byte count

unsigned ReadWord(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

std::string IconFileOfGroup(std::string_view group, const std::function<std::string_view(int id)>& image)
{
    if (group.size() < HeaderSize) {
        return {};
    }
    const std::size_t declared = ReadWord(group, 4);
    const std::size_t count = std::min(declared, (group.size() - HeaderSize) / GroupEntrySize);
    std::vector<std::string_view> images;
    for (std::size_t i = 0; i < count; ++i) {
        images.push_back(image(static_cast<int>(ReadWord(group, HeaderSize + i * GroupEntrySize + SharedEntryBytes))));
    }
    std::string file(group.substr(0, 4));
    AppendLittleEndian(file, static_cast<std::uint32_t>(count), 2);
    std::size_t offset = HeaderSize + count * FileEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = HeaderSize + i * GroupEntrySize;
        file += group.substr(entry, SharedEntryBytes - 4);
        AppendLittleEndian(file, static_cast<std::uint32_t>(images[i].size()), 4);   // what the image really holds
        AppendLittleEndian(file, static_cast<std::uint32_t>(offset), 4);
        offset += images[i].size();
    }
    for (const std::string_view bytes : images) {
        file += bytes;
    }
    return file;
}
