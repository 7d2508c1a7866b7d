#pragma once

#include <QString>

class QTreeWidget;

// The look of the lists of the history and word-list windows: ink on paper, the chosen row in
// seal red, a thin header.
QString listPageStyleSheet();
// A list of rows and columns in that look, sorting by none of them.
void setUpListPage(QTreeWidget *list, const QStringList &headers);
