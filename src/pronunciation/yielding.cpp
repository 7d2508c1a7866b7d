#include "yielding.h"

#include <QCoreApplication>

namespace
{
int depth = 0;
}

void yieldToEvents()
{
    ++depth;
    QCoreApplication::processEvents();
    --depth;
}

bool isYielding()
{
    return depth > 0;
}
