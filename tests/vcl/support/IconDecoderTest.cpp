// Tests of the icon decoder: icons written here in each supported pixel format
// decode to the expected RGBA pixels, every malformed file is refused with a
// message, and the program's own icon decodes.
#include "vcl/support/IconDecoder.h"

#include "tests/CaseName.h"
#include "vcl/support/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

// Appends the low byteCount bytes of value, low byte first. For example, 0x0102 with 2 bytes gives
// 02 01.
void PutLe(Bytes& out, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// Overwrites bytes in place in the same order. Callers keep offset + byteCount within the buffer.
void PatchLe(Bytes& bytes, std::size_t offset, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// Pads with zeros until the row's length from rowStart is a multiple of four. A 2-byte row gets
// two zero bytes.
void PadToFour(Bytes& out, std::size_t rowStart)
{
    while ((out.size() - rowStart) % 4 != 0) {
        out.push_back('\0');
    }
}

// One icon image as written into a test file. values are top row first: palette
// indices up to 8 bits per pixel, 0xAARRGGBB above. mask rows use '#' for a
// masked-out (transparent) pixel.
struct TestImage {
    // width, height and bitCount are written as given. The header's height is doubled when
    // written, to count the mask rows.
    int width;
    int height;
    int bitCount;
    std::vector<std::uint32_t> palette;   // 0x00RRGGBB
    std::vector<std::uint32_t> values;
    std::vector<std::string> mask;
    // Any header size above the 40 bytes written is filled with zeros, which is how LongerHeader
    // builds a 108-byte header.
    std::uint32_t headerSize = 40;
};

// Indices of 8 bits or fewer are packed first pixel in the high bits, and a partial last byte is
// shifted up. For example, 4-bit values 15, 3, 0 give 0xF3, 0x00, then two pad bytes. Wider values
// are written as bitCount / 8 little-endian bytes, so 24 bits gives B, G, R. Values are not masked
// to bitCount.
void PutPixelRow(Bytes& out, const TestImage& image, int y)
{
    const std::size_t rowStart = out.size();
    if (image.bitCount <= 8) {
        unsigned accumulator = 0;
        int bits = 0;
        for (int x = 0; x < image.width; ++x) {
            accumulator = (accumulator << image.bitCount) | image.values[y * image.width + x];
            bits += image.bitCount;
            if (bits == 8) {
                out.push_back(static_cast<char>(accumulator));
                accumulator = 0;
                bits = 0;
            }
        }
        if (bits > 0) {
            out.push_back(static_cast<char>(accumulator << (8 - bits)));
        }
    } else {
        for (int x = 0; x < image.width; ++x) {
            PutLe(out, image.values[y * image.width + x], image.bitCount / 8);
        }
    }
    PadToFour(out, rowStart);
}

// Sets a bit for each '#', with the first pixel in the high bit. "..#" gives 0x20 followed by
// three pad bytes.
void PutMaskRow(Bytes& out, const std::string& row)
{
    const std::size_t rowStart = out.size();
    for (std::size_t x = 0; x < row.size(); x += 8) {
        std::uint8_t bits = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            bits = static_cast<std::uint8_t>(bits << 1 | (x + k < row.size() && row[x + k] == '#'));
        }
        out.push_back(static_cast<char>(bits));
    }
    PadToFour(out, rowStart);
}

// The 40 bytes written before the resize make up the full default header. The mask follows the
// pixel rows.
Bytes EncodeBitmap(const TestImage& image)
{
    Bytes out;
    PutLe(out, image.headerSize, 4);
    PutLe(out, image.width, 4);
    // The header's height counts both the pixel rows and the mask rows.
    PutLe(out, 2 * image.height, 4);
    PutLe(out, 1, 2);
    PutLe(out, image.bitCount, 2);
    PutLe(out, 0, 4);                                     // no compression
    for (int field = 0; field < 3; ++field) {
        PutLe(out, 0, 4);                                 // image size, resolution
    }
    // The colours-used count is the palette's own length. It can be shorter than 2^bitCount, as in
    // EightBitShortPalette, or non-zero for a 24-bit image, as in TwentyFourBitSkipsItsPalette.
    PutLe(out, static_cast<std::uint32_t>(image.palette.size()), 4);
    PutLe(out, 0, 4);
    out.resize(image.headerSize, '\0');
    for (std::uint32_t colour : image.palette) {
        // Each 0x00RRGGBB entry lands as B, G, R, 0.
        PutLe(out, colour, 4);
    }
    // Bitmap rows are stored bottom row first, so the top row of values is written last.
    for (int y = image.height - 1; y >= 0; --y) {
        PutPixelRow(out, image, y);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        PutMaskRow(out, image.mask[y]);
    }
    return out;
}

// Writes a 6-byte directory header of reserved 0, type 1 and the count, then 16 bytes per image.
// Images start at offset 6 + 16n, in order.
Bytes EncodeIcon(const std::vector<TestImage>& images)
{
    Bytes directory;
    PutLe(directory, 0, 2);
    PutLe(directory, 1, 2);
    PutLe(directory, static_cast<std::uint32_t>(images.size()), 2);
    Bytes data;
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const TestImage& image : images) {
        const Bytes bitmap = EncodeBitmap(image);
        // Only the low 8 bits of a side fit in a directory entry, so 256 is written as 0.
        directory.push_back(static_cast<char>(image.width & 0xFF));
        directory.push_back(static_cast<char>(image.height & 0xFF));
        // Writes a zero colour-count byte and a zero reserved byte.
        PutLe(directory, 0, 2);
        PutLe(directory, 1, 2);
        PutLe(directory, image.bitCount, 2);
        PutLe(directory, static_cast<std::uint32_t>(bitmap.size()), 4);
        PutLe(directory, offset, 4);
        offset += static_cast<std::uint32_t>(bitmap.size());
        data += bitmap;
    }
    return directory + data;
}

