#pragma once

#include "controls/Image.h"

#include <memory>
#include <vector>

class QWidget;

// The six windows of the program, created once at start in their fixed order
// and destroyed in the reverse order at the end.
class ZemikoWindows {
public:
    ZemikoWindows();
    ~ZemikoWindows();
    QWidget *mainWindow() const { return created.front().get(); }

private:
    ctl::PicturesAhead decodedAhead;
    std::vector<std::unique_ptr<QWidget>> created;
};

// The first application title, before the main menu replaces it.
extern const char *const startTitle;
