// Tests of the icon file put together from an icon group resource: the program's
// own icon, split as windres splits it, decodes to the same picture.
#include "vcl/win32/IconGroup.h"

#include "vcl/support/IconDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

unsigned Word(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

unsigned Long(const std::string& bytes, std::size_t at)
{
    return Word(bytes, at) | Word(bytes, at + 2) << 16;
}

// What windres makes of an icon file: a group whose entries name icon
// resources 1, 2, ... and the images as those resources.
struct TSplitIcon {
    std::string group;
    std::map<int, std::string> images;
};

TSplitIcon Split(const std::string& file)
{
    TSplitIcon split;
    split.group = file.substr(0, 6);
    for (unsigned i = 0; i < Word(file, 4); ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int id = static_cast<int>(i + 1);
        split.group += file.substr(entry, 12);
        split.group += static_cast<char>(id);
        split.group += '\0';
        split.images[id] = file.substr(Long(file, entry + 12), Long(file, entry + 8));
    }
    return split;
}

std::string ProgramIcon()
{
    std::ifstream in(HEX2ASCII_SOURCE_DIR "/shell/MAINICON.ico", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(IconFileOfGroup, GivesBackTheIconFileThatWindresSplit)
{
    const std::string file = ProgramIcon();
    ASSERT_GT(file.size(), 22u) << "cannot read shell/MAINICON.ico";
    TSplitIcon split = Split(file);
    const auto image = [&](int id) -> std::string_view { return split.images[id]; };

    const std::string rebuilt = IconFileOfGroup(split.group, image);

    const TIconPicture original = DecodeIcon(file);
    const TIconPicture picture = DecodeIcon(rebuilt);
    EXPECT_EQ(picture.Width, original.Width);
    EXPECT_EQ(picture.Height, original.Height);
    EXPECT_EQ(picture.Rgba, original.Rgba);
}

TEST(IconFileOfGroup, TakesOnlyTheEntriesThatTheGroupHolds)
{
    const std::string group("\0\0\1\0\5\0", 6);   // five images announced, none there

    const std::string file = IconFileOfGroup(group, [](int) { return std::string_view("x"); });

    EXPECT_EQ(file, std::string("\0\0\1\0\0\0", 6));
}

} // namespace
