#pragma once

#include <QLoggingCategory>

// What failed in reading aloud and annotation: no speech engine, an engine in error, a voice that
// is not there.
Q_DECLARE_LOGGING_CATEGORY(pronunciationLog)
