// TButtonAccessible: a push button as assistive technology sees it, with its
// one action, "click", which runs from the message loop as a click would.
#pragma once

#include "vcl/accessibility/ControlAccessible.h"

#include <memory>

class TButton;

class TButtonAccessible final : public TControlAccessible {
public:
    TButtonAccessible(TAccessibleTree& tree, TButton& button);

    int ActionCount() const override { return 1; }
    std::string ActionName(int index) const override;
    // Queues the click, so that the caller (a request from a screen reader,
    // which waits for its answer) is answered before the handler runs: the
    // handler may show a modal box, which would hold that answer up.
    bool DoAction(int index) override;

private:
    TButton& Button() const;

    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
