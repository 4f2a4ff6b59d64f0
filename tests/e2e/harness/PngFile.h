// Writing an RGB image as a PNG file.
#pragma once

#include "tests/e2e/harness/ScreenImage.h"

#include <string>

namespace e2e {

// Throws std::runtime_error if the file cannot be written.
void WritePng(const RgbImage& image, const std::string& path);

}  // namespace e2e
