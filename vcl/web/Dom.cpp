// The helpers of the calls into the page: texts it writes, events it queued,
// colours and text layouts as it takes and gives them.
#include "vcl/web/Dom.h"

#include <array>

// The first call, with no buffer and size 0, only reports the length. The second gets room for the
// length plus a terminator, which resize then drops: a length of 5 gets a 6-byte buffer, trimmed
// to 5.
std::string PageText(int (*write)(char* buffer, int size))
{
    const int length = write(nullptr, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    write(text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

TWebEvent NextPageEvent()
{
    // The wait must come first, so that the queue holds an event when it is read.
    vclweb_wait();
    std::array<int, 5> fields{};
    // The five fields are the kind, the element and A, B and C, in TWebEvent's order. The return
    // value is the text's length, which is then fetched the way PageText fetches one.
    const int textLength = vclweb_next_event(fields.data());
    TWebEvent event{static_cast<TWebEventKind>(fields[0]), fields[1], fields[2], fields[3], fields[4], {}};
    event.Text.assign(static_cast<std::size_t>(textLength) + 1, '\0');
    vclweb_event_text(event.Text.data(), textLength + 1);
    event.Text.resize(static_cast<std::size_t>(textLength));
    return event;
}

int RgbOf(TRgb color)
{
    // TRgb{0,120,215} gives 0x0078D7.
    return (color.Red << 16) | (color.Green << 8) | color.Blue;
}

TTextLayout PageLayOut(int id, const std::vector<std::size_t>& byteOffsets)
{
    // The page's functions take int offsets, so the offsets are narrowed into a copy.
    const std::vector<int> offsets(byteOffsets.begin(), byteOffsets.end());
    // X is sized to the count before the call, since the page writes one x for each offset into
    // it.
    TTextLayout layout{std::vector<int>(offsets.size()), 0, 0};
    std::array<int, 2> topAndHeight{};
    vclweb_lay_out(id, offsets.data(), static_cast<int>(offsets.size()), layout.X.data(), topAndHeight.data());
    layout.Top = topAndHeight[0];
    layout.Height = topAndHeight[1];
    return layout;
}
