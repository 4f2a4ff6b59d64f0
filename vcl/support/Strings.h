// TStrings: a list of lines of code page 932 text, as a memo's Lines. Reading a
// line past the last one gives empty text, as a memo's lines do.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStrings {
public:
    int Count() const { return static_cast<int>(lines_.size()); }
    // Line index as stored, without its line break; empty text for any index outside the list.
    std::string Strings(int index) const;
    void Add(std::string line);
    void Clear();
    void Assign(std::vector<std::string> lines);
    // The lines joined, each followed by CR LF, as the class library's Text gives them.
    std::string Text() const;
    // Every line in order, each without its line break.
    const std::vector<std::string>& Lines() const { return lines_; }

    // Runs after every change, so that the owning control can update what it shows.
    std::function<void()> OnChange;

private:
    void Changed();

    std::vector<std::string> lines_;
};
