// Reads the icon directory, picks the largest image and turns its bitmap (colour
// rows plus the transparency mask, both bottom-up) into top-down RGBA pixels.
#include "vcl/support/IconDecoder.h"

#include "vcl/support/SysUtils.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// The bound that CheckedSide applies, and the side that a directory entry's 0 stands for.
constexpr int MaxIconSide = 256;
// The reserved word, the type word and the image count, two bytes each.
constexpr std::size_t DirectoryHeaderSize = 6;
// Each entry holds width and height bytes, then the bit count at 6, the image size at 8 and the
// image offset at 12; the other bytes are not read.
constexpr std::size_t DirectoryEntrySize = 16;
// The palette starts after the header's own stated size, which may exceed these 40 bytes.
constexpr std::size_t BitmapHeaderSize = 40;
constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);

[[noreturn]] void Fault(const std::string& what)
{
    throw Exception("icon: " + what);
}

// Little-endian reads that never leave the bytes they were given.
class TByteView {
public:
    explicit TByteView(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Size() const { return bytes_.size(); }

    TByteView Slice(std::uint64_t offset, std::uint64_t length, const std::string& what) const
    {
        // Length is compared with what remains after offset, so no sum of offset and length is
        // formed that could overflow.
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            Fault("file too short for " + what);
        }
        return TByteView(bytes_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    }

    // Callers read only within a view that Slice sized for those reads.
    std::uint8_t U8(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }

    std::uint32_t Le(std::size_t offset, int byteCount) const
    {
        std::uint32_t value = 0;
        // Bytes are folded from the highest address down, so the bytes 34 12 at offset give
        // 0x1234.
        for (int i = byteCount - 1; i >= 0; --i) {
            value = (value << 8) | U8(offset + static_cast<std::size_t>(i));
        }
        return value;
    }

    std::uint16_t U16(std::size_t offset) const { return static_cast<std::uint16_t>(Le(offset, 2)); }
    std::uint32_t U32(std::size_t offset) const { return Le(offset, 4); }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }

    bool StartsWith(std::string_view prefix) const { return bytes_.starts_with(prefix); }

private:
    std::string_view bytes_;
};

struct TDirectoryEntry {
    // Width times height, with 0 read as 256, so an entry of 256 by 256 has area 65536.
    int area;
    int bitCount;
    std::uint32_t size;
    std::uint32_t offset;
};

int SideFromEntry(std::uint8_t side)
{
    return side == 0 ? MaxIconSide : side;   // a side of 256 does not fit the byte
}

std::vector<TDirectoryEntry> ReadDirectory(const TByteView& file)
{
    const TByteView header = file.Slice(0, DirectoryHeaderSize, "the icon file header");
    // The reserved word must be 0 and the type 1; any other value is refused.
    if (header.U16(0) != 0 || header.U16(2) != 1) {
        Fault("not an icon file");
    }
    const std::uint16_t count = header.U16(4);
    if (count == 0) {
        Fault("the icon file holds no images");
    }
    // The count is widened before the multiply, and the whole table must fit in the file before
    // any entry is read.
    const TByteView table = file.Slice(DirectoryHeaderSize, std::uint64_t{count} * DirectoryEntrySize,
                                      "the directory of " + std::to_string(count) + " images");
    std::vector<TDirectoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * DirectoryEntrySize;
        // Each entry's image size and offset are checked later, by the Slice in DecodeIcon.
        entries.push_back({SideFromEntry(table.U8(at)) * SideFromEntry(table.U8(at + 1)), table.U16(at + 6),
                           table.U32(at + 8), table.U32(at + 12)});
    }
    return entries;
}

// The largest image; of equal sizes, the one with the most colours, then the first.
std::size_t ChooseLargest(const std::vector<TDirectoryEntry>& entries)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const TDirectoryEntry& e = entries[i];
        const TDirectoryEntry& b = entries[best];
        // The comparisons are strict, so the earlier entry wins a full tie; 32x32 at 32 bits beats
        // 32x32 at 8 bits, and 48x48 at 8 bits beats both.
        if (e.area > b.area || (e.area == b.area && e.bitCount > b.bitCount)) {
            best = i;
        }
    }
    return best;
}

struct TBitmapLayout {
    int width;
    int height;
    int bitCount;
    std::size_t paletteOffset;
    std::size_t paletteCount;
};

bool IsSupportedBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

