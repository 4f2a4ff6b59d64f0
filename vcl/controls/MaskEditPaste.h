// A paste into a masked field: the text from the clipboard, X11's selection or
// a drop (UTF-8) goes into the field's model as its cells take it.
#pragma once

// Without the toolkit, so that the fuzzer drives the same paste as TMaskEdit.

#include <string_view>

class TMaskEditModel;

// Types the characters of utf8 that a cell takes, in order from the caret (a
// wider selection is emptied first), passing over white space and the
// separators; a text of hexadecimal codes in a usual notation ("0x48, 0x49",
// HexCodeDigits) types its digits alone. False where some other character was
// refused or characters were left over at the end of the field: the field beeps,
// once. An empty text changes nothing, not even the selection.
bool PasteIntoModel(TMaskEditModel& model, std::string_view utf8);
