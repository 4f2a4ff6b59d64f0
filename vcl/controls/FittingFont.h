// The pixel height at which a field's widest texts fit inside it: a face that
// stands in for the form's font may draw wider than the one it was laid out for.
#pragma once

#include "vcl/toolkit/ControlPeers.h"

#include <functional>
#include <string>
#include <vector>

// The largest pixel height, at most font's own, at which every one of the
// texts (UTF-8) is no wider than areaWidth gives for the font of that height,
// as the toolkit measures them (their widths growing with the height, as a
// face's do); 1 where none fits. font's own height where the texts fit in it:
// then nothing changes.
int FittingPixelHeight(const TPeerFont& font, const std::vector<std::string>& textsUtf8,
                       const std::function<int(const TPeerFont&)>& areaWidth);