std::vector<std::string> Unmasked(int width, int height)
{
    return std::vector<std::string>(height, std::string(width, '.'));
}

struct DecodeCase {
    const char* name;
    std::vector<TestImage> images;
    int width;
    int height;
    // rgba holds four bytes per pixel, top row first.
    std::vector<std::uint8_t> rgba;
};

class DecodeIconTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeIconTest, GivesPixels)
{
    const TIconPicture picture = DecodeIcon(EncodeIcon(GetParam().images));
    EXPECT_EQ(picture.Width, GetParam().width);
    EXPECT_EQ(picture.Height, GetParam().height);
    EXPECT_EQ(picture.Rgba, GetParam().rgba);
}

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t White = 0xFFFFFF;

// For the two selection cases, the 4-bit pixel decodes green and the 8-bit pixel decodes blue,
// which shows which image won.
const TestImage OnePixel4Bit{1, 1, 4, {Red, Green}, {1}, {"."}};
const TestImage OnePixel8Bit{1, 1, 8, {Red, Blue}, {1}, {"."}};
const TestImage Square2x2Bit1{2, 2, 1, {Red, White}, {0, 1, 1, 0}, {"..", ".."}};

// In OneBitWithMaskAndPadding, the masked third pixel of row 0 decodes to 0, 0, 0, 0 even though
// its index is white. A 32-bit image with any non-zero alpha keeps that alpha over the mask; when
// all alphas are zero, the mask decides. LargestImageChosen picks the 2 x 2 image over the 1 x 1
// images. At equal size, the 8-bit image beats the 4-bit one and gives blue.
INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeIconTest,
    testing::Values(
        DecodeCase{"OneBitWithMaskAndPadding",
                   {{3, 2, 1, {0x000000, White}, {1, 0, 1, 0, 1, 1}, {"..#", "#.."}}},
                   3, 2,
                   {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 0,
                    0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255}},
        DecodeCase{"FourBitSixteenColours",
                   {{3, 1, 4, {Red, Green, Blue, 0x102030, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, White}, {15, 3, 0}, {"..."}}},
                   3, 1,
                   {255, 255, 255, 255, 0x10, 0x20, 0x30, 255, 255, 0, 0, 255}},
        DecodeCase{"EightBitShortPalette",
                   {{2, 2, 8, {Red, Green, Blue}, {2, 1, 0, 2}, {".#", ".."}}},
                   2, 2,
                   {0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 255}},
        DecodeCase{"TwentyFourBitRowPadding",
                   {{3, 1, 24, {}, {0x112233, 0x445566, 0x778899}, {".#."}}},
                   3, 1,
                   {0x11, 0x22, 0x33, 255, 0, 0, 0, 0, 0x77, 0x88, 0x99, 255}},
        DecodeCase{"ThirtyTwoBitAlphaOverridesMask",
                   {{2, 1, 32, {}, {0x80102030, 0xFF405060}, {"#."}}},
                   2, 1,
                   {0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xFF}},
        DecodeCase{"ThirtyTwoBitWithoutAlphaUsesMask",
                   {{2, 1, 32, {}, {0x00102030, 0x00405060}, {"#."}}},
                   2, 1,
                   {0, 0, 0, 0, 0x40, 0x50, 0x60, 255}},
        DecodeCase{"TwentyFourBitSkipsItsPalette",
                   {{1, 1, 24, {Red, Green}, {0x010203}, {"."}}},
                   1, 1,
                   {1, 2, 3, 255}},
        DecodeCase{"LongerHeader",
                   {{1, 1, 8, {Red, Green}, {1}, {"."}, 108}},
                   1, 1,
                   {0, 255, 0, 255}},
        DecodeCase{"LargestImageChosen",
                   {OnePixel8Bit, Square2x2Bit1, OnePixel4Bit},
                   2, 2,
                   {255, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255}},
        DecodeCase{"MoreColoursWinAtEqualSize",
                   {OnePixel4Bit, OnePixel8Bit},
                   1, 1,
                   {0, 0, 255, 255}}),
    CaseName<DecodeCase>);

