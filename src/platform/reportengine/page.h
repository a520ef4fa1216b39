#pragma once

#include "template.h"

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

namespace platform::reportengine {

// One object as it stands on a page: its box (or a line's ends) in twips from the page's
// top-left corner, and the text it prints. The rest (name, font, alignment, picture) is its
// template object's, which stays unchanged while the pages exist.
struct Placed
{
    const TemplateObject *source = nullptr;
    QRect rect;
    QLine line;
    QString text;
    bool wrap = false; // can grow: the text wraps within its width
};

struct Page
{
    QList<Placed> objects;
};

} // namespace platform::reportengine