int CheckedSide(std::int64_t side, const char* name)
{
    // Zero and negative sides fail here too, which covers a height stored as negative.
    if (side < 1 || side > MaxIconSide) {
        Fault("image " + std::string(name) + " " + std::to_string(side) + " is outside 1 to 256");
    }
    return static_cast<int>(side);
}

// Colours of the palette; pictures of more than 8 bits may carry one too, unused.
std::size_t PaletteCount(int bitCount, std::uint32_t colorsUsed)
{
    // A direct-colour image takes its colour count as given, only so that its palette is skipped
    // before the pixel rows.
    if (bitCount > 8) {
        return colorsUsed;
    }
    // At 4 bits a palette holds at most 16 entries: 0 means the full 16, and 20 fails.
    const std::uint32_t most = 1u << bitCount;
    if (colorsUsed > most) {
        Fault("a palette of " + std::to_string(colorsUsed) + " colours is too large for a "
              + std::to_string(bitCount) + "-bit image");
    }
    return colorsUsed == 0 ? most : colorsUsed;
}

TBitmapLayout ReadBitmapHeader(const TByteView& image)
{
    // PNG data begins with this signature instead of a bitmap header.
    if (image.StartsWith(PngSignature)) {
        Fault("PNG-compressed icon images are not supported");
    }
    const TByteView header = image.Slice(0, BitmapHeaderSize, "the image header");
    const std::uint32_t headerSize = header.U32(0);
    if (headerSize < BitmapHeaderSize) {
        Fault("image header of " + std::to_string(headerSize) + " bytes is too small");
    }
    // The header's height counts the colour rows and the mask rows together: 64 means 32 rows of
    // each.
    const std::int32_t doubleHeight = header.I32(8);   // the colour rows and the mask rows
    if (doubleHeight % 2 != 0) {
        Fault("image height " + std::to_string(doubleHeight) + " does not count the mask rows");
    }
    const int bitCount = header.U16(14);
    if (!IsSupportedBitCount(bitCount)) {
        Fault("images of " + std::to_string(bitCount) + " bits per pixel are not supported");
    }
    // The field at 16 is the compression; only 0, uncompressed, is read.
    if (header.U32(16) != 0) {
        Fault("compressed bitmap images are not supported");
    }
    // The palette offset is the header's stated size, so a larger header is skipped over.
    return {CheckedSide(header.I32(4), "width"), CheckedSide(doubleHeight / 2, "height"), bitCount, headerSize,
            PaletteCount(bitCount, header.U32(32))};
}