// A 256 x 256 image, whose width byte is 0, must win over a 1 x 1 image. That shows the zero byte
// is read as 256, not as the smallest side.
TEST(DecodeIconSize, ReadsSideOf256FromZeroByte)
{
    const int side = 256;
    const TestImage big{side, side, 1, {0x000000, White}, std::vector<std::uint32_t>(side * side, 1),
                        Unmasked(side, side)};
    const Bytes file = EncodeIcon({big, OnePixel8Bit});
    // file[6] is the first directory entry's width byte.
    ASSERT_EQ(file[6], '\0');   // the directory writes 256 as 0
    const TIconPicture picture = DecodeIcon(file);
    EXPECT_EQ(picture.Width, side);
    EXPECT_EQ(picture.Height, side);
    EXPECT_EQ(picture.Rgba, std::vector<std::uint8_t>(side * side * 4, 255));
}

// Offsets into a one-image file: the directory, its entry, the bitmap header.
constexpr std::size_t TypeAt = 2, CountAt = 4, EntrySizeAt = 14, EntryOffsetAt = 18;
// The bitmap header starts at 6 + 16 = 22. Width, height, bit count, compression and colours used
// lie at 4, 8, 14, 16 and 32 bytes into it, and the palette at 40.
constexpr std::size_t HeaderSizeAt = 22, WidthAt = 26, HeightAt = 30, BitCountAt = 36, CompressionAt = 38,
                      ColoursUsedAt = 54, PaletteAt = 62;

struct Patch {
    std::size_t offset;
    std::uint32_t value;
    int byteCount;
};

struct FaultCase {
    const char* name;
    std::vector<Patch> patches;
    std::size_t keptBytes;   // the file is cut to this length (0: whole)
    std::string message;
};

class IconFaultTest : public testing::TestWithParam<FaultCase> {};

// A 2 x 2 image with 8 bits per pixel and a palette of 2 colours.
Bytes FaultBase()
{
    // The base file is 86 bytes: 22 of directory, 40 of header, 8 of palette, two 4-byte pixel
    // rows and two 4-byte mask rows.
    return EncodeIcon({{2, 2, 8, {Red, Green}, {0, 1, 1, 0}, Unmasked(2, 2)}});
}

// Applies the patches first, then cuts the file. The case passes when DecodeIcon throws an
// Exception whose message contains the fragment.
TEST_P(IconFaultTest, RaisesException)
{
    Bytes file = FaultBase();
    for (const Patch& patch : GetParam().patches) {
        PatchLe(file, patch.offset, patch.value, patch.byteCount);
    }
    if (GetParam().keptBytes > 0) {
        file.resize(GetParam().keptBytes);
    }
    try {
        DecodeIcon(file);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
    }
}

// With 86 bytes, ImageCutShort drops only the last mask byte.
const std::size_t BaseSize = FaultBase().size();

