// A document begun on a print canvas for the length of a scope: ended when
// the drawing is done, dropped when an error leaves the scope first, so that
// nothing half-drawn goes out.
#pragma once

#include "print_canvas.h"

namespace zensurex {

class PrintDocument {
public:
    explicit PrintDocument(PrintCanvas &canvas) : canvas_(canvas) { canvas_.BeginDoc(); }
    ~PrintDocument()
    {
        if (open_)
            canvas_.AbortDoc();
    }
    PrintDocument(const PrintDocument &) = delete;
    PrintDocument &operator=(const PrintDocument &) = delete;

    void End()
    {
        open_ = false;
        canvas_.EndDoc();
    }

private:
    PrintCanvas &canvas_;
    bool open_ = true;
};

} // namespace zensurex