std::size_t RowStride(int width, int bitCount)
{
    // Rows are padded to 4 bytes: width 5 at 4 bits is 20 bits, and (20 + 31) / 32 * 4 = 4 bytes;
    // width 48 at 24 bits gives 144.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

class TBitmapPixels {
public:
    // Members initialise in declaration order, so layout_ and the strides are set before
    // PaletteBytes and ColoursOffset use them. The palette, colour rows and mask rows lie back to
    // back, and each Slice fails when the image is too short, which keeps the later reads inside
    // these views.
    TBitmapPixels(const TByteView& image, const TBitmapLayout& layout)
        : layout_(layout),
          colourStride_(RowStride(layout.width, layout.bitCount)),
          maskStride_(RowStride(layout.width, 1)),
          palette_(image.Slice(layout.paletteOffset, PaletteBytes(), "the palette")),
          colours_(image.Slice(ColoursOffset(), colourStride_ * Rows(), "the pixel rows")),
          mask_(image.Slice(ColoursOffset() + colourStride_ * Rows(), maskStride_ * Rows(), "the mask rows"))
    {
    }

    // Red, green, blue and the image's own alpha (255 below 32 bits) of pixel x, y,
    // y counting from the top.
    void Colour(int x, int y, std::uint8_t* rgba) const
    {
        const std::size_t row = RowOffset(colourStride_, y);
        const std::size_t bits = static_cast<std::size_t>(layout_.bitCount);
        if (bits <= 8) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            // Pixels are packed from the high bits: at 4 bits, x = 2 is the high nibble of byte 1
            // (shift 4) and x = 3 is its low nibble (shift 0).
            const unsigned index = (colours_.U8(row + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            PaletteColour(index, rgba);
            return;
        }
        const std::size_t at = row + static_cast<std::size_t>(x) * bits / 8;
        // The stored order is blue, green, red (then alpha at 32 bits), turned here into red,
        // green, blue.
        rgba[0] = colours_.U8(at + 2);
        rgba[1] = colours_.U8(at + 1);
        rgba[2] = colours_.U8(at);
        rgba[3] = bits == 32 ? colours_.U8(at + 3) : 255;
    }

    bool MaskedOut(int x, int y) const
    {
        const std::uint8_t bits = mask_.U8(RowOffset(maskStride_, y) + static_cast<std::size_t>(x) / 8);
        // The mask has one bit per pixel, highest bit first; a set bit marks the pixel
        // transparent.
        return ((bits >> (7 - x % 8)) & 1) != 0;
    }

private:
    std::uint64_t PaletteBytes() const { return std::uint64_t{layout_.paletteCount} * 4; }
    std::uint64_t ColoursOffset() const { return layout_.paletteOffset + PaletteBytes(); }
    std::size_t Rows() const { return static_cast<std::size_t>(layout_.height); }

    std::size_t RowOffset(std::size_t stride, int y) const
    {
        // At height 32, y = 0 reads stored row 31.
        return static_cast<std::size_t>(layout_.height - 1 - y) * stride;   // rows are stored bottom-up
    }

    void PaletteColour(unsigned index, std::uint8_t* rgba) const
    {
        // An index past the palette, such as 12 in a 4-bit image with a 10-colour palette, fails
        // instead of being read.
        if (index >= layout_.paletteCount) {
            Fault("a pixel refers to colour " + std::to_string(index) + " of a palette of "
                  + std::to_string(layout_.paletteCount));
        }
        const std::size_t at = static_cast<std::size_t>(index) * 4;
        rgba[0] = palette_.U8(at + 2);
        rgba[1] = palette_.U8(at + 1);
        rgba[2] = palette_.U8(at);
        rgba[3] = 255;
    }

    TBitmapLayout layout_;
    std::size_t colourStride_;
    std::size_t maskStride_;
    TByteView palette_;
    TByteView colours_;
    TByteView mask_;
};

// A 32-bit image whose alpha is zero throughout predates alpha channels: its
// mask says what is transparent.
bool HasAlpha(const TIconPicture& picture)
{
    // Indexes 3, 7, 11 and so on are the alpha bytes.
    for (std::size_t i = 3; i < picture.Rgba.size(); i += 4) {
        if (picture.Rgba[i] != 0) {
            return true;
        }
    }
    return false;
}

template <typename PixelAction>
void ForEachPixel(TIconPicture& picture, PixelAction action)
{
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            action(x, y, &picture.Rgba[(static_cast<std::size_t>(y) * picture.Width + x) * 4]);
        }
    }
}

TIconPicture DecodeBitmap(const TByteView& image)
{
    const TBitmapLayout layout = ReadBitmapHeader(image);
    const TBitmapPixels pixels(image, layout);
    TIconPicture picture{layout.width, layout.height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(layout.width) * layout.height * 4)};
    // The first pass fills in every pixel's colour, so that HasAlpha sees all the alpha bytes
    // before the second pass decides on the mask.
    ForEachPixel(picture, [&pixels](int x, int y, std::uint8_t* rgba) { pixels.Colour(x, y, rgba); });
    // Below 32 bits the mask is the only transparency; at 32 bits it is used only when every alpha
    // byte is zero.
    const bool useMask = layout.bitCount != 32 || !HasAlpha(picture);
    ForEachPixel(picture, [&pixels, useMask](int x, int y, std::uint8_t* rgba) {
        if (useMask) {
            rgba[3] = pixels.MaskedOut(x, y) ? 0 : 255;
        }
        if (rgba[3] == 0) {
            // This applies to an alpha of 0 from either the mask or the image's own alpha.
            std::fill(rgba, rgba + 4, 0);   // a transparent pixel carries no colour
        }
    });
    return picture;
}

} // namespace

TIconPicture DecodeIcon(std::string_view fileBytes)
{
    const TByteView file(fileBytes);
    const std::vector<TDirectoryEntry> entries = ReadDirectory(file);
    // ReadDirectory refuses an empty directory, so entries[chosen] exists.
    const std::size_t chosen = ChooseLargest(entries);
    const TDirectoryEntry& entry = entries[chosen];
    // The image's offset and size come from its directory entry; an image reaching outside the
    // file fails, named by its position counting from 1.
    return DecodeBitmap(file.Slice(entry.offset, entry.size, "image " + std::to_string(chosen + 1)));
}
