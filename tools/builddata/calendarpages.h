#pragma once

#include <QString>

class QTextStream;

// The perpetual calendar of the appendix: wnl.htm, an index of the years first..last, and one page
// per year, wnl/1984.htm, with every month by weekday, the lunar date of every day, the solar
// terms and the festivals. The lunar dates and the terms come from the npm package
// lunar-javascript through the node script pages/calendar.js; nothing is typed by hand but the
// years from which the modern public days are kept (see calendarpages.cpp).
//
// Each day's cell carries the id "dMMDD" (d0210 for 10 February), so that checks can find it.
struct CalendarPagesInput {
    QString scriptDir;   // the folder of calendar.js
    QString nodeModules; // the folder holding lunar-javascript
    QString fuluDir;     // where wnl.htm and wnl/ go
    int first = 1900;
    int last = 2100;
};

bool writeCalendarPages(const CalendarPagesInput &input, QTextStream &report, QString *error);