// HeightAbove256 writes 514, which reports 257 because the header counts the mask rows. TopDown
// writes -4, which reports -2. PaletteAt + 8 is the first pixel row after two palette entries, so
// writing 5 into it refers to colour 5 of 2. A width of 9 needs 12-byte rows, which ends 8 bytes
// past the 64-byte image. MaskPastEnd declares 60 bytes, one mask row short. Png writes the PNG
// signature where the header size would be.
INSTANTIATE_TEST_SUITE_P(
    Faults, IconFaultTest,
    testing::Values(
        FaultCase{"TooShortForHeader", {}, 5, "file too short for the icon file header"},
        FaultCase{"Cursor", {{TypeAt, 2, 2}}, 0, "not an icon file"},
        FaultCase{"ReservedSet", {{0, 1, 2}}, 0, "not an icon file"},
        FaultCase{"NoImages", {{CountAt, 0, 2}}, 0, "holds no images"},
        FaultCase{"DirectoryPastEnd", {{CountAt, 0xFFFF, 2}}, 0, "file too short for the directory of 65535 images"},
        FaultCase{"OffsetPastEnd", {{EntryOffsetAt, 0x10000, 4}}, 0, "file too short for image 1"},
        FaultCase{"SizePastEnd", {{EntrySizeAt, 0xFFFFFFFF, 4}}, 0, "file too short for image 1"},
        FaultCase{"OffsetAndSizeWrapAround", {{EntryOffsetAt, 0xFFFFFFF0, 4}, {EntrySizeAt, 0x20, 4}}, 0,
                  "file too short for image 1"},
        FaultCase{"ImageCutShort", {}, BaseSize - 1, "file too short for image 1"},
        FaultCase{"Png", {{HeaderSizeAt, 0x474E5089, 4}, {HeaderSizeAt + 4, 0x0A1A0A0D, 4}}, 0,
                  "PNG-compressed icon images are not supported"},
        FaultCase{"HeaderTooSmall", {{HeaderSizeAt, 12, 4}}, 0, "image header of 12 bytes is too small"},
        FaultCase{"HeaderPastImage", {{HeaderSizeAt, 0xFFFFFFFF, 4}}, 0, "file too short for the palette"},
        FaultCase{"ZeroWidth", {{WidthAt, 0, 4}}, 0, "image width 0 is outside 1 to 256"},
        FaultCase{"WidthAbove256", {{WidthAt, 257, 4}}, 0, "image width 257 is outside 1 to 256"},
        FaultCase{"NegativeWidth", {{WidthAt, 0xFFFFFFFE, 4}}, 0, "image width -2 is outside 1 to 256"},
        FaultCase{"ZeroHeight", {{HeightAt, 0, 4}}, 0, "image height 0 is outside 1 to 256"},
        FaultCase{"HeightAbove256", {{HeightAt, 514, 4}}, 0, "image height 257 is outside 1 to 256"},
        FaultCase{"TopDown", {{HeightAt, 0xFFFFFFFC, 4}}, 0, "image height -2 is outside 1 to 256"},
        FaultCase{"MostNegativeHeight", {{HeightAt, 0x80000000, 4}}, 0, "is outside 1 to 256"},
        FaultCase{"OddHeight", {{HeightAt, 3, 4}}, 0, "image height 3 does not count the mask rows"},
        FaultCase{"SixteenBits", {{BitCountAt, 16, 2}}, 0, "images of 16 bits per pixel are not supported"},
        FaultCase{"TwoBits", {{BitCountAt, 2, 2}}, 0, "images of 2 bits per pixel are not supported"},
        FaultCase{"Compressed", {{CompressionAt, 1, 4}}, 0, "compressed bitmap images are not supported"},
        FaultCase{"PaletteTooLarge", {{BitCountAt, 1, 2}, {ColoursUsedAt, 3, 4}}, 0,
                  "a palette of 3 colours is too large for a 1-bit image"},
        FaultCase{"PalettePastEnd", {{BitCountAt, 24, 2}, {ColoursUsedAt, 0xFFFFFFFF, 4}}, 0,
                  "file too short for the palette"},
        FaultCase{"PixelPastPalette", {{PaletteAt + 8, 0x05050505, 4}}, 0, "a pixel refers to colour 5 of a palette of 2"},
        FaultCase{"PixelRowsPastEnd", {{WidthAt, 9, 4}}, 0, "file too short for the pixel rows"},
        FaultCase{"MaskPastEnd", {{EntrySizeAt, 40 + 8 + 8 + 4, 4}}, 0, "file too short for the mask rows"}),
    CaseName<FaultCase>);

TEST(ProgramIcon, DecodesTo32By32WithTransparentCorners)
{
    // Reads the whole icon as bytes from the source tree.
    std::ifstream in(HEX2ASCII_SOURCE_DIR "/shell/MAINICON.ico", std::ios::binary);
    ASSERT_TRUE(in) << "cannot open shell/MAINICON.ico";
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file holds one directory entry and one image of 2216 bytes.
    ASSERT_EQ(file.size(), 6u + 16u + 2216u);
    EXPECT_EQ(static_cast<unsigned char>(file[BitCountAt]), 8);   // one 256-colour image

    const TIconPicture picture = DecodeIcon(file);
    ASSERT_EQ(picture.Width, 32);
    ASSERT_EQ(picture.Height, 32);
    int transparent = 0;
    int opaque = 0;
    // Alpha is every fourth byte, starting at byte 3. Each value must be either 0 or 255, and more
    // than half of the 1024 pixels must be opaque.
    for (std::size_t i = 3; i < picture.Rgba.size(); i += 4) {
        transparent += picture.Rgba[i] == 0;
        opaque += picture.Rgba[i] == 255;
    }
    EXPECT_EQ(transparent + opaque, 32 * 32);
    EXPECT_GT(transparent, 0);
    EXPECT_GT(opaque, 32 * 32 / 2);
    EXPECT_EQ(picture.Rgba[3], 0) << "the top-left corner is off the tile";
}

} // namespace
