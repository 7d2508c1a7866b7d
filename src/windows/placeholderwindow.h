#pragma once

#include <QWidget>

// The first window of the program until the launcher is built: it says what the program is and
// whether the dictionary data was found.
class PlaceholderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderWindow(const QString &status, QWidget *parent = nullptr);
};
